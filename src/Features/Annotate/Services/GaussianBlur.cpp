#include "Features/Annotate/Services/GaussianBlur.h"

#include <opencv2/imgproc.hpp>

#include <array>
#include <cmath>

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

void gaussianBlur(const cv::Mat& src, cv::Mat& dst, double sigma, int borderType)
{
    if (!(sigma > 0)) {
        if (&dst != &src)
            src.copyTo(dst);
        return;
    }
    if (sigma < kBoxFromSigma) {
        cv::GaussianBlur(src, dst, cv::Size(0, 0), sigma, sigma, borderType);
        return;
    }
    const std::array<int, 3> widths = boxWidths(sigma);
    cv::blur(src, dst, cv::Size(widths[0], widths[0]), cv::Point(-1, -1), borderType);
    for (std::size_t i = 1; i < widths.size(); ++i)
        cv::blur(dst, dst, cv::Size(widths[i], widths[i]), cv::Point(-1, -1), borderType);
}
