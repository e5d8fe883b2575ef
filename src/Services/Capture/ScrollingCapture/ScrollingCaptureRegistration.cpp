#include "Services/Capture/ScrollingCapture/ScrollingCaptureRegistration.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace ScrollingStitch {

namespace {

// Below this peak response the registration found nothing it can vouch for.
constexpr double kMinimumResponse = 0.04;
// Crops taller than this are registered at half size.
constexpr int kFullSizeRows = 1080;

// Grey values of a crop of the raster as 32-bit floats.
cv::Mat greyCrop(const RasterImage& raster, int x0, int x1, int y0, int rows)
{
    cv::Mat grey(rows, x1 - x0, CV_32FC1);
    for (int y = 0; y < rows; ++y) {
        const uchar* source = raster.pixels() + qsizetype(y0 + y) * raster.bytesPerRow + qsizetype(x0) * 4;
        auto* target = grey.ptr<float>(y);
        for (int x = 0; x < x1 - x0; ++x, source += 4)
            target[x] = 0.299f * source[0] + 0.587f * source[1] + 0.114f * source[2];
    }
    return grey;
}

// The windowed crop inside a zero frame twice its height (and DFT-friendly), so that a shift of
// more than half the crop does not wrap round into a small one.
cv::Mat paddedForRegistration(const cv::Mat& grey, const cv::Mat& window)
{
    cv::Mat windowed;
    cv::multiply(grey - cv::mean(grey)[0], window, windowed);
    const int rows = cv::getOptimalDFTSize(grey.rows * 2);
    const int cols = cv::getOptimalDFTSize(grey.cols);
    cv::Mat padded;
    cv::copyMakeBorder(windowed, padded, 0, rows - grey.rows, 0, cols - grey.cols, cv::BORDER_CONSTANT, 0);
    return padded;
}

}  // namespace

std::optional<int> estimateVisionTranslation(const RasterImage& previous, const RasterImage& current, int xStart,
                                             int xEnd, int startRow, int rowCount)
{
    const int x0 = std::max(xStart, 0);
    const int x1 = std::min({xEnd, previous.width, current.width});
    const int y0 = std::max(startRow, 0);
    const int rows = std::min({rowCount, previous.height - y0, current.height - y0});
    if (x1 - x0 < 8 || rows < 8)
        return std::nullopt;
    cv::Mat before = greyCrop(previous, x0, x1, y0, rows);
    cv::Mat after = greyCrop(current, x0, x1, y0, rows);
    double scale = 1;
    if (rows > kFullSizeRows) {
        cv::resize(before, before, cv::Size(), 0.5, 0.5, cv::INTER_AREA);
        cv::resize(after, after, cv::Size(), 0.5, 0.5, cv::INTER_AREA);
        scale = 2;
    }
    cv::Mat window;
    cv::createHanningWindow(window, before.size(), CV_32F);
    double response = 0;
    const cv::Point2d shift =
        cv::phaseCorrelate(paddedForRegistration(before, window), paddedForRegistration(after, window), cv::noArray(),
                           &response);
    const double tx = shift.x * scale;
    const double ty = shift.y * scale;
    if (!std::isfinite(tx) || !std::isfinite(ty) || !std::isfinite(response) || response < kMinimumResponse)
        return std::nullopt;
    if (std::abs(ty) < 6 || std::abs(tx) > std::max(0.03 * (x1 - x0), 10.0))
        return std::nullopt;
    const int measured = int(std::lround(std::abs(ty)));
    if (measured > std::max(18, rows - std::max(int(0.12 * rows), 72)))
        return std::nullopt;
    return measured;
}

std::optional<VisionAlignmentEstimate> clusterMeasurements(std::vector<int> measurements)
{
    if (measurements.empty())
        return std::nullopt;
    std::sort(measurements.begin(), measurements.end());
    std::vector<int> best;
    for (const int c : measurements) {
        const int tolerance = c < 60 ? 6 : c / 10;
        std::vector<int> cluster;
        for (const int u : measurements)
            if (std::abs(u - c) <= tolerance)
                cluster.push_back(u);
        if (cluster.size() > best.size())
            best = std::move(cluster);
    }
    return VisionAlignmentEstimate{best[best.size() / 2], int(best.size()), int(measurements.size()),
                                   best.back() - best.front()};
}

std::optional<VisionAlignmentEstimate> estimateVisionAlignment(const RasterImage& previous, const RasterImage& current,
                                                               const StitchBands& bands)
{
    const auto columns =
        matchingColumnBounds(previous.width, bands.leadingStaticWidth, bands.trailingStaticWidth);
    if (!columns)
        return std::nullopt;
    const auto [x0, x1] = *columns;
    const int content = previous.height - bands.headerHeight - bands.footerHeight;
    if (content < 81)
        return std::nullopt;
    const int inset = content < 144 ? 6 : std::min(content / 24, 24);
    const int top = bands.headerHeight + inset;
    const int rows = content - 2 * inset;
    if (rows <= 64)
        return std::nullopt;
    std::vector<int> measurements;
    const auto measure = [&](int xa, int xb, int ya, int n) {
        if (const auto m = estimateVisionTranslation(previous, current, xa, xb, ya, n))
            measurements.push_back(*m);
    };
    measure(x0, x1, top, rows);
    if (x1 - x0 >= 221) {
        const int inner = std::min(x1 - x0, 288) / 8;
        measure(x0 + inner, x1 - inner, top, rows);
    }
    if (rows >= 171) {
        const int middle = std::max(int(0.72 * rows), 96);
        measure(x0, x1, top + (rows - middle) / 2, middle);
    }
    return clusterMeasurements(std::move(measurements));
}

}  // namespace ScrollingStitch
