#include "Services/PngEncoder/PngRowFilter.h"

#include <QRgb>

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <tmmintrin.h>
#endif

namespace {

using Byte = std::uint8_t;

enum FilterType : Byte { none, sub, up, average, paeth };
constexpr int kFilterCount = 5;

void splitRowPortable(const QRgb* __restrict src, int width, int channels, Byte* __restrict dst)
{
    if (channels == 3) {
        for (int x = 0; x < width; ++x, dst += 3) {
            const QRgb p = src[x];
            dst[0] = Byte(p >> 16);
            dst[1] = Byte(p >> 8);
            dst[2] = Byte(p);
        }
        return;
    }
    for (int x = 0; x < width; ++x, dst += 4) {
        const QRgb p = src[x];
        dst[0] = Byte(p >> 16);
        dst[1] = Byte(p >> 8);
        dst[2] = Byte(p);
        dst[3] = Byte(p >> 24);
    }
}

#if defined(__SSE2__)
// Four pixels a step with one byte shuffle; each store runs up to 4 bytes past the row's end.
[[gnu::target("ssse3")]] void splitRowShuffled(const QRgb* __restrict src, int width, int channels, Byte* __restrict dst)
{
    const __m128i order = channels == 3 ? _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1)
                                        : _mm_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    int x = 0;
    for (; x + 4 <= width; x += 4, dst += 4 * channels)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst),
                         _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x)), order));
    splitRowPortable(src + x, width - x, channels, dst);
}
#endif

// Writes the row's bytes to `dst`, which has PngRowScratch::kTrailingSlack bytes after the row.
void splitRow(const QRgb* src, int width, int channels, Byte* dst)
{
#if defined(__SSE2__)
    static const bool shuffles = __builtin_cpu_supports("ssse3");
    if (shuffles) {
        splitRowShuffled(src, width, channels, dst);
        return;
    }
#endif
    splitRowPortable(src, width, channels, dst);
}

// Row `y` as R, G, B(, A) bytes. Premultiplied rows are unpremultiplied by Qt's own conversion,
// whose rounding differs from qUnpremultiply's, so the pixels stay those Qt's writer gives.
void convertRow(const QImage& image, int y, const PngRowLayout& layout, PngRowScratch& scratch, Byte* dst)
{
    const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const int width = layout.width;
    if (image.format() == QImage::Format_ARGB32_Premultiplied) {
        bool opaque = true;
        for (int x = 0; x < width; ++x)
            opaque &= qAlpha(src[x]) == 255;
        if (!opaque) {
            scratch.unpremultiplied.assign(src, src + width);
            QImage row(reinterpret_cast<uchar*>(scratch.unpremultiplied.data()), width, 1, width * 4,
                       QImage::Format_ARGB32_Premultiplied);
            row.convertTo(QImage::Format_ARGB32);
            splitRow(reinterpret_cast<const QRgb*>(row.constBits()), width, layout.channels, dst);
            return;
        }
    }
    splitRow(src, width, layout.channels, dst);
}

// The byte as a signed value, made positive: the cost the heuristic adds up.
inline std::uint32_t cost(Byte v)
{
    return v < 128 ? v : 256u - v;
}

// The filtered byte x of `type`, with a left, b above and c above-left of it.
inline Byte filterByte(int type, Byte x, Byte a, Byte b, Byte c)
{
    switch (type) {
    case sub:
        return Byte(x - a);
    case up:
        return Byte(x - b);
    case average:
        return Byte(x - ((unsigned(a) + b) >> 1));
    case paeth: {
        const int p = b - c, q = a - c;
        const int pa = std::abs(p), pb = std::abs(q), pc = std::abs(p + q);
        return Byte(x - (pa <= pb && pa <= pc ? a : (pb <= pc ? b : c)));
    }
    default:
        return x;
    }
}

#if defined(__SSE2__)
// The 16 filtered bytes of every type at once; a, b and c as in filterByte.
struct Vectors {
    __m128i x, a, b, c;
};

inline __m128i averageFloor(__m128i a, __m128i b)
{
    return _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), _mm_set1_epi8(1)));
}

inline __m128i absolute16(__m128i v)
{
    return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v));
}

// Paeth's predictor: distances in 16-bit lanes, the choice made per byte.
inline __m128i paethPredictor(const Vectors& v)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i pickA[2], pickB[2];
    for (int half = 0; half < 2; ++half) {
        const auto widen = [&](__m128i bytes) {
            return half == 0 ? _mm_unpacklo_epi8(bytes, zero) : _mm_unpackhi_epi8(bytes, zero);
        };
        const __m128i a = widen(v.a), b = widen(v.b), c = widen(v.c);
        const __m128i p = _mm_sub_epi16(b, c), q = _mm_sub_epi16(a, c);
        const __m128i pa = absolute16(p), pb = absolute16(q), pc = absolute16(_mm_add_epi16(p, q));
        pickA[half] = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));  // set: not a
        pickB[half] = _mm_cmpgt_epi16(pb, pc);                                          // set: not b
    }
    const __m128i notA = _mm_packs_epi16(pickA[0], pickA[1]);
    const __m128i notB = _mm_packs_epi16(pickB[0], pickB[1]);
    const __m128i bOrC = _mm_or_si128(_mm_andnot_si128(notB, v.b), _mm_and_si128(notB, v.c));
    return _mm_or_si128(_mm_andnot_si128(notA, v.a), _mm_and_si128(notA, bOrC));
}

