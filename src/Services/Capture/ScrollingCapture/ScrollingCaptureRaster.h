#pragma once

#include <QByteArrayView>
#include <QImage>

#include <optional>
#include <utility>

// Raw rows of the scrolling-capture stitcher and the comparisons on them. Difference measures are on
// a 0 … 255 scale, 255 meaning that nothing could be compared. Pure functions; any thread.
namespace ScrollingStitch {

// The pixel format of every raster and of every image the stitcher makes: 4 bytes a pixel, red,
// green, blue, alpha, colour premultiplied, rows of exactly width × 4 bytes, top row first.
inline constexpr QImage::Format kRasterFormat = QImage::Format_RGBA8888_Premultiplied;

struct RasterImage {
    int width = 0;
    int height = 0;
    int bytesPerRow = 0;  // width × 4
    QImage image;         // kRasterFormat; shares its bytes with the image read, when it was in that format

    // The frame's pixels at its own size (no interpolation); none for a null image.
    static std::optional<RasterImage> fromImage(const QImage& image);

    const uchar* pixels() const { return image.constBits(); }
    // The bytes of rows [max(first, 0), min(first + count, height)), empty when that range is empty.
    QByteArrayView rows(int startRow, int rowCount) const;

    // Difference of two pixels by byte index (a whole pixel inside each raster), 0 … 255.
    double colorDifference(const RasterImage& other, qsizetype index, qsizetype otherIndex) const;
    // Mean colour difference of sampled pixels of rows [startRow, +rowCount) here against
    // [otherStartRow, +rowCount) there; 255 when a range leaves its raster or nothing is sampled.
    double blockDifference(const RasterImage& other, int startRow, int otherStartRow, int rowCount, int xStart,
                           int xEnd, int columnStride, int rowStride) const;
    double rowDifference(const RasterImage& other, int row, int otherRow, int xStart, int xEnd,
                         int columnStride) const;

    // A tightly packed copy of the rectangle clipped to the raster; none when it is empty.
    std::optional<QImage> makeCroppedImage(int xStart, int xEnd, int startRow, int rowCount) const;
};

// Rows and columns of the fixed bands at the edges of the region.
struct StitchBands {
    int headerHeight = 0;
    int footerHeight = 0;
    int leadingStaticWidth = 0;
    int trailingStaticWidth = 0;
};

// The columns [first, end) that take part in matching, none when too few are left.
std::optional<std::pair<int, int>> matchingColumnBounds(int width, int leadingStaticWidth, int trailingStaticWidth);
// Rows of the fixed band at the top (or bottom) that both frames share.
int detectStaticBandHeight(const RasterImage& previous, const RasterImage& current, bool fromTop);
// Columns of the fixed band at the left (or right) that both frames share.
int detectStaticSideBandWidth(const RasterImage& previous, const RasterImage& current, bool fromLeading);
// Difference of the content areas at zero shift, 0 … 255.
double contentDifference(const RasterImage& previous, const RasterImage& current, const StitchBands& bands);

}  // namespace ScrollingStitch
