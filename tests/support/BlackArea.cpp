#include "support/BlackArea.h"

#include "Platform/X11Connection.h"
#include "support/XTestInput.h"

#include <QGuiApplication>
#include <QScreen>

namespace BlackArea {

double share(const QImage& image)
{
    if (image.isNull() || image.width() * image.height() == 0)
        return 0;
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    qint64 black = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            black += qRed(row[x]) < 40 && qGreen(row[x]) < 40 && qBlue(row[x]) < 40;
    }
    return double(black) / (double(pixels.width()) * pixels.height());
}

QImage rootPixelsAfterPaints(const QString& display, const QRect& area)
{
    if (xcb_connection_t* own = X11::applicationConnection())
        X11::roundTrip(own);
    QRect root;
    for (const QScreen* s : QGuiApplication::screens())
        root |= s->geometry();
    const QRect cut = area.intersected(root);
    if (cut.isEmpty())
        return {};
    XTestInput reader(display);
    return reader.isConnected() ? reader.rootImage(cut) : QImage();
}

}  // namespace BlackArea
