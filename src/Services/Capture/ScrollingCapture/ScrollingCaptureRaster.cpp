#include "Services/Capture/ScrollingCapture/ScrollingCaptureRaster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace ScrollingStitch {

std::optional<RasterImage> RasterImage::fromImage(const QImage& image)
{
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return std::nullopt;
    RasterImage raster;
    raster.image = image.format() == kRasterFormat ? image : image.convertToFormat(kRasterFormat);
    if (raster.image.isNull() || raster.image.bytesPerLine() != raster.image.width() * 4)
        return std::nullopt;
    raster.width = raster.image.width();
    raster.height = raster.image.height();
    raster.bytesPerRow = raster.width * 4;
    return raster;
}

QByteArrayView RasterImage::rows(int startRow, int rowCount) const
{
    const int first = std::max(startRow, 0);
    const int end = std::min(startRow + rowCount, height);
    if (end <= first)
        return {};
    return QByteArrayView(reinterpret_cast<const char*>(pixels()) + qsizetype(first) * bytesPerRow,
                          qsizetype(end - first) * bytesPerRow);
}

namespace {

inline double pixelDifference(const uchar* a, const uchar* b)
{
    const int dR = int(a[0]) - int(b[0]);
    const int dG = int(a[1]) - int(b[1]);
    const int dB = int(a[2]) - int(b[2]);
    return 0.42 * double(std::abs(dR) + std::abs(dG) + std::abs(dB)) / 3.0
        + 0.58 * double(std::abs(299 * dR + 587 * dG + 114 * dB)) / 1000.0;
}

}  // namespace

double RasterImage::colorDifference(const RasterImage& other, qsizetype index, qsizetype otherIndex) const
{
    return pixelDifference(pixels() + index, other.pixels() + otherIndex);
}

double RasterImage::blockDifference(const RasterImage& other, int startRow, int otherStartRow, int rowCount,
                                    int xStart, int xEnd, int columnStride, int rowStride) const
{
    if (startRow < 0 || otherStartRow < 0 || startRow + rowCount > height || otherStartRow + rowCount > other.height)
        return 255;
    const int first = std::max(xStart, 0);
    const int end = std::min({xEnd, width, other.width});
    if (end <= first)
        return 255;
    columnStride = std::max(columnStride, 1);
    rowStride = std::max(rowStride, 1);
    double sum = 0;
    qsizetype count = 0;
    for (int k = 0; k < rowCount; k += rowStride) {
        const uchar* row = pixels() + qsizetype(startRow + k) * bytesPerRow;
        const uchar* otherRow = other.pixels() + qsizetype(otherStartRow + k) * other.bytesPerRow;
        for (int x = first; x < end; x += columnStride) {
            sum += pixelDifference(row + qsizetype(x) * 4, otherRow + qsizetype(x) * 4);
            ++count;
        }
    }
    return count > 0 ? sum / double(count) : 255;
}

double RasterImage::rowDifference(const RasterImage& other, int row, int otherRow, int xStart, int xEnd,
                                  int columnStride) const
{
    return blockDifference(other, row, otherRow, 1, xStart, xEnd, columnStride, 1);
}

std::optional<QImage> RasterImage::makeCroppedImage(int xStart, int xEnd, int startRow, int rowCount) const
{
    const int x0 = std::max(xStart, 0);
    const int x1 = std::min(xEnd, width);
    const int y0 = std::max(startRow, 0);
    const int rowsLeft = height - y0;
    const int n = std::min(rowCount, rowsLeft);
    if (x1 <= x0 || n <= 0)
        return std::nullopt;
    QImage crop(x1 - x0, n, kRasterFormat);
    if (crop.isNull())
        return std::nullopt;
    const qsizetype rowBytes = qsizetype(x1 - x0) * 4;
    for (int y = 0; y < n; ++y)
        std::memcpy(crop.scanLine(y), pixels() + qsizetype(y0 + y) * bytesPerRow + qsizetype(x0) * 4, rowBytes);
    return crop;
}

