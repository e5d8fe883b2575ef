#include "Features/Recording/Overlays/MouseClickEffects.h"

#include <gtest/gtest.h>

namespace {

constexpr double kPressTime = 500;

MouseHighlightConfiguration configuration(int rings, double duration)
{
    MouseHighlightConfiguration c;
    c.rippleCount = rings;
    c.animationDuration = duration;
    return c;
}

}  // namespace

TEST(MouseClickEffects, RingsAreStaggeredByHalfARippleSharedAmongThemAtMost012s)
{
    const struct {
        int rings;
        double duration;
        double stagger;
    } cases[] = {{3, 0.7, 0.7 / 3 * 0.5}, {1, 0.7, 0.12}, {5, 2.0, 0.12}, {5, 0.5, 0.05}, {0, 0.2, 0.1}, {3, 0, 0.12}, {3, -1, 0.12}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MouseClickEffects::rippleStagger(configuration(c.rings, c.duration)), c.stagger) << c.rings << " " << c.duration;
}

TEST(MouseClickEffects, ARippleGrowsFrom15PercentWhileItFadesInAndOutEasingOut)
{
    using F = MouseClickEffects;
    EXPECT_EQ(F::rippleRing(-0.05, 0.7).scale, 0.15);  // a later ring waits unseen
    EXPECT_EQ(F::rippleRing(-0.05, 0.7).opacity, 0);
    EXPECT_EQ(F::rippleRing(0, 0.7).scale, 0.15);
    EXPECT_EQ(F::rippleRing(0, 0.7).opacity, 0);
    // Easing out, the opacity peak (0.8 at a quarter of the change) comes early.
    double peak = 0, peakTime = 0;
    for (double t = 0; t <= 0.7; t += 0.001)
        if (const double o = F::rippleRing(t, 0.7).opacity; o > peak)
            peak = o, peakTime = t;
    EXPECT_NEAR(peak, 0.8, 0.001);
    EXPECT_GT(peakTime, 0.1);
    EXPECT_LT(peakTime, 0.13);
    EXPECT_GT(F::rippleRing(0.35, 0.7).scale, 0.7);
    EXPECT_EQ(F::rippleRing(0.7, 0.7).scale, 1);
    EXPECT_EQ(F::rippleRing(0.7, 0.7).opacity, 0);
}

TEST(MouseClickEffects, APressDrawsThreeStaggeredRingsAndAHoldCircleUntilItsReleaseHasFaded)
{
    MouseClickEffects effects{MouseHighlightConfiguration()};
    effects.press({100, 100}, kPressTime);
    EXPECT_EQ(effects.ringCount(), 3u);
    EXPECT_TRUE(effects.hasHoldCircle());
    // The hold circle: 36 points, in within 0.15 s.
    const auto in = MouseClickEffects::holdCircle(0.15, std::nullopt);
    EXPECT_EQ(in.scale, 1);
    EXPECT_EQ(in.opacity, 1);
    EXPECT_EQ(MouseClickEffects::holdCircle(0, std::nullopt).scale, 0.5);
    // The rings begin at 0, 0.117 and 0.233 s: at 0.1 s only the first shows.
    const auto at = [&](double t) { return effects.shapes(kPressTime + t); };
    EXPECT_EQ(at(0.1).size(), 2u);  // one ring and the hold circle
    EXPECT_EQ(at(0.2).size(), 3u);
    EXPECT_EQ(at(0.3).size(), 4u);
    const QRectF full = at(0.9).front().path.boundingRect();  // the last ring, nearly full size
    EXPECT_NEAR(full.width(), 50, 1.5);
    EXPECT_NEAR(full.center().x(), 100, 0.01);

    effects.moveHold({300, 40});
    EXPECT_EQ(effects.holdCenter(), QPointF(300, 40));
    effects.release(kPressTime + 0.5);
    EXPECT_FALSE(effects.hasHoldCircle());
    EXPECT_TRUE(effects.hasFadingHoldCircle());
    EXPECT_EQ(MouseClickEffects::holdCircle(0.5, 0.3).opacity, 0);
    EXPECT_GT(MouseClickEffects::holdCircle(0.5, 0.1).opacity, 0.3);
    // The last ring is gone at 0.233 + 0.7 s; the hold circle 0.3 s after the release.
    effects.removeFinished(kPressTime + 0.82);
    EXPECT_EQ(effects.ringCount(), 1u);
    EXPECT_FALSE(effects.hasFadingHoldCircle());
    EXPECT_TRUE(effects.nextChange(kPressTime + 0.9).has_value());
    effects.removeFinished(kPressTime + 0.94);
    EXPECT_EQ(effects.ringCount(), 0u);
    EXPECT_EQ(effects.nextChange(kPressTime + 0.94), std::nullopt);
    EXPECT_TRUE(effects.shapes(kPressTime + 0.94).empty());
}

TEST(MouseClickEffects, APressWithoutAReleaseReplacesTheHoldCircleAndRingsPerPressAreBounded)
{
    MouseClickEffects effects{configuration(1, 0.7)};
    effects.press({10, 10}, kPressTime);
    effects.press({50, 50}, kPressTime + 0.05);
    EXPECT_EQ(effects.ringCount(), 2u);
    EXPECT_EQ(effects.holdCenter(), QPointF(50, 50));
    effects.release(kPressTime + 0.1);
    effects.release(kPressTime + 0.2);  // nothing more to release
    EXPECT_TRUE(effects.hasFadingHoldCircle());

    MouseClickEffects many{configuration(5'000'000, 0.7)};
    many.press({0, 0}, kPressTime);
    EXPECT_EQ(many.ringCount(), size_t(MouseClickEffects::kMaxRingsPerPress));
}

TEST(MouseClickEffects, TheHaloIsOneDiscThatHidesOutsideTheArea)
{
    MouseClickEffects effects{MouseHighlightConfiguration()};
    effects.setHaloEnabled(true, {20, 20}, true);
    effects.setHaloEnabled(true, {90, 90}, true);  // one halo, where it was
    ASSERT_EQ(effects.shapes(kPressTime).size(), 1u);
    EXPECT_EQ(effects.haloCenter(), QPointF(20, 20));
    const MouseClickEffects::Shape disc = effects.shapes(kPressTime).front();
    EXPECT_EQ(disc.path.boundingRect(), QRectF(-2, -2, 44, 44));
    EXPECT_EQ(disc.color, QColor::fromRgbF(1.0f, 0.85f, 0.1f, 0.45f));
    effects.moveHalo({-5, 30}, false);
    EXPECT_TRUE(effects.shapes(kPressTime).empty());
    effects.moveHalo({60, 30}, true);
    EXPECT_EQ(effects.shapes(kPressTime).size(), 1u);
    EXPECT_EQ(effects.nextChange(kPressTime), std::nullopt);
    effects.setHaloEnabled(false, {}, false);
    EXPECT_FALSE(effects.hasHalo());
}
