#include "Services/Capture/ScrollingCapture/ScrollingCaptureAutoScrollDriver.h"

#include "Platform/SyntheticPointerInput.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureAutoScrollController.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureCommitPipeline.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureContextPreparation.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrameStability.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureScrollAccount.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureScrollTracker.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionHost.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionMetrics.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Policy = ScrollingCaptureAutoScrollPolicy;
using StopReason = ScrollingCaptureAutoScrollStopReason;
using Action = ScrollingCaptureAutoScrollStitchAction;

constexpr double liveSettleWindow = 0.6;     // seconds of live frames searched for a settled one
constexpr double livePollInterval = 0.016;
constexpr double stillInterval = 0.12;
constexpr int maximumStills = 4;

}  // namespace

ScrollingCaptureAutoScrollDriver::ScrollingCaptureAutoScrollDriver(Dependencies dependencies) : d(std::move(dependencies)) {}

ScrollingCaptureAutoScrollDriver::~ScrollingCaptureAutoScrollDriver() = default;

void ScrollingCaptureAutoScrollDriver::toggleAutoScrolling()
{
    const ScrollingCaptureSessionModel* model = d.host.sessionModel();
    if (model && model->isAutoScrolling())
        stopAutoScrolling(StopReason::userToggle);
    else
        startAutoScrolling();
}

bool ScrollingCaptureAutoScrollDriver::isTrusted()
{
    if (d.input && d.input->isAvailable())
        return true;
    d.host.showMessage(ScrollingCaptureMessage::accessibilityRequired, true);
    d.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture, u"Auto-scroll blocked by missing Accessibility permission"_s);
    return false;
}

void ScrollingCaptureAutoScrollDriver::startAutoScrolling()
{
    ScrollingCaptureSessionModel* model = d.host.sessionModel();
    if (!model || model->phase() != ScrollingCapturePhase::capturing || !model->canToggleAutoScroll())
        return;
    if (m_task)
        return;
    if (!isTrusted())
        return;
    const std::optional<QRectF> region = d.host.selectedRect();
    if (!region)
        return;
    model->setAutoScrolling(true);
    if (model->message() == ScrollingCaptureMessage::scrollOrAutoscrollHint)
        d.host.showMessage(std::nullopt, false);
    relocatePointerIfNeeded(*region);
    if (d.stopManualRefresh)
        d.stopManualRefresh();
    d.controller.start(d.host.sessionGeneration());
    const QUuid taskID = QUuid::createUuid();
    m_taskID = taskID;
    m_task = m_tasks.start(run(taskID));
}

void ScrollingCaptureAutoScrollDriver::stopAutoScrolling(ScrollingCaptureAutoScrollStopReason reason)
{
    d.controller.requestStop(reason);
    if (ScrollingCaptureSessionModel* model = d.host.sessionModel()) {
        const bool stopping = m_task && reason != StopReason::cancelRequested;
        model->setAutoScrollStopping(stopping);
        if (!stopping)
            model->setAutoScrolling(false);
    }
    if (reason == StopReason::cancelRequested) {
        m_taskID.reset();
        if (m_task)
            m_task.cancel();
        m_task = {};
    }
}

MainTask<void> ScrollingCaptureAutoScrollDriver::waitForAutoScrollIdle()
{
    if (const MainTaskHandle task = m_task)
        co_await task.finished();
}

std::optional<QPointF> ScrollingCaptureAutoScrollDriver::pointerLocation() const
{
    if (!d.input)
        return std::nullopt;
    const auto state = d.input->queryPointer();
    if (!state)
        return std::nullopt;
    const ScreenTopology topology = d.topology ? d.topology() : ScreenTopology();
    return topology.bottomLeftFromTopLeft(topology.topLeftFromRootPixels(QPointF(state->rootPosition)));
}

bool ScrollingCaptureAutoScrollDriver::warpPointer(const QPointF& point)
{
    if (!d.input)
        return false;
    const ScreenTopology topology = d.topology ? d.topology() : ScreenTopology();
    const QPointF root = topology.rootPixelsFromTopLeft(topology.topLeftFromBottomLeft(point));
    return d.input->warpPointer(QPoint(int(std::floor(root.x())), int(std::floor(root.y()))));
}

