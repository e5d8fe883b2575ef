#include "Features/Annotate/Services/CropContentAnalyzer.h"

#include "Features/Annotate/Models/AnnotationGeometry.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace CropContentAnalyzer {
namespace {

enum class Axis { vertical, horizontal };

constexpr double kStrengthFloor = 38.25;
constexpr double kPeakFraction = 0.2;
constexpr int kSampleLines = 512;
constexpr double kMergeDistance = 0.5;

struct Peak {
    int index;
    double strength;
};

struct Edge {
    double position;
    double strength;
};

// The whole image drawn into a width × height premultiplied bitmap, top row first; smooth
// scaling when the size changes. Null when the bitmap cannot be made. The colours are taken at one
// pixel per pixel before scaling: Qt's smooth scaling of a mono or indexed image whose pixel ratio
// is not 1 crashes (a palette PNG opened at 144 dpi is one).
QImage rasterize(const QImage& image, int width, int height)
{
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull())
        return {};
    pixels.setDevicePixelRatio(1);
    if (pixels.size() != QSize(width, height))
        pixels = pixels.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return pixels;
}

int difference(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b))
           + 2 * std::abs(qAlpha(a) - qAlpha(b));
}

int sampleStep(int length) { return length < kSampleLines ? 1 : length / kSampleLines; }

// One strength per boundary between neighbouring columns (vertical) or rows (horizontal): the
// mean difference over every sampled line that crosses it.
std::vector<double> lineStrengths(const QImage& pixels, int width, int height, Axis axis)
{
    const auto row = [&](int y) { return reinterpret_cast<const QRgb*>(pixels.constScanLine(y)); };
    if (axis == Axis::vertical) {
        std::vector<double> totals(std::size_t(width - 1), 0.0);
        const int step = sampleStep(height);
        int samples = 0;
        for (int y = 0; y < height; y += step, ++samples) {
            const QRgb* line = row(y);
            for (int j = 0; j + 1 < width; ++j)
                totals[std::size_t(j)] += difference(line[j], line[j + 1]);
        }
        for (double& total : totals)
            total /= samples;
        return totals;
    }
    std::vector<double> totals(std::size_t(height - 1), 0.0);
    const int step = sampleStep(width);
    int samples = 0;
    for (int x = 0; x < width; x += step)
        ++samples;
    for (int i = 0; i + 1 < height; ++i) {
        const QRgb* above = row(i);
        const QRgb* below = row(i + 1);
        long total = 0;
        for (int x = 0; x < width; x += step)
            total += difference(above[x], below[x]);
        totals[std::size_t(i)] = double(total) / samples;
    }
    return totals;
}

// The strongest boundaries, strongest first (ties by index), each further than the minimum
// separation from every one taken before it.
std::vector<Peak> extractPeaks(const std::vector<double>& strengths, int dimension)
{
    if (strengths.empty())
        return {};
    const double threshold = std::max(kPeakFraction * *std::max_element(strengths.begin(), strengths.end()), kStrengthFloor);
    const int minSeparation = dimension < kSampleLines ? 2 : dimension / 256;
    std::vector<int> order(strengths.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return strengths[std::size_t(a)] > strengths[std::size_t(b)]; });
    std::vector<Peak> peaks;
    for (int index : order) {
        const double strength = strengths[std::size_t(index)];
        if (strength < threshold)
            break;  // the rest are weaker still
        const bool separated = std::all_of(peaks.begin(), peaks.end(),
                                           [&](const Peak& p) { return std::abs(p.index - index) > minSeparation; });
        if (separated)
            peaks.push_back({index, strength});
    }
    return peaks;
}

// The detected edges and the two bounds by position; of entries within half a point of the last
// one kept, the stronger stays (a detected edge before a bound at the same place).
std::vector<Edge> mergedEdges(std::vector<Edge> edges, double upperBound)
{
    edges.push_back({0, 0});
    edges.push_back({upperBound, 0});
    std::stable_sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.position < b.position; });
    std::vector<Edge> merged;
    for (const Edge& edge : edges) {
        if (!merged.empty() && edge.position - merged.back().position <= kMergeDistance) {
            if (edge.strength > merged.back().strength)
                merged.back() = edge;
        } else {
            merged.push_back(edge);
        }
    }
    return merged;
}

