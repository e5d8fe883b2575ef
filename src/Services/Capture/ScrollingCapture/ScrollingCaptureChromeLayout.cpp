#include "Services/Capture/ScrollingCapture/ScrollingCaptureChromeLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ScrollingCaptureChromeLayout {

namespace {

// x kept 8 points inside `frame`; 8 from its left edge when the frame is too narrow.
double clampedX(double x, double width, const QRectF& frame)
{
    const double lo = frame.x() + gap;
    const double hi = frame.x() + frame.width() - gap - width;
    if (lo > hi)
        return lo;
    return std::min(std::max(x, lo), hi);
}

// y kept 8 points inside `frame`, or nullopt when the frame is too low.
std::optional<double> fittedY(double y, double height, const QRectF& frame)
{
    const double lo = minY(frame) + gap;
    const double hi = maxY(frame) - gap - height;
    if (lo > hi)
        return std::nullopt;
    return std::min(std::max(y, lo), hi);
}

bool isFree(const QRectF& candidate, const QRectF& visibleFrame, std::span<const QRectF> occupied)
{
    if (!visibleFrame.adjusted(gap, gap, -gap, -gap).contains(candidate))
        return false;
    const QRectF withGap = candidate.adjusted(-gap, -gap, gap, gap);
    return std::none_of(occupied.begin(), occupied.end(), [&](const QRectF& r) { return withGap.intersects(r); });
}

// The first place outside the selection that lies 8 points inside V and clear by 8 points of
// every rectangle in `occupied`: below, above (as a bar: centred, kept inside V), right, left (8
// points from S, bottom level with S, kept inside V).
std::optional<QPointF> outsideOrigin(const QSizeF& size, const QRectF& selection, const QRectF& visibleFrame,
                                     std::span<const QRectF> occupied)
{
    const double w = size.width();
    const double h = size.height();
    const double centredX = clampedX(midX(selection) - w / 2, w, visibleFrame);
    const std::optional<double> sideY = fittedY(minY(selection), h, visibleFrame);
    std::optional<QPointF> candidates[] = {
        QPointF{centredX, minY(selection) - gap - h},
        QPointF{centredX, maxY(selection) + gap},
        sideY ? std::optional(QPointF{selection.x() + selection.width() + gap, *sideY}) : std::nullopt,
        sideY ? std::optional(QPointF{selection.x() - gap - w, *sideY}) : std::nullopt,
    };
    for (const auto& origin : candidates) {
        if (origin && isFree(QRectF(*origin, size), visibleFrame, occupied))
            return origin;
    }
    return std::nullopt;
}

}  // namespace

QPointF barOrigin(const QSizeF& size, const QRectF& selection, const QRectF& visibleFrame, HorizontalAnchor anchor)
{
    double y;
    if (minY(selection) - gap - size.height() >= minY(visibleFrame) + gap)
        y = minY(selection) - gap - size.height();
    else if (maxY(selection) + gap + size.height() <= maxY(visibleFrame) - gap)
        y = maxY(selection) + gap;
    else
        y = minY(selection) + insideBarOffset;
    const double wanted = anchor == HorizontalAnchor::center ? midX(selection) - size.width() / 2
                                                             : selection.x() + selection.width() - size.width();
    return {clampedX(wanted, size.width(), visibleFrame), y};
}

QPointF resultBarOrigin(const QSizeF& size, double rowHeight, const QRectF& selection, const QRectF& visibleFrame,
                        bool ownWindowsComposedOut)
{
    const QPointF row = barOrigin(QSizeF(size.width(), rowHeight), selection, visibleFrame, HorizontalAnchor::center);
    if (ownWindowsComposedOut)
        return row;
    const QPointF whole = barOrigin(size, selection, visibleFrame, HorizontalAnchor::center);
    return QRectF(whole, size).intersects(selection) ? row : whole;
}

