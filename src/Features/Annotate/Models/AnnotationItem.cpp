#include "Features/Annotate/Models/AnnotationItem.h"

#include "Features/Annotate/Models/AnnotationGeometry.h"
#include "Features/Annotate/Models/TagLabelGeometry.h"
#include "Features/Annotate/Models/TextBubbleGeometry.h"

#include <QPainterPath>

#include <algorithm>

using namespace AnnotationGeometry;

namespace {

QRectF counterBounds(const QPointF& center, const AnnotationProperties& properties)
{
    return squareCentered(center, AnnotationProperties::counterDiameter(properties.strokeWidth));
}

// The box of a path; none for an empty one.
std::optional<QRectF> pathBox(const QPainterPath& path)
{
    if (path.isEmpty())
        return std::nullopt;
    return path.controlPointRect();
}

QRectF highlighterSelectionBounds(const QList<QPointF>& points, double w, const QRectF& fallback)
{
    QRectF r = normalizedBounds(boundsContaining(points).value_or(fallback), 1);
    r = grown(r, std::max(1.5 * w, 6.0), std::max(1.5 * w + 4, 6.0));
    if (const double minHeight = std::max(3 * w + 8, 16.0); r.height() < minHeight)
        r = grown(r, 0, (minHeight - r.height()) / 2);
    if (const double minWidth = std::max(3 * w, 16.0); r.width() < minWidth)
        r = grown(r, (minWidth - r.width()) / 2, 0);
    return standardized(r);
}

QList<QPointF> remapped(QList<QPointF> points, const QRectF& from, const QRectF& to)
{
    for (QPointF& p : points)
        p = remapPoint(p, from, to);
    return points;
}

// The rules of the kinds whose geometry is their bounds alone; the other kinds override some.
struct BoundsRules {
    // The rectangle resize handles act on, before the minimum size is applied.
    template <typename P>
    static QRectF resizeBase(const AnnotationItem& item, const P&) { return item.bounds; }
    static constexpr bool resizeBaseIsFinal = false;
    static double selectionMargin(double w) { return std::max(6.0, 0.5 * w); }
    // What a kind adds to its grown resize bounds for the selection frame.
    template <typename P>
    static QRectF selectionFrame(const AnnotationItem&, const P&, const QRectF& frame, double) { return frame; }
    template <typename P>
    static bool contains(const AnnotationItem& item, const P&, const QPointF& p, double) { return AnnotationGeometry::contains(item.bounds, p); }
    // The payload fitted from `old` to `target`; `item` already has the new bounds.
    template <typename P>
    static P resized(const P& payload, AnnotationItem&, const QRectF&, const QRectF&) { return payload; }
    template <typename P>
    static P translated(const P& payload, AnnotationItem&, double, double) { return payload; }
};

template <typename P>
struct Rules : BoundsRules {};

struct EllipseRules : BoundsRules {
    template <typename P>
    static bool contains(const AnnotationItem& item, const P&, const QPointF& p, double) { return pointInEllipse(p, item.bounds); }
};

template <>
struct Rules<AnnotationType::Oval> : EllipseRules {};

template <>
struct Rules<AnnotationType::HighlightArea> : BoundsRules {
    static bool contains(const AnnotationItem& item, const AnnotationType::HighlightArea& h, const QPointF& p, double)
    {
        if (h.shape == HighlightShape::ellipse)
            return pointInEllipse(p, item.bounds);
        return AnnotationGeometry::contains(item.bounds, p);
    }
};

// Strokes whose geometry is their points.
template <typename P>
struct PointsRules : BoundsRules {
    static QRectF resizeBase(const AnnotationItem& item, const P& s) { return boundsContaining(s.points).value_or(item.bounds); }
    static P resized(P s, AnnotationItem&, const QRectF& old, const QRectF& target)
    {
        s.points = remapped(s.points, old, target);
        return s;
    }
    static P translated(P s, AnnotationItem&, double dx, double dy)
    {
        s.points = AnnotationGeometry::translated(s.points, dx, dy);
        return s;
    }
};

template <>
struct Rules<AnnotationType::Path> : PointsRules<AnnotationType::Path> {
    static bool contains(const AnnotationItem& item, const AnnotationType::Path& s, const QPointF& p, double t)
    {
        return distanceToPolyline(p, s.points) <= t + item.properties.strokeWidth / 2;
    }
};

template <>
struct Rules<AnnotationType::Highlight> : PointsRules<AnnotationType::Highlight> {
    static bool contains(const AnnotationItem& item, const AnnotationType::Highlight& s, const QPointF& p, double t)
    {
        return distanceToPolyline(p, s.points) <= 3 * (t + item.properties.strokeWidth / 2);
    }
};

template <>
struct Rules<AnnotationType::BlurStroke> : PointsRules<AnnotationType::BlurStroke> {
    static QRectF resizeBase(const AnnotationItem& item, const AnnotationType::BlurStroke& s)
    {
        return AnnotationProperties::mosaicStrokeBounds(s.points).value_or(item.bounds);
    }
    // The brush's own width, whatever the stroke width.
    static bool contains(const AnnotationItem&, const AnnotationType::BlurStroke& s, const QPointF& p, double t)
    {
        return distanceToPolyline(p, s.points) <= t + 10;
    }
};

template <>
struct Rules<AnnotationType::Line> : BoundsRules {
    static QRectF resizeBase(const AnnotationItem&, const AnnotationType::Line& l) { return *boundsContaining({l.start, l.end}); }
    static bool contains(const AnnotationItem& item, const AnnotationType::Line& l, const QPointF& p, double t)
    {
        return distanceToSegment(p, l.start, l.end) <= t + item.properties.strokeWidth / 2;
    }
    static AnnotationType::Line resized(AnnotationType::Line l, AnnotationItem&, const QRectF& old, const QRectF& target)
    {
        return {remapPoint(l.start, old, target), remapPoint(l.end, old, target)};
    }
    static AnnotationType::Line translated(AnnotationType::Line l, AnnotationItem&, double dx, double dy)
    {
        return {l.start + QPointF(dx, dy), l.end + QPointF(dx, dy)};
    }
};

template <>
struct Rules<AnnotationType::Arrow> : BoundsRules {
    static QRectF resizeBase(const AnnotationItem&, const AnnotationType::Arrow& a) { return a.geometry.bounds(); }
    static constexpr bool resizeBaseIsFinal = true;
    static double selectionMargin(double w) { return std::max(16.0, 3 * w); }
    // The curve's handle stays inside the frame.
    static QRectF selectionFrame(const AnnotationItem&, const AnnotationType::Arrow& a, const QRectF& frame, double p)
    {
        if (a.geometry.style() == ArrowStyle::straight)
            return frame;
        if (const auto c = a.geometry.resolvedControlPoint())
            return united(frame, squareCentered(*c, 2 * p));
        return frame;
    }
    static bool contains(const AnnotationItem& item, const AnnotationType::Arrow& a, const QPointF& p, double t)
    {
        const double reach = t + (2 * item.properties.strokeWidth + 3.2) * 1.2 * 0.5;
        return distanceToPolyline(p, a.geometry.sampledPoints(16)) <= reach;
    }
    static AnnotationType::Arrow resized(const AnnotationType::Arrow& a, AnnotationItem& item, const QRectF& old, const QRectF& target)
    {
        AnnotationType::Arrow out{a.geometry.remapped(old, target)};
        item.bounds = out.geometry.bounds();
        return out;
    }
    static AnnotationType::Arrow translated(const AnnotationType::Arrow& a, AnnotationItem& item, double dx, double dy)
    {
        AnnotationType::Arrow out{a.geometry.translatedBy(dx, dy)};
        item.bounds = out.geometry.bounds();
        return out;
    }
};

template <>
struct Rules<AnnotationType::Counter> : BoundsRules {
    static QRectF circle(const AnnotationItem& item)
    {
        return isEmpty(item.bounds) ? counterBounds(item.bounds.topLeft(), item.properties) : item.bounds;
    }
    static QRectF resizeBase(const AnnotationItem& item, const AnnotationType::Counter&) { return circle(item); }
    static bool contains(const AnnotationItem& item, const AnnotationType::Counter&, const QPointF& p, double t)
    {
        return pointInEllipse(p, grown(circle(item), t));
    }
    // The badge's size follows the larger side, within the slider's range; it stays round.
    static AnnotationType::Counter resized(const AnnotationType::Counter& c, AnnotationItem& item, const QRectF&, const QRectF& target)
    {
        const double side = std::max(target.width(), target.height());
        const double value = AnnotationProperties::clampedControlValue(AnnotationProperties::controlValueForCounterDiameter(side));
        item.properties.strokeWidth = value;
        item.bounds = squareCentered(center(target), value * 4 + 12);
        return c;
    }
};

template <>
struct Rules<AnnotationType::Text> : BoundsRules {
    static std::optional<QPointF> calloutTarget(const AnnotationItem& item)
    {
        if (item.properties.textPresentation != TextPresentation::callout)
            return std::nullopt;
        return item.properties.calloutTailTarget;
    }
    static QRectF selectionFrame(const AnnotationItem& item, const AnnotationType::Text&, QRectF frame, double p)
    {
        const double fontSize = item.properties.fontSize;
        if (const auto target = calloutTarget(item))
            if (const auto tail = pathBox(TextBubbleGeometry::tailPath(standardized(item.bounds), *target, fontSize)))
                frame = united(frame, grown(*tail, p));
        if (const auto anchor = item.tagAnchor())
            frame = united(frame, grown(TagLabelGeometry::dotRect(*anchor, fontSize), p));
        return frame;
    }
    static bool contains(const AnnotationItem& item, const AnnotationType::Text&, const QPointF& p, double t)
    {
        if (AnnotationGeometry::contains(item.bounds, p))
            return true;
        const double fontSize = item.properties.fontSize;
        if (const auto target = calloutTarget(item)) {
            QRectF area = item.bounds;
            if (const auto tail = pathBox(TextBubbleGeometry::tailPath(standardized(item.bounds), *target, fontSize)))
                area = united(area, *tail);
            return AnnotationGeometry::contains(grown(area, t + item.properties.strokeWidth / 2), p);
        }
        if (item.tagDotContains(p, t))
            return true;
        if (const auto anchor = item.tagAnchor())
            if (const auto tail = pathBox(TextBubbleGeometry::tailPath(standardized(item.bounds), *anchor, fontSize)))
                return AnnotationGeometry::contains(grown(*tail, t), p);
        return false;
    }
    // A tail on its default spot keeps to the default spot; a moved tail follows a bubble that is
    // only moved and stays put when it changes size. A tag's dot follows the label edge beside it.
    static AnnotationType::Text resized(const AnnotationType::Text& text, AnnotationItem& item, const QRectF& old, const QRectF& target)
    {
        auto& tail = item.properties.calloutTailTarget;
        const double fontSize = item.properties.fontSize;
        if (calloutTarget(item)) {
            if (TextBubbleGeometry::isDefaultTail(*tail, old, fontSize))
                tail = TextBubbleGeometry::defaultTailTarget(target, fontSize);
            else if (old.width() == target.width() && old.height() == target.height())
                *tail += QPointF(minX(target) - minX(old), minY(target) - minY(old));
        } else if (item.properties.textPresentation == TextPresentation::tag && tail) {
            const double dx = tail->x() <= midX(old) ? minX(target) - minX(old) : maxX(target) - maxX(old);
            *tail += QPointF(dx, midY(target) - midY(old));
        }
        return text;
    }
};

template <typename F>
decltype(auto) visitRules(const AnnotationType& type, F&& f)
{
    return std::visit([&](const auto& payload) -> decltype(auto) {
        using R = Rules<std::decay_t<decltype(payload)>>;
        return f(R{}, payload);
    }, type.payload());
}

}  // namespace

