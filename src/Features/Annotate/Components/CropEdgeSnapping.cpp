#include "Features/Annotate/Components/CropEdgeSnapping.h"

#include "Features/Annotate/Services/CropContentAnalyzer.h"

#include <cmath>

namespace CropEdgeSnapping {

std::optional<double> nearestTarget(double value, const QList<double>& candidates, double tolerance)
{
    std::optional<double> best;
    double bestDistance = 0;
    for (const double candidate : candidates) {
        const double distance = std::abs(candidate - value);
        if (distance <= tolerance && (!best || distance < bestDistance)) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

QRectF resolve(CropHandle handle, const QRectF& proposed, const CropEdgeProfile& targets, double tolerance,
               double minSize)
{
    QRectF r = proposed.normalized();
    const auto maxX = [&r] { return r.x() + r.width(); };
    const auto maxY = [&r] { return r.y() + r.height(); };
    if (movesMinX(handle)) {
        if (const std::optional<double> c = nearestTarget(r.x(), targets.verticalEdges, tolerance);
            c && *c <= maxX() - minSize)
            r.setLeft(*c);
    }
    if (movesMaxX(handle)) {
        if (const std::optional<double> c = nearestTarget(maxX(), targets.verticalEdges, tolerance);
            c && *c >= r.x() + minSize)
            r.setWidth(*c - r.x());
    }
    if (movesMinY(handle)) {
        if (const std::optional<double> c = nearestTarget(r.y(), targets.horizontalEdges, tolerance);
            c && *c <= maxY() - minSize)
            r.setTop(*c);  // QRectF's top is the minimum y
    }
    if (movesMaxY(handle)) {
        if (const std::optional<double> c = nearestTarget(maxY(), targets.horizontalEdges, tolerance);
            c && *c >= r.y() + minSize)
            r.setHeight(*c - r.y());
    }
    return r;
}

}  // namespace CropEdgeSnapping
