#include "Features/QuickAccess/PinWindow/PinWindowDragDecider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Decider = PinWindowDragDecider;

struct DragCase {
    const char* name;
    QPointF pointer;      // where the pointer is at the drag event
    QPointF frameOrigin;  // where the window is then
    std::optional<QPointF> expectedOrigin;
    Decider::Mode expectedMode;
};

// Pressed at (100, 100) on the image point (30, 40) of a window at (70, 60).
TEST(PinWindowDragDecider, DecidesFromTheFirstDragEvent)
{
    const QPointF start(100, 100), grab(30, 40), origin(70, 60);
    const Decider::Tracking tracking{start, grab, origin};
    const DragCase cases[] = {
        {"3 points of travel keep tracking", {103, 100}, origin, std::nullopt, tracking},
        {"just under 4 points keeps tracking", {102.8, 102.8}, origin, std::nullopt, tracking},
        {"4 points move the window", {104, 100}, origin, QPointF(74, 60), Decider::Manual{grab, {74, 60}}},
        {"far travel keeps the grabbed point under the pointer", {300, 250}, origin, QPointF(270, 210),
         Decider::Manual{grab, {270, 210}}},
        {"the window manager moved the window first", {110, 100}, {73, 60}, std::nullopt, Decider::Native{}},
        {"2 points of window movement is not a move", {110, 100}, {72, 62}, QPointF(80, 60), Decider::Manual{grab, {80, 60}}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        Decider decider;
        decider.begin(start, grab, origin);
        EXPECT_EQ(decider.dragged(c.pointer, c.frameOrigin), c.expectedOrigin);
        EXPECT_EQ(decider.mode(), c.expectedMode);
        EXPECT_EQ(decider.isManual(), std::holds_alternative<Decider::Manual>(c.expectedMode));
    }
}

TEST(PinWindowDragDecider, ManualFollowsUntilSomethingElseMovesTheWindow)
{
    Decider decider;
    decider.begin({100, 100}, {30, 40}, {70, 60});
    ASSERT_EQ(decider.dragged({110, 100}, {70, 60}), QPointF(80, 60));
    EXPECT_EQ(decider.dragged({120, 105}, {80, 60}), QPointF(90, 65));
    // The window is not where the last move put it: something else moves it now.
    EXPECT_EQ(decider.dragged({130, 105}, {95, 65}), std::nullopt);
    EXPECT_EQ(decider.mode(), Decider::Mode(Decider::Native{}));
    // Native and idle never move the window.
    EXPECT_EQ(decider.dragged({200, 200}, {95, 65}), std::nullopt);
    decider.end();
    EXPECT_EQ(decider.dragged({200, 200}, {95, 65}), std::nullopt);
    EXPECT_EQ(decider.mode(), Decider::Mode(Decider::Idle{}));
}

TEST(PinWindowDragDecider, DescribesModes)
{
    EXPECT_EQ(Decider::describe(Decider::Idle{}), u"idle");
    EXPECT_EQ(Decider::describe(Decider::Native{}), u"native");
    EXPECT_EQ(Decider::describe(Decider::Manual{{1, 2}, {3.5, 4}}), u"manual(grab: (1, 2), applied: (3.5, 4))");
}

TEST(PinWindowZoomSteps, ScrollAndPinchSteps)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Scroll {
        double dx, dy;
        bool precise, locked;
        std::optional<double> step;
    };
    const Scroll scrolls[] = {
        {0, 1, false, false, 0.02},        // one wheel notch up
        {0, -1, false, false, -0.02},      // and down
        {0, 10, true, false, 0.015},       // a touchpad scroll of 10 points
        {3, -4, true, false, -0.0075},     // the vertical sign decides
        {-6, 0, false, false, -0.12},      // horizontal alone: its own sign
        {0, 1, false, true, std::nullopt}, // locked
        {0, 0, false, false, std::nullopt},
        {nan, 1, false, false, std::nullopt},
        {0, inf, true, false, std::nullopt},
    };
    for (const Scroll& s : scrolls) {
        SCOPED_TRACE(testing::Message() << s.dx << ", " << s.dy << (s.precise ? " precise" : "") << (s.locked ? " locked" : ""));
        const auto step = PinWindowZoomSteps::scrollZoomStep(s.dx, s.dy, s.precise, s.locked);
        ASSERT_EQ(step.has_value(), s.step.has_value());
        if (step)
            EXPECT_NEAR(*step, *s.step, 1e-12);
    }
    EXPECT_NEAR(PinWindowZoomSteps::magnifyZoomStep(0.1, false).value(), 0.02, 1e-12);
    EXPECT_NEAR(PinWindowZoomSteps::magnifyZoomStep(-0.05, false).value(), -0.01, 1e-12);
    EXPECT_EQ(PinWindowZoomSteps::magnifyZoomStep(0.1, true), std::nullopt);
    EXPECT_EQ(PinWindowZoomSteps::magnifyZoomStep(0, false), std::nullopt);
    EXPECT_EQ(PinWindowZoomSteps::magnifyZoomStep(nan, false), std::nullopt);
}

}  // namespace
