#pragma once

#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionModel.h"

#include <QPointF>
#include <QRectF>
#include <QtGlobal>

#include <optional>
#include <span>

struct ScrollingCaptureStitchUpdate;

// What the auto-scroll loop does after a commit.
//
// The auto-scroll controller calls four of these by other names; they are the same decisions:
//   advanceWithSmallerStep = retryStep
//   retryCommit            = recommit
//   stopUnrecognized       = abort
//   stopAtEnd              = finish
enum class ScrollingCaptureAutoScrollStitchAction {
    advance, // the step worked: take the next regular step
    advanceWithSmallerStep, // the page did not move, no end confirmed: next step with the retry plan
    retryCommit, // the frame did not align: settle again and commit the same step, no new ticks
    stopUnrecognized, // alignment keeps failing: stop auto-scroll, show unableToRecognize briefly
    stopAtEnd, // the end is reached: halt with reachedBottom, or maximumSizeReached at the height limit
};

// Where the auto-scroll loop stands.
enum class ScrollingCaptureAutoScrollPhase {
    idle,
    emittingBoundedStep, // posting a step's ticks
    waitingForSettle, // waiting for a settled frame
    requestingCommit, // a commit of the settled frame is asked for
    waitingForCommitResult, // the stitcher works on it
    decidingNextAction, // the stitch result becomes a ScrollingCaptureAutoScrollStitchAction
};

// Why auto-scroll ends.
enum class ScrollingCaptureAutoScrollStopReason {
    none,
    userToggle, // the pill, or the loop itself on repeated alignment failure or at the end
    finishRequested, // the user picked an output
    cancelRequested, // the session is cancelled; later results are dropped
};

// The rules of the auto-scroll loop: pure functions without state, constant time. The loop (the
// coordinator's) applies them. Rectangles and points are bottom-left global points (a QRectF's
// y() is its bottom edge); times are seconds of system uptime.
struct ScrollingCaptureAutoScrollPolicy {
    // One tick is one pixel-unit wheel event of vertical delta -8, so it scrolls 8 points.
    static constexpr double tickDistancePoints = 8;

    // One bounded step.
    struct StepPlan {
        int tickCount = 1; // at least 1
        double postedDistancePoints = 8; // tickCount × 8
        quint64 tickIntervalNanoseconds = 16'000'000;
        quint64 settleNanoseconds = 120'000'000; // 180 ms for a retry step

        bool operator==(const StepPlan&) const = default;
    };

    // 0.26 × h for low regions, else 0.24 × h held between 36 and 240 points.
    static double stepDistancePoints(double regionHeight);
    // The distance ÷ 8 rounded down, at least 1.
    static int tickCount(double stepDistancePoints);
    // A retry step goes 0.55 of the distance and settles longer.
    static StepPlan stepPlan(double regionHeight, bool isRetry);
    // The shift the commit should expect, in pixels: the observed one when it is 3 pixels or more,
    // else the one the posted ticks should have caused (negative). A scale of at most 1 counts as 1.
    static int expectedSignedDeltaPixels(double postedDistancePoints, double observedDistancePoints, double scaleFactor);
    // The decision for a commit's stitch update, given the loop's consecutive no-movement count.
    static ScrollingCaptureAutoScrollStitchAction stitchAction(const ScrollingCaptureStitchUpdate& update, int consecutiveNoMovementCount);
    // The decision when a commit produced no stitch update.
    static ScrollingCaptureAutoScrollStitchAction actionForMissingStitchUpdate(int consecutiveFailureCount);
    // After an appended frame: whether it moved much less than expected, so the next step is a
    // retry step.
    static bool shouldTakeSmallerFollowUpStep(int acceptedDeltaPixels, std::optional<int> expectedSignedDeltaPixels);
    // A frame counts for the commit only when taken strictly after the step's last tick.
    static bool isCommitFrameEligible(double capturedAt, std::optional<double> lastSyntheticEventAt);
    // The pointer is outside the selection inset by 2 points, or over one of `chromeFrames` (the
    // visible pill and result bar, each already inset by 14 points).
    static bool needsPointerRelocation(QPointF mouseLocation, const QRectF& selectedRect, std::span<const QRectF> chromeFrames);
    // Where ticks are posted: the horizontal middle, 40 % of the height below the top edge.
    static QPointF scrollTargetPoint(const QRectF& selectedRect);
    // Capturing, and either auto-scroll runs or a frame was accepted.
    static bool canToggle(ScrollingCapturePhase phase, int acceptedFrameCount, bool isAutoScrolling);
};