void ScrollingCaptureAutoScrollDriver::relocatePointerIfNeeded(const QRectF& region)
{
    const std::optional<QPointF> pointer = pointerLocation();
    std::vector<QRectF> frames;
    if (d.chromeFramesToAvoid)
        for (const QRectF& frame : d.chromeFramesToAvoid())
            frames.push_back(frame.adjusted(chromeInset, chromeInset, -chromeInset, -chromeInset));
    if (pointer && !Policy::needsPointerRelocation(*pointer, region, frames)) {
        m_clickPoint = pointer;
        return;
    }
    const QPointF target = Policy::scrollTargetPoint(region);
    warpPointer(target);
    m_clickPoint = target;
    if (pointer) {
        m_pointerRestoreLocation = pointer;
        m_pointerParkedLocation = target;
    }
}

void ScrollingCaptureAutoScrollDriver::restorePointerAfterAutoScroll()
{
    m_clickPoint.reset();
    if (!m_pointerRestoreLocation || !m_pointerParkedLocation)
        return;
    const QPointF restore = *std::exchange(m_pointerRestoreLocation, std::nullopt);
    const QPointF parked = *std::exchange(m_pointerParkedLocation, std::nullopt);
    const std::optional<QPointF> now = pointerLocation();
    if (now && QLineF(*now, parked).length() <= pointerTolerance)
        warpPointer(restore);
}

bool ScrollingCaptureAutoScrollDriver::pointerIsLeftAlone() const
{
    if (!d.input || !m_clickPoint)
        return false;
    const auto state = d.input->queryPointer();
    if (!state || state->heldButtons != 0 || state->modifiers != Qt::NoModifier)
        return false;
    const ScreenTopology topology = d.topology ? d.topology() : ScreenTopology();
    const QPointF at = topology.bottomLeftFromTopLeft(topology.topLeftFromRootPixels(QPointF(state->rootPosition)));
    const std::optional<QRectF> region = d.host.selectedRect();
    return region && region->contains(at) && QLineF(at, *m_clickPoint).length() <= pointerTolerance;
}

void ScrollingCaptureAutoScrollDriver::cleanUp(const QUuid& taskID)
{
    if (!holds(taskID))
        return;
    if (ScrollingCaptureSessionModel* model = d.host.sessionModel()) {
        model->setAutoScrolling(false);
        model->setAutoScrollStopping(false);
    }
    m_task = {};
    m_taskID.reset();
    m_settledFrame.reset();
    m_settledStill.reset();
    restorePointerAfterAutoScroll();
}

void ScrollingCaptureAutoScrollDriver::learn(const Burst& burst, const ScrollingCaptureStitchUpdate& update)
{
    if (update.outcome.kind != ScrollingCaptureStitchOutcome::Kind::appended || burst.clicks <= 0)
        return;
    const double perClick = double(update.outcome.deltaY) / burst.clicks;
    // A step cut short by the end of the page moves less than its clicks: only shifts close to
    // what is known refine it.
    if (!m_pixelsPerClick || (perClick >= 0.9 * *m_pixelsPerClick && perClick <= 1.1 * *m_pixelsPerClick))
        m_pixelsPerClick = perClick;
}

MainTask<bool> ScrollingCaptureAutoScrollDriver::postBurst(const ScrollingCaptureAutoScrollStep& step, QUuid taskID, Burst& burst)
{
    d.account.resetPending();
    const double scale = std::max(1.0, d.host.captureScaleFactor());
    int clicks = 1;
    burst.expectedSignedDeltaPixels.reset();
    if (m_pixelsPerClick && *m_pixelsPerClick > 0) {
        clicks = std::max(1, int(std::lround(step.plan.postedDistancePoints * scale / *m_pixelsPerClick)));
        burst.expectedSignedDeltaPixels = -int(std::lround(clicks * *m_pixelsPerClick));
    }
    burst.clicks = 0;
    const int generation = d.host.sessionGeneration();
    for (int i = 0; i < clicks; ++i) {
        if (!holds(taskID) || d.controller.stopReason() != StopReason::none || !d.host.selectedRect())
            break;
        if (!pointerIsLeftAlone()) {
            // The user has the pointer: end as if the pill were clicked.
            d.controller.requestStop(StopReason::userToggle);
            break;
        }
        if (!d.input->postWheelClick(WheelDirection::down))
            break;
        ++burst.clicks;
        d.tracker.noteOwnClicksPosted(1);
        d.controller.noteSyntheticEvent(d.clock.now(), generation);
        d.metrics.recordAutoScrollTick();
        co_await mainTaskSleep(d.clock, double(step.plan.tickIntervalNanoseconds) / 1e9);
    }
    if (burst.clicks < clicks && burst.expectedSignedDeltaPixels && m_pixelsPerClick)
        burst.expectedSignedDeltaPixels = -int(std::lround(burst.clicks * *m_pixelsPerClick));
    co_return burst.clicks > 0;
}

