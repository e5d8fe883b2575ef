#include "Services/Clipboard/TiffEncoder.h"

#include <QImage>
#include <QtEndian>

#include <cmath>
#include <vector>

namespace {

enum : quint16 { kShort = 3, kLong = 4, kRational = 5 };

struct Entry {
    quint16 tag;
    quint16 type;
    quint32 count;
    quint32 value;  // the value itself (short or long), or the offset of what does not fit
};

void put16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

} // namespace

QByteArray TiffEncoder::encode(const QImage& image)
{
    // Dots per metre are whole numbers, so whole DPI come back slightly off: 2835 is 72.009.
    const double dpi = image.dotsPerMeterX() * 0.0254;
    const double whole = std::round(dpi);
    return encode(image, dpi <= 0 ? 72.0 : std::abs(dpi - whole) < 0.05 ? whole : dpi);
}

QByteArray TiffEncoder::encode(const QImage& source, double dotsPerInch)
{
    if (source.isNull())
        return {};
    const QImage image = source.convertToFormat(QImage::Format_RGBA8888);
    const quint32 width = quint32(image.width());
    const quint32 height = quint32(image.height());
    const quint32 rowBytes = width * 4;
    const quint32 pixelBytes = rowBytes * height;
    if (!std::isfinite(dotsPerInch) || dotsPerInch <= 0)
        dotsPerInch = 72.0;
    // Resolution as a rational with a denominator of 1000: exact for whole and common fractional DPI.
    const quint32 resolutionNumerator = quint32(std::llround(dotsPerInch * 1000.0));

    // Layout: header (8), pixels, then the out-of-line values, then the directory.
    const quint32 pixelsOffset = 8;
    const quint32 bitsOffset = pixelsOffset + pixelBytes + (pixelBytes & 1);
    const quint32 xResOffset = bitsOffset + 8;
    const quint32 yResOffset = xResOffset + 8;
    const quint32 ifdOffset = yResOffset + 8;

    const std::vector<Entry> entries{
        {256, kLong, 1, width},
        {257, kLong, 1, height},
        {258, kShort, 4, bitsOffset},
        {259, kShort, 1, 1},            // no compression
        {262, kShort, 1, 2},            // RGB
        {273, kLong, 1, pixelsOffset},  // strip offset
        {277, kShort, 1, 4},            // samples per pixel
        {278, kLong, 1, height},        // rows per strip
        {279, kLong, 1, pixelBytes},    // strip byte count
        {282, kRational, 1, xResOffset},
        {283, kRational, 1, yResOffset},
        {284, kShort, 1, 1},            // chunky
        {296, kShort, 1, 2},            // inches
        {338, kShort, 1, 2},            // unassociated alpha
    };

    QByteArray out;
    out.reserve(int(ifdOffset + 2 + entries.size() * 12 + 4));
    out.append("II", 2);
    put16(out, 42);
    put32(out, ifdOffset);
    for (int y = 0; y < image.height(); ++y)
        out.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(rowBytes));
    if (pixelBytes & 1)
        out.append('\0');
    for (int i = 0; i < 4; ++i)
        put16(out, 8);
    put32(out, resolutionNumerator);
    put32(out, 1000);
    put32(out, resolutionNumerator);
    put32(out, 1000);
    put16(out, quint16(entries.size()));
    for (const Entry& e : entries) {
        put16(out, e.tag);
        put16(out, e.type);
        put32(out, e.count);
        if (e.type == kShort && e.count == 1) {
            put16(out, quint16(e.value));
            put16(out, 0);
        } else {
            put32(out, e.value);
        }
    }
    put32(out, 0);  // no further directory
    return out;
}
