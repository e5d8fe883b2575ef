#include "Features/Annotate/CombineSnapping.h"

#include "Features/Annotate/CombineImagesLayout.h"

#include <algorithm>
#include <cmath>

namespace CombineSnapping {

std::optional<double> nearestAlignment(double currentMin, double currentMax, double candidateMin, double candidateMax,
                                       double tolerance)
{
    const double leading = std::abs(currentMin - candidateMin);
    const double trailing = std::abs(currentMax - candidateMax);
    if (std::min(leading, trailing) > tolerance)
        return std::nullopt;
    if (leading <= trailing)
        return candidateMin;
    return candidateMax - (currentMax - currentMin);
}

std::optional<QRectF> resolve(const QRectF& draggedBounds, const QList<QRectF>& candidateBounds, double gap,
                              double tolerance)
{
    struct Placement {
        double x;
        double y;
        double distance;
    };
    const QRectF d = draggedBounds.normalized();
    const double spacing = CombineImagesLayout::sanitizedGap(gap);
    std::optional<Placement> best;
    const auto consider = [&](double x, double y, double distance) {
        if (distance <= tolerance && (!best || distance < best->distance))
            best = Placement{x, y, distance};
    };

    for (const QRectF& candidate : candidateBounds) {
        const QRectF c = candidate.normalized();
        const double alignedY =
            nearestAlignment(d.top(), d.bottom(), c.top(), c.bottom(), tolerance).value_or(d.top());
        const double alignedX =
            nearestAlignment(d.left(), d.right(), c.left(), c.right(), tolerance).value_or(d.left());

        const double leftX = c.left() - spacing - d.width();
        consider(leftX, alignedY, std::abs(d.left() - leftX));
        const double rightX = c.right() + spacing;
        consider(rightX, alignedY, std::abs(d.left() - rightX));
        const double beforeY = c.top() - spacing - d.height();
        consider(alignedX, beforeY, std::abs(d.top() - beforeY));
        const double afterY = c.bottom() + spacing;
        consider(alignedX, afterY, std::abs(d.top() - afterY));
    }
    if (!best)
        return std::nullopt;
    // std::round takes halves away from zero.
    return QRectF(std::round(best->x), std::round(best->y), d.width(), d.height());
}

} // namespace CombineSnapping
