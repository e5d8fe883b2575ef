#include "support/BlackArea.h"

#include "Platform/X11/X11Connection.h"
#include "support/XTestInput.h"

#include <QGuiApplication>
#include <QScreen>

#include <vector>

namespace BlackArea {

double share(const QImage& image)
{
    if (image.isNull() || image.width() * image.height() == 0)
        return 0;
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const int w = pixels.width(), h = pixels.height();
    constexpr int kRadius = 2;
    // Black pixels, then those with a whole black row span around them, then a whole column of those.
    std::vector<uint8_t> black(size_t(w) * size_t(h)), across(black.size());
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < w; ++x)
            black[size_t(y) * size_t(w) + size_t(x)] = qRed(row[x]) < 40 && qGreen(row[x]) < 40 && qBlue(row[x]) < 40;
    }
    const auto spans = [](const std::vector<uint8_t>& in, std::vector<uint8_t>& out, int lines, int length, int step, int stride) {
        for (int i = 0; i < lines; ++i) {
            int run = 0;
            for (int j = 0; j < length; ++j) {
                const size_t at = size_t(i) * size_t(stride) + size_t(j) * size_t(step);
                run = in[at] ? run + 1 : 0;
                out[at] = 0;
                // The run ending here covers the centre kRadius back on both sides.
                if (run >= 2 * kRadius + 1)
                    out[at - size_t(kRadius) * size_t(step)] = 1;
            }
        }
    };
    spans(black, across, h, w, 1, w);
    spans(across, black, w, h, w, 1);
    qint64 count = 0;
    for (uint8_t b : black)
        count += b;
    return double(count) / (double(w) * h);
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
