#include "Features/Annotate/Services/AnnotationFactory.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using T = AnnotationToolType;

namespace {

AnnotationFactory::CreationContext context(double strokeWidth = 4)
{
    AnnotationFactory::CreationContext c;
    c.properties = {.strokeColor = Qt::blue, .strokeWidth = strokeWidth};
    c.arrowStyle = ArrowStyle::straight;
    c.blurType = BlurType::hexagonal;
    c.counterValue = 7;
    c.watermarkText = u"Draft"_s;
    c.activeAnnotationBounds = {0, 0, 800, 600};
    return c;
}

std::optional<AnnotationItem> create(T tool, QPointF from, QPointF to, const QList<QPointF>& path,
                                     const AnnotationFactory::CreationContext& c = context())
{
    return AnnotationFactory::createAnnotation(tool, from, to, path, c);
}

void expectPointNear(const QPointF& actual, const QPointF& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

}  // namespace

TEST(AnnotationFactory, WhichGesturesMakeAnItem)
{
    auto shaped = context();
    shaped.highlightShape = HighlightShape::rectangle;
    auto brush = context();
    brush.usesMosaicBrush = true;
    const QList<QPointF> none;
    const QList<QPointF> one{{0, 0}};
    const QList<QPointF> two{{0, 0}, {10, 10}};

    const struct {
        T tool;
        QPointF to;
        const QList<QPointF>* path;
        AnnotationFactory::CreationContext c;
        std::optional<AnnotationKind> kind;
    } cases[] = {
        {T::selection, {50, 50}, &two, context(), std::nullopt},
        {T::crop, {50, 50}, &two, context(), std::nullopt},
        {T::text, {50, 50}, &two, context(), std::nullopt},
        {T::mockup, {50, 50}, &two, context(), std::nullopt},
        {T::tag, {50, 50}, &two, context(), std::nullopt},
        {T::rectangle, {0, 0}, &none, context(), AnnotationKind::rectangle},
        {T::filledRectangle, {5, 0}, &none, context(), AnnotationKind::filledRectangle},
        {T::oval, {5, 5}, &none, context(), AnnotationKind::oval},
        {T::line, {0, 0}, &none, context(), AnnotationKind::line},
        {T::arrow, {0, 0}, &none, context(), AnnotationKind::arrow},
        {T::spotlight, {100, 7}, &none, context(), std::nullopt},
        {T::spotlight, {8, 8}, &none, context(), AnnotationKind::spotlight},
        {T::spotlight, {-8, -8}, &none, context(), AnnotationKind::spotlight},
        {T::highlighter, {100, 1.5}, &two, shaped, std::nullopt},
        {T::highlighter, {100, -2}, &none, shaped, AnnotationKind::highlightShape},
        {T::highlighter, {0, 0}, &one, context(), std::nullopt},
        {T::highlighter, {10, 10}, &two, context(), AnnotationKind::highlight},
        {T::blur, {0, 0}, &none, context(), AnnotationKind::blur},
        {T::blur, {10, 10}, &one, brush, std::nullopt},
        {T::blur, {10, 10}, &two, brush, AnnotationKind::blurStroke},
        {T::counter, {0, 0}, &none, context(), AnnotationKind::counter},
        {T::watermark, {0, 0}, &none, context(), AnnotationKind::watermark},
        {T::pencil, {0, 0}, &one, context(), std::nullopt},
        {T::pencil, {10, 10}, &two, context(), AnnotationKind::path},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toRaw(c.tool).toString().toStdString() + " to " + std::to_string(c.to.x()) + ", " + std::to_string(c.to.y()));
        const auto item = AnnotationFactory::createAnnotation(c.tool, {0, 0}, c.to, *c.path, c.c);
        ASSERT_EQ(item.has_value(), c.kind.has_value());
        if (item) {
            EXPECT_EQ(item->type.kind(), *c.kind);
            EXPECT_EQ(item->properties, c.c.properties);
        }
    }
    // Every item is new.
    EXPECT_NE(create(T::rectangle, {0, 0}, {5, 5}, {})->id(), create(T::rectangle, {0, 0}, {5, 5}, {})->id());
}

