#include "Features/QuickAccess/QuickAccessPanelGeometry.h"

#include "Platform/ScreenTopology.h"

#include <algorithm>
#include <cmath>

namespace QuickAccessPanelGeometry {

namespace {

QEasingCurve bezier(QPointF c1, QPointF c2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    return curve;
}

constexpr int kDefaultGroupMs = 250;

}  // namespace

double interactiveContentHeight(int itemCount, double scale, double panelHeight)
{
    if (itemCount < 1)
        return 0;
    const double n = itemCount;
    const double h = (n - 1) * cardSpacing + std::max(scale, 0.1) * QuickAccessLayout::scaledCardHeight(1) * n + 2 * stackPadding;
    return h < panelHeight ? h : panelHeight;
}

QRectF interactiveRect(int itemCount, double scale, QSizeF panel)
{
    const double h = interactiveContentHeight(itemCount, scale, panel.height());
    if (h <= 0)
        return {};
    return {0, panel.height() - h, panel.width(), h};
}

int cardsThatFit(int itemCount, double scale, double panelHeight)
{
    if (itemCount <= 1)
        return itemCount;
    const double pitch = std::max(scale, 0.1) * QuickAccessLayout::scaledCardHeight(1) + cardSpacing;
    // n cards take n × pitch − spacing + 2 × padding; the small allowance absorbs rounding.
    const double room = (panelHeight - 2 * stackPadding + cardSpacing) / pitch + 1e-9;
    return std::clamp(static_cast<int>(std::floor(room)), 1, itemCount);
}

QSizeF fittedSize(QSizeF panel, QRectF visibleFrame)
{
    return {std::max(1.0, std::min(panel.width(), visibleFrame.width() - 2 * padding)),
            std::max(1.0, std::min(panel.height(), visibleFrame.height() - 2 * padding))};
}

QRectF bottomLeftFromQt(const QRectF& rect, const QRectF& primary)
{
    return flippedRect(rect.translated(-primary.topLeft()), primary.height());
}

QRectF qtFromBottomLeft(const QRectF& rect, const QRectF& primary)
{
    return flippedRect(rect, primary.height()).translated(primary.topLeft());
}

Placement placement(QuickAccessPosition position, QSizeF panel, QRectF visibleFrame, QRectF primary)
{
    const QRectF visible = bottomLeftFromQt(visibleFrame, primary);
    const QSizeF size = fittedSize(panel, visibleFrame);
    const QRectF target(calculateOrigin(position, size, visible, padding), size);
    const QRectF offscreen(offscreenOrigin(position, size, visible, padding), size);
    return {qtFromBottomLeft(target, primary), qtFromBottomLeft(offscreen, primary)};
}

QEasingCurve slideInCurve() { return bezier({0.22, 1.0}, {0.36, 1.0}); }
QEasingCurve easeIn() { return bezier({0.42, 0}, {1, 1}); }
QEasingCurve easeOut() { return bezier({0, 0}, {0.58, 1}); }
QEasingCurve easeInEaseOut() { return bezier({0.42, 0}, {0.58, 1}); }

Transition transition(Movement movement, bool reduceMotion)
{
    using Kind = Transition::Kind;
    using Phase = Transition::Phase;
    switch (movement) {
    case Movement::show:
        if (reduceMotion)
            return {Kind::fade, easeOut(), 250, 250, std::nullopt, 1};
        return {Kind::slide, slideInCurve(), kDefaultGroupMs, 400, Phase::entering, 1};
    case Movement::screenChange:
        if (reduceMotion)
            return {Kind::jump, {}, 0, 0, std::nullopt, 1};
        return {Kind::slide, slideInCurve(), kDefaultGroupMs, 400, Phase::entering, 1};
    case Movement::hide:
        if (reduceMotion)
            return {Kind::fade, easeIn(), kDefaultGroupMs, 250, Phase::exiting, 0};
        return {Kind::slide, easeIn(), kDefaultGroupMs, 250, Phase::exiting, 0.5};
    case Movement::cornerChange:
        if (reduceMotion)
            return {Kind::jump, {}, 0, 0, std::nullopt, 1};
        return {Kind::move, easeInEaseOut(), 300, 300, std::nullopt, 1};
    case Movement::resize:
        return {Kind::jump, {}, 0, 0, std::nullopt, 1};
    }
    return {};
}

}  // namespace QuickAccessPanelGeometry
