#include "Services/Capture/ScrollingCapture/ScrollingCaptureAutoScrollController.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Controller = ScrollingCaptureAutoScrollController;
using Action = ScrollingCaptureAutoScrollStitchAction;
using AutoScrollPhase = ScrollingCaptureAutoScrollPhase;
using StopReason = ScrollingCaptureAutoScrollStopReason;
using Outcome = ScrollingCaptureStitchOutcome;
using Update = std::optional<ScrollingCaptureStitchUpdate>;

constexpr int kGeneration = 7;

Update stitched(Outcome outcome, bool likelyReachedBoundary = false, int matchFailureCount = 0)
{
    ScrollingCaptureStitchUpdate update;
    update.outcome = outcome;
    update.likelyReachedBoundary = likelyReachedBoundary;
    update.matchFailureCount = matchFailureCount;
    return update;
}

const Update missing = std::nullopt;

class ScrollingCaptureAutoScrollControllerTest : public ::testing::Test {
protected:
    void SetUp() override { controller.start(kGeneration); }

    // Runs a new step (two ticks at 10.0 and 10.016 s) up to its commit result, or commits the
    // active step again after a re-commit. Returns the step's id.
    QUuid commit()
    {
        if (controller.phase() != AutoScrollPhase::waitingForSettle) {
            const auto step = controller.beginStep(kGeneration, 500, false);
            EXPECT_TRUE(step);
            if (!step)
                return {};
            controller.noteSyntheticEvent(10.0, kGeneration);
            controller.noteSyntheticEvent(10.016, kGeneration);
            EXPECT_TRUE(controller.finishEmitting(kGeneration));
        }
        EXPECT_TRUE(controller.markReadyToCommit(kGeneration));
        const QUuid id = controller.activeStep()->id;
        EXPECT_TRUE(controller.noteCommitRequested(kGeneration, id));
        return id;
    }

    Controller controller;
};

