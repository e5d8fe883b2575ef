#include "Services/Capture/ScrollingCapture/ScrollingCaptureAutoScrollController.h"

#include "Shared/Extensions/RawValueTable.h"

#include <array>

namespace {

// Consecutive missing or unalignable results that end the run.
constexpr int kAutoScrollFailureLimit = 3;

struct AutoScrollPhaseInfo {
    ScrollingCaptureAutoScrollPhase value;
    QStringView raw;
};
constexpr std::array kAutoScrollPhases {
    AutoScrollPhaseInfo {ScrollingCaptureAutoScrollPhase::idle, u"idle"},
    AutoScrollPhaseInfo {ScrollingCaptureAutoScrollPhase::emittingBoundedStep, u"emitting-bounded-step"},
    AutoScrollPhaseInfo {ScrollingCaptureAutoScrollPhase::waitingForSettle, u"waiting-for-settle"},
    AutoScrollPhaseInfo {ScrollingCaptureAutoScrollPhase::requestingCommit, u"requesting-commit"},
    AutoScrollPhaseInfo {ScrollingCaptureAutoScrollPhase::waitingForCommitResult, u"waiting-for-commit-result"},
    AutoScrollPhaseInfo {ScrollingCaptureAutoScrollPhase::decidingNextAction, u"deciding-next-action"},
};

} // namespace

QStringView toRaw(ScrollingCaptureAutoScrollPhase phase)
{
    return RawValueTable::row(kAutoScrollPhases, phase).raw;
}

bool ScrollingCaptureAutoScrollController::canBeginStep() const
{
    return m_stopReason == StopReason::none && (m_phase == Phase::idle || m_phase == Phase::decidingNextAction)
        && (!m_activeStep || m_activeStep->commitRequested);
}

bool ScrollingCaptureAutoScrollController::matchesGeneration(int generation) const
{
    return generation == m_generation && m_stopReason != StopReason::cancelRequested;
}

void ScrollingCaptureAutoScrollController::start(int generation)
{
    m_generation = generation;
    m_phase = Phase::idle;
    m_activeStep.reset();
    m_stopReason = StopReason::none;
    m_consecutiveNoMovementCount = 0;
    m_consecutiveFailureCount = 0;
    m_stepCount = 0;
    m_settledCommitCount = 0;
    m_retryCount = 0;
    m_rejectedStaleFrameCount = 0;
    m_boundaryConfirmationCount = 0;
}

void ScrollingCaptureAutoScrollController::invalidate(int generation)
{
    m_generation = generation;
    m_phase = Phase::idle;
    m_activeStep.reset();
    m_stopReason = StopReason::cancelRequested;
}

void ScrollingCaptureAutoScrollController::requestStop(ScrollingCaptureAutoScrollStopReason reason)
{
    // A cancelled run stays cancelled: a later stop (the user scrolling, a halt) must not make
    // the old run's stage calls count again.
    if (m_stopReason == StopReason::cancelRequested)
        return;
    m_stopReason = reason;
    if (!m_activeStep)
        m_phase = Phase::idle;
    if (reason == StopReason::cancelRequested)
        invalidate(m_generation);
}

std::optional<ScrollingCaptureAutoScrollStep> ScrollingCaptureAutoScrollController::beginStep(
    int generation, double regionHeight, bool isRetry)
{
    if (!matchesGeneration(generation) || !canBeginStep())
        return std::nullopt;
    m_activeStep = Step {
        .id = QUuid::createUuid(),
        .generation = generation,
        .plan = Policy::stepPlan(regionHeight, isRetry),
        .isRetry = isRetry,
        .postedTickCount = 0,
        .lastSyntheticEventAt = std::nullopt,
        .postEventFrameCount = 0,
        .commitRequested = false,
    };
    m_phase = Phase::emittingBoundedStep;
    ++m_stepCount;
    if (isRetry)
        ++m_retryCount;
    return m_activeStep;
}

void ScrollingCaptureAutoScrollController::noteSyntheticEvent(double uptime, int generation)
{
    if (!matchesGeneration(generation) || m_phase != Phase::emittingBoundedStep || !m_activeStep)
        return;
    ++m_activeStep->postedTickCount;
    m_activeStep->lastSyntheticEventAt = uptime;
}

bool ScrollingCaptureAutoScrollController::finishEmitting(int generation)
{
    if (!matchesGeneration(generation) || m_phase != Phase::emittingBoundedStep)
        return false;
    if (m_activeStep && m_activeStep->hasPostedEvents()) {
        m_phase = Phase::waitingForSettle;
        return true;
    }
    dropActiveStep();
    m_phase = Phase::idle;
    return false;
}

