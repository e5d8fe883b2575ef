#include "Features/Recording/Toolbar/RecordingAnnotationToolbarWindowGeometry.h"

#include <algorithm>
#include <vector>

namespace RecordingAnnotationToolbarWindowGeometry {

namespace {

double clampedX(double x, double w, const std::optional<QRectF>& visible)
{
    if (!visible)
        return x;
    return std::max(visible->x() + screenMargin, std::min(x, visible->x() + visible->width() - w - screenMargin));
}

double clampedY(double y, double h, const QRectF& visible)
{
    return std::max(visible.y() + screenMargin, std::min(y, visible.y() + visible.height() - h - screenMargin));
}

// The first place, in the order of `placement`'s comment, clear of `area` and inside `visible`.
std::optional<QPointF> placeClearOf(const QRectF& area, const QRectF& chrome, double buttonX, QSizeF size, const QRectF& visible)
{
    const double w = size.width(), h = size.height();
    const QRectF room = visible.adjusted(screenMargin, screenMargin, -screenMargin, -screenMargin);
    const double buttonLeft = clampedX(buttonX - w / 2, w, visible);
    const double chromeTop = chrome.y() + chrome.height();
    const double barMiddle = clampedY(chrome.center().y() - h / 2, h, visible);
    const std::vector<QPointF> candidates{
        {buttonLeft, chromeTop + popoverGap},
        {buttonLeft, chrome.y() - h - popoverGap},
        {chrome.x() + chrome.width() + popoverGap, barMiddle},
        {chrome.x() - w - popoverGap, barMiddle},
        {area.x() + area.width() + popoverGap, barMiddle},
        {area.x() - w - popoverGap, barMiddle},
        {buttonLeft, area.y() + area.height() + popoverGap},
        {buttonLeft, area.y() - h - popoverGap},
    };
    for (const QPointF& origin : candidates) {
        const QRectF frame(origin, size);
        if (room.contains(frame) && !frame.intersects(area))
            return origin;
    }
    return std::nullopt;
}

}  // namespace

QRectF chromeFrame(const QRectF& anchorWindowFrame)
{
    return anchorWindowFrame.adjusted(anchorChromeInset, anchorChromeInset, -anchorChromeInset, -anchorChromeInset);
}

AnnotationPopoverArrowEdge arrowEdge(const std::optional<Anchor>& anchor)
{
    if (!anchor || !anchor->screenVisibleFrame)
        return AnnotationPopoverArrowEdge::top;
    return anchor->screenVisibleFrame->center().y() < chromeFrame(anchor->windowFrame).center().y()
               ? AnnotationPopoverArrowEdge::top
               : AnnotationPopoverArrowEdge::bottom;
}

std::optional<Placement> placement(const std::optional<Anchor>& anchor, QSizeF size, const std::optional<QRectF>& mainVisibleFrame)
{
    const double w = size.width(), h = size.height();
    if (!anchor) {
        if (!mainVisibleFrame)
            return std::nullopt;
        return Placement{.origin = {mainVisibleFrame->center().x() - w / 2, mainVisibleFrame->y() + defaultBottomOffset},
                         .arrowEdge = AnnotationPopoverArrowEdge::top,
                         .arrowCenterX = w / 2};
    }
    const QRectF chrome = chromeFrame(anchor->windowFrame);
    const AnnotationPopoverArrowEdge edge = arrowEdge(anchor);
    const double buttonX = chrome.x() + anchor->buttonCenterXOffset;
    const double x = clampedX(buttonX - w / 2, w, anchor->screenVisibleFrame);
    // In y-up points the chrome's top edge is its largest y.
    const double y = edge == AnnotationPopoverArrowEdge::bottom ? chrome.y() + chrome.height() + popoverGap : chrome.y() - h - popoverGap;
    const Placement byButton{.origin = {x, y}, .arrowEdge = edge, .arrowCenterX = buttonX - x};
    const std::optional<QRectF>& area = anchor->avoidedArea;
    if (!area || !anchor->screenVisibleFrame || !QRectF(byButton.origin, size).intersects(*area))
        return byButton;
    const std::optional<QPointF> clear = placeClearOf(*area, chrome, buttonX, size, *anchor->screenVisibleFrame);
    if (!clear)
        return byButton;
    // Above the chrome's middle the arrow is on the bottom edge, pointing down at the bar.
    const AnnotationPopoverArrowEdge clearEdge =
        clear->y() >= chrome.center().y() ? AnnotationPopoverArrowEdge::bottom : AnnotationPopoverArrowEdge::top;
    return Placement{.origin = *clear, .arrowEdge = clearEdge, .arrowCenterX = buttonX - clear->x()};
}

double clampedArrowCenterX(double arrowCenterX, double width)
{
    return std::max(std::min(arrowCenterX, width - cornerRadius - arrowHeight), 20.0);
}

QRectF bodyRect(QSizeF size, AnnotationPopoverArrowEdge edge)
{
    const double bodyHeight = std::max(size.height() - arrowHeight, 0.0);
    return edge == AnnotationPopoverArrowEdge::bottom ? QRectF(0, 0, size.width(), bodyHeight)
                                                      : QRectF(0, arrowHeight, size.width(), bodyHeight);
}

QPainterPath arrowOutline(QSizeF size, AnnotationPopoverArrowEdge edge, double arrowCenterX)
{
    const QRectF body = bodyRect(size, edge);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(body, cornerRadius, cornerRadius);
    const double cx = clampedArrowCenterX(arrowCenterX, size.width());
    // Qt's y grows downwards: the bottom edge's arrow points to larger y.
    const double base = edge == AnnotationPopoverArrowEdge::bottom ? body.bottom() : body.top();
    const double tip = edge == AnnotationPopoverArrowEdge::bottom ? base + arrowHeight : base - arrowHeight;
    QPolygonF triangle;
    triangle << QPointF(cx - arrowHeight, base) << QPointF(cx, tip) << QPointF(cx + arrowHeight, base);
    path.addPolygon(triangle);
    path.closeSubpath();
    return path;
}

}  // namespace RecordingAnnotationToolbarWindowGeometry
