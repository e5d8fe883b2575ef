#include "Features/Annotate/InlineOutput/CaptureOutputPanelPlacement.h"

#include <algorithm>

namespace CaptureOutputPanelPlacement {

QRectF clamped(const QRectF& frame, const QRectF& bounds)
{
    // Bottom-left space: bottom() of a QRectF is its largest y, the top edge here.
    const double x = std::min(std::max(frame.x(), bounds.left()), bounds.right() - frame.width());
    const double y = std::min(std::max(frame.y(), bounds.top()), bounds.bottom() - frame.height());
    return {x, y, frame.width(), frame.height()};
}

QRectF frame(QSizeF size, const QRectF& rect, const QRectF& visibleFrame)
{
    // In bottom-left points a QRectF's y() is the minimum y and bottom() the maximum.
    const QRectF bounds = visibleFrame.adjusted(inset, inset, -inset, -inset);
    const double width = std::min(size.width(), bounds.width());
    const double height = std::min(size.height(), bounds.height());
    const double minX = bounds.left(), maxX = bounds.right(), minY = bounds.top();
    const double topY = rect.bottom() - height;
    const auto fitsHorizontally = [&](double x) { return x >= minX && x + width <= maxX; };

    QRectF chosen(rect.right() + gap, topY, width, height);
    if (fitsHorizontally(chosen.x())) {
    } else if (const double left = rect.left() - gap - width; fitsHorizontally(left)) {
        chosen.moveLeft(left);
    } else if (const double below = rect.top() - gap - height; below >= minY) {
        chosen.moveTo(rect.left(), below);
    }
    return clamped(chosen, bounds);
}

QRectF frame(QSizeF size, const QRectF& rect, const QRectF& visibleFrame, const QRectF& keepClear)
{
    const QRectF chosen = frame(size, rect, visibleFrame);
    if (keepClear.isEmpty() || !chosen.intersects(keepClear))
        return chosen;
    const QRectF bounds = visibleFrame.adjusted(inset, inset, -inset, -inset);
    // The band above the controls has the larger y.
    const double aboveLow = keepClear.bottom() + gap, aboveHigh = bounds.bottom();
    const double belowLow = bounds.top(), belowHigh = keepClear.top() - gap;
    const bool above = aboveHigh - aboveLow >= belowHigh - belowLow;
    const double low = above ? aboveLow : belowLow, high = above ? aboveHigh : belowHigh;
    const double height = std::min(chosen.height(), high - low);
    if (height < std::min(chosen.height(), minimumClearHeight))
        return chosen;
    const double y = std::clamp(rect.bottom() - height, low, high - height);
    return {chosen.x(), y, chosen.width(), height};
}

}  // namespace CaptureOutputPanelPlacement
