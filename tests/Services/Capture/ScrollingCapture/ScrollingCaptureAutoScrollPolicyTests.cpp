#include "Services/Capture/ScrollingCapture/ScrollingCaptureAutoScrollPolicy.h"

#include "Services/Capture/ScrollingCapture/ScrollingCaptureStitchUpdate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Policy = ScrollingCaptureAutoScrollPolicy;
using Plan = Policy::StepPlan;
using Action = ScrollingCaptureAutoScrollStitchAction;
using Phase = ScrollingCapturePhase;

Plan plan(int ticks, quint64 settleMs)
{
    return {.tickCount = ticks, .postedDistancePoints = ticks * 8.0, .tickIntervalNanoseconds = 16'000'000,
            .settleNanoseconds = settleMs * 1'000'000};
}

TEST(ScrollingCaptureAutoScrollPolicy, StepPlans)
{
    const struct { double height; double step; Plan regular; Plan retry; } cases[] = {
        {100, 26, plan(3, 120), plan(1, 180)},
        {500, 120, plan(15, 120), plan(8, 180)},
        {150, 36, plan(4, 120), plan(2, 180)},
        {130, 33.8, plan(4, 120), plan(2, 180)},  // below about 138 points 0.26 × h wins over 36
        {1000, 240, plan(30, 120), plan(16, 180)},
        {2000, 240, plan(30, 120), plan(16, 180)},
        // Very low regions: one tick of 8 points, more than the step itself.
        {20, 5.2, plan(1, 120), plan(1, 180)},
        {0, 1, plan(1, 120), plan(1, 180)},
        {-50, 1, plan(1, 120), plan(1, 180)},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Policy::stepDistancePoints(c.height), c.step) << c.height;
        EXPECT_EQ(Policy::stepPlan(c.height, false), c.regular) << c.height;
        EXPECT_EQ(Policy::stepPlan(c.height, true), c.retry) << c.height;
    }
}

