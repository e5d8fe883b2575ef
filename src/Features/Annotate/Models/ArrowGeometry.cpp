#include "Features/Annotate/Models/ArrowGeometry.h"

#include "Features/Annotate/Models/AnnotationGeometry.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace AnnotationGeometry;

namespace {

constexpr double kEpsilon = 0.0001;

QPointF quadraticPoint(const QPointF& a, const QPointF& c, const QPointF& b, double t)
{
    const double u = 1 - t;
    return a * (u * u) + c * (2 * t * u) + b * (t * t);
}

double angleOf(const QPointF& v) { return std::atan2(v.y(), v.x()); }

}  // namespace

ArrowGeometry::ArrowGeometry(QPointF start, QPointF end, ArrowStyle style, std::optional<QPointF> controlPoint,
                             ArrowType arrowType, ArrowEndpointStyle startHead, ArrowEndpointStyle endHead)
    : m_start(start)
    , m_end(end)
    , m_style(style)
    , m_controlPoint(normalizedControlPoint(start, end, style, ::bendDirection(style), controlPoint))
    , m_arrowType(arrowType)
    , m_startHead(startHead)
    , m_endHead(endHead)
{
}

std::optional<QPointF> ArrowGeometry::normalizedControlPoint(QPointF start, QPointF end, ArrowStyle style,
                                                             ArrowBendDirection bendDirection, std::optional<QPointF> current)
{
    if (style == ArrowStyle::straight)
        return std::nullopt;
    if (current)
        return current;
    return defaultCurveControlPoint(start, end, bendDirection);
}

QPointF ArrowGeometry::defaultCurveControlPoint(QPointF start, QPointF end, ArrowBendDirection bendDirection)
{
    const QPointF d = end - start;
    const double chord = std::max(length(d), 1.0);
    double offset = std::clamp(0.22 * chord, 18.0, 72.0);
    if (bendDirection == ArrowBendDirection::alternate)
        offset = -offset;
    return (start + end) / 2 + leftNormal(d) * (offset / chord);
}

ArrowBendDirection ArrowGeometry::inferredBendDirection(QPointF start, QPointF end, ArrowStyle style, QPointF controlPoint)
{
    const QPointF d = end - start;
    const double chord = length(d);
    if (chord <= kEpsilon)
        return ::bendDirection(style);
    const QPointF mid = (start + end) / 2;
    const double cross = ((controlPoint.y() - mid.y()) * d.x() - (controlPoint.x() - mid.x()) * d.y()) / chord;
    if (std::abs(cross) <= kEpsilon)
        return ::bendDirection(style);
    return cross > 0 ? ArrowBendDirection::primary : ArrowBendDirection::alternate;
}

QPointF ArrowGeometry::mirroredControlPoint(QPointF p, QPointF start, QPointF end)
{
    const QPointF d = end - start;
    const double lengthSquared = dot(d, d);
    if (lengthSquared <= kEpsilon)
        return p;
    const QPointF foot = start + d * (dot(p - start, d) / lengthSquared);
    return foot * 2 - p;
}

std::optional<QPointF> ArrowGeometry::resolvedControlPoint() const
{
    if (m_style == ArrowStyle::straight)
        return std::nullopt;
    if (m_controlPoint)
        return m_controlPoint;
    return defaultCurveControlPoint(m_start, m_end, bendDirection());
}

QPainterPath ArrowGeometry::path() const
{
    QPainterPath path(m_start);
    if (const auto c = resolvedControlPoint())
        path.quadTo(*c, m_end);
    else
        path.lineTo(m_end);
    return path;
}

QList<QPointF> ArrowGeometry::sampledPoints(int curveSegments) const
{
    QList<QPointF> samples;
    if (const auto c = resolvedControlPoint()) {
        const int n = std::max(curveSegments, 1);
        for (int i = 0; i <= n; ++i)
            samples.append(quadraticPoint(m_start, *c, m_end, double(i) / n));
    } else {
        samples = {m_start, m_end};
    }
    QList<QPointF> kept;
    for (const QPointF& p : samples)
        if (kept.isEmpty() || !samePoint(kept.back(), p))
            kept.append(p);
    return kept;
}