std::optional<std::pair<int, int>> matchingColumnBounds(int width, int leadingStaticWidth, int trailingStaticWidth)
{
    const int margin = width < 480 ? 10 : width / 48;
    int first = leadingStaticWidth + margin;
    int end = std::min(width - trailingStaticWidth - margin, width);
    if (end - first >= (width < 240 ? 48 : width / 5))
        return std::pair{first, end};
    first = std::min(std::max(leadingStaticWidth, 0), std::max(width - 2, 0));
    end = std::max(width - trailingStaticWidth, first + 1);
    if (end - first >= (width < 240 ? 40 : width / 6))
        return std::pair{first, end};
    return std::nullopt;
}

int detectStaticBandHeight(const RasterImage& previous, const RasterImage& current, bool fromTop)
{
    const int H = previous.height;
    const int W = previous.width;
    const int step = H < 360 ? 2 : H >= 1440 ? 8 : H / 180;
    const int largest = H < 805 ? H / 5 : 160;
    const int margin = W < 360 ? 20 : W / 18;
    const int columnEnd = std::min({W, current.width, W - margin});
    const int columnStep = W - 2 * margin < 88 ? 2 : (W - 2 * margin) / 44;
    int band = 0;
    for (int r = 0; r < largest; r += step) {
        const int row = fromTop ? r : H - 1 - r;
        const bool inside = row >= 0 && row < H && row < current.height && columnEnd > margin;
        const bool isStatic =
            inside && previous.rowDifference(current, row, row, margin, columnEnd, columnStep) < 5;
        if (isStatic)
            band = r + step;
        else if (r >= 2 * step)
            break;
    }
    return std::clamp(band, 0, std::max(largest, 0));
}

int detectStaticSideBandWidth(const RasterImage& previous, const RasterImage& current, bool fromLeading)
{
    const int W = previous.width;
    const int H = previous.height;
    const int step = W < 440 ? 2 : W >= 1760 ? 8 : W / 220;
    const int largest = W < 726 ? W / 6 : 120;
    const int margin = H < 384 ? 24 : H / 16;
    const int usable = H - 2 * margin;
    if (usable < 25)
        return 0;
    const int clipEnd = std::min(W, current.width);
    int band = 0;
    for (int r = step; r <= largest; r += step) {
        const int x0 = std::max(fromLeading ? 0 : W - r, 0);
        const int x1 = std::min(fromLeading ? r : W, clipEnd);
        const bool isStatic = previous.height >= H - margin && current.height >= H - margin && x1 > x0
            && previous.blockDifference(current, margin, margin, usable, x0, x1, 2, 3) < 5;
        if (isStatic)
            band = r;
        else if (r >= 3 * step)
            break;
    }
    return std::clamp(band, 0, std::max(largest, 0));
}

double contentDifference(const RasterImage& previous, const RasterImage& current, const StitchBands& bands)
{
    const int content = previous.height - bands.headerHeight - bands.footerHeight;
    if (content < 25)
        return 255;
    const auto columns =
        matchingColumnBounds(previous.width, bands.leadingStaticWidth, bands.trailingStaticWidth);
    if (!columns)
        return 255;
    const auto [x0, x1] = *columns;
    const int columnStep = x1 - x0 < 144 ? 2 : (x1 - x0) / 72;
    const int band = content >= 192 ? 24 : content >= 96 ? content / 8 : 12;
    const int span = content - band;
    double sum = 0;
    for (int i = 1; i <= 8; ++i) {
        const int offset = std::min(int(double(span) * i / 9.0), span);
        const int row = bands.headerHeight + offset;
        sum += previous.blockDifference(current, row, row, band, x0, x1, columnStep, 2);
    }
    return sum / 8.0;
}

}  // namespace ScrollingStitch
