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

// The best edge with lower ≤ position < upper: the strongest, except that one within 1 of the
// best strength that lies further out takes its place.
std::optional<double> strongestEdge(const QList<double>& edges, const QList<double>& strengths, double lower, double upper,
                                    bool outermostIsMin)
{
    std::optional<Edge> best;
    const qsizetype count = std::min(edges.size(), strengths.size());
    for (qsizetype i = 0; i < count; ++i) {
        const double p = edges[i];
        const double s = strengths[i];
        if (p < lower || p >= upper)
            continue;
        const bool further = best && (outermostIsMin ? p < best->position : p > best->position);
        if (!best || s > best->strength + 1 || (s >= best->strength - 1 && s <= best->strength + 1 && further))
            best = Edge{p, s};
    }
    if (!best)
        return std::nullopt;
    return best->position;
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

std::optional<QRectF> contentBounds(const QRectF& rect, const CropEdgeProfile& profile, double minContentSize)
{
    using namespace AnnotationGeometry;
    const QRectF r = standardized(rect);
    if (!(r.width() > 0) || !(r.height() > 0))
        return std::nullopt;

    const auto left = strongestEdge(profile.verticalEdges, profile.verticalStrengths, r.left(), midX(r), true);
    const auto right = strongestEdge(profile.verticalEdges, profile.verticalStrengths, midX(r), maxX(r), false);
    const auto bottom = strongestEdge(profile.horizontalEdges, profile.horizontalStrengths, r.top(), midY(r), true);
    const auto top = strongestEdge(profile.horizontalEdges, profile.horizontalStrengths, midY(r), maxY(r), false);
    if (!left && !right && !bottom && !top)
        return std::nullopt;

    // QRectF's "top" is its minimum y: here the bottom of the y-up rectangle.
    const QPointF from(left.value_or(r.left()), bottom.value_or(r.top()));
    const QPointF to(right.value_or(maxX(r)), top.value_or(maxY(r)));
    const QRectF candidate = standardized(QRectF(from, to)).intersected(r);
    if (candidate.isEmpty() || candidate.width() < minContentSize || candidate.height() < minContentSize)
        return std::nullopt;
    const double trimmed = 1 - (candidate.width() * candidate.height()) / (r.width() * r.height());
    if (trimmed < 0.05)
        return std::nullopt;
    return candidate;
}

}  // namespace CropContentAnalyzer