bool ScrollingCaptureAutoScrollController::abortActiveStepWithoutCommit(int generation)
{
    if (!matchesGeneration(generation)
        || (m_phase != Phase::emittingBoundedStep && m_phase != Phase::waitingForSettle && m_phase != Phase::requestingCommit))
        return false;
    dropActiveStep();
    m_phase = Phase::idle;
    return true;
}

bool ScrollingCaptureAutoScrollController::markReadyToCommit(int generation)
{
    if (!matchesGeneration(generation) || m_phase != Phase::waitingForSettle || !m_activeStep || !m_activeStep->hasPostedEvents())
        return false;
    m_phase = Phase::requestingCommit;
    return true;
}

bool ScrollingCaptureAutoScrollController::shouldAcceptCommitRequest(int generation, const QUuid& stepID) const
{
    return matchesGeneration(generation) && m_phase == Phase::requestingCommit && hasActiveStep(stepID) && !m_activeStep->commitRequested;
}

bool ScrollingCaptureAutoScrollController::noteCommitRequested(int generation, const QUuid& stepID)
{
    if (!shouldAcceptCommitRequest(generation, stepID))
        return false;
    m_activeStep->commitRequested = true;
    m_phase = Phase::waitingForCommitResult;
    ++m_settledCommitCount;
    return true;
}

bool ScrollingCaptureAutoScrollController::isFrameEligible(double capturedAt, int generation) const
{
    if (!matchesGeneration(generation))
        return false;
    return Policy::isCommitFrameEligible(capturedAt, m_activeStep ? m_activeStep->lastSyntheticEventAt : std::nullopt);
}

void ScrollingCaptureAutoScrollController::notePostEventFrame(double capturedAt, int generation)
{
    if (!m_activeStep || !isFrameEligible(capturedAt, generation))
        return;
    ++m_activeStep->postEventFrameCount;
}

std::optional<int> ScrollingCaptureAutoScrollController::expectedSignedDeltaPixels(double observedDistancePoints, double scaleFactor) const
{
    if (!m_activeStep)
        return std::nullopt;
    return Policy::expectedSignedDeltaPixels(
        m_activeStep->postedTickCount * Policy::tickDistancePoints, observedDistancePoints, scaleFactor);
}

std::optional<ScrollingCaptureAutoScrollStitchAction> ScrollingCaptureAutoScrollController::handleCommitResult(
    int generation, const QUuid& stepID, const std::optional<ScrollingCaptureStitchUpdate>& update)
{
    if (!matchesGeneration(generation) || m_phase != Phase::waitingForCommitResult || !hasActiveStep(stepID))
        return std::nullopt;
    m_phase = Phase::decidingNextAction;

    Action action = Action::advance;
    if (!update) {
        m_consecutiveNoMovementCount = 0;
        ++m_consecutiveFailureCount;
        action = Policy::actionForMissingStitchUpdate(m_consecutiveFailureCount);
    } else {
        using Kind = ScrollingCaptureStitchOutcome::Kind;
        switch (update->outcome.kind) {
        case Kind::appended:
        case Kind::initialized:
        case Kind::reachedHeightLimit:
            m_consecutiveNoMovementCount = 0;
            m_consecutiveFailureCount = 0;
            break;
        case Kind::ignoredNoMovement:
            m_consecutiveFailureCount = 0;
            if (update->likelyReachedBoundary) {
                ++m_consecutiveNoMovementCount;
                ++m_boundaryConfirmationCount;
            } else {
                m_consecutiveNoMovementCount = 0;
            }
            break;
        case Kind::ignoredAlignmentFailed:
            m_consecutiveNoMovementCount = 0;
            ++m_consecutiveFailureCount;
            break;
        }
        action = m_consecutiveFailureCount >= kAutoScrollFailureLimit ? Action::stopUnrecognized
                                                                      : Policy::stitchAction(*update, m_consecutiveNoMovementCount);
    }

    if (action == Action::retryCommit && m_stopReason == StopReason::none) {
        m_activeStep->commitRequested = false;
        ++m_retryCount;
        m_phase = Phase::waitingForSettle;
        return action;
    }
    dropActiveStep();
    if (m_stopReason != StopReason::none)
        m_phase = Phase::idle;
    return action;
}

void ScrollingCaptureAutoScrollController::dropActiveStep()
{
    m_activeStep.reset();
}
