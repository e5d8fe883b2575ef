#include "Services/PngEncoder/PngRowFilter.h"

#include <QRgb>

#include <cstring>
#include <utility>

namespace {

using Byte = std::uint8_t;

void splitRow(const QRgb* __restrict src, int width, int channels, Byte* __restrict dst)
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

// Each filter writes the row's filtered bytes to `out` and answers their cost. `prev` is the
// previous row's unfiltered bytes (zeros above the first row). Not inlined: GCC vectorizes these
// loops on their own but not inside the caller.
template <int Bpp>
[[gnu::noinline]] std::uint32_t filterSub(const Byte* __restrict cur, std::size_t n, Byte* __restrict out)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < Bpp; ++i) {
        out[i] = cur[i];
        sum += cost(out[i]);
    }
    for (std::size_t i = Bpp; i < n; ++i) {
        const Byte v = Byte(cur[i] - cur[i - Bpp]);
        out[i] = v;
        sum += cost(v);
    }
    return sum;
}

[[gnu::noinline]] std::uint32_t filterUp(const Byte* __restrict cur, const Byte* __restrict prev, std::size_t n, Byte* __restrict out)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Byte v = Byte(cur[i] - prev[i]);
        out[i] = v;
        sum += cost(v);
    }
    return sum;
}

template <int Bpp>
[[gnu::noinline]] std::uint32_t filterAverage(const Byte* __restrict cur, const Byte* __restrict prev, std::size_t n, Byte* __restrict out)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < Bpp; ++i) {
        const Byte v = Byte(cur[i] - (prev[i] >> 1));
        out[i] = v;
        sum += cost(v);
    }
    for (std::size_t i = Bpp; i < n; ++i) {
        const Byte v = Byte(cur[i] - ((unsigned(cur[i - Bpp]) + prev[i]) >> 1));
        out[i] = v;
        sum += cost(v);
    }
    return sum;
}

template <int Bpp>
[[gnu::noinline]] std::uint32_t filterPaeth(const Byte* __restrict cur, const Byte* __restrict prev, std::size_t n, Byte* __restrict out)
{
    std::uint32_t sum = 0;
    // Left of the first pixel a and c are 0, so the predictor is the byte above.
    for (std::size_t i = 0; i < Bpp; ++i) {
        const Byte v = Byte(cur[i] - prev[i]);
        out[i] = v;
        sum += cost(v);
    }
    for (std::size_t i = Bpp; i < n; ++i) {
        // 16-bit lanes throughout, so the loop vectorizes: pa = |b - c|, pb = |a - c|, pc = |a + b - 2c|.
        const std::int16_t a = cur[i - Bpp], b = prev[i], c = prev[i - Bpp];
        const auto p = std::int16_t(b - c), q = std::int16_t(a - c), r = std::int16_t(p + q);
        const std::int16_t pa = p < 0 ? std::int16_t(-p) : p;
        const std::int16_t pb = q < 0 ? std::int16_t(-q) : q;
        const std::int16_t pc = r < 0 ? std::int16_t(-r) : r;
        const std::int16_t predictor = ((pa <= pb) & (pa <= pc)) ? a : (pb <= pc ? b : c);
        const Byte v = Byte(cur[i] - Byte(predictor));
        out[i] = v;
        sum += cost(v);
    }
    return sum;
}

[[gnu::noinline]] std::uint32_t costOf(const Byte* __restrict row, std::size_t n)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum += cost(row[i]);
    return sum;
}

// Writes the filter type and the cheapest filtered bytes of `cur` to `out`.
template <int Bpp>
void filterRow(const Byte* cur, const Byte* prev, std::size_t n, Byte* out, PngRowScratch& scratch)
{
    Byte* best = scratch.best.data();
    Byte* trial = scratch.trial.data();
    Byte bestType = 0;
    std::uint32_t bestCost = costOf(cur, n);
    const Byte* bestBytes = cur;
    const auto consider = [&](Byte type, std::uint32_t trialCost) {
        if (trialCost < bestCost) {
            bestCost = trialCost;
            bestType = type;
            std::swap(best, trial);
            bestBytes = best;
        }
    };
    consider(1, filterSub<Bpp>(cur, n, trial));
    consider(2, filterUp(cur, prev, n, trial));
    consider(3, filterAverage<Bpp>(cur, prev, n, trial));
    consider(4, filterPaeth<Bpp>(cur, prev, n, trial));
    out[0] = bestType;
    std::memcpy(out + 1, bestBytes, n);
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
    for (auto* row : {&scratch.previous, &scratch.current, &scratch.best, &scratch.trial})
        row->resize(n);
    if (firstRow > 0)
        convertRow(image, firstRow - 1, layout, scratch, scratch.previous.data());
    else
        std::fill(scratch.previous.begin(), scratch.previous.end(), Byte(0));

    for (int y = firstRow; y < endRow; ++y, out += layout.filteredRowBytes()) {
        convertRow(image, y, layout, scratch, scratch.current.data());
        if (layout.channels == 4)
            filterRow<4>(scratch.current.data(), scratch.previous.data(), n, out, scratch);
        else
            filterRow<3>(scratch.current.data(), scratch.previous.data(), n, out, scratch);
        std::swap(scratch.previous, scratch.current);
    }
}
