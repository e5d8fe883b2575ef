#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <optional>

class QPainterPath;

// Rectangle and point arithmetic of the annotation document, in image points. Rectangles follow
// the min/max convention: min and max are taken whichever sign a width or height has, so every
// formula holds whether the y axis points up (the document) or down (painting).
namespace AnnotationGeometry {

inline double minX(const QRectF& r) { return std::min(r.x(), r.x() + r.width()); }
inline double maxX(const QRectF& r) { return std::max(r.x(), r.x() + r.width()); }
inline double minY(const QRectF& r) { return std::min(r.y(), r.y() + r.height()); }
inline double maxY(const QRectF& r) { return std::max(r.y(), r.y() + r.height()); }
inline double midX(const QRectF& r) { return r.x() + r.width() / 2; }
inline double midY(const QRectF& r) { return r.y() + r.height() / 2; }
inline QPointF center(const QRectF& r) { return {midX(r), midY(r)}; }

// Non-negative width and height, same area.
inline QRectF standardized(const QRectF& r) { return {minX(r), minY(r), std::abs(r.width()), std::abs(r.height())}; }

// Whether a rectangle has no area (a zero width or height).
inline bool isEmpty(const QRectF& r) { return r.width() == 0 || r.height() == 0; }

// Half-open containment: min ≤ p < max on both axes; a rectangle without area contains nothing.
inline bool contains(const QRectF& r, const QPointF& p)
{
    return p.x() >= minX(r) && p.x() < maxX(r) && p.y() >= minY(r) && p.y() < maxY(r);
}

// The standardized rectangle grown by dx on the left and right and dy at the bottom and top.
inline QRectF grown(const QRectF& r, double dx, double dy)
{
    const QRectF s = standardized(r);
    return {s.x() - dx, s.y() - dy, s.width() + 2 * dx, s.height() + 2 * dy};
}
inline QRectF grown(const QRectF& r, double d) { return grown(r, d, d); }

// The smallest rectangle holding both; a zero-size rectangle still counts as its point.
inline QRectF united(const QRectF& a, const QRectF& b)
{
    const double x0 = std::min(minX(a), minX(b));
    const double y0 = std::min(minY(a), minY(b));
    return {x0, y0, std::max(maxX(a), maxX(b)) - x0, std::max(maxY(a), maxY(b)) - y0};
}

inline QRectF squareCentered(const QPointF& c, double side) { return {c.x() - side / 2, c.y() - side / 2, side, side}; }

inline double length(const QPointF& v) { return std::hypot(v.x(), v.y()); }
inline double distance(const QPointF& a, const QPointF& b) { return length(b - a); }
inline double dot(const QPointF& a, const QPointF& b) { return a.x() * b.x() + a.y() * b.y(); }
// The left normal of a direction: (−dy, dx).
inline QPointF leftNormal(const QPointF& v) { return {-v.y(), v.x()}; }
// Exact equality of coordinates (QPointF's == is fuzzy).
inline bool samePoint(const QPointF& a, const QPointF& b) { return a.x() == b.x() && a.y() == b.y(); }

// The standardized bounding box of the points; none for no points.
std::optional<QRectF> boundsContaining(const QList<QPointF>& points);

// Standardized, then each axis shorter than `minimumDimension` grown about its centre to it.
QRectF normalizedBounds(const QRectF& rect, double minimumDimension = 1);

double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b);
// +infinity for no points, the distance to the point for one.
double distanceToPolyline(const QPointF& p, const QList<QPointF>& points);

// Whether p lies in the ellipse inscribed in `rect`; false for a rectangle without positive half axes.
bool pointInEllipse(const QPointF& p, const QRectF& rect);

// The proportional position of p in `from` carried over to `to`; an axis of `from` with no size
// maps to the middle of `to` on that axis.
QPointF remapPoint(const QPointF& p, const QRectF& from, const QRectF& to);

inline QList<QPointF> translated(QList<QPointF> points, double dx, double dy)
{
    for (QPointF& p : points)
        p += QPointF(dx, dy);
    return points;
}

// Appends an arc of the circle about `center` from `startAngle` to `endAngle` (radians, measured
// from +x towards +y of the path's own space), preceded by a line from the current point to its
// start; `clockwise` runs towards decreasing angles.
void appendArc(QPainterPath& path, const QPointF& center, double radius, double startAngle, double endAngle, bool clockwise);

}  // namespace AnnotationGeometry
