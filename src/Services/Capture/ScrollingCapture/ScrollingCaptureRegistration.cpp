#include "Services/Capture/ScrollingCapture/ScrollingCaptureRegistration.h"

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace ScrollingStitch {

namespace {

// Below this peak response the registration found nothing it can vouch for.
constexpr double kMinimumResponse = 0.04;
// Crops taller than this are registered at half size.
constexpr int kFullSizeRows = 1080;

// Crops are narrowed to at most this many columns: only the vertical shift is measured exactly.
constexpr int kMaximumColumns = 160;

// Grey values of a crop of the raster as 32-bit floats, each value the mean of `group` adjacent
// columns (every second one of a wider group); rows keep their full resolution.
cv::Mat greyCrop(const RasterImage& raster, int x0, int x1, int y0, int rows, int group)
{
    const int columns = (x1 - x0) / group;
    const int stride = group >= 4 ? 2 : 1;
    const int samples = (group + stride - 1) / stride;
    cv::Mat grey(rows, columns, CV_32FC1);
    const float weight = 0.001f / float(samples);
    for (int y = 0; y < rows; ++y) {
        const uchar* line = raster.pixels() + qsizetype(y0 + y) * raster.bytesPerRow + qsizetype(x0) * 4;
        auto* target = grey.ptr<float>(y);
        for (int x = 0; x < columns; ++x) {
            const uchar* source = line + qsizetype(x) * group * 4;
            int sum = 0;
            for (int k = 0; k < group; k += stride, source += 4 * stride)
                sum += 299 * source[0] + 587 * source[1] + 114 * source[2];
            target[x] = float(sum) * weight;
        }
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

// The measured shift between two grey crops whose columns are means of `group` frame columns;
// `cropWidth` is the crop's width in frame columns.
std::optional<int> measureShift(cv::Mat before, cv::Mat after, int group, int cropWidth)
{
    const int rows = before.rows;
    double scale = 1;
    if (rows > kFullSizeRows) {
        cv::resize(before, before, cv::Size(), 0.5, 0.5, cv::INTER_AREA);
        cv::resize(after, after, cv::Size(), 0.5, 0.5, cv::INTER_AREA);
        scale = 2;
    }
    if (before.cols < 2 || before.rows < 8)
        return std::nullopt;
    cv::Mat window;
    cv::createHanningWindow(window, before.size(), CV_32F);
    double response = 0;
    const cv::Point2d shift =
        cv::phaseCorrelate(paddedForRegistration(before, window), paddedForRegistration(after, window), cv::noArray(),
                           &response);
    const double tx = shift.x * scale * group;
    const double ty = shift.y * scale;
    if (!std::isfinite(tx) || !std::isfinite(ty) || !std::isfinite(response) || response < kMinimumResponse)
        return std::nullopt;
    if (std::abs(ty) < 6 || std::abs(tx) > std::max(0.03 * cropWidth, 10.0))
        return std::nullopt;
    const int measured = int(std::lround(std::abs(ty)));
    if (measured > std::max(18, rows - std::max(int(0.12 * rows), 72)))
        return std::nullopt;
    return measured;
}

int columnGroup(int width)
{
    return std::max((width + kMaximumColumns - 1) / kMaximumColumns, 1);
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
    const int group = columnGroup(x1 - x0);
    return measureShift(greyCrop(previous, x0, x1, y0, rows, group), greyCrop(current, x0, x1, y0, rows, group), group,
                        x1 - x0);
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
    // One grey copy of the content area of each frame serves all three regions.
    const int group = columnGroup(x1 - x0);
    if ((x1 - x0) / group < 2)
        return std::nullopt;
    const cv::Mat before = greyCrop(previous, x0, x1, top, rows, group);
    const cv::Mat after = greyCrop(current, x0, x1, top, rows, group);
    // The regions, in order: all of the area; its columns inset; its middle rows.
    std::vector<cv::Rect> regions{cv::Rect(0, 0, before.cols, rows)};
    if (x1 - x0 >= 221) {
        const int inner = std::min(x1 - x0, 288) / 8;
        const int first = (inner + group - 1) / group;
        const int end = std::min(std::max((x1 - x0 - inner) / group, first + 1), before.cols);
        regions.emplace_back(first, 0, end - first, rows);
    }
    if (rows >= 171) {
        const int middle = std::max(int(0.72 * rows), 96);
        regions.emplace_back(0, (rows - middle) / 2, before.cols, middle);
    }
    // The regions are registered side by side on OpenCV's workers; the call returns when all are.
    std::vector<std::optional<int>> measured(regions.size());
    cv::parallel_for_(cv::Range(0, int(regions.size())), [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i)
            measured[size_t(i)] = measureShift(before(regions[size_t(i)]).clone(), after(regions[size_t(i)]).clone(),
                                               group, regions[size_t(i)].width * group);
    });
    std::vector<int> measurements;
    for (const auto& m : measured)
        if (m)
            measurements.push_back(*m);
    return clusterMeasurements(std::move(measurements));
}

}  // namespace ScrollingStitch
