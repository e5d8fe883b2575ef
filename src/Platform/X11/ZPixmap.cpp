#include "Platform/X11/ZPixmap.h"

#include "Platform/Core/ProcessMemory.h"

#include <bit>
#include <cstring>

namespace {

struct Channel {
    int shift = 0;
    int bits = 0;
    uint32_t mask = 0;

    explicit Channel(uint32_t m) : shift(m ? std::countr_zero(m) : 0), bits(std::popcount(m)), mask(m) {}
    // The channel as 8 bits, the high bits repeated into the low ones when it has fewer.
    uint32_t eight(uint32_t pixel) const
    {
        if (bits == 0)
            return 0;
        uint32_t v = (pixel & mask) >> shift;
        if (bits >= 8)
            return v >> (bits - 8);
        uint32_t out = 0;
        for (int filled = 0; filled < 8; filled += bits)
            out = (out << bits) | v;
        return (out >> (((8 + bits - 1) / bits) * bits - 8)) & 0xff;
    }
};

uint32_t readPixel(const uint8_t* p, int bytes, bool lsbFirst)
{
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= uint32_t(p[i]) << (lsbFirst ? 8 * i : 8 * (bytes - 1 - i));
    return v;
}

} // namespace

bool isHostArgb(const ZPixmapLayout& layout)
{
    return layout.bitsPerPixel == 32 && layout.redMask == 0x00ff0000 && layout.greenMask == 0x0000ff00 &&
           layout.blueMask == 0x000000ff && layout.lsbFirst == (std::endian::native == std::endian::little);
}

QImage::Format imageFormatFor(const ZPixmapLayout& layout)
{
    return layout.depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

bool convertZPixmapRows(const uint8_t* data, size_t length, int rows, int bytesPerLine, const ZPixmapLayout& layout, QImage& out,
                        int firstRow)
{
    const int w = out.width();
    const int bpp = layout.bitsPerPixel;
    if (!data || w <= 0 || rows <= 0 || firstRow < 0 || firstRow + rows > out.height() || out.format() != imageFormatFor(layout))
        return false;
    if ((bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) || layout.depth > bpp)
        return false;
    const int bytes = bpp / 8;
    if (bytesPerLine < w * bytes || size_t(bytesPerLine) * size_t(rows - 1) + size_t(w * bytes) > length)
        return false;
    if (!layout.redMask || !layout.greenMask || !layout.blueMask)
        return false;

    const bool hasAlpha = layout.depth == 32;
    if (isHostArgb(layout)) {
        // Already 0xAARRGGBB in host order: copy the rows, forcing the alpha of opaque visuals.
        for (int y = 0; y < rows; ++y) {
            auto* __restrict row = reinterpret_cast<uint32_t*>(out.scanLine(firstRow + y));
            const uint8_t* __restrict src = data + size_t(y) * size_t(bytesPerLine);
            if (hasAlpha) {
                std::memcpy(row, src, size_t(w) * 4);
                continue;
            }
            for (int x = 0; x < w; ++x) {
                uint32_t p;
                std::memcpy(&p, src + size_t(x) * 4, 4);
                row[x] = p | 0xff000000u;
            }
        }
        return true;
    }

    const Channel red(layout.redMask), green(layout.greenMask), blue(layout.blueMask);
    const uint32_t depthMask = layout.depth >= 32 ? 0xffffffffu : ((1u << layout.depth) - 1);
    const Channel alpha(hasAlpha ? depthMask & ~(layout.redMask | layout.greenMask | layout.blueMask) : 0);
    for (int y = 0; y < rows; ++y) {
        const uint8_t* src = data + size_t(y) * size_t(bytesPerLine);
        auto* row = reinterpret_cast<uint32_t*>(out.scanLine(firstRow + y));
        for (int x = 0; x < w; ++x) {
            const uint32_t p = readPixel(src + x * bytes, bytes, layout.lsbFirst);
            const uint32_t a = hasAlpha ? alpha.eight(p) : 0xff;
            row[x] = (a << 24) | (red.eight(p) << 16) | (green.eight(p) << 8) | blue.eight(p);
        }
    }
    return true;
}

QImage imageFromZPixmap(const uint8_t* data, size_t length, QSize size, int bytesPerLine, const ZPixmapLayout& layout,
                        FramePagePool* pool)
{
    if (size.isEmpty())
        return {};
    // Every row is written below, so kept pages never show an earlier frame.
    QImage out = pool ? pool->image(size, imageFormatFor(layout)) : mappedImage(size, imageFormatFor(layout));
    if (out.isNull() || !convertZPixmapRows(data, length, size.height(), bytesPerLine, layout, out, 0))
        return {};
    return out;
}

QImage imageOverZPixmap(uint8_t* data, size_t length, QSize size, int bytesPerLine, const ZPixmapLayout& layout,
                        QImageCleanupFunction cleanup, void* info)
{
    if (!data || size.isEmpty() || !isHostArgb(layout) || layout.depth > 32 || bytesPerLine % 4 != 0
        || reinterpret_cast<uintptr_t>(data) % 4 != 0 || bytesPerLine < size.width() * 4
        || size_t(bytesPerLine) * size_t(size.height()) > length)
        return {};
    return QImage(data, size.width(), size.height(), bytesPerLine, imageFormatFor(layout), cleanup, info);
}
