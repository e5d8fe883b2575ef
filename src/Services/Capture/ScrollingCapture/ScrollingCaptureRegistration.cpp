#include "Services/Capture/ScrollingCapture/ScrollingCaptureRegistration.h"

#include "Platform/Media/ImageProcessor.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <vector>

Q_LOGGING_CATEGORY(lcRegistration, "dezavovuru.ScrollingCaptureRegistration")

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
struct GreyCrop {
    std::vector<float> values;
    int columns = 0;
    int rows = 0;

    PixelView view()
    {
        return PixelView {reinterpret_cast<uchar*>(values.data()), columns, rows, qsizetype(columns) * qsizetype(sizeof(float)),
            PixelView::Type::f32c1, QSize(columns, rows), {}};
    }
};

GreyCrop greyCrop(const RasterImage& raster, int x0, int x1, int y0, int rows, int group)
{
    const int columns = (x1 - x0) / group;
    const int stride = group >= 4 ? 2 : 1;
    const int samples = (group + stride - 1) / stride;
    GreyCrop grey {std::vector<float>(std::size_t(rows) * std::size_t(columns)), columns, rows};
    const float weight = 0.001f / float(samples);
    for (int y = 0; y < rows; ++y) {
        const uchar* line = raster.pixels() + qsizetype(y0 + y) * raster.bytesPerRow + qsizetype(x0) * 4;
        float* target = grey.values.data() + std::size_t(y) * std::size_t(columns);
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

// The shift measured in a region of `rows` rows whose columns are means of `group` frame columns;
// `cropWidth` is the region's width in frame columns.
std::optional<int> measuredShift(const std::optional<PhaseShift>& found, int rows, int group, int cropWidth)
{
    if (!found)
        return std::nullopt;
    const double scale = rows > kFullSizeRows ? 2 : 1;
    const double tx = found->x * scale * group;
    const double ty = found->y * scale;
    const double response = found->response;
    if (!std::isfinite(tx) || !std::isfinite(ty) || !std::isfinite(response) || response < kMinimumResponse)
        return std::nullopt;
    if (std::abs(ty) < 6 || std::abs(tx) > std::max(0.03 * cropWidth, 10.0))
        return std::nullopt;
    const int measured = int(std::lround(std::abs(ty)));
    if (measured > std::max(18, rows - std::max(int(0.12 * rows), 72)))
        return std::nullopt;
    return measured;
}

// The shifts of `regions` of the crops (side by side); none for each when the processor fails.
std::vector<std::optional<int>> measureShifts(GreyCrop& before, GreyCrop& after, const QList<QRect>& regions, int group)
{
    std::vector<std::optional<int>> measured(std::size_t(regions.size()));
    const auto found = sharedImageProcessor().phaseShifts(before.view(), after.view(), regions, kFullSizeRows);
    if (!found) {
        qCWarning(lcRegistration, "%s", qUtf8Printable(found.error().description()));
        return measured;
    }
    for (qsizetype i = 0; i < regions.size(); ++i)
        measured[std::size_t(i)] = measuredShift(found->at(i), regions[i].height(), group, regions[i].width() * group);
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
    GreyCrop before = greyCrop(previous, x0, x1, y0, rows, group);
    GreyCrop after = greyCrop(current, x0, x1, y0, rows, group);
    // The measured width is the crop's in frame columns, remainder columns of the last group included.
    std::optional<PhaseShift> found;
    if (before.columns > 0) {
        const auto shifts
            = sharedImageProcessor().phaseShifts(before.view(), after.view(), {QRect(0, 0, before.columns, rows)}, kFullSizeRows);
        if (!shifts)
            qCWarning(lcRegistration, "%s", qUtf8Printable(shifts.error().description()));
        else
            found = shifts->front();
    }
    return measuredShift(found, rows, group, x1 - x0);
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
    GreyCrop before = greyCrop(previous, x0, x1, top, rows, group);
    GreyCrop after = greyCrop(current, x0, x1, top, rows, group);
    // The regions, in order: all of the area; its columns inset; its middle rows.
    QList<QRect> regions {QRect(0, 0, before.columns, rows)};
    if (x1 - x0 >= 221) {
        const int inner = std::min(x1 - x0, 288) / 8;
        const int first = (inner + group - 1) / group;
        const int end = std::min(std::max((x1 - x0 - inner) / group, first + 1), before.columns);
        regions.append(QRect(first, 0, end - first, rows));
    }
    if (rows >= 171) {
        const int middle = std::max(int(0.72 * rows), 96);
        regions.append(QRect(0, (rows - middle) / 2, before.columns, middle));
    }
    std::vector<int> measurements;
    for (const auto& m : measureShifts(before, after, regions, group))
        if (m)
            measurements.push_back(*m);
    return clusterMeasurements(std::move(measurements));
}

}  // namespace ScrollingStitch
