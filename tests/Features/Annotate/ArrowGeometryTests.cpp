#include "Features/Annotate/Models/ArrowGeometry.h"

#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

void expectNear(const QPointF& actual, const QPointF& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance) << "x of (" << actual.x() << ", " << actual.y() << ")";
    EXPECT_NEAR(actual.y(), expected.y(), tolerance) << "y of (" << actual.x() << ", " << actual.y() << ")";
}

// The signed distance of p from the chord's line, positive on its left-normal side.
double sideOfChord(const ArrowGeometry& a, const QPointF& p)
{
    const QPointF d = a.end() - a.start();
    return ((p.y() - a.start().y()) * d.x() - (p.x() - a.start().x()) * d.y()) / std::hypot(d.x(), d.y());
}

}  // namespace

TEST(ArrowGeometry, DefaultCurveBulgesByAShareOfTheChordWithinLimits)
{
    const struct { QPointF end; ArrowStyle style; QPointF control; } cases[] = {
        {{100, 0}, ArrowStyle::curvedLeft, {50, 22}},
        {{100, 0}, ArrowStyle::curvedRight, {50, -22}},
        {{10, 0}, ArrowStyle::curvedLeft, {5, 18}},
        {{1000, 0}, ArrowStyle::curvedLeft, {500, 72}},
        {{0, 100}, ArrowStyle::curvedLeft, {-22, 50}},
        // A zero chord has no normal: the control point is the start.
        {{0, 0}, ArrowStyle::curvedRight, {0, 0}},
    };
    for (const auto& c : cases) {
        const ArrowGeometry arrow({0, 0}, c.end, c.style);
        ASSERT_TRUE(arrow.controlPoint());
        expectNear(*arrow.controlPoint(), c.control);
        expectNear(*arrow.resolvedControlPoint(), c.control);
    }
    const ArrowGeometry straight({0, 0}, {100, 0}, ArrowStyle::straight, QPointF(5, 5));
    EXPECT_FALSE(straight.controlPoint());
    EXPECT_FALSE(straight.resolvedControlPoint());
    // A given control point is kept.
    EXPECT_EQ(ArrowGeometry({0, 0}, {100, 0}, ArrowStyle::curvedLeft, QPointF(30, -40)).controlPoint(), QPointF(30, -40));
}

TEST(ArrowGeometry, ZeroLengthArrowIsNotRenderable)
{
    const ArrowGeometry dot({5, 5}, {5, 5}, ArrowStyle::curvedLeft);
    EXPECT_FALSE(dot.isRenderable());
    EXPECT_TRUE(dot.taperedArrowPath(4).isEmpty());
    EXPECT_EQ(dot.sampledPoints(16).size(), 1);
    EXPECT_EQ(dot.bounds(), QRectF(4.5, 4.5, 1, 1));
    EXPECT_TRUE(ArrowGeometry({0, 0}, {0.5, 0}, ArrowStyle::straight).isRenderable());
    EXPECT_TRUE(ArrowGeometry({0, 0}, {0.5, 0}, ArrowStyle::straight).taperedArrowPath(4).isEmpty());
}

TEST(ArrowGeometry, SamplesBoundsAndTangents)
{
    const ArrowGeometry straight({0, 0}, {100, 50}, ArrowStyle::straight);
    EXPECT_EQ(straight.sampledPoints(16), (QList<QPointF>{{0, 0}, {100, 50}}));
    EXPECT_EQ(straight.bounds(), QRectF(0, 0, 100, 50));
    EXPECT_NEAR(straight.tangentAngleAtEnd(), std::atan2(50, 100), 1e-12);
    EXPECT_NEAR(straight.tangentAngleAtStart(), std::atan2(-50, -100), 1e-12);

    const ArrowGeometry curved({0, 0}, {100, 0}, ArrowStyle::curvedLeft);
    const QList<QPointF> samples = curved.sampledPoints(16);
    ASSERT_EQ(samples.size(), 17);
    expectNear(samples[8], {50, 11});  // the curve reaches half-way to its control point
    // The box of the sampled line: the curve's peak, not its control point.
    EXPECT_NEAR(curved.bounds().height(), 11, 1e-9);
    EXPECT_NEAR(curved.tangentAngleAtEnd(), std::atan2(-22, 50), 1e-12);
    EXPECT_NEAR(curved.tangentAngleAtStart(), std::atan2(-22, -50), 1e-12);
    // A horizontal straight arrow's box is grown to one point high.
    EXPECT_EQ(ArrowGeometry({0, 3}, {40, 3}, ArrowStyle::straight).bounds(), QRectF(0, 2.5, 40, 1));

    QPainterPath path = curved.path();
    EXPECT_EQ(path.elementAt(0), QPointF(0, 0));
    EXPECT_EQ(path.currentPosition(), QPointF(100, 0));
}

