#pragma once

#include <QImage>
#include <QSize>

#include <cstddef>
#include <cstdint>

class FramePagePool;

// How the X server lays out the pixels of a Z-format image: bits per pixel, the depth, the
// visual's channel masks and the image byte order.
struct ZPixmapLayout {
    int bitsPerPixel = 32;
    int depth = 24;
    uint32_t redMask = 0x00ff0000;
    uint32_t greenMask = 0x0000ff00;
    uint32_t blueMask = 0x000000ff;
    bool lsbFirst = true;
};

// The pixels as a QImage: Format_ARGB32_Premultiplied at depth 32 (the alpha in the bits outside
// the colour masks, premultiplied as compositing managers keep it), else Format_RGB32 with an
// opaque alpha byte. A null image when `length` is too short for `size` and `bytesPerLine`, or
// the layout is not a true-colour one. The frame's pages come from `pool` when one is given.
QImage imageFromZPixmap(const uint8_t* data, size_t length, QSize size, int bytesPerLine, const ZPixmapLayout& layout,
                        FramePagePool* pool = nullptr);

// The QImage format imageFromZPixmap answers for a layout.
QImage::Format imageFormatFor(const ZPixmapLayout& layout);
// Whether the layout's pixels are 32-bit 0xAARRGGBB words in host order, as QImage keeps them.
bool isHostArgb(const ZPixmapLayout& layout);
// Converts `rows` rows of Z-format pixels into `out` (as wide as the rows, in imageFormatFor's
// format) from row `firstRow` on; false when the data is short or the layout unsupported.
bool convertZPixmapRows(const uint8_t* data, size_t length, int rows, int bytesPerLine, const ZPixmapLayout& layout, QImage& out,
                        int firstRow);

// `data` itself as an image, without a copy, where its pixels already are 0xAARRGGBB words in
// host order (a 32-bit true-colour layout of that order, rows a whole number of words apart):
// Format_ARGB32_Premultiplied at depth 32, else Format_RGB32 with the byte above the colour as
// the server left it, not made opaque: only for readers of the colour alone. `cleanup(info)` runs
// once the last copy of the image has gone. Null, and `cleanup` not called, where the layout does
// not fit or `length` is short of whole rows of `bytesPerLine`, the last one's padding included.
QImage imageOverZPixmap(uint8_t* data, size_t length, QSize size, int bytesPerLine, const ZPixmapLayout& layout,
                        QImageCleanupFunction cleanup, void* info);