AnnotationItem::AnnotationItem(QUuid id, AnnotationType type, QRectF bounds, AnnotationProperties properties)
    : type(std::move(type))
    , bounds(bounds)
    , properties(std::move(properties))
    , m_id(id)
{
}

QRectF AnnotationItem::resizeBounds() const
{
    return visitRules(type, [&](auto rules, const auto& payload) {
        const QRectF base = rules.resizeBase(*this, payload);
        return decltype(rules)::resizeBaseIsFinal ? base : normalizedBounds(base, 1);
    });
}

QRectF AnnotationItem::selectionBounds() const
{
    if (type.isHighlight())
        return selectionDecorationBounds();
    const QRectF r = resizeBounds();
    return visitRules(type, [&](auto rules, const auto& payload) {
        const double margin = rules.selectionMargin(properties.strokeWidth);
        return rules.selectionFrame(*this, payload, grown(r, margin), margin);
    });
}

QRectF AnnotationItem::selectionDecorationBounds() const
{
    const QRectF r = resizeBounds();
    if (const auto* h = type.as<AnnotationType::Highlight>())
        return highlighterSelectionBounds(h->points, properties.strokeWidth, r);
    if (const auto anchor = tagAnchor())
        return united(r, TagLabelGeometry::dotRect(*anchor, properties.fontSize));
    return r;
}

