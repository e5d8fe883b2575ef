#include "Features/Annotate/State/ImageFileResolution.h"

#include "Shared/Images/HeifImageDecoding.h"

#include <cmath>
#include <cstdint>

namespace ImageFileResolution {
namespace {

// Bounds-checked reads of unsigned integers; every read past the end gives none.
class Bytes {
public:
    explicit Bytes(QByteArrayView data, bool littleEndian = false) : m_data(data), m_little(littleEndian) {}

    qsizetype size() const { return m_data.size(); }
    QByteArrayView view() const { return m_data; }
    bool has(qsizetype offset, qsizetype length) const
    {
        return offset >= 0 && length >= 0 && offset <= m_data.size() && length <= m_data.size() - offset;
    }
    std::optional<std::uint32_t> uint(qsizetype offset, int length) const
    {
        if (!has(offset, length))
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < length; ++i) {
            const auto byte = std::uint32_t(std::uint8_t(m_data[offset + (m_little ? length - 1 - i : i)]));
            value = (value << 8) | byte;
        }
        return value;
    }
    bool matches(qsizetype offset, QByteArrayView text) const
    {
        return has(offset, text.size()) && m_data.sliced(offset, text.size()) == text;
    }

private:
    QByteArrayView m_data;
    bool m_little;
};

const QByteArrayView kTiffLittle("II*\0", 4);
const QByteArrayView kTiffBig("MM\0*", 4);

constexpr double kCentimetresPerInch = 2.54;
constexpr double kMetresPerInch = 0.0254;

// Pixels per metre stored as whole numbers cannot hold whole DPI exactly (72 DPI is written as
// 2835, read back as 72.009): a value within that rounding of a whole DPI is taken as it.
double snappedFromMetric(double dpi)
{
    const double whole = std::round(dpi);
    return std::abs(dpi - whole) <= 0.5 * kMetresPerInch + 1e-9 ? whole : dpi;
}

std::optional<QSizeF> fromPng(const Bytes& png)
{
    qsizetype offset = 8;
    while (png.has(offset, 8)) {
        const std::uint32_t length = *png.uint(offset, 4);
        const qsizetype data = offset + 8;
        if (!png.has(data, qsizetype(length)))
            return std::nullopt;
        if (png.matches(offset + 4, "pHYs") && length >= 9) {
            const double x = *png.uint(data, 4), y = *png.uint(data + 4, 4);
            if (*png.uint(data + 8, 1) != 1)  // 0: an aspect ratio, no unit
                return std::nullopt;
            return QSizeF(snappedFromMetric(x * kMetresPerInch), snappedFromMetric(y * kMetresPerInch));
        }
        if (png.matches(offset + 4, "IDAT") || png.matches(offset + 4, "IEND"))
            return std::nullopt;
        offset = data + qsizetype(length) + 4;
    }
    return std::nullopt;
}

std::optional<QSizeF> fromJpeg(const Bytes& jpeg)
{
    std::optional<QSizeF> exif;
    qsizetype offset = 2;
    while (jpeg.has(offset, 4)) {
        if (*jpeg.uint(offset, 1) != 0xFF)
            break;
        const std::uint32_t marker = *jpeg.uint(offset + 1, 1);
        if (marker == 0xFF) {  // fill byte
            ++offset;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            offset += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)  // the picture data begins: no header follows
            break;
        const std::uint32_t length = *jpeg.uint(offset + 2, 2);
        const qsizetype data = offset + 4;
        if (length < 2 || !jpeg.has(data, qsizetype(length) - 2))
            break;
        const qsizetype dataLength = qsizetype(length) - 2;
        if (marker == 0xE0 && dataLength >= 12 && jpeg.matches(data, QByteArrayView("JFIF\0", 5))) {
            const std::uint32_t unit = *jpeg.uint(data + 7, 1);
            const double x = *jpeg.uint(data + 8, 2), y = *jpeg.uint(data + 10, 2);
            if (unit == 1)
                return QSizeF(x, y);
            if (unit == 2)
                return QSizeF(x * kCentimetresPerInch, y * kCentimetresPerInch);
        } else if (marker == 0xE1 && !exif && dataLength > 6 && jpeg.matches(data, QByteArrayView("Exif\0\0", 6))) {
            exif = exifDotsPerInch(jpeg.view().sliced(data + 6, dataLength - 6));
        }
        offset = data + dataLength;
    }
    return exif;
}

std::optional<QSizeF> fromWebP(const Bytes& webp)
{
    qsizetype offset = 12;
    const Bytes le(webp.view(), true);
    while (le.has(offset, 8)) {
        const std::uint32_t length = *le.uint(offset + 4, 4);
        const qsizetype data = offset + 8;
        if (!le.has(data, qsizetype(length)))
            return std::nullopt;
        if (le.matches(offset, "EXIF")) {
            QByteArrayView exif = webp.view().sliced(data, length);
            if (exif.startsWith(QByteArrayView("Exif\0\0", 6)))
                exif = exif.sliced(6);
            return exifDotsPerInch(exif);
        }
        offset = data + qsizetype(length) + (length & 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<QSizeF> exifDotsPerInch(QByteArrayView tiff)
{
    const bool little = tiff.startsWith(kTiffLittle);
    if (!little && !tiff.startsWith(kTiffBig))
        return std::nullopt;
    const Bytes t(tiff, little);
    const std::optional<std::uint32_t> ifd = t.uint(4, 4);
    const std::optional<std::uint32_t> count = ifd ? t.uint(*ifd, 2) : std::nullopt;
    if (!count)
        return std::nullopt;

    constexpr std::uint32_t kXResolution = 282, kYResolution = 283, kResolutionUnit = 296;
    constexpr std::uint32_t kShort = 3, kRational = 5;
    std::optional<double> x, y;
    std::uint32_t unit = 2;  // inches when the field is absent
    for (std::uint32_t i = 0; i < *count; ++i) {
        const qsizetype entry = qsizetype(*ifd) + 2 + qsizetype(i) * 12;
        if (!t.has(entry, 12))
            return std::nullopt;
        const std::uint32_t tag = *t.uint(entry, 2), type = *t.uint(entry + 2, 2);
        if ((tag == kXResolution || tag == kYResolution) && type == kRational) {
            const std::uint32_t at = *t.uint(entry + 8, 4);
            const std::optional<std::uint32_t> numerator = t.uint(at, 4), denominator = t.uint(qsizetype(at) + 4, 4);
            if (!numerator || !denominator)
                return std::nullopt;
            // 0/0 and n/0 are stored by some writers for "unknown": passed on as not a number.
            const double value = *denominator ? double(*numerator) / double(*denominator) : std::nan("");
            (tag == kXResolution ? x : y) = value;
        } else if (tag == kResolutionUnit && type == kShort) {
            unit = *t.uint(entry + 8, 2);
        }
    }
    if (!x || !y || (unit != 2 && unit != 3))  // 1: no absolute unit
        return std::nullopt;
    const double perInch = unit == 3 ? kCentimetresPerInch : 1.0;
    return QSizeF(*x * perInch, *y * perInch);
}

std::optional<QSizeF> dotsPerInch(const QByteArray& bytes)
{
    const Bytes b(bytes);
    if (b.matches(0, "\x89PNG\r\n\x1a\n"))
        return fromPng(b);
    if (b.matches(0, "\xFF\xD8"))
        return fromJpeg(b);
    if (b.matches(0, kTiffLittle) || b.matches(0, kTiffBig))
        return exifDotsPerInch(bytes);
    if (b.matches(0, "RIFF") && b.matches(8, "WEBP"))
        return fromWebP(b);
    if (HeifImageDecoding::isHeif(bytes)) {
        const std::optional<QByteArray> exif = HeifImageDecoding::exifTiff(bytes);
        return exif ? exifDotsPerInch(*exif) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace ImageFileResolution
