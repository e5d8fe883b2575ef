#include "Shared/Images/GaussianBlur.h"

#include <array>
#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr double kBoxFromSigma = 3.0;

// Odd widths of three boxes whose variances add up to sigma² (Kovesi, "Fast almost-Gaussian
// filtering").
std::array<int, 3> boxWidths(double sigma)
{
    constexpr int n = 3;
    const double ideal = std::sqrt(12 * sigma * sigma / n + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const double m = (12 * sigma * sigma - n * lower * lower - 4 * n * lower - 3 * n) / (-4.0 * lower - 4);
    const int smaller = int(std::lround(m));
    std::array<int, 3> widths{};
    for (int i = 0; i < n; ++i)
        widths[std::size_t(i)] = i < smaller ? lower : upper;
    return widths;
}

} // namespace

ImageProcessingResult gaussianBlur(
    const ImageProcessor& processor, const PixelView& src, const PixelView& dst, double sigma, PixelBorder border)
{
    if (!(sigma > 0)) {
        if (dst.data == src.data && dst.stride == src.stride)
            return {};
        if (src.isEmpty() || dst.isEmpty() || src.type != dst.type || src.width != dst.width || src.height != dst.height)
            return std::unexpected(ImageProcessingError {u"the images differ in size or type"_s});
        for (int y = 0; y < src.height; ++y)
            std::memcpy(dst.data + y * dst.stride, src.data + y * src.stride, std::size_t(src.width) * PixelView::pixelBytes(src.type));
        return {};
    }
    if (sigma < kBoxFromSigma)
        return processor.gaussianBlur(src, dst, sigma, border);
    const std::array<int, 3> widths = boxWidths(sigma);
    if (auto first = processor.boxBlur(src, dst, widths[0], border); !first)
        return first;
    for (std::size_t i = 1; i < widths.size(); ++i)
        if (auto next = processor.boxBlur(dst, dst, widths[i], border); !next)
            return next;
    return {};
}

ImageProcessingResult gaussianBlur(const PixelView& src, const PixelView& dst, double sigma, PixelBorder border)
{
    return gaussianBlur(sharedImageProcessor(), src, dst, sigma, border);
}