TEST(ScrollingCaptureAutoScrollPhase, DiagnosticNames)
{
    const struct {
        AutoScrollPhase phase;
        QStringView raw;
    } cases[] = {
        {AutoScrollPhase::idle, u"idle"},
        {AutoScrollPhase::emittingBoundedStep, u"emitting-bounded-step"},
        {AutoScrollPhase::waitingForSettle, u"waiting-for-settle"},
        {AutoScrollPhase::requestingCommit, u"requesting-commit"},
        {AutoScrollPhase::waitingForCommitResult, u"waiting-for-commit-result"},
        {AutoScrollPhase::decidingNextAction, u"deciding-next-action"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toRaw(c.phase), c.raw);
}

TEST_F(ScrollingCaptureAutoScrollControllerTest, FreshControllerOnlyBeginsSteps)
{
    Controller fresh;
    EXPECT_TRUE(fresh.canBeginStep());
    EXPECT_FALSE(fresh.suppressesManualCommitLoop());
    EXPECT_FALSE(fresh.finishEmitting(0));
    EXPECT_FALSE(fresh.markReadyToCommit(0));
    EXPECT_FALSE(fresh.handleCommitResult(0, QUuid::createUuid(), stitched(Outcome::appended(40))));
    EXPECT_EQ(fresh.phase(), AutoScrollPhase::idle);
}

TEST_F(ScrollingCaptureAutoScrollControllerTest, OneStepFromTicksToVerdict)
{
    const auto step = controller.beginStep(kGeneration, 500, true);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->plan, ScrollingCaptureAutoScrollPolicy::stepPlan(500, true));
    EXPECT_EQ(controller.phase(), AutoScrollPhase::emittingBoundedStep);
    EXPECT_TRUE(controller.suppressesManualCommitLoop());
    EXPECT_FALSE(controller.canBeginStep());
    EXPECT_FALSE(controller.markReadyToCommit(kGeneration)); // still emitting

    controller.noteSyntheticEvent(9.9, kGeneration);
    controller.noteSyntheticEvent(10.0, kGeneration);
    EXPECT_TRUE(controller.finishEmitting(kGeneration));
    EXPECT_EQ(controller.phase(), AutoScrollPhase::waitingForSettle);
    controller.noteSyntheticEvent(10.5, kGeneration); // after the burst: not a tick of the step
    EXPECT_EQ(controller.activeStep()->postedTickCount, 2);
    EXPECT_EQ(controller.activeStep()->lastSyntheticEventAt, 10.0);

    // Only frames taken strictly after the last tick count.
    EXPECT_FALSE(controller.isFrameEligible(10.0, kGeneration));
    EXPECT_TRUE(controller.isFrameEligible(10.001, kGeneration));
    EXPECT_FALSE(controller.isFrameEligible(10.001, kGeneration + 1));
    for (double capturedAt : {9.95, 10.0, 10.02, 10.04})
        controller.notePostEventFrame(capturedAt, kGeneration);
    EXPECT_EQ(controller.activeStep()->postEventFrameCount, 2);
    EXPECT_EQ(controller.expectedSignedDeltaPixels(0, 2), -32); // two ticks of 8 points at scale 2
    EXPECT_EQ(controller.expectedSignedDeltaPixels(-20, 2), -40);

    EXPECT_FALSE(controller.shouldAcceptCommitRequest(kGeneration, step->id)); // not settled yet
    EXPECT_TRUE(controller.markReadyToCommit(kGeneration));
    EXPECT_FALSE(controller.shouldAcceptCommitRequest(kGeneration, QUuid::createUuid()));
    EXPECT_TRUE(controller.noteCommitRequested(kGeneration, step->id));
    EXPECT_FALSE(controller.noteCommitRequested(kGeneration, step->id));
    EXPECT_EQ(controller.settledCommitCount(), 1);
    EXPECT_TRUE(controller.isWaitingForCommitResult());

    EXPECT_EQ(controller.handleCommitResult(kGeneration, step->id, stitched(Outcome::appended(30))), Action::advance);
    EXPECT_EQ(controller.phase(), AutoScrollPhase::decidingNextAction);
    EXPECT_FALSE(controller.activeStep());
    EXPECT_FALSE(controller.expectedSignedDeltaPixels(0, 2));
    EXPECT_TRUE(controller.canBeginStep());
    EXPECT_EQ(controller.stepCount(), 1);
    EXPECT_EQ(controller.retryCount(), 1);
}

TEST_F(ScrollingCaptureAutoScrollControllerTest, BurstWithoutTicksDropsTheStep)
{
    ASSERT_TRUE(controller.beginStep(kGeneration, 500, false));
    EXPECT_FALSE(controller.finishEmitting(kGeneration));
    EXPECT_EQ(controller.phase(), AutoScrollPhase::idle);
    EXPECT_FALSE(controller.activeStep());
    EXPECT_TRUE(controller.canBeginStep());

    ASSERT_TRUE(controller.beginStep(kGeneration, 500, false));
    controller.noteSyntheticEvent(1, kGeneration);
    EXPECT_TRUE(controller.abortActiveStepWithoutCommit(kGeneration));
    EXPECT_EQ(controller.phase(), AutoScrollPhase::idle);
    EXPECT_FALSE(controller.activeStep());
    EXPECT_FALSE(controller.abortActiveStepWithoutCommit(kGeneration));
}

