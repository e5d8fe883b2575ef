#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>
#include <optional>

// Cutting away the transparent margin a window image can carry: the result ends at the outermost
// pixels whose alpha exceeds the threshold. Pure functions; any thread.

struct FringeTrimResult {
    QImage image;
    bool didTrim = false;  // false: `image` is the input itself
};

// Where the alpha sits in a 4-byte pixel, in the terms of the pixel layout.
enum class AlphaPlacement { none, first, last, skipFirst, skipLast, only };
enum class PixelByteOrder { defaultOrder, little32 };
std::optional<int> alphaByteOffset(AlphaPlacement placement, PixelByteOrder order, int bitsPerComponent,
                                   int bitsPerPixel);
// The same for a QImage's format on this machine.
std::optional<int> alphaByteOffset(const QImage& image);

// Smallest rectangle (top-left origin, rows as stored) holding every pixel whose alpha byte is
// greater than `alphaThreshold`; none when there is none or the layout is unusable.
std::optional<QRect> scanTransparentFringeBounds(const uchar* pixels, int width, int height, qsizetype bytesPerRow,
                                                 int bytesPerPixel, int alphaOffset, std::uint8_t alphaThreshold);
// From the image's own bytes; none when its layout has no known alpha byte.
std::optional<QRect> directTransparentFringeBounds(const QImage& image, std::uint8_t alphaThreshold);
// From a copy drawn into RGBA bytes.
std::optional<QRect> redrawTransparentFringeBounds(const QImage& image, std::uint8_t alphaThreshold);

FringeTrimResult trimTransparentWindowFringe(const QImage& image, std::uint8_t alphaThreshold);
