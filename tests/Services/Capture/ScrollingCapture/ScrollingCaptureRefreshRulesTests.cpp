#include "Services/Capture/ScrollingCapture/ScrollingCaptureRefreshRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ScrollingCaptureRefreshRules;
using namespace Qt::StringLiterals;

TEST(ScrollingCaptureRefreshRules, ScrollEventDeltas)
{
    using Kind = ScrollEventDelta::Kind;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double dx, dy;
        bool precise;
        Kind kind;
        double points;
    } cases[] = {
        {0, 1, false, Kind::counted, 18},      // one wheel line
        {0, -2, false, Kind::counted, -36},
        {0, 0.4, true, Kind::ignored, 0},      // trackpad jitter
        {0, 0.5, true, Kind::ignored, 0},
        {0, 0.6, true, Kind::counted, 0.6},
        {0, 0.02, false, Kind::ignored, 0},    // 0.36 points
        {5, -3, true, Kind::horizontal, 0},
        {-3, 3, true, Kind::counted, 3},       // equal is vertical
        {0, 0, true, Kind::ignored, 0},
        {0, nan, true, Kind::ignored, 0},
        {nan, 4, true, Kind::ignored, 0},
        {0, std::numeric_limits<double>::infinity(), true, Kind::ignored, 0},
    };
    for (const auto& c : cases) {
        const ScrollEventDelta d = scrollEventDelta(c.dx, c.dy, c.precise);
        EXPECT_EQ(d.kind, c.kind) << c.dx << "," << c.dy;
        EXPECT_DOUBLE_EQ(d.deltaPoints, c.points) << c.dx << "," << c.dy;
    }
}

TEST(ScrollingCaptureRefreshRules, TheHitAreaIsTheRegionGrownBy32Points)
{
    const QRectF region(100, 100, 200, 100);
    EXPECT_TRUE(isWithinScrollHitArea({150, 150}, region));
    EXPECT_TRUE(isWithinScrollHitArea({70, 150}, region)) << "30 points outside";
    EXPECT_FALSE(isWithinScrollHitArea({60, 150}, region)) << "40 points outside";
    EXPECT_TRUE(isWithinScrollHitArea({200, 230}, region));
    EXPECT_FALSE(isWithinScrollHitArea({200, 240}, region));
}

TEST(ScrollingCaptureRefreshRules, ThresholdsSwitchToFastValuesOnceAShiftWasAccepted)
{
    EXPECT_EQ(minimumPendingScrollPoints(std::nullopt), 10);
    EXPECT_EQ(minimumPendingScrollPoints(0), 8) << "present, even below 1";
    EXPECT_EQ(scrollSettleDelay(std::nullopt), 0.05);
    EXPECT_EQ(scrollSettleDelay(120), 0.03);
    EXPECT_EQ(minimumRefreshSpacing(std::nullopt), 0.09);
    EXPECT_EQ(minimumRefreshSpacing(120), 0.06);

    const struct {
        std::optional<int> last;
        double scale;
        double points;
    } forced[] = {
        {std::nullopt, 2, 42}, {0, 2, 42}, {200, 2, 42}, {100, 2, 28}, {160, 2, 33.6},
        {1000, 2, 42},         {80, 1, 33.6}, {80, 0.5, 33.6},  // scale below 1 counts as 1
    };
    for (const auto& c : forced)
        EXPECT_NEAR(forcedRefreshScrollPoints(c.last, c.scale), c.points, 1e-9) << c.last.value_or(-1) << "@" << c.scale;
}

TEST(ScrollingCaptureRefreshRules, CanStartRefresh)
{
    EXPECT_FALSE(canStartRefresh(5, true, true, std::nullopt, std::nullopt)) << "a commit runs";
    EXPECT_TRUE(canStartRefresh(5, false, false, std::nullopt, std::nullopt)) << "first commit";
    EXPECT_TRUE(canStartRefresh(1000.01, true, false, 1000, std::nullopt)) << "skipping the spacing";
    EXPECT_FALSE(canStartRefresh(1000.08, false, false, 1000, std::nullopt));
    EXPECT_TRUE(canStartRefresh(1000.09, false, false, 1000, std::nullopt));
    EXPECT_FALSE(canStartRefresh(1000.05, false, false, 1000, 100));
    EXPECT_TRUE(canStartRefresh(1000.06, false, false, 1000, 100));
}