TEST(AnnotationFactory, PayloadsAndBounds)
{
    // Boxes take the drag rectangle, whichever way it was dragged, even without area.
    EXPECT_EQ(create(T::rectangle, {50, 40}, {10, 10}, {})->bounds, QRectF(10, 10, 40, 30));
    EXPECT_EQ(create(T::line, {0, 5}, {20, 5}, {})->bounds, QRectF(0, 5, 20, 0));
    EXPECT_EQ(create(T::line, {0, 5}, {20, 5}, {})->type, AnnotationType::line({0, 5}, {20, 5}));
    EXPECT_EQ(create(T::blur, {0, 0}, {30, 20}, {})->type, AnnotationType::blur(BlurType::hexagonal));

    // A pencil stroke's frame holds all its points, whatever its ends: also when they lie level or meet.
    const QList<QPointF> stroke{{0, 0}, {3, 40}, {10, 10}};
    const auto pencil = create(T::pencil, {0, 0}, {10, 10}, stroke);
    EXPECT_EQ(pencil->type, AnnotationType::path(stroke));
    EXPECT_EQ(pencil->bounds, QRectF(0, 0, 10, 40));
    EXPECT_EQ(create(T::pencil, {0, 5}, {30, 5}, {{0, 5}, {10, -5}, {20, 15}, {30, 5}})->bounds, QRectF(0, -5, 30, 20));
    EXPECT_EQ(create(T::pencil, {8, 8}, {8, 8}, {{8, 8}, {20, 8}, {20, 20}, {8, 8}})->bounds, QRectF(8, 8, 12, 12));
    EXPECT_EQ(create(T::pencil, {0, 5}, {30, 5}, {{0, 5}, {30, 5}})->bounds, QRectF(0, 4.5, 30, 1)) << "at least a point high";

    auto brush = context();
    brush.usesMosaicBrush = true;
    const auto brushed = create(T::blur, {0, 0}, {10, 10}, stroke, brush);
    EXPECT_EQ(brushed->type, AnnotationType::blurStroke(BlurType::hexagonal, stroke));
    EXPECT_EQ(brushed->bounds, QRectF(-10, -10, 30, 60));

    // A counter is a badge centred on the click, whatever the drag.
    const auto counter = create(T::counter, {100, 100}, {300, 20}, {}, context(3));
    EXPECT_EQ(counter->type, AnnotationType::counter(7));
    EXPECT_EQ(counter->bounds, QRectF(88, 88, 24, 24));

    auto shaped = context();
    shaped.highlightShape = HighlightShape::ellipse;
    const auto area = create(T::highlighter, {0, 0}, {40, -20}, {}, shaped);
    EXPECT_EQ(area->type, AnnotationType::highlightShape(HighlightShape::ellipse));
    EXPECT_EQ(area->bounds, QRectF(0, -20, 40, 20));
}

TEST(AnnotationFactory, ArrowsTakeTheContextsStyle)
{
    auto c = context();
    c.arrowStyle = ArrowStyle::curvedRight;
    c.arrowBendDirection = ArrowBendDirection::alternate;
    c.arrowType = ArrowType::outlined;
    c.arrowStartHead = ArrowEndpointStyle::circle;
    const auto item = create(T::arrow, {0, 0}, {100, 0}, {}, c);
    const ArrowGeometry& arrow = item->type.as<AnnotationType::Arrow>()->geometry;
    // The alternate bend swaps the curved side: left of the chord.
    EXPECT_EQ(arrow.style(), ArrowStyle::curvedLeft);
    expectPointNear(*arrow.controlPoint(), {50, 22});
    EXPECT_EQ(arrow.arrowType(), ArrowType::outlined);
    EXPECT_EQ(arrow.startHead(), ArrowEndpointStyle::circle);
    EXPECT_EQ(arrow.endHead(), ArrowEndpointStyle::arrow);
    EXPECT_EQ(item->bounds, arrow.bounds());

    c.arrowStyle = ArrowStyle::straight;
    const auto straight = create(T::arrow, {0, 0}, {100, 0}, {}, c);
    EXPECT_EQ(straight->type.as<AnnotationType::Arrow>()->geometry.style(), ArrowStyle::straight);
    EXPECT_FALSE(straight->type.as<AnnotationType::Arrow>()->geometry.controlPoint());
    c.arrowStyle = ArrowStyle::curvedLeft;
    c.arrowBendDirection = ArrowBendDirection::primary;
    EXPECT_EQ(create(T::arrow, {0, 0}, {100, 0}, {}, c)->type.as<AnnotationType::Arrow>()->geometry.style(), ArrowStyle::curvedLeft);
}