bool ArrowGeometry::isRenderable() const
{
    const QList<QPointF> points = sampledPoints(16);
    return std::any_of(points.begin(), points.end(), [&](const QPointF& p) { return !samePoint(p, points.front()); });
}

QRectF ArrowGeometry::bounds() const
{
    const auto box = boundsContaining(sampledPoints(16));
    if (!box)
        return {m_start.x(), m_start.y(), 1, 1};
    return normalizedBounds(*box, 1);
}

double ArrowGeometry::tangentAngleAtEnd() const
{
    if (const auto c = resolvedControlPoint(); c && !samePoint(*c, m_end))
        return angleOf(m_end - *c);
    return angleOf(m_end - m_start);
}

double ArrowGeometry::tangentAngleAtStart() const
{
    if (const auto c = resolvedControlPoint(); c && !samePoint(*c, m_start))
        return angleOf(m_start - *c);
    return angleOf(m_start - m_end);
}

ArrowGeometry::TaperedArrowMetrics ArrowGeometry::taperedMetrics(double strokeWidth, double chordLength) const
{
    const double w = std::max(strokeWidth, 1.0);
    const double k = std::clamp(chordLength / 180, 0.75, 1.08);
    TaperedArrowMetrics m;
    m.shaftWidth = k * (1.75 * w + 2.6);
    m.tailWidth = m.shaftWidth / 2;
    m.headWidth = std::max(2 * m.shaftWidth, 5.5 * k + m.shaftWidth);
    m.headLength = std::min(0.32 * chordLength, std::max(k * (2.2 * w + 9), 1.1 * m.shaftWidth));
    m.headInset = 0.1 * m.headLength;
    return m;
}

QPainterPath ArrowGeometry::taperedArrowPath(double strokeWidth) const
{
    const QPointF chord = m_end - m_start;
    const double chordLength = length(chord);
    if (chordLength <= 1)
        return {};
    const TaperedArrowMetrics m = taperedMetrics(strokeWidth, chordLength);

    // Centre line samples with unit tangents.
    constexpr int last = 48;
    const auto c = resolvedControlPoint();
    QList<QPointF> points, tangents;
    QPointF previousTangent = chord / chordLength;
    for (int i = 0; i <= last; ++i) {
        const double t = double(i) / last;
        QPointF point = m_start + chord * t;
        QPointF tangent = chord;
        if (c) {
            point = quadraticPoint(m_start, *c, m_end, t);
            tangent = (*c - m_start) * (2 * (1 - t)) + (m_end - *c) * (2 * t);
        }
        const double tangentLength = length(tangent);
        if (tangentLength > kEpsilon)
            previousTangent = tangent / tangentLength;
        points.append(point);
        tangents.append(previousTangent);
    }

    // The head's base: the first sample, walking back from the tip, at least headLength away along the line.
    int base = last;
    double walked = 0;
    for (int k = last; k >= 1; --k) {
        walked += distance(points[k], points[k - 1]);
        if (walked >= m.headLength) {
            base = std::max(1, k - 1);
            break;
        }
    }
    const QPointF baseNormal = leftNormal(tangents[base]);
    const QPointF baseCenter = points[base] - tangents[base] * m.headInset;
    const QPointF corner1 = baseCenter + baseNormal * (m.headWidth / 2);
    const QPointF corner2 = baseCenter - baseNormal * (m.headWidth / 2);

    QList<QPointF> left, right;
    for (int j = 0; j <= base; ++j) {
        const double u = double(j) / base;
        const double smooth = u * u * (3 - 2 * u);
        const double half = (m.tailWidth + (m.shaftWidth - m.tailWidth) * smooth) / 2;
        const QPointF normal = leftNormal(tangents[j]);
        left.append(points[j] + normal * half);
        right.append(points[j] - normal * half);
    }

    QPainterPath path(m_end);
    path.lineTo(corner1);
    for (int j = base; j >= 0; --j)
        path.lineTo(left[j]);
    const double capAngle = angleOf(leftNormal(tangents[0]));
    appendArc(path, m_start, m.tailWidth / 2, capAngle, capAngle + std::numbers::pi, false);
    for (int j = 0; j <= base; ++j)
        path.lineTo(right[j]);
    path.lineTo(corner2);
    path.closeSubpath();
    return path;
}