TEST(ScrollingCaptureAutoScrollPolicy, TickCountRoundsDownToAtLeastOne)
{
    const struct { double distance; int ticks; } cases[] = {{0, 1}, {7.9, 1}, {15.99, 1}, {16, 2}, {240, 30}, {-8, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(Policy::tickCount(c.distance), c.ticks) << c.distance;
}

TEST(ScrollingCaptureAutoScrollPolicy, ExpectedSignedDeltaPixels)
{
    const struct { double posted; double observed; double scale; int expected; } cases[] = {
        {120, 0, 2, -240},
        {120, -100, 2, -200},
        {120, 1, 2, -240},    // 2 pixels observed: too little to trust
        {120, 1.5, 2, 3},     // 3 pixels: the observed shift
        {120, -1.5, 2, -3},
        {120, 0, 0.5, -120},  // a scale below 1 counts as 1
        {120, 0, 0, -120},
        {-120, 0, 1, -120},   // always negative, whatever the posted sign
        {8, 1.25, 2, 3},      // 2.5 pixels round away from zero to 3
        {8, -1.25, 2, -3},
        {2.25, 0, 2, -5},     // 4.5 pixels round away from zero
    };
    for (const auto& c : cases)
        EXPECT_EQ(Policy::expectedSignedDeltaPixels(c.posted, c.observed, c.scale), c.expected)
            << c.posted << " " << c.observed << " " << c.scale;
}

TEST(ScrollingCaptureAutoScrollPolicy, StitchActions)
{
    using O = ScrollingCaptureStitchOutcome;
    const struct { O outcome; bool boundary; int matchFailures; int noMovementCount; Action action; } cases[] = {
        {O::appended(120), false, 0, 0, Action::advance},
        {O::appended(0), true, 5, 5, Action::advance},
        {O::initialized(), false, 0, 0, Action::advance},
        {O::ignoredNoMovement(), true, 0, 1, Action::advanceWithSmallerStep},
        {O::ignoredNoMovement(), true, 0, 2, Action::stopAtEnd},
        {O::ignoredNoMovement(), true, 0, 3, Action::stopAtEnd},
        {O::ignoredNoMovement(), false, 0, 2, Action::advanceWithSmallerStep},
        {O::ignoredNoMovement(), false, 0, 9, Action::advanceWithSmallerStep},
        {O::ignoredAlignmentFailed(), false, 2, 0, Action::retryCommit},
        {O::ignoredAlignmentFailed(), false, 3, 0, Action::stopUnrecognized},
        {O::ignoredAlignmentFailed(), true, 4, 2, Action::stopUnrecognized},
        {O::reachedHeightLimit(), false, 0, 0, Action::stopAtEnd},
    };
    for (const auto& c : cases) {
        ScrollingCaptureStitchUpdate update;
        update.outcome = c.outcome;
        update.likelyReachedBoundary = c.boundary;
        update.matchFailureCount = c.matchFailures;
        EXPECT_EQ(Policy::stitchAction(update, c.noMovementCount), c.action)
            << int(c.outcome.kind) << " boundary " << c.boundary << " failures " << c.matchFailures << " count "
            << c.noMovementCount;
    }
}

TEST(ScrollingCaptureAutoScrollPolicy, MissingStitchUpdate)
{
    const struct { int failures; Action action; } cases[] = {
        {0, Action::retryCommit}, {2, Action::retryCommit}, {3, Action::stopUnrecognized}, {7, Action::stopUnrecognized}};
    for (const auto& c : cases)
        EXPECT_EQ(Policy::actionForMissingStitchUpdate(c.failures), c.action) << c.failures;
}

TEST(ScrollingCaptureAutoScrollPolicy, SmallerFollowUpStep)
{
    const struct { int accepted; std::optional<int> expected; bool smaller; } cases[] = {
        {17, -30, true},  {18, -30, false},
        {29, -60, true},  {30, -60, false},
        {17, -35, true},  {18, -35, false},  // up to 35 the threshold stays 18
        {17, -36, true},  {18, -36, false},  // from 36 on it is half, rounded down
        {17, 37, true},   {18, 37, false},   // the sign of the expected shift does not matter
        {0, -24, false},  {-100, -24, false},
        {12, -25, true},
        {0, std::nullopt, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Policy::shouldTakeSmallerFollowUpStep(c.accepted, c.expected), c.smaller)
            << c.accepted << " " << c.expected.value_or(-999);
}

TEST(ScrollingCaptureAutoScrollPolicy, CommitFrameEligibility)
{
    const struct { double capturedAt; std::optional<double> lastTick; bool eligible; } cases[] = {
        {100.0, 100.0, false}, {100.001, 100.0, true}, {99.0, 100.0, false}, {5.0, std::nullopt, true}};
    for (const auto& c : cases)
        EXPECT_EQ(Policy::isCommitFrameEligible(c.capturedAt, c.lastTick), c.eligible) << c.capturedAt;
}

TEST(ScrollingCaptureAutoScrollPolicy, PointerRelocation)
{
    // Bottom-left points: x 100 … 500, y 200 … 500.
    const QRectF selection(100, 200, 400, 300);
    const QRectF pill = QRectF(250, 250, 100, 40).adjusted(14, 14, -14, -14);  // as the loop passes it
    const QRectF insetPastItsMiddle = QRectF(250, 400, 100, 20).adjusted(14, 14, -14, -14);
    const struct { QPointF pointer; std::vector<QRectF> chrome; bool relocate; } cases[] = {
        {{300, 350}, {}, false},
        {{300, 350}, {pill}, false},
        {{101, 350}, {}, true},   // 1 point inside the edge
        {{102, 350}, {}, false},  // on the inset edge
        {{498, 350}, {}, true},   // the far inset edge is outside
        {{300, 201}, {}, true},
        {{300, 499}, {}, true},
        {{600, 350}, {}, true},
        {{300, 270}, {pill}, true},           // over the pill, more than 14 points inside its frame
        {{255, 255}, {pill}, false},          // over the pill's outer 14 points
        {{300, 410}, {insetPastItsMiddle}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Policy::needsPointerRelocation(c.pointer, selection, c.chrome), c.relocate)
            << c.pointer.x() << "," << c.pointer.y();

    EXPECT_TRUE(Policy::needsPointerRelocation({1, 1}, QRectF(0, 0, 4, 4), {}));  // nothing left once inset
}

TEST(ScrollingCaptureAutoScrollPolicy, ScrollTargetIsFortyPercentBelowTheTop)
{
    EXPECT_EQ(Policy::scrollTargetPoint(QRectF(100, 200, 400, 300)), QPointF(300, 380));
    EXPECT_EQ(Policy::scrollTargetPoint(QRectF(500, 500, -400, -300)), QPointF(300, 380));
}

TEST(ScrollingCaptureAutoScrollPolicy, CanToggle)
{
    const struct { Phase phase; int accepted; bool autoScrolling; bool can; } cases[] = {
        {Phase::capturing, 0, false, false}, {Phase::capturing, 1, false, true}, {Phase::capturing, 0, true, true},
        {Phase::ready, 3, true, false},      {Phase::stopped, 3, true, false},  {Phase::finalizing, 3, true, false},
        {Phase::saving, 3, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Policy::canToggle(c.phase, c.accepted, c.autoScrolling), c.can)
            << int(c.phase) << " " << c.accepted << " " << c.autoScrolling;
}

} // namespace