TEST(ArrowGeometry, ControlPointEditsKeepOrFlipTheSide)
{
    const ArrowGeometry left({0, 0}, {100, 0}, ArrowStyle::curvedLeft);
    // Across the chord: the style flips.
    const ArrowGeometry dragged = left.withControlPoint({40, -30});
    EXPECT_EQ(dragged.style(), ArrowStyle::curvedRight);
    EXPECT_EQ(dragged.controlPoint(), QPointF(40, -30));
    EXPECT_EQ(dragged.bendDirection(), ArrowBendDirection::alternate);
    // On the chord itself: undecided, the style stays.
    EXPECT_EQ(left.withControlPoint({70, 0}).style(), ArrowStyle::curvedLeft);
    EXPECT_EQ(dragged.withControlPoint({70, 0}).style(), ArrowStyle::curvedRight);
    // A straight arrow takes no control point.
    const ArrowGeometry straight({0, 0}, {100, 0}, ArrowStyle::straight);
    EXPECT_EQ(straight.withControlPoint({10, 10}), straight);
}

TEST(ArrowGeometry, StyleAndBendChangesMirrorTheCurve)
{
    const ArrowGeometry left = ArrowGeometry({0, 0}, {100, 0}, ArrowStyle::curvedLeft).withControlPoint({30, 40});
    const ArrowGeometry right = left.withStyle(ArrowStyle::curvedRight);
    EXPECT_EQ(right.style(), ArrowStyle::curvedRight);
    expectNear(*right.controlPoint(), {30, -40});
    EXPECT_EQ(left.withStyle(ArrowStyle::curvedLeft), left);
    EXPECT_FALSE(left.withStyle(ArrowStyle::straight).controlPoint());
    expectNear(*ArrowGeometry({0, 0}, {100, 0}, ArrowStyle::straight).withStyle(ArrowStyle::curvedRight).controlPoint(), {50, -22});

    // Flipping the bend mirrors across a slanted chord too, whatever direction is passed.
    const ArrowGeometry slanted = ArrowGeometry({0, 0}, {100, 100}, ArrowStyle::curvedLeft).withControlPoint({0, 100});
    for (const ArrowBendDirection d : {ArrowBendDirection::primary, ArrowBendDirection::alternate}) {
        const ArrowGeometry flipped = slanted.withBendDirection(d);
        EXPECT_EQ(flipped.style(), ArrowStyle::curvedRight);
        expectNear(*flipped.controlPoint(), {100, 0});
    }
    const ArrowGeometry straight({0, 0}, {100, 0}, ArrowStyle::straight);
    EXPECT_EQ(straight.withBendDirection(ArrowBendDirection::alternate), straight);
    expectNear(ArrowGeometry::mirroredControlPoint({3, 4}, {1, 1}, {1, 1}), {3, 4});
}

