#include "Features/Annotate/Services/AnnotationFactory.h"

#include "Features/Annotate/Models/AnnotationGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

using namespace AnnotationGeometry;

namespace AnnotationFactory {
namespace {

// What one gesture is, as the tools read it.
struct Gesture {
    QPointF from;
    QPointF to;
    const QList<QPointF>& path;
    const CreationContext& context;

    double dx() const { return to.x() - from.x(); }
    double dy() const { return to.y() - from.y(); }
    // The drag rectangle.
    QRectF drag() const { return {std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::abs(dx()), std::abs(dy())}; }
};

struct Made {
    AnnotationType type;
    QRectF bounds;
};
using Maker = std::optional<Made> (*)(const Gesture&);

double medianY(const QList<QPointF>& points)
{
    if (points.isEmpty())
        return 0;
    QList<double> ys;
    for (const QPointF& p : points)
        ys.append(p.y());
    std::sort(ys.begin(), ys.end());
    const qsizetype mid = ys.size() / 2;
    return ys.size() % 2 ? ys[mid] : (ys[mid - 1] + ys[mid]) / 2;
}

// A nearly horizontal, nearly flat freehand highlight becomes a straight bar at the points' median height.
QList<QPointF> normalizedHighlighterPath(const QList<QPointF>& points, double strokeWidth)
{
    if (points.size() < 3)
        return points;
    const QPointF first = points.front();
    const QPointF last = points.back();
    if (distance(first, last) < 24 || std::abs(last.x() - first.x()) < 24)
        return points;
    const double angle = std::abs(std::atan2(last.y() - first.y(), last.x() - first.x()));
    constexpr double tenDegrees = 0.17453292519943295;
    if (std::min(angle, std::abs(std::numbers::pi - angle)) > tenDegrees)
        return points;
    const QRectF box = *boundsContaining(points);
    if (box.height() > std::max(0.6 * 3 * strokeWidth, 8.0) || box.width() < 24)
        return points;
    const double y = medianY(points);
    return {{minX(box), y}, {maxX(box), y}};
}

// A click places a box of 42 % × 18 % of the drawable area (at least 220 × 72, at most the whole
// area) centred on it and kept inside the area; a drawn box of at least 24 × 24 is kept.
QRectF watermarkBounds(const QRectF& drawnBounds, const QPointF& center, const QRectF& canvasBounds)
{
    if (drawnBounds.width() >= 24 && drawnBounds.height() >= 24)
        return standardized(drawnBounds);
    const QRectF& a = canvasBounds;
    const double w = std::min(std::max(a.width(), 1.0), std::max(0.42 * a.width(), 220.0));
    const double h = std::min(std::max(a.height(), 1.0), std::max(0.18 * a.height(), 72.0));
    const double x = std::min(std::max(minX(a), center.x() - w / 2), std::max(minX(a), maxX(a) - w));
    const double y = std::min(std::max(minY(a), center.y() - h / 2), std::max(minY(a), maxY(a) - h));
    return {x, y, w, h};
}

std::optional<Made> makeNothing(const Gesture&) { return std::nullopt; }

template <AnnotationType (*Kind)()>
std::optional<Made> makeBox(const Gesture& g) { return Made{Kind(), g.drag()}; }

std::optional<Made> makeArrow(const Gesture& g)
{
    const CreationContext& c = g.context;
    ArrowStyle style = c.arrowStyle;
    if (c.arrowBendDirection == ArrowBendDirection::alternate && style != ArrowStyle::straight)
        style = style == ArrowStyle::curvedRight ? ArrowStyle::curvedLeft : ArrowStyle::curvedRight;
    const ArrowGeometry geometry(g.from, g.to, style, std::nullopt, c.arrowType, c.arrowStartHead, c.arrowEndHead);
    return Made{AnnotationType::arrow(geometry), geometry.bounds()};
}

std::optional<Made> makeLine(const Gesture& g) { return Made{AnnotationType::line(g.from, g.to), g.drag()}; }

std::optional<Made> makeHighlight(const Gesture& g)
{
    if (const auto shape = g.context.highlightShape) {
        if (std::abs(g.dx()) < 2 || std::abs(g.dy()) < 2)
            return std::nullopt;
        return Made{AnnotationType::highlightShape(*shape), g.drag()};
    }
    if (g.path.size() < 2)
        return std::nullopt;
    const QList<QPointF> points = normalizedHighlighterPath(g.path, g.context.properties.strokeWidth);
    const QRectF bounds = normalizedBounds(boundsContaining(points).value_or(g.drag()), 1);
    return Made{AnnotationType::highlight(points), bounds};
}

std::optional<Made> makeBlur(const Gesture& g)
{
    if (!g.context.usesMosaicBrush)
        return Made{AnnotationType::blur(g.context.blurType), g.drag()};
    if (g.path.size() < 2)
        return std::nullopt;
    return Made{AnnotationType::blurStroke(g.context.blurType, g.path), *AnnotationProperties::mosaicStrokeBounds(g.path)};
}

std::optional<Made> makeSpotlight(const Gesture& g)
{
    if (std::abs(g.dx()) < 8 || std::abs(g.dy()) < 8)
        return std::nullopt;
    return Made{AnnotationType::spotlight(), g.drag()};
}

// A badge centred on the click, whatever the drag.
std::optional<Made> makeCounter(const Gesture& g)
{
    const double side = AnnotationProperties::counterDiameter(g.context.properties.strokeWidth);
    return Made{AnnotationType::counter(g.context.counterValue), squareCentered(g.from, side)};
}

std::optional<Made> makeWatermark(const Gesture& g)
{
    QString text = g.context.watermarkText.trimmed();
    if (text.isEmpty())
        text = kDefaultWatermarkText.toString();
    return Made{AnnotationType::watermark(text), watermarkBounds(g.drag(), g.from, g.context.activeAnnotationBounds)};
}

// A stroke's frame is the box of all its points, whatever its ends: a level or closed stroke has
// one with area, and one that starts and ends where a crop cuts away is still inside it.
std::optional<Made> makePath(const Gesture& g)
{
    if (g.path.size() < 2)
        return std::nullopt;
    return Made{AnnotationType::path(g.path), normalizedBounds(*boundsContaining(g.path), 1)};
}

struct ToolMaker {
    AnnotationToolType tool;
    Maker make;
};

// Texts and tags are placed by the editor's own operations, not by dragging.
constexpr std::array kMakers{
    ToolMaker{AnnotationToolType::selection, &makeNothing},
    ToolMaker{AnnotationToolType::crop, &makeNothing},
    ToolMaker{AnnotationToolType::rectangle, &makeBox<&AnnotationType::rectangle>},
    ToolMaker{AnnotationToolType::filledRectangle, &makeBox<&AnnotationType::filledRectangle>},
    ToolMaker{AnnotationToolType::oval, &makeBox<&AnnotationType::oval>},
    ToolMaker{AnnotationToolType::arrow, &makeArrow},
    ToolMaker{AnnotationToolType::line, &makeLine},
    ToolMaker{AnnotationToolType::text, &makeNothing},
    ToolMaker{AnnotationToolType::highlighter, &makeHighlight},
    ToolMaker{AnnotationToolType::blur, &makeBlur},
    ToolMaker{AnnotationToolType::spotlight, &makeSpotlight},
    ToolMaker{AnnotationToolType::counter, &makeCounter},
    ToolMaker{AnnotationToolType::watermark, &makeWatermark},
    ToolMaker{AnnotationToolType::pencil, &makePath},
    ToolMaker{AnnotationToolType::mockup, &makeNothing},
    ToolMaker{AnnotationToolType::tag, &makeNothing},
};

}  // namespace

std::optional<AnnotationItem> createAnnotation(AnnotationToolType tool, const QPointF& from, const QPointF& to,
                                               const QList<QPointF>& path, const CreationContext& context)
{
    const auto row = std::find_if(kMakers.begin(), kMakers.end(), [&](const ToolMaker& m) { return m.tool == tool; });
    if (row == kMakers.end())
        return std::nullopt;
    const std::optional<Made> made = row->make(Gesture{from, to, path, context});
    if (!made)
        return std::nullopt;
    return AnnotationItem(QUuid::createUuid(), made->type, made->bounds, context.properties);
}

QList<AnnotationItem> createTextSnappedHighlights(const QList<AnnotateTextSnapSegment>& segments, const CreationContext& context)
{
    QList<AnnotationItem> items;
    for (const AnnotateTextSnapSegment& segment : segments) {
        CreationContext lineContext = context;
        lineContext.properties.strokeWidth = segment.strokeWidth();
        const QList<QPointF> points = segment.highlightPoints();
        if (auto item = createAnnotation(AnnotationToolType::highlighter, points.front(), points.back(), points, lineContext))
            items.append(std::move(*item));
    }
    return items;
}

}  // namespace AnnotationFactory