TEST(AnnotationFactory, NearlyStraightHighlightsBecomeBars)
{
    const QList<QPointF> flat{{0, 0}, {20, 5}, {50, 1}, {100, 3}};
    const QList<QPointF> steep{{0, 0}, {50, 29}, {100, 57.7}};  // 30°
    const QList<QPointF> two{{0, 0}, {100, 3}};
    const QList<QPointF> wobbly{{0, 0}, {50, 19}, {100, 3}};  // spread 19 > max(0.6 × 3 × 10, 8) = 18
    const QList<QPointF> shortStroke{{0, 0}, {10, 1}, {20, 0}};
    const struct { const QList<QPointF>* points; QList<QPointF> expected; } cases[] = {
        {&flat, {{0, 2}, {100, 2}}},  // the median of 0, 5, 1, 3
        {&steep, steep},
        {&two, two},
        {&wobbly, wobbly},
        {&shortStroke, shortStroke},
    };
    for (const auto& c : cases) {
        const auto item = create(T::highlighter, c.points->front(), c.points->back(), *c.points, context(10));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->type, AnnotationType::highlight(c.expected));
    }
    // An odd count takes the middle value; the box is the bar's, at least one point high.
    const QList<QPointF> odd{{0, 0}, {40, 4}, {100, 3}};
    const auto bar = create(T::highlighter, {0, 0}, {100, 3}, odd, context(10));
    EXPECT_EQ(bar->type, AnnotationType::highlight({{0, 3}, {100, 3}}));
    EXPECT_EQ(bar->bounds, QRectF(0, 2.5, 100, 1));
}

TEST(AnnotationFactory, WatermarkBoxesAndText)
{
    const struct { QRectF area; QPointF click; QRectF expected; } cases[] = {
        {{0, 0, 800, 600}, {400, 300}, {232, 246, 336, 108}},
        {{0, 0, 300, 200}, {150, 100}, {40, 64, 220, 72}},
        {{0, 0, 100, 50}, {80, 10}, {0, 0, 100, 50}},
        // Kept inside the area near its edge.
        {{0, 0, 800, 600}, {790, 5}, {464, 0, 336, 108}},
        {{100, 100, 800, 600}, {0, 0}, {100, 100, 336, 108}},
    };
    for (const auto& c : cases) {
        auto ctx = context();
        ctx.activeAnnotationBounds = c.area;
        const auto item = create(T::watermark, c.click, c.click + QPointF(10, 30), {}, ctx);
        EXPECT_EQ(item->bounds, c.expected);
    }
    // A drawn box of at least 24 × 24 is kept.
    EXPECT_EQ(create(T::watermark, {50, 50}, {10, 20}, {})->bounds, QRectF(10, 20, 40, 30));

    const struct { QString given; QString text; } texts[] = {
        {u"  Draft \n"_s, u"Draft"_s}, {u"   "_s, u"Dezavovuru V"_s}, {u"\n\t"_s, u"Dezavovuru V"_s}, {QString(), u"Dezavovuru V"_s},
    };
    for (const auto& t : texts) {
        auto ctx = context();
        ctx.watermarkText = t.given;
        EXPECT_EQ(create(T::watermark, {0, 0}, {0, 0}, {}, ctx)->type, AnnotationType::watermark(t.text));
    }
}

TEST(AnnotationFactory, TextSnappedHighlightsFollowEachLine)
{
    const QList<AnnotateTextSnapSegment> segments{{{10, 100, 200, 12}}, {{0, 0, 4, 30}}, {{0, 50, 60, 0.6}}};
    const QList<AnnotationItem> items = AnnotationFactory::createTextSnappedHighlights(segments, context());
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].type, AnnotationType::highlight({{16, 106}, {204, 106}}));
    EXPECT_EQ(items[0].properties.strokeWidth, 4);
    EXPECT_EQ(items[0].properties.strokeColor, QColor(Qt::blue));
    // A narrow one collapses to its centre.
    EXPECT_EQ(items[1].type, AnnotationType::highlight({{2, 15}, {2, 15}}));
    EXPECT_EQ(items[1].properties.strokeWidth, 10);
    // The width never falls below 0.5.
    EXPECT_EQ(items[2].properties.strokeWidth, 0.5);

    // With a highlighter shape the two points share one height, so nothing is made.
    auto shaped = context();
    shaped.highlightShape = HighlightShape::rectangle;
    EXPECT_TRUE(AnnotationFactory::createTextSnappedHighlights(segments, shaped).isEmpty());
    EXPECT_TRUE(AnnotationFactory::createTextSnappedHighlights({}, context()).isEmpty());
}