TEST(ArrowGeometry, MovingAnEndKeepsTheCurveShape)
{
    const ArrowGeometry curved({0, 0}, {100, 0}, ArrowStyle::curvedLeft);
    const ArrowGeometry longer = curved.withEndpoints({0, 0}, {200, 0});
    expectNear(*longer.controlPoint(), {100, 44});
    // Turned by 90°: the bulge turns with the chord, on the same side.
    const ArrowGeometry turned = curved.withEndpoints({0, 0}, {0, 100});
    expectNear(*turned.controlPoint(), {-22, 50});
    EXPECT_GT(sideOfChord(turned, *turned.controlPoint()), 0);
    // Collapsed chord: the control point stays where it was.
    expectNear(*curved.withEndpoints({7, 7}, {7, 7}).controlPoint(), {50, 22});
    // Straight arrows take the new ends only.
    const ArrowGeometry straight = ArrowGeometry({0, 0}, {1, 1}, ArrowStyle::straight).withEndpoints({2, 3}, {4, 5});
    EXPECT_EQ(straight.start(), QPointF(2, 3));
    EXPECT_EQ(straight.end(), QPointF(4, 5));
    EXPECT_FALSE(straight.controlPoint());
}

TEST(ArrowGeometry, TranslateAndRemapCarryTheControlPoint)
{
    const ArrowGeometry curved({0, 0}, {100, 0}, ArrowStyle::curvedRight, std::nullopt, ArrowType::outlined,
                               ArrowEndpointStyle::circle, ArrowEndpointStyle::none);
    const ArrowGeometry moved = curved.translatedBy(10, -5);
    expectNear(moved.start(), {10, -5});
    expectNear(*moved.controlPoint(), {60, -27});
    EXPECT_EQ(moved.arrowType(), ArrowType::outlined);
    EXPECT_EQ(moved.startHead(), ArrowEndpointStyle::circle);
    EXPECT_EQ(moved.endHead(), ArrowEndpointStyle::none);

    const ArrowGeometry scaled = curved.remapped(QRectF(0, -22, 100, 22), QRectF(0, 0, 200, 44));
    expectNear(scaled.start(), {0, 44});
    expectNear(scaled.end(), {200, 44});
    expectNear(*scaled.controlPoint(), {100, 0});

    EXPECT_EQ(curved.withArrowType(ArrowType::classic).arrowType(), ArrowType::classic);
    EXPECT_EQ(curved.withStartHead(ArrowEndpointStyle::arrow).startHead(), ArrowEndpointStyle::arrow);
    EXPECT_EQ(curved.withEndHead(ArrowEndpointStyle::circle).endHead(), ArrowEndpointStyle::circle);
    EXPECT_NE(curved, curved.withEndHead(ArrowEndpointStyle::circle));
}

TEST(ArrowGeometry, TaperedOutlineRunsFromTheTipAroundTheTail)
{
    const ArrowGeometry arrow({0, 0}, {180, 0}, ArrowStyle::straight);
    const ArrowGeometry::TaperedArrowMetrics m = arrow.taperedMetrics(4, 180);
    EXPECT_DOUBLE_EQ(m.shaftWidth, 9.6);
    EXPECT_DOUBLE_EQ(m.tailWidth, 4.8);
    EXPECT_DOUBLE_EQ(m.headWidth, 19.2);
    EXPECT_DOUBLE_EQ(m.headLength, 17.8);
    EXPECT_NEAR(m.headInset, 1.78, 1e-12);

    const QPainterPath path = arrow.taperedArrowPath(4);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(path.elementAt(0), QPointF(180, 0));
    const QRectF box = path.boundingRect();
    EXPECT_NEAR(box.right(), 180, 1e-9);
    // The tail's round cap reaches half the tail width behind the start.
    EXPECT_NEAR(box.left(), -2.4, 1e-6);
    EXPECT_NEAR(box.top(), -9.6, 1e-9);
    EXPECT_NEAR(box.bottom(), 9.6, 1e-9);
    EXPECT_TRUE(path.contains(QPointF(90, 0)));
    EXPECT_FALSE(path.contains(QPointF(90, 5)));
    // The cap is on the tail side of the start, not a loop over the shaft.
    EXPECT_TRUE(path.contains(QPointF(-1.5, 0)));

    const QPainterPath curved = ArrowGeometry({0, 0}, {180, 0}, ArrowStyle::curvedLeft).taperedArrowPath(4);
    EXPECT_TRUE(curved.contains(QPointF(90, 18)));  // the peak: half the bulge of 39.6
    EXPECT_FALSE(curved.contains(QPointF(90, 0)));
}
