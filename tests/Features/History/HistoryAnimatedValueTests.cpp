#include "Features/History/HistoryAnimatedValue.h"
#include "Features/History/HistoryPanelAnimator.h"

#include <QSignalSpy>
#include <QVariantAnimation>

#include <gtest/gtest.h>

// The springs of the panel's pill picks: they cover half the way in about a quarter of their
// response, hardly overshoot at a damping of 0.9, and have settled within 0.1 % when their motion
// ends, where the motion lands exactly on the target.
TEST(HistoryMotion, SpringsSettleWhenTheirMotionEnds)
{
    const struct { double response, damping; } cases[] = {{0.22, 0.9}, {0.24, 0.9}, {0.3, 1.0}};
    for (const auto& c : cases) {
        const HistoryMotion motion = HistoryMotion::spring(c.response, c.damping);
        const double seconds = motion.durationMs / 1000.0;
        EXPECT_GT(seconds, c.response) << c.response;
        EXPECT_LT(seconds, 2 * c.response) << c.response;
        EXPECT_NEAR(historySpringPosition(c.response / 4, c.response, c.damping), 0.5, 0.08) << c.response;
        double peak = 0;
        for (int ms = 0; ms <= 2 * motion.durationMs; ++ms) {
            const double x = historySpringPosition(ms / 1000.0, c.response, c.damping);
            peak = std::max(peak, x);
            if (ms >= motion.durationMs) {
                EXPECT_NEAR(x, 1, 0.001) << c.response << " at " << ms;
            }
        }
        EXPECT_LT(peak, 1.002) << c.response;
        EXPECT_EQ(motion.curve(0), 0) << c.response;
        EXPECT_EQ(motion.curve(1), 1) << c.response;
        EXPECT_NEAR(motion.curve(0.5), historySpringPosition(seconds / 2, c.response, c.damping), 0.002) << c.response;
    }
    // Ease in and out: symmetric about its middle, slow at both ends.
    const HistoryMotion eased = HistoryMotion::eased(0.22, HistoryPanelEasing::easeInEaseOut());
    EXPECT_EQ(eased.durationMs, 220);
    EXPECT_NEAR(eased.curve(0.5), 0.5, 1e-3);
    EXPECT_NEAR(eased.curve(0.25) + eased.curve(0.75), 1, 1e-3);
    EXPECT_LT(eased.curve(0.1), 0.1);
}

// The target is known at once; the drawn value moves there step by step, or jumps without a
// motion; a new target starts from where the value stands; the same target again keeps the move.
TEST(HistoryAnimatedValue, MovesOrJumpsToItsTarget)
{
    HistoryAnimatedValue value(10);
    QSignalSpy settled(&value, &HistoryAnimatedValue::settled);
    const HistoryMotion linear{100, [](double p) { return p; }};
    value.setTarget(0, linear);
    EXPECT_EQ(value.target(), 0);
    EXPECT_EQ(value.value(), 10);
    ASSERT_TRUE(value.isRunning());
    value.animation().setCurrentTime(40);
    EXPECT_DOUBLE_EQ(value.value(), 6);
    value.setTarget(0, linear);  // again: the move goes on
    EXPECT_EQ(value.animation().currentTime(), 40);

    value.setTarget(20, linear);  // from 6
    value.animation().setCurrentTime(50);
    EXPECT_DOUBLE_EQ(value.value(), 13);
    EXPECT_EQ(settled.count(), 0);
    value.finish();
    EXPECT_EQ(value.value(), 20);
    EXPECT_FALSE(value.isRunning());
    EXPECT_EQ(settled.count(), 1);

    value.setTarget(5);
    EXPECT_EQ(value.value(), 5);
    EXPECT_FALSE(value.isRunning());
    EXPECT_EQ(settled.count(), 2);
    value.setTarget(5, linear);  // already there
    EXPECT_FALSE(value.isRunning());

    // A jump in the middle of a move ends it there.
    value.setTarget(50, linear);
    value.animation().setCurrentTime(10);
    value.setTarget(1);
    EXPECT_EQ(value.value(), 1);
    EXPECT_FALSE(value.isRunning());
}
