#include "Services/Capture/AreaSelection/AreaSelectionOverlayCursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace AreaSelectionOverlayCursors {

namespace {

QPixmap canvas(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

const QCursor& crosshair()
{
    static const QCursor cursor = [] {
        constexpr int size = 25, mid = 12;
        QPixmap pixmap = canvas(size);
        QPainter p(&pixmap);
        // A dark outline under a white line keeps it visible on light and dark screens.
        p.setPen(QPen(QColor(0, 0, 0, 160), 3));
        p.drawLine(mid, 0, mid, size - 1);
        p.drawLine(0, mid, size - 1, mid);
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(mid, 1, mid, size - 2);
        p.drawLine(1, mid, size - 2, mid);
        p.end();
        return QCursor(pixmap, mid, mid);
    }();
    return cursor;
}

const QCursor& applicationWindow()
{
    static const QCursor cursor = [] {
        constexpr int size = 24;
        QPixmap pixmap = canvas(size);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // A small window frame with a pointer at its top-left corner.
        p.setPen(QPen(QColor(0, 0, 0, 200), 3));
        p.drawRect(QRectF(7.5, 9.5, 14, 11));
        p.setPen(QPen(Qt::white, 1.5));
        p.drawRect(QRectF(7.5, 9.5, 14, 11));
        QPainterPath arrow;
        arrow.moveTo(1, 1);
        arrow.lineTo(1, 12);
        arrow.lineTo(4, 9);
        arrow.lineTo(9, 9);
        arrow.closeSubpath();
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawPath(arrow);
        p.end();
        return QCursor(pixmap, 1, 1);
    }();
    return cursor;
}

}  // namespace AreaSelectionOverlayCursors