void split(const std::vector<Edge>& edges, QList<double>& positions, QList<double>& strengths)
{
    positions.reserve(qsizetype(edges.size()));
    strengths.reserve(qsizetype(edges.size()));
    for (const Edge& edge : edges) {
        positions.append(edge.position);
        strengths.append(edge.strength);
    }
}

// A pixel differs from the background when R + G + B + 2 × alpha (premultiplied) differ by more
// than this: past compression noise and faint antialiasing, short of any drawn line.
constexpr int kBackgroundTolerance = 48;
// The background is the colour at least this share of the rectangle's border has.
constexpr double kBackgroundBorderShare = 0.5;
constexpr double kMinimumAreaReduction = 0.05;

// The pixels of `image` as premultiplied 32-bit ARGB; the image itself where it is stored so.
QImage premultipliedPixels(const QImage& image)
{
    if (image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The colour most of `region`'s border pixels have (within the tolerance), when at least half of
// them have it.
std::optional<QRgb> borderBackground(const QImage& pixels, const QRect& region)
{
    std::vector<QRgb> border;
    border.reserve(std::size_t(2 * (region.width() + region.height())));
    const auto row = [&](int y) { return reinterpret_cast<const QRgb*>(pixels.constScanLine(y)); };
    for (int x = region.left(); x <= region.right(); ++x) {
        border.push_back(row(region.top())[x]);
        if (region.bottom() != region.top())
            border.push_back(row(region.bottom())[x]);
    }
    for (int y = region.top() + 1; y < region.bottom(); ++y) {
        border.push_back(row(y)[region.left()]);
        if (region.right() != region.left())
            border.push_back(row(y)[region.right()]);
    }
    // The fullest bucket of colours 16 apart names the candidate; its members' mean is the colour.
    const auto bucket = [](QRgb c) { return (qRed(c) >> 4) << 12 | (qGreen(c) >> 4) << 8 | (qBlue(c) >> 4) << 4 | (qAlpha(c) >> 4); };
    std::vector<int> counts(1 << 16, 0);
    int fullest = 0;
    for (const QRgb c : border) {
        const int key = bucket(c);
        if (++counts[std::size_t(key)] > counts[std::size_t(fullest)])
            fullest = key;
    }
    long sum[4] = {0, 0, 0, 0};
    long members = 0;
    for (const QRgb c : border) {
        if (bucket(c) != fullest)
            continue;
        sum[0] += qRed(c), sum[1] += qGreen(c), sum[2] += qBlue(c), sum[3] += qAlpha(c);
        ++members;
    }
    if (members == 0)
        return std::nullopt;
    const QRgb background = qRgba(int(sum[0] / members), int(sum[1] / members), int(sum[2] / members), int(sum[3] / members));
    const auto near = std::count_if(border.begin(), border.end(),
                                    [&](QRgb c) { return difference(c, background) <= kBackgroundTolerance; });
    if (double(near) < kBackgroundBorderShare * double(border.size()))
        return std::nullopt;
    return background;
}

// The pixels of `region` that differ from `background`, bounded: none when there is none. Rows
// are peeled from the top and the bottom, then columns from the sides, so only the margins and
// the content's outer lines are read.
std::optional<QRect> differingBounds(const QImage& pixels, const QRect& region, QRgb background)
{
    const auto row = [&](int y) { return reinterpret_cast<const QRgb*>(pixels.constScanLine(y)); };
    const auto differs = [&](QRgb c) { return difference(c, background) > kBackgroundTolerance; };
    const auto rowDiffers = [&](int y) {
        const QRgb* line = row(y);
        return std::any_of(line + region.left(), line + region.right() + 1, differs);
    };
    int top = region.top();
    while (top <= region.bottom() && !rowDiffers(top))
        ++top;
    if (top > region.bottom())
        return std::nullopt;
    int bottom = region.bottom();
    while (bottom > top && !rowDiffers(bottom))
        --bottom;
    const auto columnDiffers = [&](int x) {
        for (int y = top; y <= bottom; ++y)
            if (differs(row(y)[x]))
                return true;
        return false;
    };
    int left = region.left();
    while (left < region.right() && !columnDiffers(left))
        ++left;
    int right = region.right();
    while (right > left && !columnDiffers(right))
        --right;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

std::optional<CropEdgeProfile> edgeProfile(const QImage& image, QSizeF imagePointSize, int maxAnalysisDimension)
{
    const int w = image.width();
    const int h = image.height();
    const double pw = imagePointSize.width();
    const double ph = imagePointSize.height();
    if (w < 2 || h < 2 || !(pw > 0) || !(ph > 0))
        return std::nullopt;

    const double scale = std::min(double(maxAnalysisDimension) / std::max(w, h), 1.0);
    const int aw = std::max(int(std::lround(scale * w)), 2);
    const int ah = std::max(int(std::lround(scale * h)), 2);
    const QImage pixels = rasterize(image, aw, ah);
    if (pixels.isNull() || pixels.size() != QSize(aw, ah))
        return std::nullopt;

    std::vector<Edge> vertical;
    for (const Peak& peak : extractPeaks(lineStrengths(pixels, aw, ah, Axis::vertical), aw))
        vertical.push_back({(peak.index + 1) * pw / aw, peak.strength});
    std::vector<Edge> horizontal;
    for (const Peak& peak : extractPeaks(lineStrengths(pixels, aw, ah, Axis::horizontal), ah))
        horizontal.push_back({ph - (peak.index + 1) * ph / ah, peak.strength});  // rows count from the top

    CropEdgeProfile profile;
    split(mergedEdges(std::move(vertical), pw), profile.verticalEdges, profile.verticalStrengths);
    split(mergedEdges(std::move(horizontal), ph), profile.horizontalEdges, profile.horizontalStrengths);
    return profile;
}

std::optional<QRectF> contentBounds(const QRectF& rect, const QImage& image, QSizeF imagePointSize, double minContentSize)
{
    using namespace AnnotationGeometry;
    const QRectF r = standardized(rect);
    const double pw = imagePointSize.width();
    const double ph = imagePointSize.height();
    if (!(r.width() > 0) || !(r.height() > 0) || image.isNull() || !(pw > 0) || !(ph > 0))
        return std::nullopt;
    const double sx = image.width() / pw;
    const double sy = image.height() / ph;

    // The rectangle in pixels (rows from the top), widened to whole pixels.
    const int x0 = int(std::floor(sx * minX(r))), x1 = int(std::ceil(sx * maxX(r)));
    const int y0 = int(std::floor(sy * (ph - maxY(r)))), y1 = int(std::ceil(sy * (ph - minY(r))));
    const QRect region = QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)) & image.rect();
    if (region.isEmpty())
        return std::nullopt;
    const QImage pixels = premultipliedPixels(image);
    if (pixels.isNull())
        return std::nullopt;
    const std::optional<QRgb> background = borderBackground(pixels, region);
    if (!background)
        return std::nullopt;
    const std::optional<QRect> content = differingBounds(pixels, region, *background);
    if (!content)
        return std::nullopt;

    // Back in points, y up; never past the rectangle.
    const QRectF candidate = QRectF(QPointF(content->left() / sx, ph - (content->bottom() + 1) / sy),
                                    QPointF((content->right() + 1) / sx, ph - content->top() / sy))
                                 .intersected(r);
    if (candidate.isEmpty() || candidate.width() < minContentSize || candidate.height() < minContentSize)
        return std::nullopt;
    const double trimmed = 1 - (candidate.width() * candidate.height()) / (r.width() * r.height());
    if (trimmed < kMinimumAreaReduction)
        return std::nullopt;
    return candidate;
}

}  // namespace CropContentAnalyzer