MainTask<bool> ScrollingCaptureAutoScrollDriver::waitForSettledFrame(int generation)
{
    m_settledFrame.reset();
    m_settledStill.reset();
    const double start = d.clock.now();
    if (d.pipeline.isLiveFrameSourceRunning() && !d.host.ownWindowsShowInLiveFrames()) {
        ScrollingCaptureFrameStability stability;
        std::optional<int64_t> previousEligible;
        while (d.clock.now() - start <= liveSettleWindow) {
            if (mainTaskIsCancelled())
                co_return false;
            if (!d.controller.matchesGeneration(generation))
                co_return false;
            if (const ScrollingCaptureFrame* latest = d.pipeline.liveFrameRing().latest();
                latest && d.controller.isFrameEligible(latest->capturedAt, generation)) {
                if (previousEligible != latest->sequenceNumber) {
                    d.controller.notePostEventFrame(latest->capturedAt, generation);
                    previousEligible = latest->sequenceNumber;
                }
                if (stability.observe(latest->image, d.clock.now())) {
                    m_settledFrame = *latest;
                    co_return true;
                }
            }
            co_await mainTaskSleep(d.clock, livePollInterval);
            if (!d.pipeline.isLiveFrameSourceRunning())
                break;
        }
    }
    ScrollingCaptureFrameStability stability;
    for (int capture = 1; capture <= maximumStills; ++capture) {
        if (mainTaskIsCancelled() || !d.controller.matchesGeneration(generation))
            co_return false;
        auto still = co_await d.preparation.captureStill(d.host.selectedRect());
        if (!still || !*still)
            co_return false;
        if (mainTaskIsCancelled() || !d.controller.matchesGeneration(generation))
            co_return false;
        if (stability.observe(**still, d.clock.now())) {
            m_settledStill = **still;
            co_return true;
        }
        if (capture == maximumStills)
            break;
        co_await mainTaskSleep(d.clock, stillInterval);
    }
    co_return false;
}

