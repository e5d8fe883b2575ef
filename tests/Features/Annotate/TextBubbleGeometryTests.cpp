#include "Features/Annotate/Models/TagLabelGeometry.h"
#include "Features/Annotate/Models/TextBubbleGeometry.h"

#include <QPainterPath>

#include <gtest/gtest.h>

#include <limits>

namespace {

QPainterPath roundedRect(const QRectF& r, double radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

// The ends of a tail's base: the first point of its outline and the end of its second curve.
std::pair<QPointF, QPointF> tailBase(const QPainterPath& tail)
{
    return {tail.elementAt(0), tail.elementAt(6)};
}

}  // namespace

TEST(TextBubbleGeometry, ContentInsetsAndCornerRadius)
{
    const struct { TextPresentation presentation; double fontSize; QSizeF insets; } cases[] = {
        {TextPresentation::label, 40, {18, 10}},
        {TextPresentation::label, 10, {9, 5}},
        {TextPresentation::callout, 20, {11, 6.4}},
        {TextPresentation::plain, 40, {4, 4}},
        {TextPresentation::plain, 10, {4, 4}},
    };
    for (const auto& c : cases) {
        const QSizeF insets = TextBubbleGeometry::contentInsets(c.presentation, c.fontSize);
        EXPECT_DOUBLE_EQ(insets.width(), c.insets.width());
        EXPECT_DOUBLE_EQ(insets.height(), c.insets.height());
    }
    EXPECT_DOUBLE_EQ(TextBubbleGeometry::cornerRadius({0, 0, 100, 40}, 16), 4);
    EXPECT_DOUBLE_EQ(TextBubbleGeometry::cornerRadius({0, 0, 100, 40}, 40), 4.8);
    EXPECT_DOUBLE_EQ(TextBubbleGeometry::cornerRadius({0, 0, 200, 100}, 40), 6.4);
}

TEST(TextBubbleGeometry, DefaultTailTarget)
{
    const QRectF rect(0, 0, 100, 40);
    const QPointF target = TextBubbleGeometry::defaultTailTarget(rect, 16);
    EXPECT_DOUBLE_EQ(target.x(), 79.5);
    EXPECT_DOUBLE_EQ(target.y(), -14);
    EXPECT_TRUE(TextBubbleGeometry::isDefaultTail({80.2, -14.5}, rect, 16));
    EXPECT_FALSE(TextBubbleGeometry::isDefaultTail({80.5, -14}, rect, 16));
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(TextBubbleGeometry::resolvedTailTarget(rect, QPointF(nan, 3), 16), target);
    EXPECT_EQ(TextBubbleGeometry::resolvedTailTarget(rect, QPointF(3, inf), 16), target);
    EXPECT_EQ(TextBubbleGeometry::resolvedTailTarget(rect, std::nullopt, 16), target);
    EXPECT_EQ(TextBubbleGeometry::resolvedTailTarget(rect, QPointF(3, 4), 16), QPointF(3, 4));
}

TEST(TextBubbleGeometry, BubbleWithoutTailIsARoundedRectangleOfTwiceTheRadius)
{
    const QRectF rect(0, 0, 100, 40);
    EXPECT_EQ(TextBubbleGeometry::bubblePath(rect, 5, std::nullopt, 16), roundedRect(rect, 10));
    // 2 × 15 = 30 is limited to half of 40: the short sides become half circles.
    EXPECT_EQ(TextBubbleGeometry::bubblePath(rect, 15, std::nullopt, 16), roundedRect(rect, 20));
    // A flipped rectangle is standardized; one without area has no outline.
    EXPECT_EQ(TextBubbleGeometry::bubblePath(QRectF(100, 40, -100, -40), 5, std::nullopt, 16), roundedRect(rect, 10));
    EXPECT_TRUE(TextBubbleGeometry::bubblePath(QRectF(0, 0, 100, 0), 5, QPointF(50, -30), 16).isEmpty());
    // A tail target inside the bubble draws no tail.
    EXPECT_EQ(TextBubbleGeometry::bubblePath(rect, 5, QPointF(50, 20), 16), roundedRect(rect, 10));
    EXPECT_TRUE(TextBubbleGeometry::tailPath(rect, {50, 20}, 16).isEmpty());
    // So does a target within a point of the edge.
    EXPECT_TRUE(TextBubbleGeometry::tailPath(rect, {50, -0.5}, 16).isEmpty());
}

TEST(TextBubbleGeometry, TailWidensForADistantTip)
{
    const QRectF rect(0, 0, 100, 40);
    const struct { QPointF tip; double halfWidth; } cases[] = {
        {{50, -20}, 7.04},  // 20 from its attachment point, within max(1.25 × 16, 0.55 × 40) = 22
        {{50, -30}, 7.744},  // 30 away: widened by a tenth
    };
    for (const auto& c : cases) {
        const auto [baseStart, baseEnd] = tailBase(TextBubbleGeometry::tailPath(rect, c.tip, 16));
        // The bottom side runs towards −x in the outline.
        EXPECT_NEAR(baseStart.x(), 50 + c.halfWidth, 1e-9);
        EXPECT_NEAR(baseEnd.x(), 50 - c.halfWidth, 1e-9);
        EXPECT_DOUBLE_EQ(baseStart.y(), 0);
        EXPECT_DOUBLE_EQ(baseEnd.y(), 0);
    }
}

TEST(TextBubbleGeometry, TailLeavesFromTheNearestSideInsideItsCorners)
{
    const QRectF rect(0, 0, 100, 40);
    const struct { QPointF tip; QPointF baseStart; QPointF baseEnd; } cases[] = {
        // Right of the bubble: the right side, running towards −y.
        {{160, 20}, {100, 27.744}, {100, 12.256}},
        // Above, beyond the right end: held a margin of b + 2 = 9.04 inside the corner.
        {{130, 80}, {90.96 - 7.744, 40}, {90.96 + 7.744, 40}},
        // Left: the left side, running towards +y.
        {{-50, 10}, {0, 10 - 7.744}, {0, 10 + 7.744}},
    };
    for (const auto& c : cases) {
        const QPainterPath tail = TextBubbleGeometry::tailPath(rect, c.tip, 16);
        ASSERT_FALSE(tail.isEmpty());
        const auto [baseStart, baseEnd] = tailBase(tail);
        EXPECT_NEAR(baseStart.x(), c.baseStart.x(), 1e-9);
        EXPECT_NEAR(baseStart.y(), c.baseStart.y(), 1e-9);
        EXPECT_NEAR(baseEnd.x(), c.baseEnd.x(), 1e-9);
        EXPECT_NEAR(baseEnd.y(), c.baseEnd.y(), 1e-9);
        EXPECT_EQ(tail.elementAt(3), c.tip);
    }
}

TEST(TextBubbleGeometry, BubbleWithTailEnclosesBodyAndTail)
{
    const QRectF rect(0, 0, 100, 40);
    const QPainterPath bubble = TextBubbleGeometry::bubblePath(rect, 8, QPointF(50, -30), 16);
    EXPECT_TRUE(bubble.contains(QPointF(50, 20)));
    EXPECT_TRUE(bubble.contains(QPointF(50, -15)));  // inside the tail
    EXPECT_FALSE(bubble.contains(QPointF(20, -15)));
    // Rounded, not square, corners, and no loop where the arcs join the sides.
    for (const QPointF corner : {QPointF(0.5, 0.5), QPointF(99.5, 0.5), QPointF(0.5, 39.5), QPointF(99.5, 39.5)})
        EXPECT_FALSE(bubble.contains(corner)) << corner.x() << ", " << corner.y();
    for (const QPointF inner : {QPointF(4, 4), QPointF(96, 4), QPointF(4, 36), QPointF(96, 36)})
        EXPECT_TRUE(bubble.contains(inner)) << inner.x() << ", " << inner.y();
    EXPECT_NEAR(bubble.boundingRect().top(), -30, 1e-9);
}

TEST(TagLabelGeometry, LabelStandsBesideItsDot)
{
    EXPECT_DOUBLE_EQ(TagLabelGeometry::dotRadius(16), 4.8);
    EXPECT_DOUBLE_EQ(TagLabelGeometry::dotRadius(10), 4);
    EXPECT_DOUBLE_EQ(TagLabelGeometry::labelGap(16), 8);
    EXPECT_DOUBLE_EQ(TagLabelGeometry::labelGap(10), 6);
    EXPECT_EQ(TagLabelGeometry::dotRect({10, 10}, 10), QRectF(6, 6, 8, 8));

    const QPointF anchor(100, 50);
    const QRectF trailing = TagLabelGeometry::labelBounds({60, 20}, anchor, true, 16);
    EXPECT_DOUBLE_EQ(trailing.x(), 112.8);
    EXPECT_DOUBLE_EQ(trailing.y(), 40);
    const QRectF leading = TagLabelGeometry::labelBounds({60, 20}, anchor, false, 16);
    EXPECT_DOUBLE_EQ(leading.x(), 100 - 12.8 - 60);

    // Anchor at the label's left edge: flipping puts the label left of the dot.
    const QRectF label(100, 0, 60, 20);
    const QRectF flipped = TagLabelGeometry::flippedBounds(label, {100, 30}, 16);
    EXPECT_DOUBLE_EQ(flipped.x(), 100 - 12.8 - 60);
    EXPECT_DOUBLE_EQ(flipped.center().y(), 30);
    EXPECT_EQ(flipped.size(), QSizeF(60, 20));
    // Flipping twice comes back to the trailing side.
    EXPECT_DOUBLE_EQ(TagLabelGeometry::flippedBounds(flipped, {100, 30}, 16).x(), 112.8);

    // A moved dot keeps its label on the same side.
    const QRectF moved = TagLabelGeometry::reanchoredBounds(label, {20, 70}, label, 16);
    EXPECT_DOUBLE_EQ(moved.x(), 32.8);
    EXPECT_DOUBLE_EQ(moved.center().y(), 70);
}