ArrowGeometry ArrowGeometry::translatedBy(double dx, double dy) const
{
    const QPointF offset(dx, dy);
    std::optional<QPointF> control = resolvedControlPoint();
    if (control)
        *control += offset;
    return {m_start + offset, m_end + offset, m_style, control, m_arrowType, m_startHead, m_endHead};
}

ArrowGeometry ArrowGeometry::remapped(const QRectF& from, const QRectF& to) const
{
    std::optional<QPointF> control = resolvedControlPoint();
    if (control)
        control = remapPoint(*control, from, to);
    return {remapPoint(m_start, from, to), remapPoint(m_end, from, to), m_style, control, m_arrowType, m_startHead, m_endHead};
}

ArrowGeometry ArrowGeometry::withEndpoints(QPointF start, QPointF end) const
{
    std::optional<QPointF> control = resolvedControlPoint();
    if (control) {
        const QPointF oldChord = m_end - m_start;
        const QPointF newChord = end - start;
        const double oldLength = length(oldChord);
        const double newLength = length(newChord);
        if (oldLength > kEpsilon && newLength > kEpsilon) {
            const QPointF u = oldChord / oldLength;
            const QPointF q = *control - m_start;
            const double along = dot(u, q) / oldLength;
            const double perp = (q.y() * u.x() - q.x() * u.y()) / oldLength;
            const QPointF v = newChord / newLength;
            control = start + v * (along * newLength) + leftNormal(v) * (perp * newLength);
        }
    }
    return {start, end, m_style, control, m_arrowType, m_startHead, m_endHead};
}

ArrowGeometry ArrowGeometry::withControlPoint(QPointF point) const
{
    if (m_style == ArrowStyle::straight)
        return *this;
    const ArrowStyle style = curvedStyle(inferredBendDirection(m_start, m_end, m_style, point));
    return {m_start, m_end, style, point, m_arrowType, m_startHead, m_endHead};
}

ArrowGeometry ArrowGeometry::withStyle(ArrowStyle style) const
{
    if (style == m_style)
        return *this;
    std::optional<QPointF> control;
    if (style != ArrowStyle::straight && m_style != ArrowStyle::straight)
        control = mirroredControlPoint(*resolvedControlPoint(), m_start, m_end);
    return {m_start, m_end, style, control, m_arrowType, m_startHead, m_endHead};
}

ArrowGeometry ArrowGeometry::withBendDirection(ArrowBendDirection) const
{
    if (m_style == ArrowStyle::straight)
        return *this;
    const ArrowStyle style = m_style == ArrowStyle::curvedRight ? ArrowStyle::curvedLeft : ArrowStyle::curvedRight;
    const QPointF control = mirroredControlPoint(*resolvedControlPoint(), m_start, m_end);
    return {m_start, m_end, style, control, m_arrowType, m_startHead, m_endHead};
}

ArrowGeometry ArrowGeometry::withArrowType(ArrowType type) const
{
    ArrowGeometry copy = *this;
    copy.m_arrowType = type;
    return copy;
}

ArrowGeometry ArrowGeometry::withStartHead(ArrowEndpointStyle head) const
{
    ArrowGeometry copy = *this;
    copy.m_startHead = head;
    return copy;
}

ArrowGeometry ArrowGeometry::withEndHead(ArrowEndpointStyle head) const
{
    ArrowGeometry copy = *this;
    copy.m_endHead = head;
    return copy;
}