MainTask<void> ScrollingCaptureAutoScrollDriver::run(QUuid taskID)
{
    co_await d.waitForPendingPreviewRefresh();
    // From here the clean-up runs however the steps end.
    co_await [](ScrollingCaptureAutoScrollDriver& self, QUuid taskID) -> MainTask<void> {
        auto& d = self.d;
        if (!self.holds(taskID) || mainTaskIsCancelled())
            co_return;
        const auto stopUnrecognized = [&] {
            self.stopAutoScrolling(StopReason::userToggle);
            d.host.showMessage(ScrollingCaptureMessage::unableToRecognize, true);
        };

        if (std::abs(d.account.pendingDistancePoints()) > 2 || d.pipeline.needsRecoveryCommit()) {
            const auto update = co_await d.commit(u"Manual viewport before Auto Scroll"_s, std::nullopt);
            if (!self.holds(taskID))
                co_return;
            if (!update || update->safety.kind != ScrollingCaptureStitchSafety::Kind::confirmed) {
                stopUnrecognized();
                co_return;
            }
        }

        bool isRetry = false;
        while (self.holds(taskID) && !mainTaskIsCancelled()) {
            const ScrollingCaptureSessionModel* model = d.host.sessionModel();
            const std::optional<QRectF> region = d.host.selectedRect();
            if (!model || model->phase() != ScrollingCapturePhase::capturing || !region)
                co_return;
            if (d.controller.stopReason() != StopReason::none) {
                if (d.controller.isWaitingForCommitResult())
                    co_await d.waitForPendingPreviewRefresh();
                co_return;
            }
            co_await d.waitForPendingPreviewRefresh();
            if (d.stopManualRefresh)
                d.stopManualRefresh();
            model = d.host.sessionModel();
            if (!self.holds(taskID) || d.controller.stopReason() != StopReason::none || !model || !model->isAutoScrolling())
                co_return;

            const int generation = d.host.sessionGeneration();
            // A click that moves more than the stitcher can find between two frames cannot be
            // stitched: stop rather than guess.
            const double scale = std::max(1.0, d.host.captureScaleFactor());
            if (self.m_pixelsPerClick
                && *self.m_pixelsPerClick > d.pipeline.largestFindableShiftPixels(int(std::lround(region->height() * scale)))) {
                stopUnrecognized();
                co_return;
            }
            const std::optional<ScrollingCaptureAutoScrollStep> step = d.controller.beginStep(generation, region->height(), isRetry);
            if (!step)
                co_return;
            Burst burst;
            const bool posted = co_await self.postBurst(*step, taskID, burst);
            if (!self.holds(taskID))
                co_return;
            if (!posted) {
                d.controller.abortActiveStepWithoutCommit(generation);
                const bool userTookOver = d.controller.stopReason() != StopReason::none;
                self.stopAutoScrolling(StopReason::userToggle);
                if (!userTookOver)
                    d.host.showMessage(ScrollingCaptureMessage::unableToScrollshot, true);
                co_return;
            }
            if (!d.controller.finishEmitting(generation))
                continue;

            std::optional<ScrollingCaptureStitchUpdate> update;
            std::optional<Action> verdict;
            for (;;) {
                co_await mainTaskSleep(d.clock, double(step->plan.settleNanoseconds) / 1e9);
                if (!self.holds(taskID) || mainTaskIsCancelled())
                    co_return;
                const bool settled = co_await self.waitForSettledFrame(d.host.sessionGeneration());
                if (!settled) {
                    self.stopAutoScrolling(StopReason::userToggle);
                    d.controller.abortActiveStepWithoutCommit(d.host.sessionGeneration());
                    d.host.showMessage(ScrollingCaptureMessage::unableToRecognize, true);
                    co_return;
                }
                if (!self.holds(taskID))
                    co_return;
                if (!d.controller.markReadyToCommit(generation) || !d.controller.noteCommitRequested(generation, step->id))
                    co_return;
                d.metrics.recordAutoScrollSettledCommit();
                update = co_await d.commit(u"Auto-scroll step"_s, burst.expectedSignedDeltaPixels);
                model = d.host.sessionModel();
                if (!self.holds(taskID) || !model || model->phase() != ScrollingCapturePhase::capturing)
                    co_return;
                verdict = d.controller.handleCommitResult(generation, step->id, update);
                if (verdict == Action::retryCommit && d.controller.stopReason() == StopReason::none) {
                    // The clicks may have moved less than learnt (the end of the page): the same
                    // frame is committed again without holding the stitcher to that shift.
                    if (update && update->outcome.kind == ScrollingCaptureStitchOutcome::Kind::ignoredAlignmentFailed)
                        burst.expectedSignedDeltaPixels.reset();
                    continue;
                }
                break;
            }
            if (!verdict)
                co_return;
            if (update)
                self.learn(burst, *update);
            isRetry = *verdict == Action::advanceWithSmallerStep
                      || (update && update->outcome.kind == ScrollingCaptureStitchOutcome::Kind::appended
                          && Policy::shouldTakeSmallerFollowUpStep(update->outcome.deltaY, burst.expectedSignedDeltaPixels));
            if (*verdict == Action::stopUnrecognized) {
                stopUnrecognized();
                co_return;
            }
            if (*verdict == Action::stopAtEnd) {
                d.host.haltCapture(update && update->outcome.kind == ScrollingCaptureStitchOutcome::Kind::reachedHeightLimit
                                       ? ScrollingCaptureMessage::maximumSizeReached
                                       : ScrollingCaptureMessage::reachedBottom);
                co_return;
            }
            if (d.controller.stopReason() != StopReason::none)
                co_return;
        }
    }(*this, taskID);
    cleanUp(taskID);
}
