#include "Features/Recording/Managers/RecordingAnnotationToolbarWindowGeometry.h"

#include <algorithm>

namespace RecordingAnnotationToolbarWindowGeometry {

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
    double x = buttonX - w / 2;
    if (const std::optional<QRectF>& visible = anchor->screenVisibleFrame)
        x = std::max(visible->x() + screenMargin, std::min(x, visible->x() + visible->width() - w - screenMargin));
    // In y-up points the chrome's top edge is its largest y.
    const double y = edge == AnnotationPopoverArrowEdge::bottom ? chrome.y() + chrome.height() + popoverGap : chrome.y() - h - popoverGap;
    return Placement{.origin = {x, y}, .arrowEdge = edge, .arrowCenterX = buttonX - x};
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
