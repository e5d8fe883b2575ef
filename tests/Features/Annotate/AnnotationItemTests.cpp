#include "Features/Annotate/Models/AnnotationGeometry.h"
#include "Features/Annotate/Models/AnnotationItem.h"
#include "Features/Annotate/Models/TextBubbleGeometry.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

AnnotationProperties style(double strokeWidth = 4)
{
    return {.strokeColor = Qt::red, .strokeWidth = strokeWidth};
}

AnnotationItem make(AnnotationType type, QRectF bounds = {}, AnnotationProperties properties = style())
{
    return AnnotationItem(QUuid::createUuid(), std::move(type), bounds, std::move(properties));
}

AnnotationProperties textStyle(TextPresentation presentation, std::optional<QPointF> target)
{
    AnnotationProperties p = style(2);
    p.textPresentation = presentation;
    p.calloutTailTarget = target;
    return p;
}

void expectRect(const QRectF& actual, const QRectF& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

}  // namespace

TEST(AnnotationProperties, DefaultsAndControlValues)
{
    const AnnotationProperties p = style();
    EXPECT_EQ(p.fillColor, QColor(Qt::transparent));
    EXPECT_EQ(p.lineStyle, LineDashStyle::solid);
    EXPECT_EQ(p.fontSize, 16);
    EXPECT_EQ(p.fontName, QStringLiteral("SF Pro"));
    EXPECT_EQ(p.opacity, 1.0);
    EXPECT_EQ(p.spotlightOpacity, 0.5);
    EXPECT_EQ(p.watermarkStyle, WatermarkStyle::single);
    EXPECT_EQ(p.textPresentation, TextPresentation::plain);
    EXPECT_FALSE(p.calloutTailTarget);
    EXPECT_EQ(p, style());
    AnnotationProperties other = p;
    other.calloutTailTarget = QPointF(0, 0);
    EXPECT_NE(p, other);

    const struct { double x; double counter; double gaussian; double pixelated; double hexagonal; } cases[] = {
        {0.5, 16, 12, 8, 11}, {3, 24, 20, 12, 17}, {20, 92, 88, 46, 68}, {50, 92, 88, 46, 68},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnnotationProperties::counterDiameter(c.x), c.counter) << c.x;
        EXPECT_EQ(AnnotationProperties::gaussianBlurRadius(c.x), c.gaussian) << c.x;
        EXPECT_EQ(AnnotationProperties::pixelatedBlurSize(c.x), c.pixelated) << c.x;
        EXPECT_EQ(AnnotationProperties::hexagonalScale(c.x), c.hexagonal) << c.x;
    }
    EXPECT_EQ(AnnotationProperties::controlValueForCounterDiameter(4), 1);
    EXPECT_EQ(AnnotationProperties::controlValueForCounterDiameter(100), 22);
    EXPECT_EQ(AnnotationProperties::crystallizeRadius(1), 14);
    EXPECT_EQ(AnnotationProperties::pointillismRadius(1), 11);
    EXPECT_EQ(AnnotationProperties::halftoneWidth(1), 8);
    EXPECT_EQ(AnnotationProperties::tapePatternSpacing(1), 10);
    EXPECT_EQ(AnnotationProperties::washiPatternSpacing(2), 12);
    EXPECT_EQ(AnnotationProperties::clampedOpacity(0.9), 0.65);
    EXPECT_EQ(AnnotationProperties::clampedOpacity(0), 0.05);
    EXPECT_EQ(AnnotationProperties::clampedSpotlightOpacity(1), 0.9);
    EXPECT_EQ(AnnotationProperties::clampedRotationDegrees(-90), -45);
    EXPECT_FALSE(AnnotationProperties::mosaicStrokeBounds({}));
    EXPECT_EQ(AnnotationProperties::mosaicStrokeBounds({{10, 20}, {30, 5}}), QRectF(0, -5, 40, 35));
}

