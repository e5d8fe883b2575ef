#include "Features/Annotate/Models/AnnotationGeometry.h"

#include <QPainterPath>

#include <limits>
#include <numbers>

namespace AnnotationGeometry {

std::optional<QRectF> boundsContaining(const QList<QPointF>& points)
{
    if (points.isEmpty())
        return std::nullopt;
    double x0 = points.front().x(), x1 = x0, y0 = points.front().y(), y1 = y0;
    for (const QPointF& p : points) {
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    }
    return QRectF(x0, y0, x1 - x0, y1 - y0);
}

QRectF normalizedBounds(const QRectF& rect, double minimumDimension)
{
    QRectF r = standardized(rect);
    if (r.width() < minimumDimension) {
        r.moveLeft(r.x() - (minimumDimension - r.width()) / 2);
        r.setWidth(minimumDimension);
    }
    if (r.height() < minimumDimension) {
        r.moveTop(r.y() - (minimumDimension - r.height()) / 2);
        r.setHeight(minimumDimension);
    }
    return r;
}

double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a;
    const double lengthSquared = dot(d, d);
    QPointF closest = a;
    if (lengthSquared > 0)
        closest = a + d * std::clamp(dot(p - a, d) / lengthSquared, 0.0, 1.0);
    return distance(p, closest);
}

double distanceToPolyline(const QPointF& p, const QList<QPointF>& points)
{
    if (points.isEmpty())
        return std::numeric_limits<double>::infinity();
    if (points.size() == 1)
        return distance(p, points.front());
    double best = std::numeric_limits<double>::infinity();
    for (qsizetype i = 1; i < points.size(); ++i)
        best = std::min(best, distanceToSegment(p, points[i - 1], points[i]));
    return best;
}

bool pointInEllipse(const QPointF& p, const QRectF& rect)
{
    const double rx = rect.width() / 2;
    const double ry = rect.height() / 2;
    if (rx <= 0 || ry <= 0)
        return false;
    const double nx = (p.x() - midX(rect)) / rx;
    const double ny = (p.y() - midY(rect)) / ry;
    return nx * nx + ny * ny <= 1;
}

namespace {
double remapCoordinate(double value, double oldMin, double oldSize, double newMin, double newSize)
{
    if (oldSize == 0)
        return newMin + newSize * 0.5;
    return newMin + (value - oldMin) / oldSize * newSize;
}
}  // namespace

QPointF remapPoint(const QPointF& p, const QRectF& from, const QRectF& to)
{
    return {remapCoordinate(p.x(), minX(from), std::abs(from.width()), minX(to), std::abs(to.width())),
            remapCoordinate(p.y(), minY(from), std::abs(from.height()), minY(to), std::abs(to.height()))};
}

void appendArc(QPainterPath& path, const QPointF& center, double radius, double startAngle, double endAngle, bool clockwise)
{
    constexpr double twoPi = 2 * std::numbers::pi;
    double sweep = endAngle - startAngle;
    if (clockwise)
        while (sweep > 0)
            sweep -= twoPi;
    else
        while (sweep < 0)
            sweep += twoPi;
    // Qt measures angles towards −y; this space's angles run towards +y.
    constexpr double degrees = 180 / std::numbers::pi;
    const QRectF box(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius);
    path.arcTo(box, -startAngle * degrees, -sweep * degrees);
}

}  // namespace AnnotationGeometry