TEST(AnnotationDragConstraint, ShiftMakesSquaresInsideTheBounds)
{
    const QRectF bounds(0, 0, 100, 100);
    const struct { T tool; QPointF start; QPointF end; QPointF expected; } cases[] = {
        {T::rectangle, {10, 10}, {200, 50}, {100, 100}},
        {T::rectangle, {10, 10}, {-50, 40}, {0, 20}},
        {T::oval, {50, 50}, {60, 55}, {60, 60}},
        {T::filledRectangle, {50, 50}, {40, 45}, {40, 40}},
        // Straight along one axis: the other takes its sign.
        {T::rectangle, {50, 50}, {50, 20}, {20, 20}},
        {T::rectangle, {50, 50}, {60, 50}, {60, 60}},
        {T::rectangle, {50, 50}, {50, 50}, {50, 50}},
        // A start outside the bounds has no room.
        {T::rectangle, {150, 50}, {170, 70}, {150, 50}},
    };
    for (const auto& c : cases) {
        const QPointF p = AnnotationDragConstraint::constrainedEndPoint(c.tool, ArrowStyle::straight, c.start, c.end, true, bounds);
        expectPointNear(p, c.expected);
        EXPECT_EQ(AnnotationDragConstraint::constrainedEndPoint(c.tool, ArrowStyle::straight, c.start, c.end, false, bounds), c.end);
    }
}

TEST(AnnotationDragConstraint, ShiftSnapsLinesToFortyFiveDegrees)
{
    const QRectF wide(-1000, -1000, 2000, 2000);
    const double length = std::hypot(100, 40);
    const double h = std::sqrt(0.5);
    const struct { T tool; ArrowStyle style; QPointF end; QRectF bounds; QPointF expected; } cases[] = {
        // 21.8° is nearer 0° than 45°: the full drag length along the horizontal.
        {T::line, ArrowStyle::straight, {100, 40}, wide, {length, 0}},
        {T::arrow, ArrowStyle::straight, {100, 40}, wide, {length, 0}},
        {T::line, ArrowStyle::straight, {40, 100}, wide, {0, length}},
        {T::line, ArrowStyle::straight, {100, 90}, wide, {std::hypot(100, 90) * h, std::hypot(100, 90) * h}},
        {T::line, ArrowStyle::straight, {-100, -90}, wide, {-std::hypot(100, 90) * h, -std::hypot(100, 90) * h}},
        {T::line, ArrowStyle::straight, {-100, 10}, wide, {-std::hypot(100, 10), 0}},
        {T::line, ArrowStyle::straight, {30, -100}, wide, {0, -std::hypot(30, 100)}},
        // Cut where the bounds end.
        {T::line, ArrowStyle::straight, {100, 40}, {-10, -10, 60, 60}, {50, 0}},
        {T::line, ArrowStyle::straight, {100, 90}, {-10, -10, 60, 40}, {30, 30}},
        // Flipped bounds are standardized first.
        {T::line, ArrowStyle::straight, {100, 40}, {50, 50, -60, -60}, {50, 0}},
        // Curved arrows and other tools are not constrained.
        {T::arrow, ArrowStyle::curvedLeft, {100, 40}, wide, {100, 40}},
        {T::pencil, ArrowStyle::straight, {100, 40}, wide, {100, 40}},
        {T::spotlight, ArrowStyle::straight, {100, 40}, wide, {100, 40}},
        {T::line, ArrowStyle::straight, {0, 0}, wide, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toRaw(c.tool).toString().toStdString() + " to " + std::to_string(c.end.x()) + ", " + std::to_string(c.end.y()));
        expectPointNear(AnnotationDragConstraint::constrainedEndPoint(c.tool, c.style, {0, 0}, c.end, true, c.bounds), c.expected);
    }
}