TEST(AnnotationType, KindsToolsAndQuickControls)
{
    const ArrowGeometry classic({0, 0}, {10, 0}, ArrowStyle::straight, std::nullopt, ArrowType::classic);
    const struct {
        AnnotationType type;
        AnnotationToolType tool;
        bool editing, bar, width, lineStyle;
    } cases[] = {
        {AnnotationType::path({}), AnnotationToolType::pencil, true, true, true, false},
        {AnnotationType::highlightShape(HighlightShape::ellipse), AnnotationToolType::highlighter, true, true, true, false},
        {AnnotationType::blurStroke(BlurType::tape, {}), AnnotationToolType::blur, true, true, true, false},
        {AnnotationType::embeddedImage(QUuid::createUuid()), AnnotationToolType::selection, false, false, false, false},
        {AnnotationType::spotlight(), AnnotationToolType::spotlight, true, true, true, true},
        {AnnotationType::text(u"a"_s), AnnotationToolType::text, true, true, false, false},
        {AnnotationType::arrow(classic), AnnotationToolType::arrow, true, true, true, true},
        {AnnotationType::arrow(classic.withArrowType(ArrowType::tapered)), AnnotationToolType::arrow, true, true, true, false},
        {AnnotationType::watermark(u"w"_s), AnnotationToolType::watermark, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type.kind()));
        EXPECT_EQ(c.type.toolType(), c.tool);
        EXPECT_EQ(c.type.supportsPropertyEditing(), c.editing);
        EXPECT_EQ(c.type.supportsQuickPropertiesBar(), c.bar);
        EXPECT_EQ(c.type.supportsQuickStrokeWidth(), c.width);
        EXPECT_EQ(c.type.supportsQuickLineStyle(), c.lineStyle);
        EXPECT_FALSE(c.type.supportsQuickFillColor());
    }
    EXPECT_TRUE(AnnotationType::highlight({}).isHighlight());
    EXPECT_FALSE(AnnotationType::highlightShape(HighlightShape::rectangle).isHighlight());
    // Kinds compare with their payloads.
    EXPECT_EQ(AnnotationType::line({0, 0}, {1, 1}), AnnotationType::line({0, 0}, {1, 1}));
    EXPECT_NE(AnnotationType::line({0, 0}, {1, 1}), AnnotationType::line({0, 0}, {1, 2}));
    EXPECT_NE(AnnotationType::blur(BlurType::solid), AnnotationType::blur(BlurType::tape));
    EXPECT_NE(AnnotationType::rectangle(), AnnotationType::filledRectangle());
}

TEST(AnnotationItem, EqualityIsByIdentity)
{
    const AnnotationItem a = make(AnnotationType::rectangle(), {0, 0, 10, 10});
    AnnotationItem moved = a.translatedBy(50, 50);
    moved.type = AnnotationType::oval();
    EXPECT_EQ(a, moved);
    EXPECT_NE(a, make(AnnotationType::rectangle(), {0, 0, 10, 10}));
}

TEST(AnnotationItem, ResizeBoundsByKind)
{
    const struct { AnnotationItem item; QRectF expected; } cases[] = {
        // No points: the bounds, grown to at least 1 × 1 about their centre.
        {make(AnnotationType::path({}), {10, 10, 0, 0}), {9.5, 9.5, 1, 1}},
        {make(AnnotationType::path({{5, 5}}), {0, 0, 100, 100}), {4.5, 4.5, 1, 1}},
        {make(AnnotationType::highlight({{0, 0}, {20, 10}}), {0, 0, 1, 1}), {0, 0, 20, 10}},
        {make(AnnotationType::line({30, 10}, {10, 10})), {10, 9.5, 20, 1}},
        {make(AnnotationType::blurStroke(BlurType::pixelated, {{10, 10}, {20, 30}})), {0, 0, 30, 40}},
        {make(AnnotationType::blurStroke(BlurType::pixelated, {}), {1, 2, 3, 4}), {1, 2, 3, 4}},
        {make(AnnotationType::rectangle(), {50, 50, -20, -10}), {30, 40, 20, 10}},
        // An empty counter is its badge centred on the bounds' origin.
        {make(AnnotationType::counter(1), {40, 40, 0, 0}, style(0.5)), {32, 32, 16, 16}},
        {make(AnnotationType::counter(1), {40, 40, 0, 0}, style(20)), {-6, -6, 92, 92}},
        {make(AnnotationType::counter(1), {40, 40, 0, 0}, style(50)), {-6, -6, 92, 92}},
        {make(AnnotationType::counter(1), {0, 0, 30, 30}), {0, 0, 30, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.item.type.kind()));
        expectRect(c.item.resizeBounds(), c.expected);
    }
    // An arrow's box is its geometry's, unchanged.
    const ArrowGeometry arrow({0, 0}, {100, 0}, ArrowStyle::curvedLeft);
    EXPECT_EQ(make(AnnotationType::arrow(arrow), {0, 0, 5, 5}).resizeBounds(), arrow.bounds());
}