bool AnnotationItem::supportsResize() const
{
    if (type.kind() == AnnotationKind::text && properties.textPresentation == TextPresentation::tag)
        return false;
    return type.info().supportsResize;
}

std::optional<QPointF> AnnotationItem::tagAnchor() const
{
    if (type.kind() != AnnotationKind::text || properties.textPresentation != TextPresentation::tag)
        return std::nullopt;
    return properties.calloutTailTarget;
}

bool AnnotationItem::tagDotContains(const QPointF& point, double tolerance) const
{
    const auto anchor = tagAnchor();
    return anchor && distance(point, *anchor) <= tolerance + TagLabelGeometry::dotRadius(properties.fontSize);
}

bool AnnotationItem::containsPoint(const QPointF& point, double baseTolerance) const
{
    return visitRules(type, [&](auto rules, const auto& payload) { return rules.contains(*this, payload, point, baseTolerance); });
}

AnnotationItem AnnotationItem::applyingResizeBounds(const QRectF& rect) const
{
    const QRectF old = resizeBounds();
    const QRectF target = standardized(rect);
    AnnotationItem copy = *this;
    copy.bounds = target;
    copy.type = visitRules(type, [&](auto rules, const auto& payload) {
        return AnnotationType(rules.resized(payload, copy, old, target));
    });
    return copy;
}

AnnotationItem AnnotationItem::translatedBy(double dx, double dy) const
{
    AnnotationItem copy = *this;
    copy.bounds.translate(dx, dy);
    if (copy.properties.calloutTailTarget)
        *copy.properties.calloutTailTarget += QPointF(dx, dy);
    copy.type = visitRules(type, [&](auto rules, const auto& payload) {
        return AnnotationType(rules.translated(payload, copy, dx, dy));
    });
    return copy;
}

QList<AnnotationItem> renderOrdered(const QList<AnnotationItem>& items)
{
    QList<AnnotationItem> ordered = items;
    std::stable_sort(ordered.begin(), ordered.end(), [](const AnnotationItem& a, const AnnotationItem& b) {
        return a.type.info().renderGroup < b.type.info().renderGroup;
    });
    return ordered;
}
