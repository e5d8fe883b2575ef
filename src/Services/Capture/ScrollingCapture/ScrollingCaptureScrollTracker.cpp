#include "Services/Capture/ScrollingCapture/ScrollingCaptureScrollTracker.h"

#include "Services/Capture/ScrollingCapture/ScrollingCaptureAutoScrollController.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureCommitPipeline.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureRefreshRules.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureScrollAccount.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionHost.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionMetrics.h"

using namespace Qt::StringLiterals;

ScrollingCaptureScrollTracker::ScrollingCaptureScrollTracker(Dependencies dependencies) : d(std::move(dependencies)) {}

ScrollingCaptureScrollTracker::~ScrollingCaptureScrollTracker() = default;

void ScrollingCaptureScrollTracker::installScrollMonitorIfNeeded()
{
    if (m_subscription || !d.inputMonitor)
        return;
    m_ownClicksOutstanding = 0;
    GlobalInputHandlers handlers;
    handlers.scroll = [this](const GlobalScrollEvent& event) { handleScrollEvent(event); };
    m_subscription = d.inputMonitor->subscribe(std::move(handlers));
}

void ScrollingCaptureScrollTracker::removeScrollMonitor()
{
    m_subscription.reset();
    m_ownClicksOutstanding = 0;
    m_pictureWatch = {};
    m_pictureMoved = false;
}

void ScrollingCaptureScrollTracker::observeLiveFrame(const QImage& image)
{
    if (d.inputMonitor && d.inputMonitor->isRunning())
        return;
    const ScrollingCaptureSessionModel* model = d.host.sessionModel();
    if (!model || model->phase() != ScrollingCapturePhase::capturing || model->isAutoScrolling())
        return;
    const std::optional<double> changedBefore = m_pictureWatch.lastChangeAt;
    const bool settled = m_pictureWatch.observe(image, d.clock.now());
    if (changedBefore && m_pictureWatch.lastChangeAt != changedBefore)
        m_pictureMoved = true;
    if (settled && m_pictureMoved && !d.pipeline.isRefreshingPreview()) {
        m_pictureMoved = false;
        if (d.scheduleCommit)
            d.scheduleCommit(ScrollingCaptureRefreshRules::liveFrameMovedReason.toString());
    }
}

void ScrollingCaptureScrollTracker::handleScrollEvent(const GlobalScrollEvent& event)
{
    const std::optional<QRectF> region = d.host.selectedRect();
    const ScrollingCaptureSessionModel* model = d.host.sessionModel();
    if (!region || !model || model->phase() != ScrollingCapturePhase::capturing)
        return;

    const bool own = event.fromXTest && !event.precise && m_ownClicksOutstanding > 0;
    if (own) {
        --m_ownClicksOutstanding;
    } else {
        const ScreenTopology topology = d.topology ? d.topology() : ScreenTopology();
        const QPointF pointer = topology.bottomLeftFromTopLeft(topology.topLeftFromRootPixels(QPointF(event.rootPosition)));
        if (!ScrollingCaptureRefreshRules::isWithinScrollHitArea(pointer, *region))
            return;
        if (model->isAutoScrolling())
            d.autoScroll.requestStop(ScrollingCaptureAutoScrollStopReason::userToggle);
    }

    // A click is one line; valuator deltas come in clicks as well.
    const auto delta = ScrollingCaptureRefreshRules::scrollEventDelta(event.delta.x(), event.delta.y(), false);
    using Kind = ScrollingCaptureRefreshRules::ScrollEventDelta::Kind;
    if (delta.kind == Kind::horizontal) {
        d.host.showMessage(ScrollingCaptureMessage::scrollVertically, true);
        return;
    }
    if (delta.kind == Kind::ignored)
        return;
    d.metrics.recordScrollEvent(delta.deltaPoints);
    if (d.account.add(delta.deltaPoints, d.clock.now()) == ScrollingCaptureScrollAccount::AddResult::refusedAgainstLock) {
        cancelLiveRefreshLoop();
        if (d.discardPendingRequest)
            d.discardPendingRequest();
        return;
    }
    if (model->isAutoScrolling() || d.autoScroll.suppressesManualCommitLoop())
        return;
    startLiveRefreshLoopIfNeeded();
}

void ScrollingCaptureScrollTracker::startLiveRefreshLoopIfNeeded()
{
    if (isLooping())
        return;
    m_loop = m_tasks.start(liveRefreshLoop());
}

void ScrollingCaptureScrollTracker::cancelLiveRefreshLoop()
{
    if (m_loop)
        m_loop.cancel();
    m_loop = {};
}

MainTask<void> ScrollingCaptureScrollTracker::liveRefreshLoop()
{
    const MainTaskHandle self = m_loop;
    for (;;) {
        co_await mainTaskSleep(d.clock, ScrollingCaptureRefreshRules::liveRefreshInterval);
        const ScrollingCaptureSessionModel* model = d.host.sessionModel();
        if (mainTaskIsCancelled() || !model || model->phase() != ScrollingCapturePhase::capturing)
            break;
        const auto pass = ScrollingCaptureRefreshRules::liveRefreshPass({
            .now = d.clock.now(),
            .lastScrollEventTime = d.account.lastScrollEventTime(),
            .pendingDistancePoints = d.account.pendingDistancePoints(),
            .lastAccepted = d.pipeline.lastAcceptedDeltaPixels(),
            .scaleFactor = d.host.captureScaleFactor(),
            .hasUncommittedStreamFrame = d.pipeline.hasUncommittedStreamFrame(),
            .isRefreshing = d.pipeline.isRefreshingPreview(),
            .lastRefreshTime = d.pipeline.lastRefreshTime(),
        });
        using Kind = ScrollingCaptureRefreshRules::LiveRefreshPass::Kind;
        if (pass.kind == Kind::keepLooping)
            continue;
        if (pass.kind == Kind::scheduleAndStop && d.scheduleCommit)
            d.scheduleCommit(pass.reason);
        break;
    }
    // The loop is over: the next accepted scroll starts a new one. A newer loop keeps its handle.
    if (m_loop == self)
        m_loop = {};
}