StartBarOrigins startBarOrigins(const QSizeF& startSize, const QSizeF& helpSize, const QRectF& selection,
                                const QRectF& visibleFrame)
{
    const QPointF start = barOrigin(startSize, selection, visibleFrame, HorizontalAnchor::center);
    double helpX = barOrigin(helpSize, selection, visibleFrame, HorizontalAnchor::trailing).x();
    const double right = start.x() + startSize.width() + gap;
    if (helpX < right) {
        if (right + helpSize.width() > visibleFrame.x() + visibleFrame.width() - gap)
            helpX = start.x() - gap - helpSize.width();
        else
            helpX = right;
    }
    const double helpY = start.y() + (startSize.height() - helpSize.height()) / 2;
    return {start, {helpX, helpY}};
}

QPointF helpCardOrigin(const QSizeF& size, const QRectF& helpButton, const QRectF& visibleFrame)
{
    const double below = minY(helpButton) - gap - size.height();
    const double y = below >= minY(visibleFrame) + gap ? below : maxY(helpButton) + gap;
    const double x = clampedX(helpButton.x() + helpButton.width() - size.width(), size.width(), visibleFrame);
    return {x, y};
}

QPointF pillOrigin(const QSizeF& size, const QRectF& selection)
{
    const double x = midX(selection) - size.width() / 2;
    const double d = selection.height() - size.height();
    const double y = d >= 0 ? minY(selection) + std::min(d, pillBottomInset) : minY(selection);
    return {x, y};
}

PillPlacement pillPlacement(const QSizeF& size, const QRectF& selection, const QRectF& visibleFrame,
                            bool ownWindowsComposedOut, std::span<const QRectF> occupied)
{
    const PillPlacement inside{pillOrigin(size, selection), true};
    if (ownWindowsComposedOut)
        return inside;
    if (const auto origin = outsideOrigin(size, selection, visibleFrame, occupied))
        return {*origin, false};
    return inside;
}

QPointF messagePlacement(const QSizeF& size, const QRectF& selection, const QRectF& visibleFrame, bool ownWindowsComposedOut,
                         const QRectF& resultBar, std::span<const QRectF> occupied)
{
    const QPointF origin = messageOrigin(size, selection, visibleFrame);
    if (ownWindowsComposedOut || !QRectF(origin, size).intersects(selection))
        return origin;
    if (maxY(resultBar) <= minY(selection)) {
        const QPointF under{clampedX(midX(selection) - size.width() / 2, size.width(), visibleFrame),
                            minY(resultBar) - gap - size.height()};
        if (isFree(QRectF(under, size), visibleFrame, occupied))
            return under;
    }
    return outsideOrigin(size, selection, visibleFrame, occupied).value_or(origin);
}

QPointF messageOrigin(const QSizeF& size, const QRectF& selection, const QRectF& visibleFrame)
{
    const double y = maxY(selection) + gap + size.height() <= maxY(visibleFrame) - gap ? maxY(selection) + gap
                                                                                        : maxY(selection) - gap - size.height();
    return {clampedX(midX(selection) - size.width() / 2, size.width(), visibleFrame), y};
}

double previewWidth(double selectionWidth)
{
    const double r = std::round(selectionWidth * 0.6);  // halves away from zero
    return std::min(std::max(r, 160.0), 360.0);
}

double previewMaxHeight(const QRectF& selection, const QRectF& visibleFrame)
{
    return std::max(maxY(visibleFrame) - std::max(minY(selection), minY(visibleFrame)), 80.0);
}

QRectF previewFrame(const QRectF& selection, const QRectF& visibleFrame, double contentHeight)
{
    const double width = previewWidth(selection.width());
    double x = visibleFrame.x() + visibleFrame.width() - width;
    if (x - gap < selection.x() + selection.width() && width + gap <= selection.x() - visibleFrame.x())
        x = visibleFrame.x();
    const double y = std::max(minY(selection), minY(visibleFrame));
    const double height = std::min(std::max(contentHeight, 1.0), previewMaxHeight(selection, visibleFrame));
    return {x, y, width, height};
}

PreviewPlacement previewPlacement(const QRectF& selection, const QRectF& visibleFrame, double contentHeight,
                                  bool ownWindowsComposedOut)
{
    const QRectF frame = previewFrame(selection, visibleFrame, contentHeight);
    return {frame, !ownWindowsComposedOut && frame.intersects(selection)};
}

}  // namespace ScrollingCaptureChromeLayout