TEST(ScrollingCaptureRefreshRules, ExpectedShifts)
{
    const struct {
        int raw;
        std::optional<int> last;
        int expected;
    } cases[] = {
        {0, 100, 0},        {5, std::nullopt, 16},  {-5, std::nullopt, -16}, {5000, std::nullopt, 1600},
        {400, 0, 400},      {400, 100, 185},        {10, 100, 55},           {-400, 100, -185},
        {-10, 100, -55},    {120, 100, 110},        {121, 100, 111},         {40, 20, 30},  // lower 16, upper 44
        {200, 20, 44},      {std::numeric_limits<int>::min(), 100, -185},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normalizedExpectedDeltaPixels(c.raw, c.last), c.expected) << c.raw << " after " << c.last.value_or(-1);

    EXPECT_EQ(expectedDeltaPixels(2.0, 2, std::nullopt), std::nullopt) << "2 points or less";
    EXPECT_EQ(expectedDeltaPixels(-2.0, 2, std::nullopt), std::nullopt);
    EXPECT_EQ(expectedDeltaPixels(2.5, 2, std::nullopt), 16) << "raw 5";
    EXPECT_EQ(expectedDeltaPixels(-200, 2, 100), -185);
    EXPECT_EQ(expectedDeltaPixels(20.25, 2, std::nullopt), 41) << "40.5 rounds away from zero";
    EXPECT_EQ(expectedDeltaPixels(-20.25, 2, std::nullopt), -41);
}

namespace {

LiveRefreshInput scrolledInput(double pending, double quietFor, std::optional<int> last = std::nullopt)
{
    LiveRefreshInput input;
    input.now = 1000;
    input.lastScrollEventTime = 1000 - quietFor;
    input.pendingDistancePoints = pending;
    input.lastAccepted = last;
    input.scaleFactor = 2;
    return input;
}

}  // namespace

TEST(ScrollingCaptureRefreshRules, LiveRefreshPasses)
{
    using Kind = LiveRefreshPass::Kind;
    const QString live = u"Live stitched preview"_s;
    const QString latest = u"Latest visible frame"_s;
    const auto with = [](LiveRefreshInput input, auto change) {
        change(input);
        return input;
    };
    const struct {
        const char* name;
        LiveRefreshInput input;
        Kind kind;
        QString reason;
    } cases[] = {
        {"9.9 points after 60 ms", scrolledInput(9.9, 0.06), Kind::keepLooping, {}},
        {"10 points after 60 ms", scrolledInput(10, 0.06), Kind::scheduleAndStop, live},
        {"10 points after 40 ms", scrolledInput(10, 0.04), Kind::keepLooping, {}},
        {"10 points, last commit 80 ms ago", with(scrolledInput(10, 0.06), [](auto& i) { i.lastRefreshTime = 999.92; }),
         Kind::keepLooping, {}},
        {"10 points, last commit 90 ms ago", with(scrolledInput(10, 0.06), [](auto& i) { i.lastRefreshTime = 999.91; }),
         Kind::scheduleAndStop, live},
        {"fast: 8 points after 30 ms", scrolledInput(-8, 0.03, 100), Kind::scheduleAndStop, live},
        {"42 points while scrolling", scrolledInput(42, 0.0), Kind::scheduleAndStop, live},
        {"41 points while scrolling", scrolledInput(41, 0.0), Kind::keepLooping, {}},
        {"forced within the spacing waits without a new stream frame",
         with(scrolledInput(42, 0.0), [](auto& i) { i.lastRefreshTime = 999.99; }), Kind::keepLooping, {}},
        {"forced within the spacing goes with a new stream frame", with(scrolledInput(42, 0.0), [](auto& i) {
             i.lastRefreshTime = 999.99;
             i.hasUncommittedStreamFrame = true;
         }),
         Kind::scheduleAndStop, live},
        {"settled with a new stream frame still keeps the spacing", with(scrolledInput(12, 0.1), [](auto& i) {
             i.lastRefreshTime = 999.99;
             i.hasUncommittedStreamFrame = true;
         }),
         Kind::keepLooping, {}},
        {"fast threshold 28 at scale 2 after 100 px", scrolledInput(28, 0.0, 100), Kind::scheduleAndStop, live},
        {"nothing while a commit runs", with(scrolledInput(50, 0.0), [](auto& i) { i.isRefreshing = true; }),
         Kind::keepLooping, {}},
        {"2 points never commit", scrolledInput(2, 0.3), Kind::stop, {}},
        {"2 points before the idle timeout", scrolledInput(2, 0.27), Kind::keepLooping, {}},
        {"no scroll at all", with(scrolledInput(0, 0), [](auto& i) { i.lastScrollEventTime.reset(); }), Kind::stop, {}},
        {"idle with a commit running", with(scrolledInput(5, 0.28), [](auto& i) { i.isRefreshing = true; }), Kind::stop, {}},
        {"idle with 5 points", scrolledInput(5, 0.28), Kind::scheduleAndStop, latest},
        {"idle with 9 points within the spacing",
         with(scrolledInput(9, 0.3), [](auto& i) { i.lastRefreshTime = 999.95; }), Kind::stop, {}},
    };
    for (const auto& c : cases) {
        const LiveRefreshPass pass = liveRefreshPass(c.input);
        EXPECT_EQ(pass.kind, c.kind) << c.name;
        EXPECT_EQ(pass.reason, c.reason) << c.name;
    }
}
