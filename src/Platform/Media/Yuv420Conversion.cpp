#include "Platform/Media/Yuv420Conversion.h"

#include <cstddef>
#include <cstring>

namespace {

// BT.709 coefficients scaled to limited range (219 luma and 224 chroma steps), in 1/16384.
constexpr int kYR = 2992, kYG = 10064, kYB = 1016;
constexpr int kUR = -1649, kUG = -5547, kUB = 7196;
constexpr int kVR = 7196, kVG = -6536, kVB = -660;
constexpr int kShift = 14;
constexpr int kHalf = 1 << (kShift - 1);

inline uint8_t lumaOf(const uint8_t* p)
{
    return uint8_t(16 + ((kYR * p[2] + kYG * p[1] + kYB * p[0] + kHalf) >> kShift));
}

inline uint8_t clampChroma(int value)
{
    return uint8_t(value < 16 ? 16 : value > 240 ? 240 : value);
}

} // namespace

// The program is built for the x86-64 baseline; where the processor has AVX2 the loops run a
// build of their own that vectorises twice as wide.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target_clones("avx2", "default")))
#endif
void convertBgrxToYuv420Bt709(const uint8_t* pixels, int stride, int width, int height, const Yuv420Planes& out)
{
    for (int row = 0; row < height; row += 2) {
        const uint8_t* top = pixels + std::ptrdiff_t(row) * stride;
        const bool pair = row + 1 < height;
        const uint8_t* bottom = pair ? top + stride : top;
        uint8_t* yTop = out.y + std::ptrdiff_t(row) * out.yStride;
        uint8_t* yBottom = yTop + out.yStride;
        for (int x = 0; x < width; ++x)
            yTop[x] = lumaOf(top + 4 * x);
        if (pair)
            for (int x = 0; x < width; ++x)
                yBottom[x] = lumaOf(bottom + 4 * x);

        uint8_t* u = out.u + std::ptrdiff_t(row / 2) * out.uStride;
        uint8_t* v = out.v + std::ptrdiff_t(row / 2) * out.vStride;
        for (int x = 0; x < width; x += 2) {
            const int next = x + 1 < width ? 4 : 0;
            const uint8_t* a = top + 4 * x;
            const uint8_t* c = bottom + 4 * x;
            // The mean of the block: an edge block counts its pixels twice over.
            const int b = a[0] + a[next] + c[0] + c[next];
            const int g = a[1] + a[next + 1] + c[1] + c[next + 1];
            const int r = a[2] + a[next + 2] + c[2] + c[next + 2];
            u[x / 2] = clampChroma(128 + ((kUR * r + kUG * g + kUB * b + 4 * kHalf) >> (kShift + 2)));
            v[x / 2] = clampChroma(128 + ((kVR * r + kVG * g + kVB * b + 4 * kHalf) >> (kShift + 2)));
        }
    }
}

void repeatOddLumaEdge(uint8_t* y, int yStride, int width, int height, int paddedWidth, int paddedHeight)
{
    if (width < paddedWidth)
        for (int row = 0; row < height; ++row) {
            uint8_t* line = y + std::ptrdiff_t(row) * yStride;
            line[width] = line[width - 1];
        }
    if (height < paddedHeight)
        std::memcpy(y + std::ptrdiff_t(height) * yStride, y + std::ptrdiff_t(height - 1) * yStride, std::size_t(paddedWidth));
}