inline __m128i filterVector(int type, const Vectors& v)
{
    switch (type) {
    case sub:
        return _mm_sub_epi8(v.x, v.a);
    case up:
        return _mm_sub_epi8(v.x, v.b);
    case average:
        return _mm_sub_epi8(v.x, averageFloor(v.a, v.b));
    case paeth:
        return _mm_sub_epi8(v.x, paethPredictor(v));
    default:
        return v.x;
    }
}

inline Vectors loadVectors(const Byte* cur, const Byte* prev, std::size_t i, int bpp)
{
    const auto load = [](const Byte* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    return {load(cur + i), load(cur + i - bpp), load(prev + i), load(prev + i - bpp)};
}

// The sum of |byte| over the 16 bytes taken as signed, in the two 64-bit lanes.
inline __m128i costVector(__m128i filtered)
{
    const __m128i bias = _mm_set1_epi8(char(0x80));
    return _mm_sad_epu8(_mm_xor_si128(filtered, bias), bias);
}

inline std::uint32_t lanesSum(__m128i sums)
{
    return std::uint32_t(_mm_cvtsi128_si32(sums)) + std::uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
}
constexpr std::size_t kVector = 16;
#else
constexpr std::size_t kVector = 0;
#endif

// Every type's cost of the row `cur`: n bytes, bpp zero bytes before it, as before `prev`.
void rowCosts(const Byte* cur, const Byte* prev, std::size_t n, int bpp, std::uint32_t (&costs)[kFilterCount])
{
    std::size_t i = 0;
#if defined(__SSE2__)
    __m128i sums[kFilterCount] = {};
    for (; i + kVector <= n; i += kVector) {
        const Vectors v = loadVectors(cur, prev, i, bpp);
        for (int type = 0; type < kFilterCount; ++type)
            sums[type] = _mm_add_epi64(sums[type], costVector(filterVector(type, v)));
    }
    for (int type = 0; type < kFilterCount; ++type)
        costs[type] = lanesSum(sums[type]);
#else
    std::fill(std::begin(costs), std::end(costs), 0u);
#endif
    for (; i < n; ++i)
        for (int type = 0; type < kFilterCount; ++type)
            costs[type] += cost(filterByte(type, cur[i], cur[i - bpp], prev[i], prev[i - bpp]));
}

void writeFiltered(int type, const Byte* cur, const Byte* prev, std::size_t n, int bpp, Byte* out)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + kVector <= n; i += kVector)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), filterVector(type, loadVectors(cur, prev, i, bpp)));
#endif
    for (; i < n; ++i)
        out[i] = filterByte(type, cur[i], cur[i - bpp], prev[i], prev[i - bpp]);
}

// Writes the filter type and the cheapest filtered bytes of `cur` to `out`.
void filterRow(const Byte* cur, const Byte* prev, std::size_t n, int bpp, Byte* out)
{
    std::uint32_t costs[kFilterCount];
    rowCosts(cur, prev, n, bpp, costs);
    int best = none;
    for (int type = sub; type < kFilterCount; ++type)
        if (costs[type] < costs[best])
            best = type;
    out[0] = Byte(best);
    writeFiltered(best, cur, prev, n, bpp, out + 1);
}

} // namespace

PngRowLayout pngRowLayout(const QImage& image)
{
    return {image.width(), image.hasAlphaChannel() ? 4 : 3};
}

void filterPngRows(const QImage& image, const PngRowLayout& layout, int firstRow, int endRow, std::uint8_t* out,
                   PngRowScratch& scratch)
{
    if (firstRow >= endRow)
        return;
    const std::size_t n = layout.rowBytes();
    // Each row keeps zeros before it (the bytes left of the first pixel) and room after it.
    for (auto* row : {&scratch.previous, &scratch.current})
        row->assign(PngRowScratch::kLeadingZeros + n + PngRowScratch::kTrailingSlack, 0);
    Byte* previous = scratch.previous.data() + PngRowScratch::kLeadingZeros;
    Byte* current = scratch.current.data() + PngRowScratch::kLeadingZeros;
    if (firstRow > 0)
        convertRow(image, firstRow - 1, layout, scratch, previous);

    for (int y = firstRow; y < endRow; ++y, out += layout.filteredRowBytes()) {
        convertRow(image, y, layout, scratch, current);
        filterRow(current, previous, n, layout.channels, out);
        std::swap(previous, current);
    }
}
