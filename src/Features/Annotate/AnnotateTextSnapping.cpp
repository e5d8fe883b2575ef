#include "Features/Annotate/AnnotateTextSnapping.h"

#include "Features/Annotate/Models/AnnotationGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace AnnotateTextSnapping {

namespace {

using namespace AnnotationGeometry;
using Lines = QList<AnnotateTextLine>;

constexpr double kMinimumHorizontalTravel = 12;
constexpr double kReachFraction = 0.6;
constexpr double kBandShare = 0.7;
constexpr double kMaximumGapFraction = 1.5;
constexpr double kSnapFraction = 0.75;
constexpr double kMinimumBarWidth = 4;

// How far above and below a line a point still counts as on it.
double reach(const QRectF& r, double tolerance) { return std::max(kReachFraction * r.height(), tolerance); }

std::optional<qsizetype> lineIndex(QPointF p, const Lines& lines, double tolerance)
{
    std::optional<qsizetype> best;
    bool bestInside = false;
    double bestDistance = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRectF& r = lines[i].bounds;
        const double d = reach(r, tolerance);
        if (p.y() < minY(r) - d || p.y() > maxY(r) + d)
            continue;
        const bool inside = p.x() >= minX(r) - tolerance && p.x() <= maxX(r) + tolerance;
        const double distance = std::abs(p.y() - midY(r));
        if (!best || (inside && !bestInside) || (inside == bestInside && distance < bestDistance)) {
            best = i;
            bestInside = inside;
            bestDistance = distance;
        }
    }
    return best;
}

bool pathStaysWithinBand(const QList<QPointF>& points, const QList<QRectF>& lines, double tolerance)
{
    if (points.isEmpty())
        return true;
    if (lines.isEmpty())
        return false;
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const QRectF& r : lines) {
        lo = std::min(lo, minY(r) - reach(r, tolerance));
        hi = std::max(hi, maxY(r) + reach(r, tolerance));
    }
    const auto within = std::count_if(points.begin(), points.end(), [&](QPointF p) { return p.y() >= lo && p.y() <= hi; });
    return double(within) >= kBandShare * double(points.size());
}

bool connected(const QRectF& a, const QRectF& b)
{
    const double overlap = std::min(maxX(a), maxX(b)) - std::max(minX(a), minX(b));
    const double gap = std::max(0.0, std::max(minY(a), minY(b)) - std::min(maxY(a), maxY(b)));
    return overlap > 0 && gap <= kMaximumGapFraction * std::max(a.height(), b.height());
}

// From line a towards line b while neighbours touch; ascending.
QList<qsizetype> connectedChain(qsizetype a, qsizetype b, const Lines& lines)
{
    QList<qsizetype> chain{a};
    const qsizetype step = a < b ? 1 : -1;
    for (qsizetype c = a; c != b && connected(lines[c].bounds, lines[c + step].bounds); c += step)
        chain.append(c + step);
    std::sort(chain.begin(), chain.end());
    return chain;
}

double medianHeight(const QList<qsizetype>& indices, const Lines& lines)
{
    QList<double> heights;
    for (qsizetype i : indices)
        heights.append(lines[i].bounds.height());
    if (heights.isEmpty())
        return 0;
    std::sort(heights.begin(), heights.end());
    const qsizetype n = heights.size();
    return n % 2 ? heights[n / 2] : (heights[n / 2 - 1] + heights[n / 2]) / 2;
}

// x clamped to the line, then pulled onto the nearest word edge within reach (leftmost on ties).
double snap(double x, const AnnotateTextLine& line, double tolerance)
{
    const QRectF& r = line.bounds;
    const double a = std::clamp(x, minX(r), maxX(r));
    const double reachX = std::max(tolerance, kSnapFraction * r.height());
    std::optional<double> nearest;
    for (double edge : line.wordEdges)
        if (std::abs(edge - a) <= reachX && (!nearest || std::abs(edge - a) < std::abs(*nearest - a)))
            nearest = edge;
    return nearest.value_or(a);
}

}  // namespace

QList<AnnotateTextSnapSegment> resolve(QPointF start, QPointF current, const QList<QPointF>& path,
                                       const AnnotateTextLineProfile& profile, double pointerTolerance,
                                       double heightScale)
{
    const Lines& lines = profile.lines;
    if (lines.isEmpty() || std::abs(current.x() - start.x()) < kMinimumHorizontalTravel)
        return {};
    const std::optional<qsizetype> s = lineIndex(start, lines, pointerTolerance);
    if (!s)
        return {};
    const qsizetype e = lineIndex(current, lines, pointerTolerance).value_or(*s);
    if (!pathStaysWithinBand(QList<QPointF>{current} + path, {lines[*s].bounds, lines[e].bounds}, pointerTolerance))
        return {};

    const QList<qsizetype> chain = connectedChain(*s, e, lines);
    const qsizetype first = chain.first(), last = chain.last();
    const bool upwards = e < *s;
    const double firstAnchor = upwards ? current.x() : start.x();
    const double lastAnchor = upwards ? start.x() : current.x();
    const double h = std::max(medianHeight(chain, lines) * heightScale, 1.0);

    QList<AnnotateTextSnapSegment> segments;
    for (qsizetype i : chain) {
        const QRectF& r = lines[i].bounds;
        double x0 = i == first ? snap(firstAnchor, lines[i], pointerTolerance) : minX(r);
        double x1 = i == last ? snap(lastAnchor, lines[i], pointerTolerance) : maxX(r);
        if (i == first && i == last && x1 < x0)
            std::swap(x0, x1);
        if (x1 - x0 >= kMinimumBarWidth)
            segments.append({QRectF(x0, midY(r) - h / 2, x1 - x0, h)});
    }
    return segments;
}

}  // namespace AnnotateTextSnapping