// Each case is a run of commit results; a re-commit commits the same step again, any other verdict
// ends the step and the next result belongs to a new one.
TEST_F(ScrollingCaptureAutoScrollControllerTest, VerdictsForRunsOfResults)
{
    const Update boundary = stitched(Outcome::ignoredNoMovement(), true);
    const Update still = stitched(Outcome::ignoredNoMovement(), false);
    const Update moved = stitched(Outcome::appended(120));
    const struct {
        const char* name;
        std::vector<Update> results;
        std::vector<Action> actions;
    } cases[] = {
        {"appended", {moved}, {Action::advance}},
        {"first frame", {stitched(Outcome::initialized())}, {Action::advance}},
        {"height limit", {stitched(Outcome::reachedHeightLimit())}, {Action::stopAtEnd}},
        {"end confirmed on the second boundary", {boundary, boundary}, {Action::advanceWithSmallerStep, Action::stopAtEnd}},
        {"no boundary evidence resets", {boundary, still, boundary},
            {Action::advanceWithSmallerStep, Action::advanceWithSmallerStep, Action::advanceWithSmallerStep}},
        {"movement resets", {boundary, moved, boundary}, {Action::advanceWithSmallerStep, Action::advance, Action::advanceWithSmallerStep}},
        {"three missing", {missing, missing, missing}, {Action::retryCommit, Action::retryCommit, Action::stopUnrecognized}},
        {"stitcher's own failure limit", {stitched(Outcome::ignoredAlignmentFailed(), false, 3)}, {Action::stopUnrecognized}},
        {"own failure count beside the stitcher's",
            {stitched(Outcome::ignoredAlignmentFailed(), false, 1), missing, stitched(Outcome::ignoredAlignmentFailed(), false, 1)},
            {Action::retryCommit, Action::retryCommit, Action::stopUnrecognized}},
        {"a stitched frame resets failures", {missing, missing, moved, missing, missing},
            {Action::retryCommit, Action::retryCommit, Action::advance, Action::retryCommit, Action::retryCommit}},
        {"no movement resets failures", {missing, missing, boundary, missing},
            {Action::retryCommit, Action::retryCommit, Action::advanceWithSmallerStep, Action::retryCommit}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller.start(kGeneration);
        int recommits = 0;
        for (std::size_t i = 0; i < c.results.size(); ++i) {
            const QUuid id = commit();
            const auto action = controller.handleCommitResult(kGeneration, id, c.results[i]);
            ASSERT_EQ(action, c.actions[i]) << i;
            if (action == Action::retryCommit) {
                ++recommits;
                EXPECT_EQ(controller.phase(), AutoScrollPhase::waitingForSettle);
                ASSERT_TRUE(controller.activeStep());
                EXPECT_EQ(controller.activeStep()->id, id);
                EXPECT_FALSE(controller.activeStep()->commitRequested);
            } else {
                EXPECT_EQ(controller.phase(), AutoScrollPhase::decidingNextAction);
                EXPECT_FALSE(controller.activeStep());
            }
        }
        EXPECT_EQ(controller.retryCount(), recommits);
        EXPECT_EQ(controller.settledCommitCount(), int(c.results.size()));
    }
}

TEST_F(ScrollingCaptureAutoScrollControllerTest, StaleCallsChangeNothing)
{
    const QUuid older = commit();
    ASSERT_EQ(
        controller.handleCommitResult(kGeneration, older, stitched(Outcome::ignoredNoMovement(), true)), Action::advanceWithSmallerStep);

    // A step of an earlier session generation is never begun.
    EXPECT_FALSE(controller.beginStep(kGeneration - 1, 500, false));
    EXPECT_EQ(controller.stepCount(), 1);

    // Before the commit was requested no result is taken.
    ASSERT_TRUE(controller.beginStep(kGeneration, 500, false));
    controller.noteSyntheticEvent(20, kGeneration);
    ASSERT_TRUE(controller.finishEmitting(kGeneration));
    const QUuid current = controller.activeStep()->id;
    EXPECT_FALSE(controller.handleCommitResult(kGeneration, current, stitched(Outcome::appended(40))));
    EXPECT_EQ(controller.phase(), AutoScrollPhase::waitingForSettle);
    ASSERT_TRUE(controller.markReadyToCommit(kGeneration));
    EXPECT_FALSE(controller.noteCommitRequested(kGeneration, older));
    ASSERT_TRUE(controller.noteCommitRequested(kGeneration, current));

    // The older step's result, or one of another generation, neither decides nor counts.
    const auto before = controller.activeStep();
    for (const auto& [generation, id] : {std::pair {kGeneration, older}, std::pair {kGeneration + 1, current}}) {
        EXPECT_FALSE(controller.handleCommitResult(generation, id, stitched(Outcome::ignoredNoMovement(), true)));
        EXPECT_FALSE(controller.handleCommitResult(generation, id, missing));
    }
    EXPECT_EQ(controller.phase(), AutoScrollPhase::waitingForCommitResult);
    EXPECT_EQ(controller.activeStep(), before);
    EXPECT_EQ(controller.consecutiveNoMovementCount(), 1);
    EXPECT_EQ(controller.consecutiveFailureCount(), 0);
    EXPECT_EQ(controller.boundaryConfirmationCount(), 1);

    // The current step's own result is still judged, as the second boundary in a row.
    EXPECT_EQ(controller.handleCommitResult(kGeneration, current, stitched(Outcome::ignoredNoMovement(), true)), Action::stopAtEnd);
    EXPECT_FALSE(controller.handleCommitResult(kGeneration, current, stitched(Outcome::ignoredNoMovement(), true)));
}

TEST_F(ScrollingCaptureAutoScrollControllerTest, StopWhileACommitIsInFlight)
{
    const struct {
        Update result;
        Action action;
    } cases[] = {
        {missing, Action::retryCommit}, // judged, but the run ends instead of committing again
        {stitched(Outcome::appended(50)), Action::advance},
    };
    for (const auto& c : cases) {
        controller.start(kGeneration);
        const QUuid id = commit();
        controller.requestStop(StopReason::userToggle);
        EXPECT_EQ(controller.phase(), AutoScrollPhase::waitingForCommitResult);
        EXPECT_EQ(controller.handleCommitResult(kGeneration, id, c.result), c.action);
        EXPECT_EQ(controller.phase(), AutoScrollPhase::idle);
        EXPECT_FALSE(controller.activeStep());
        EXPECT_FALSE(controller.canBeginStep());
        EXPECT_EQ(controller.retryCount(), 0);
    }

    // Without a step in progress a stop returns to idle at once.
    controller.start(kGeneration);
    ASSERT_EQ(controller.handleCommitResult(kGeneration, commit(), stitched(Outcome::appended(50))), Action::advance);
    controller.requestStop(StopReason::finishRequested);
    EXPECT_EQ(controller.phase(), AutoScrollPhase::idle);
    EXPECT_EQ(controller.stopReason(), StopReason::finishRequested);
}

TEST_F(ScrollingCaptureAutoScrollControllerTest, CancelRefusesEveryStageUntilStart)
{
    const QUuid id = commit();
    controller.noteRejectedStaleFrame();
    controller.requestStop(StopReason::cancelRequested);
    EXPECT_EQ(controller.phase(), AutoScrollPhase::idle);
    EXPECT_FALSE(controller.activeStep());
    EXPECT_EQ(controller.stepCount(), 1); // counters are kept for the session summary

    // A later stop (the user scrolling by hand) does not lift the cancel.
    controller.requestStop(StopReason::userToggle);
    EXPECT_EQ(controller.stopReason(), StopReason::cancelRequested);

    EXPECT_FALSE(controller.handleCommitResult(kGeneration, id, stitched(Outcome::appended(50))));
    EXPECT_FALSE(controller.isFrameEligible(100, kGeneration));
    EXPECT_FALSE(controller.beginStep(kGeneration, 500, false));
    EXPECT_FALSE(controller.finishEmitting(kGeneration));
    EXPECT_FALSE(controller.abortActiveStepWithoutCommit(kGeneration));
    EXPECT_FALSE(controller.canBeginStep());

    controller.start(kGeneration + 1);
    EXPECT_TRUE(controller.canBeginStep());
    EXPECT_TRUE(controller.isFrameEligible(100, kGeneration + 1));
    EXPECT_EQ(controller.stepCount(), 0);
    EXPECT_EQ(controller.settledCommitCount(), 0);
    EXPECT_EQ(controller.rejectedStaleFrameCount(), 0);
    EXPECT_TRUE(controller.beginStep(kGeneration + 1, 500, false));
}

} // namespace