TEST(AnnotationItem, ResizeSupportExcludesStrokesAndTags)
{
    EXPECT_FALSE(make(AnnotationType::path({})).supportsResize());
    EXPECT_FALSE(make(AnnotationType::highlight({})).supportsResize());
    EXPECT_FALSE(make(AnnotationType::blurStroke(BlurType::gaussian, {})).supportsResize());
    EXPECT_FALSE(make(AnnotationType::text(u"t"_s), {}, textStyle(TextPresentation::tag, QPointF(0, 0))).supportsResize());
    EXPECT_TRUE(make(AnnotationType::text(u"t"_s), {}, textStyle(TextPresentation::callout, QPointF(0, 0))).supportsResize());
    EXPECT_TRUE(make(AnnotationType::blur(BlurType::gaussian)).supportsResize());
    EXPECT_TRUE(make(AnnotationType::embeddedImage(QUuid::createUuid())).supportsResize());
}

TEST(AnnotationItem, HitTestingWithTolerances)
{
    const QList<QPointF> stroke{{0, 0}, {100, 0}};
    const AnnotationItem pencil = make(AnnotationType::path(stroke), {}, style(10));
    const AnnotationItem highlight = make(AnnotationType::highlight(stroke), {}, style(10));
    const AnnotationItem brushed = make(AnnotationType::blurStroke(BlurType::gaussian, stroke), {}, style(10));
    const AnnotationItem brushedWide = make(AnnotationType::blurStroke(BlurType::gaussian, stroke), {}, style(40));
    const AnnotationItem line = make(AnnotationType::line({0, 0}, {100, 0}), {}, style(10));
    const AnnotationItem arrow = make(AnnotationType::arrow(ArrowGeometry({0, 0}, {100, 0}, ArrowStyle::straight)), {}, style(10));
    const AnnotationItem oval = make(AnnotationType::oval(), {0, 0, 100, 50});
    const AnnotationItem ellipse = make(AnnotationType::highlightShape(HighlightShape::ellipse), {0, 0, 100, 50});
    const AnnotationItem box = make(AnnotationType::highlightShape(HighlightShape::roundedRectangle), {0, 0, 100, 50});
    const AnnotationItem counter = make(AnnotationType::counter(3), {50, 50, 0, 0}, style(3));  // 24 across
    const AnnotationItem blur = make(AnnotationType::blur(BlurType::gaussian), {0, 0, 100, 50});

    const struct { const AnnotationItem* item; QPointF point; bool hit; } cases[] = {
        {&pencil, {50, 11}, true}, {&pencil, {50, 11.1}, false},
        // 3 × (6 + 10 / 2) = 33 from a highlighter stroke.
        {&highlight, {50, 33}, true}, {&highlight, {50, 33.1}, false}, {&highlight, {133, 0}, true},
        // 6 + 10 from a brushed blur, whatever its width.
        {&brushed, {50, 16}, true}, {&brushed, {50, 16.1}, false}, {&brushedWide, {50, 16.1}, false},
        {&line, {-11, 0}, true}, {&line, {-11.1, 0}, false},
        // 6 + (2 × 10 + 3.2) × 0.6 = 19.92 from an arrow's centre line.
        {&arrow, {50, 19.9}, true}, {&arrow, {50, 20}, false},
        {&oval, {50, 49}, true}, {&oval, {2, 2}, false},
        {&ellipse, {2, 2}, false}, {&box, {2, 2}, true}, {&box, {100, 25}, false},
        // The badge circle grown by the tolerance: 12 + 6.
        {&counter, {50, 67.9}, true}, {&counter, {50, 68.1}, false}, {&counter, {63, 63}, false},
        {&blur, {0, 0}, true}, {&blur, {100, 25}, false}, {&blur, {99.9, 49.9}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.item->containsPoint(c.point, 6), c.hit) << int(c.item->type.kind()) << " at " << c.point.x() << ", " << c.point.y();
}

TEST(AnnotationItem, HitTestingOfCalloutsAndTags)
{
    const QRectF bubble(0, 0, 100, 40);
    const AnnotationItem callout = make(AnnotationType::text(u"c"_s), bubble, textStyle(TextPresentation::callout, QPointF(50, -30)));
    const AnnotationItem label = make(AnnotationType::text(u"l"_s), bubble, textStyle(TextPresentation::label, QPointF(50, -30)));
    // A tag's dot at (-20, 20), its label to the right.
    const AnnotationItem tag = make(AnnotationType::text(u"t"_s), bubble, textStyle(TextPresentation::tag, QPointF(-20, 20)));

    const struct { const AnnotationItem* item; QPointF point; bool hit; } cases[] = {
        {&callout, {50, 20}, true},
        {&callout, {50, -25}, true},  // on the tail
        {&callout, {50, -37}, true},  // within the tolerance 6 + 1 below its tip
        {&callout, {50, -37.2}, false},
        {&callout, {-6.9, 20}, true},  // the tolerance applies around the bubble too
        {&label, {50, -25}, false},  // a label has no tail
        {&label, {-1, 20}, false},
        {&tag, {-30.7, 20}, true},  // dot radius 4.8 + 6
        {&tag, {-31, 20}, false},
        {&tag, {-3, 20}, true},  // the label's tail towards the dot, grown by the tolerance
        {&tag, {-20, 50}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.item->containsPoint(c.point, 6), c.hit) << c.point.x() << ", " << c.point.y();
    EXPECT_EQ(tag.tagAnchor(), QPointF(-20, 20));
    EXPECT_FALSE(callout.tagAnchor());
}

TEST(AnnotationItem, SelectionFrames)
{
    // Others grow by max(6, w / 2).
    expectRect(make(AnnotationType::rectangle(), {0, 0, 100, 50}, style(20)).selectionBounds(), {-10, -10, 120, 70});
    expectRect(make(AnnotationType::rectangle(), {0, 0, 100, 50}, style(2)).selectionBounds(), {-6, -6, 112, 62});
    // Arrows by max(16, 3w); a curve's handle square of 2p stays inside.
    const ArrowGeometry straight({0, 0}, {100, 0}, ArrowStyle::straight);
    expectRect(make(AnnotationType::arrow(straight), {}, style(2)).selectionBounds(), {-16, -16.5, 132, 33});
    const ArrowGeometry curved = ArrowGeometry({0, 0}, {100, 0}, ArrowStyle::curvedLeft).withControlPoint({50, 60});
    expectRect(make(AnnotationType::arrow(curved), {}, style(2)).selectionBounds(), {-16, -16, 132, 92});

    // A highlighter stroke's frame is its decoration: grown by 1.5w (h) and 1.5w + 4 (v), at least 3w + 8 high.
    const AnnotationItem highlight = make(AnnotationType::highlight({{0, 0}, {100, 0}}), {}, style(10));
    expectRect(highlight.selectionDecorationBounds(), {-15, -19.5, 130, 39});
    EXPECT_EQ(highlight.selectionBounds(), highlight.selectionDecorationBounds());
    // A short one is grown about its centre to the minimum width.
    expectRect(make(AnnotationType::highlight({{0, 0}, {0, 0}}), {}, style(2)).selectionDecorationBounds(), {-8, -8, 16, 16});

    // A tag's dot joins both frames.
    const AnnotationItem tag = make(AnnotationType::text(u"t"_s), {0, 0, 100, 40}, textStyle(TextPresentation::tag, QPointF(-20, 20)));
    expectRect(tag.selectionDecorationBounds(), {-24.8, 0, 124.8, 40});
    expectRect(tag.selectionBounds(), {-30.8, -6, 136.8, 52});
    // A callout's tail too.
    const AnnotationItem callout =
        make(AnnotationType::text(u"c"_s), {0, 0, 100, 40}, textStyle(TextPresentation::callout, QPointF(50, -30)));
    EXPECT_NEAR(callout.selectionBounds().y(), -36, 1e-9);
    EXPECT_EQ(callout.selectionDecorationBounds(), QRectF(0, 0, 100, 40));
}

TEST(AnnotationItem, ResizingRemapsTheKindsGeometry)
{
    // Points keep their proportional place.
    const AnnotationItem pencil = make(AnnotationType::path({{0, 0}, {10, 20}}), {0, 0, 10, 20});
    const AnnotationItem resized = pencil.applyingResizeBounds({100, 100, 20, 40});
    EXPECT_EQ(resized.type, AnnotationType::path({{100, 100}, {120, 140}}));
    EXPECT_EQ(resized.bounds, QRectF(100, 100, 20, 40));
    EXPECT_EQ(resized.id(), pencil.id());

    // A vertical stroke stays on the new centre line; a rectangle without width maps to it too.
    const AnnotationItem vertical = make(AnnotationType::blurStroke(BlurType::tape, {{5, 0}, {5, 10}}));
    const AnnotationItem fitted = vertical.applyingResizeBounds({0, 0, 100, 100});
    const auto* stroke = fitted.type.as<AnnotationType::BlurStroke>();
    ASSERT_TRUE(stroke);
    EXPECT_EQ(stroke->blurType, BlurType::tape);
    EXPECT_DOUBLE_EQ(stroke->points[0].x(), 50);
    EXPECT_DOUBLE_EQ(stroke->points[1].x(), 50);
    EXPECT_EQ(AnnotationGeometry::remapPoint({7, 3}, {7, 0, 0, 10}, {0, 0, 100, 100}), QPointF(50, 30));

    // A flipped rectangle is standardized.
    const AnnotationItem line = make(AnnotationType::line({0, 0}, {10, 10}));
    EXPECT_EQ(line.applyingResizeBounds({20, 20, -20, -20}).type, AnnotationType::line({0, 0}, {20, 20}));

    // Counters stay round: 100 × 40 gives (100 − 12) / 4 = 22, clamped to 20, a 92 square.
    const AnnotationItem counter = make(AnnotationType::counter(2), {0, 0, 24, 24}, style(3));
    const AnnotationItem bigger = counter.applyingResizeBounds({0, 0, 100, 40});
    EXPECT_EQ(bigger.properties.strokeWidth, 20);
    expectRect(bigger.bounds, {4, -26, 92, 92});
    const AnnotationItem smaller = counter.applyingResizeBounds({0, 0, 28, 10});
    EXPECT_EQ(smaller.properties.strokeWidth, 4);
    expectRect(smaller.bounds, {-0, -9, 28, 28});

    // Arrows remap and take their geometry's box.
    const ArrowGeometry geometry({0, 0}, {100, 50}, ArrowStyle::straight);
    const AnnotationItem arrow = make(AnnotationType::arrow(geometry), geometry.bounds());
    const AnnotationItem wider = arrow.applyingResizeBounds({0, 0, 200, 50});
    ASSERT_TRUE(wider.type.as<AnnotationType::Arrow>());
    EXPECT_EQ(wider.type.as<AnnotationType::Arrow>()->geometry.end(), QPointF(200, 50));
    EXPECT_EQ(wider.bounds, QRectF(0, 0, 200, 50));
}

TEST(AnnotationItem, CalloutTailFollowsItsBubbleByTheRules)
{
    const QRectF bubble(0, 0, 100, 40);
    const QPointF defaultTip = TextBubbleGeometry::defaultTailTarget(bubble, 16);
    const struct { QPointF tip; QRectF to; QPointF expected; } cases[] = {
        // On its default spot: to the default spot of the new bubble.
        {defaultTip, {0, 0, 200, 80}, TextBubbleGeometry::defaultTailTarget({0, 0, 200, 80}, 16)},
        {defaultTip + QPointF(0.5, 0.5), {10, 10, 100, 40}, TextBubbleGeometry::defaultTailTarget({10, 10, 100, 40}, 16)},
        // Moved away: stays when the bubble changes size, follows when it only moves.
        {{300, 300}, {0, 0, 200, 80}, {300, 300}},
        {{300, 300}, {10, -20, 100, 40}, {310, 280}},
    };
    for (const auto& c : cases) {
        const AnnotationItem callout = make(AnnotationType::text(u"c"_s), bubble, textStyle(TextPresentation::callout, c.tip));
        const QPointF tip = *callout.applyingResizeBounds(c.to).properties.calloutTailTarget;
        EXPECT_NEAR(tip.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(tip.y(), c.expected.y(), 1e-9);
    }

    // A tag's dot follows the label edge it sits beside, and the label's vertical middle.
    const AnnotationItem leftDot = make(AnnotationType::text(u"t"_s), bubble, textStyle(TextPresentation::tag, QPointF(-20, 20)));
    EXPECT_EQ(leftDot.applyingResizeBounds({10, 0, 200, 80}).properties.calloutTailTarget, QPointF(-10, 40));
    const AnnotationItem rightDot = make(AnnotationType::text(u"t"_s), bubble, textStyle(TextPresentation::tag, QPointF(120, 20)));
    EXPECT_EQ(rightDot.applyingResizeBounds({10, 0, 200, 80}).properties.calloutTailTarget, QPointF(230, 40));
}

TEST(AnnotationItem, TranslationMovesEveryPoint)
{
    const AnnotationItem callout =
        make(AnnotationType::text(u"c"_s), {0, 0, 100, 40}, textStyle(TextPresentation::callout, QPointF(50, -30)));
    const AnnotationItem movedCallout = callout.translatedBy(5, -5);
    EXPECT_EQ(movedCallout.bounds, QRectF(5, -5, 100, 40));
    EXPECT_EQ(movedCallout.properties.calloutTailTarget, QPointF(55, -35));

    const AnnotationItem highlight = make(AnnotationType::highlight({{0, 0}, {10, 0}}), {0, 0, 10, 1});
    EXPECT_EQ(highlight.translatedBy(1, 2).type, AnnotationType::highlight({{1, 2}, {11, 2}}));
    EXPECT_EQ(make(AnnotationType::line({0, 0}, {1, 1})).translatedBy(1, 2).type, AnnotationType::line({1, 2}, {2, 3}));

    const ArrowGeometry curved({0, 0}, {100, 0}, ArrowStyle::curvedLeft);
    const AnnotationItem arrow = make(AnnotationType::arrow(curved), {});
    const AnnotationItem movedArrow = arrow.translatedBy(10, 10);
    EXPECT_EQ(movedArrow.type.as<AnnotationType::Arrow>()->geometry.controlPoint(), QPointF(60, 32));
    EXPECT_EQ(movedArrow.bounds, curved.translatedBy(10, 10).bounds());
}

TEST(AnnotationItem, RenderOrderPutsImagesThenBlurBeneathTheRest)
{
    const AnnotationItem a = make(AnnotationType::rectangle());
    const AnnotationItem b = make(AnnotationType::blur(BlurType::gaussian));
    const AnnotationItem c = make(AnnotationType::embeddedImage(QUuid::createUuid()));
    const AnnotationItem d = make(AnnotationType::text(u"d"_s));
    const AnnotationItem e = make(AnnotationType::blurStroke(BlurType::solid, {}));
    const AnnotationItem f = make(AnnotationType::embeddedImage(QUuid::createUuid()));
    EXPECT_EQ(renderOrdered({a, b, c, d}), (QList<AnnotationItem>{c, b, a, d}));
    const QList<AnnotationItem> ordered = renderOrdered({e, a, f, b, d, c});
    const QList<QUuid> ids{ordered[0].id(), ordered[1].id(), ordered[2].id(), ordered[3].id(), ordered[4].id(), ordered[5].id()};
    EXPECT_EQ(ids, (QList<QUuid>{f.id(), c.id(), e.id(), b.id(), a.id(), d.id()}));
}
