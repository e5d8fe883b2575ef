#include "Features/Annotate/Components/LineStyleIcon.h"

#include <QPainter>

QPen LineStyleIcon::pen(const QColor& color) const
{
    constexpr double width = 2;
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    const QList<double> dash = iconDash(style);
    if (!dash.isEmpty()) {
        QList<qreal> pattern;
        for (const double length : dash)
            pattern.append(length / width);
        pen.setDashPattern(pattern);
        pen.setDashOffset(0);
    }
    return pen;
}

void LineStyleIcon::paint(QPainter& painter, const QRectF& frame, const QColor& color) const
{
    const QPointF origin = frame.center() - QPointF(size.width() / 2, size.height() / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen(color));
    painter.drawLine(origin + QPointF(0, 6), origin + QPointF(16, 6));
    painter.restore();
}
