#include "Platform/Media/GrayscaleImage.h"

#include "Platform/Core/ProcessorBudget.h"

#include <QColorSpace>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

QImage grayscaleCopy(const QImage& image)
{
    // Below this many pixels a band is not worth a thread.
    constexpr qint64 leastBandPixels = 256 * 1024;
    const qint64 pixels = qint64(image.width()) * image.height();
    const int bands = int(std::clamp<qint64>(pixels / leastBandPixels, 1, usableProcessorCount()));
    if (bands == 1 || image.isNull())
        return image.convertToFormat(QImage::Format_Grayscale8);

    QImage gray(image.size(), QImage::Format_Grayscale8);
    gray.setColorSpace(image.colorSpace());
    gray.setDevicePixelRatio(image.devicePixelRatio());
    uchar* const bits = gray.bits(); // once, outside the threads: scanLine() may detach
    const qsizetype bytesPerLine = gray.bytesPerLine();
    const int rowsPerBand = (image.height() + bands - 1) / bands;
    const auto convert = [&](int top) {
        const int rows = std::min(rowsPerBand, image.height() - top);
        // The band's rows in place, converted as the whole image would be.
        QImage band(image.constScanLine(top), image.width(), rows, image.bytesPerLine(), image.format());
        if (image.colorCount() > 0)
            band.setColorTable(image.colorTable());
        band.setColorSpace(image.colorSpace());
        const QImage grayBand = band.convertToFormat(QImage::Format_Grayscale8);
        for (int y = 0; y < rows; ++y)
            std::memcpy(bits + (top + y) * bytesPerLine, grayBand.constScanLine(y), size_t(image.width()));
    };
    std::vector<std::jthread> others;
    for (int top = rowsPerBand; top < image.height(); top += rowsPerBand)
        others.emplace_back(convert, top);
    convert(0);
    others.clear(); // waits for each
    return gray;
}
