#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <vector>

// The bytes of one PNG row: RGB (3 channels) or RGBA (4), 8 bits each, alpha not premultiplied.
struct PngRowLayout {
    int width = 0;
    int channels = 3;

    std::size_t rowBytes() const { return std::size_t(width) * std::size_t(channels); }
    // A filtered row: the filter type byte, then the row's bytes.
    std::size_t filteredRowBytes() const { return rowBytes() + 1; }
};

// The rows a band's worker converts and compares, reused from band to band.
struct PngRowScratch {
    // Zeros before each row's bytes: the left neighbours of its first pixel.
    static constexpr std::size_t kLeadingZeros = 16;
    // Room after a row's bytes for vector stores that run past its end.
    static constexpr std::size_t kTrailingSlack = 16;
    std::vector<std::uint8_t> previous, current;
    std::vector<QRgb> unpremultiplied;
    std::size_t retainedBytes() const
    {
        return previous.capacity() + current.capacity() + unpremultiplied.capacity() * sizeof(QRgb);
    }
};

// The layout of `image` as written: RGBA when the format has an alpha channel, else RGB.
PngRowLayout pngRowLayout(const QImage& image);

// Converts rows [firstRow, endRow) of `image` (Format_RGB32, Format_ARGB32 or
// Format_ARGB32_Premultiplied) to bytes and filters each with the type whose output has the least
// sum of absolute values taken as signed bytes (None, Sub, Up, Average, Paeth; the first wins a
// tie). Writes (endRow - firstRow) filtered rows at `out`. Reads row firstRow - 1 as the previous
// row, so bands of one image can be filtered on different threads at once.
void filterPngRows(const QImage& image, const PngRowLayout& layout, int firstRow, int endRow, std::uint8_t* out,
                   PngRowScratch& scratch);
