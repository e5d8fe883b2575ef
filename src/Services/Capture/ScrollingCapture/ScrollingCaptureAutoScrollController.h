#pragma once

#include "Services/Capture/ScrollingCapture/ScrollingCaptureAutoScrollPolicy.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureStitchUpdate.h"

#include <QStringView>
#include <QUuid>

#include <optional>

// "idle", "emitting-bounded-step", "waiting-for-settle", "requesting-commit",
// "waiting-for-commit-result", "deciding-next-action": the names the diagnostics write.
QStringView toRaw(ScrollingCaptureAutoScrollPhase phase);

// One bounded step of auto-scroll: a burst of ticks, a settle, one commit.
struct ScrollingCaptureAutoScrollStep {
    QUuid id; // commit requests and results name it
    int generation = 0; // session generation the step was begun in
    ScrollingCaptureAutoScrollPolicy::StepPlan plan;
    bool isRetry = false; // uses the retry plan
    int postedTickCount = 0;
    std::optional<double> lastSyntheticEventAt; // system-uptime seconds of the last tick
    int postEventFrameCount = 0; // live frames seen after the last tick
    bool commitRequested = false; // a commit for this step is in flight or done

    bool hasPostedEvents() const { return postedTickCount > 0; }
    bool operator==(const ScrollingCaptureAutoScrollStep&) const = default;
};

// The bookkeeping of the auto-scroll cycle: the active step, its phase, which frames may be
// committed for it and the verdict on each commit's stitch result. It posts, waits, captures and
// logs nothing; the auto-scroll driver calls it at each stage and acts on its answers.
//
// Main thread only. Every stage call carries the caller's session generation: a call for another
// generation, after a cancel, for another step or in the wrong phase changes nothing and answers
// false, no step or no verdict.
class ScrollingCaptureAutoScrollController {
public:
    using Step = ScrollingCaptureAutoScrollStep;
    using Action = ScrollingCaptureAutoScrollStitchAction;

    ScrollingCaptureAutoScrollController() = default;
    ScrollingCaptureAutoScrollController(const ScrollingCaptureAutoScrollController&) = delete;
    ScrollingCaptureAutoScrollController& operator=(const ScrollingCaptureAutoScrollController&) = delete;

    ScrollingCaptureAutoScrollPhase phase() const { return m_phase; }
    const std::optional<Step>& activeStep() const { return m_activeStep; }
    int generation() const { return m_generation; }
    int consecutiveNoMovementCount() const { return m_consecutiveNoMovementCount; }
    int consecutiveFailureCount() const { return m_consecutiveFailureCount; }
    ScrollingCaptureAutoScrollStopReason stopReason() const { return m_stopReason; }
    // Diagnostics of the run; behaviour never depends on them.
    int stepCount() const { return m_stepCount; }
    int settledCommitCount() const { return m_settledCommitCount; }
    int retryCount() const { return m_retryCount; } // retry steps begun plus re-commits decided
    int rejectedStaleFrameCount() const { return m_rejectedStaleFrameCount; }
    int boundaryConfirmationCount() const { return m_boundaryConfirmationCount; }

    // Running, idle or deciding, and no step whose commit is still to be requested.
    bool canBeginStep() const;
    bool isWaitingForCommitResult() const { return m_phase == ScrollingCaptureAutoScrollPhase::waitingForCommitResult; }
    // Manual scroll handling runs its live refresh loop only while this is false.
    bool suppressesManualCommitLoop() const { return m_phase != ScrollingCaptureAutoScrollPhase::idle; }
    // The generation is the current one and the run was not cancelled.
    bool matchesGeneration(int generation) const;

    // A new run: idle, no step, running, every counter 0.
    void start(int generation);
    // Cancels: idle, no step, cancelRequested until the next start; counters kept.
    void invalidate(int generation);
    // An active step keeps its phase so that an in-flight commit is still judged; without one the
    // controller goes idle. A cancel invalidates, and stays until the next start.
    void requestStop(ScrollingCaptureAutoScrollStopReason reason);

    // A new step with the policy's plan for the region height (points); it becomes the active step.
    std::optional<Step> beginStep(int generation, double regionHeight, bool isRetry);
    // One tick was posted at `uptime` seconds.
    void noteSyntheticEvent(double uptime, int generation);
    // The burst is over: waiting for the settle when a tick was posted, else the step is dropped
    // and false.
    bool finishEmitting(int generation);
    // Drops the step before its commit was requested.
    bool abortActiveStepWithoutCommit(int generation);
    bool markReadyToCommit(int generation);
    // Whether a commit request for `stepID` would be taken; changes nothing.
    bool shouldAcceptCommitRequest(int generation, const QUuid& stepID) const;
    // At most once per commit of a step.
    bool noteCommitRequested(int generation, const QUuid& stepID);
    // A frame may be committed only when captured strictly after the step's last tick.
    bool isFrameEligible(double capturedAt, int generation) const;
    void notePostEventFrame(double capturedAt, int generation);
    void noteRejectedStaleFrame() { ++m_rejectedStaleFrameCount; }
    // The shift the commit should expect for the active step's posted ticks, in pixels.
    std::optional<int> expectedSignedDeltaPixels(double observedDistancePoints, double scaleFactor) const;
    // The verdict on the stitch result of the step's commit (none: the commit produced no update).
    // No verdict for a stale result. A re-commit while running keeps the step and waits for a
    // settled frame again; any other verdict, or any verdict once a stop was asked for, drops it.
    std::optional<Action> handleCommitResult(
        int generation, const QUuid& stepID, const std::optional<ScrollingCaptureStitchUpdate>& update);

private:
    using Phase = ScrollingCaptureAutoScrollPhase;
    using StopReason = ScrollingCaptureAutoScrollStopReason;
    using Policy = ScrollingCaptureAutoScrollPolicy;

    bool hasActiveStep(const QUuid& stepID) const { return m_activeStep && m_activeStep->id == stepID; }
    void dropActiveStep();

    ScrollingCaptureAutoScrollPhase m_phase = ScrollingCaptureAutoScrollPhase::idle;
    std::optional<Step> m_activeStep;
    int m_generation = 0;
    int m_consecutiveNoMovementCount = 0;
    int m_consecutiveFailureCount = 0;
    ScrollingCaptureAutoScrollStopReason m_stopReason = ScrollingCaptureAutoScrollStopReason::none;
    int m_stepCount = 0;
    int m_settledCommitCount = 0;
    int m_retryCount = 0;
    int m_rejectedStaleFrameCount = 0;
    int m_boundaryConfirmationCount = 0;
};