namespace AnnotationDragConstraint {
namespace {

double signedUnit(double v) { return v >= 0 ? 1 : -1; }

// The largest square from the start towards the pointer that fits inside the bounds.
QPointF squareEndPoint(const QPointF& s, const QPointF& e, const QRectF& b)
{
    const double dx = e.x() - s.x();
    const double dy = e.y() - s.y();
    const double side = std::max(std::abs(dx), std::abs(dy));
    if (side == 0)
        return e;
    const double sx = signedUnit(dx != 0 ? dx : dy);
    const double sy = signedUnit(dy != 0 ? dy : dx);
    const double rx = sx > 0 ? maxX(b) - s.x() : s.x() - minX(b);
    const double ry = sy > 0 ? maxY(b) - s.y() : s.y() - minY(b);
    const double size = rx >= 0 && ry >= 0 ? std::min({side, rx, ry}) : 0;
    return s + QPointF(sx * size, sy * size);
}

// The unit vector of k × 45°.
QPointF snappedDirection(long k)
{
    const double h = std::sqrt(0.5);
    static const QPointF directions[8] = {{1, 0}, {h, h}, {0, 1}, {-h, h}, {-1, 0}, {-h, -h}, {0, -1}, {h, -h}};
    return directions[((k % 8) + 8) % 8];
}

// How far from s along the direction the bounds reach; never below 0.
double maximumLength(const QPointF& s, const QPointF& d, const QRectF& b)
{
    double limit = std::numeric_limits<double>::infinity();
    const auto axis = [&](double component, double from, double lo, double hi) {
        if (component > 0)
            limit = std::min(limit, (hi - from) / component);
        else if (component < 0)
            limit = std::min(limit, (lo - from) / component);
    };
    axis(d.x(), s.x(), minX(b), maxX(b));
    axis(d.y(), s.y(), minY(b), maxY(b));
    return std::max(limit, 0.0);
}

// The whole drag length along the nearest multiple of 45°, cut at the bounds.
QPointF snappedLineEndPoint(const QPointF& s, const QPointF& e, const QRectF& b)
{
    const QPointF d = e - s;
    const double dragLength = length(d);
    if (dragLength == 0)
        return s;
    const long k = std::lround(std::atan2(d.y(), d.x()) / (std::numbers::pi / 4));
    const QPointF direction = snappedDirection(k);
    return s + direction * std::min(dragLength, maximumLength(s, direction, b));
}

}  // namespace

QPointF constrainedEndPoint(AnnotationToolType tool, ArrowStyle arrowStyle, const QPointF& start, const QPointF& end,
                            bool shiftHeld, const QRectF& bounds)
{
    if (!shiftHeld)
        return end;
    const QRectF b = standardized(bounds);
    switch (tool) {
    case AnnotationToolType::rectangle:
    case AnnotationToolType::filledRectangle:
    case AnnotationToolType::oval:
        return squareEndPoint(start, end, b);
    case AnnotationToolType::line:
        return snappedLineEndPoint(start, end, b);
    case AnnotationToolType::arrow:
        return arrowStyle == ArrowStyle::straight ? snappedLineEndPoint(start, end, b) : end;
    default:
        return end;
    }
}

}  // namespace AnnotationDragConstraint
