#include "Features/Annotate/Models/TextBubbleGeometry.h"

#include "Features/Annotate/Models/AnnotationGeometry.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace AnnotationGeometry;

namespace TextBubbleGeometry {
namespace {

// The rectangle edge a tail leaves from.
enum class TailSide { minX, maxX, minY, maxY };

struct TailGeometry {
    TailSide side;
    QPointF tip;
    QPointF baseStart;
    QPointF baseEnd;
    QPointF tangent;  // unit, along the edge in the outline's direction
    double baseHalfWidth;
};

TailSide attachmentSide(const QPointF& target, const QRectF& rect)
{
    const double dx = (target.x() - midX(rect)) / std::max(rect.width() / 2, 1.0);
    const double dy = (target.y() - midY(rect)) / std::max(rect.height() / 2, 1.0);
    if (std::abs(dy) < std::abs(dx))
        return dx < 0 ? TailSide::minX : TailSide::maxX;
    return dy < 0 ? TailSide::minY : TailSide::maxY;
}

QPointF attachmentPoint(const QPointF& target, TailSide side, const QRectF& rect, double baseHalfWidth)
{
    const double m = std::min(rect.width(), rect.height());
    const double margin = std::min(std::max(cornerRadius(rect, 2 * baseHalfWidth), baseHalfWidth + 2), 0.42 * m);
    const double y = std::min(std::max(target.y(), minY(rect) + margin), maxY(rect) - margin);
    const double x = std::min(std::max(target.x(), minX(rect) + margin), maxX(rect) - margin);
    switch (side) {
    case TailSide::minX: return {minX(rect), y};
    case TailSide::maxX: return {maxX(rect), y};
    case TailSide::minY: return {x, minY(rect)};
    case TailSide::maxY: return {x, maxY(rect)};
    }
    return {};
}

// The direction in which the bubble's outline runs along the side.
QPointF basis(TailSide side)
{
    switch (side) {
    case TailSide::minX: return {0, 1};
    case TailSide::maxX: return {0, -1};
    case TailSide::minY: return {-1, 0};
    case TailSide::maxY: return {1, 0};
    }
    return {};
}

std::optional<TailGeometry> tailGeometry(const QRectF& rect, std::optional<QPointF> requestedTarget, double fontSize)
{
    if (!(rect.width() > 0 && rect.height() > 0))
        return std::nullopt;
    const QPointF target = resolvedTailTarget(rect, requestedTarget, fontSize);
    if (contains(rect, target))
        return std::nullopt;
    const TailSide side = attachmentSide(target, rect);
    const double m = std::min(rect.width(), rect.height());
    double halfWidth = std::max(std::min(0.2 * m, 0.44 * fontSize), 5.0);
    const QPointF attachment = attachmentPoint(target, side, rect, halfWidth);
    const double reach = distance(attachment, target);
    if (reach <= 1)
        return std::nullopt;
    if (reach > std::max(1.25 * fontSize, 0.55 * m))
        halfWidth *= 1.1;
    const QPointF tangent = basis(side);
    return TailGeometry{side, target, attachment - tangent * halfWidth, attachment + tangent * halfWidth, tangent, halfWidth};
}

QPointF unit(const QPointF& v)
{
    const double l = length(v);
    return l < 0.0001 ? QPointF() : v / l;
}

// The path's current point is the tail's baseStart.
void appendTail(const TailGeometry& tail, QPainterPath& path)
{
    const double a = distance(tail.baseStart, tail.tip);
    const QPointF u1 = unit(tail.tip - tail.baseStart);
    const QPointF u2 = unit(tail.baseEnd - tail.tip);
    const double along = std::min(0.3 * a, 0.9 * tail.baseHalfWidth);
    const double extent = std::min(0.24 * a, std::max(0.7 * tail.baseHalfWidth, 2.0));
    path.cubicTo(tail.baseStart + tail.tangent * along, tail.tip - u1 * extent, tail.tip);
    path.cubicTo(tail.tip + u2 * extent, tail.baseEnd - tail.tangent * along, tail.baseEnd);
}

}  // namespace

QSizeF contentInsets(TextPresentation presentation, double fontSize)
{
    if (presentation == TextPresentation::plain)
        return {4, 4};
    return {std::clamp(0.55 * fontSize, 9.0, 18.0), std::clamp(0.32 * fontSize, 5.0, 10.0)};
}

double cornerRadius(const QRectF& rect, double fontSize)
{
    const QRectF r = standardized(rect);
    return std::min(std::max(0.16 * fontSize, 4.0), 0.12 * std::min(r.width(), r.height()));
}

QPointF defaultTailTarget(const QRectF& rect, double)
{
    return {minX(rect) + 0.795 * std::abs(rect.width()), minY(rect) - 0.35 * std::abs(rect.height())};
}

bool isDefaultTail(const QPointF& target, const QRectF& rect, double fontSize)
{
    return distance(target, defaultTailTarget(rect, fontSize)) < 1;
}

QPointF resolvedTailTarget(const QRectF& rect, std::optional<QPointF> requestedTarget, double fontSize)
{
    if (requestedTarget && std::isfinite(requestedTarget->x()) && std::isfinite(requestedTarget->y()))
        return *requestedTarget;
    return defaultTailTarget(rect, fontSize);
}

QPainterPath bubblePath(const QRectF& rect, double cornerRadius, std::optional<QPointF> tailTarget, double fontSize)
{
    const QRectF r = standardized(rect);
    QPainterPath path;
    if (!(r.width() > 0 && r.height() > 0))
        return path;
    const std::optional<TailGeometry> tail = tailTarget ? tailGeometry(r, tailTarget, fontSize) : std::nullopt;
    if (!tail) {
        const double corner = std::min(2 * std::max(cornerRadius, 0.0), std::min(r.width(), r.height()) / 2);
        path.addRoundedRect(r, corner, corner);
        return path;
    }

    const double radius = std::min(std::max(cornerRadius, 0.0), std::min(r.width(), r.height()) / 2);
    const double x0 = minX(r), x1 = maxX(r), y0 = minY(r), y1 = maxY(r);
    constexpr double pi = std::numbers::pi;
    // Each side's straight run, with the tail spliced in on the side that carries it.
    const auto side = [&](TailSide which, const QPointF& to) {
        if (tail->side == which) {
            path.lineTo(tail->baseStart);
            appendTail(*tail, path);
        }
        path.lineTo(to);
    };
    path.moveTo(x0 + radius, y1);
    side(TailSide::maxY, {x1 - radius, y1});
    appendArc(path, {x1 - radius, y1 - radius}, radius, pi / 2, 0, true);
    side(TailSide::maxX, {x1, y0 + radius});
    appendArc(path, {x1 - radius, y0 + radius}, radius, 0, -pi / 2, true);
    side(TailSide::minY, {x0 + radius, y0});
    appendArc(path, {x0 + radius, y0 + radius}, radius, -pi / 2, -pi, true);
    side(TailSide::minX, {x0, y1 - radius});
    appendArc(path, {x0 + radius, y1 - radius}, radius, pi, pi / 2, true);
    path.closeSubpath();
    return path;
}

QPainterPath tailPath(const QRectF& rect, const QPointF& target, double fontSize)
{
    QPainterPath path;
    const std::optional<TailGeometry> tail = tailGeometry(rect, target, fontSize);
    if (!tail)
        return path;
    path.moveTo(tail->baseStart);
    appendTail(*tail, path);
    path.closeSubpath();
    return path;
}

}  // namespace TextBubbleGeometry
