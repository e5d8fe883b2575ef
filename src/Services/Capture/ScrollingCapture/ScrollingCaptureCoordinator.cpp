#include "Services/Capture/ScrollingCapture/ScrollingCaptureCoordinator.h"

#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrameSource.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/Scrollshot.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr double pendingWorkPollInterval = 0.02;

bool hasNames(const CaptureContext& context)
{
    return context.appName || context.windowTitle;
}

}  // namespace

ScrollingCaptureCoordinator::ScrollingCaptureCoordinator(Dependencies dependencies)
    : d(std::move(dependencies)),
      m_diagnostics(d.logger, [this] { return m_sessionGeneration; }),
      m_preparation(d.preparation),
      m_export(d.exports),
      m_pipeline({
          .host = *this,
          .account = m_account,
          .autoScroll = m_autoScrollController,
          .metrics = m_metrics,
          .diagnostics = m_diagnostics,
          .preparation = m_preparation,
          .processingQueue = m_processingQueue,
          .clock = d.clock,
          .logger = d.logger,
          .makeFrameSource = d.makeFrameSource,
          .maxOutputHeight = maxOutputHeight,
          .onLiveFrame = [this](const QImage& image) { m_tracker.observeLiveFrame(image); },
      }),
      m_tracker({
          .host = *this,
          .account = m_account,
          .pipeline = m_pipeline,
          .autoScroll = m_autoScrollController,
          .metrics = m_metrics,
          .clock = d.clock,
          .inputMonitor = d.inputMonitor,
          .topology = d.topology,
          .scheduleCommit = [this](const QString& reason) { scheduleCommitRefresh(reason, std::nullopt); },
          .discardPendingRequest =
              [this] {
                  if (m_commitScheduler)
                      m_commitScheduler->discardPendingRequest();
              },
      }),
      m_autoScroll({
          .host = *this,
          .controller = m_autoScrollController,
          .pipeline = m_pipeline,
          .tracker = m_tracker,
          .account = m_account,
          .preparation = m_preparation,
          .metrics = m_metrics,
          .clock = d.clock,
          .logger = d.logger,
          .input = d.pointerInput,
          .topology = d.topology,
          .chromeFramesToAvoid = [this] { return m_chrome ? m_chrome->autoScrollAvoidFrames() : std::vector<QRectF>(); },
          .commit = [this](QString reason, std::optional<int> expected) { return commitThroughScheduler(std::move(reason), expected); },
          .waitForPendingPreviewRefresh = [this] { return waitForPendingPreviewRefresh(); },
          .stopManualRefresh = [this] { stopManualRefresh(); },
      })
{
}

ScrollingCaptureCoordinator::~ScrollingCaptureCoordinator()
{
    // Without callbacks into an object being destroyed.
    m_onSessionEnded = nullptr;
    cancel();
}

ScrollingCaptureCoordinator& ScrollingCaptureCoordinator::shared()
{
    return ProcessWiring<&ScrollingCaptureCoordinator::shared>::make();
}

double ScrollingCaptureCoordinator::scaleFactor(const QRectF& rect) const
{
    const ScreenTopology topology = d.topology ? d.topology() : ScreenTopology();
    return ScrollingCaptureChrome::scaleFactor(topology, rect);
}

double ScrollingCaptureCoordinator::captureScaleFactor() const
{
    if (const auto& prepared = m_preparation.prepared())
        return std::max({1.0, prepared->scaleFactor, prepared->minimumOutputScaleFactor});
    return m_captureScaleFactor;
}

// --- Opening, starting, halting, ending

void ScrollingCaptureCoordinator::beginSession(const QRectF& rect, ImageFormat format, const CaptureContext& context,
                                               ShareableContentTask prefetchedContentTask, std::function<void()> onSessionEnded)
{
    cancel();
    ++m_sessionGeneration;
    const QRectF region = rect.normalized();
    m_onSessionEnded = std::move(onSessionEnded);
    m_model = std::make_unique<ScrollingCaptureSessionModel>(region);
    m_selectedRect = region;
    m_format = format;
    m_captureContext = hasNames(context) || !d.frontmostContext ? context : d.frontmostContext();
    m_preparation.setPrefetchedContentTask(std::move(prefetchedContentTask));
    m_captureScaleFactor = scaleFactor(region);
    resetStitchingState();
    m_autoScroll.resetCalibration();
    m_commitScheduler = std::make_unique<ScrollingCaptureCommitScheduler>(
        [this] { m_metrics.recordCommitCoalesced(); },
        [this](ScrollingCaptureCommitScheduler::Request request) { return performScheduledCommit(std::move(request)); }, d.clock);
    m_autoScrollController.start(m_sessionGeneration);
    m_metrics = ScrollingCaptureSessionMetrics(d.clock.now());
    m_didFlushSessionMetrics = false;
    m_isFinishRequested = false;

    m_chrome = std::make_unique<ScrollingCaptureChrome>(d.chrome, *m_model,
                                                        ScrollingCaptureChrome::Actions{
                                                            .start = [this] { startCapture(); },
                                                            .toggleAutoScroll = [this] { toggleAutoScrolling(); },
                                                            .complete = [this](ScrollingCaptureCompletionAction a) { complete(a); },
                                                            .cancel = [this] { cancel(); },
                                                            .regionDidMove = [this](const QRectF& r) { regionDidMove(r); },
                                                            .regionDidResize = [this](const QRectF& r) { regionDidResize(r); },
                                                            .regionDidReselect = [this](const QRectF& r) { regionDidReselect(r); },
                                                            .regionDidFinishGesture = [this] { regionDidFinishGesture(); },
                                                        });
    m_chrome->showRegionOverlay(region);
    m_chrome->updatePreviewGeometry(region, m_captureScaleFactor);
    m_chrome->layoutChrome();
    installSessionKeyMonitorIfNeeded();
    m_preparation.prewarm(region);
    d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Scrolling capture session ready"_s,
                 {{u"rect"_s, u"%1x%2"_s.arg(qint64(region.width())).arg(qint64(region.height()))}});
}

void ScrollingCaptureCoordinator::startCapture()
{
    if (!m_model || m_model->phase() != ScrollingCapturePhase::ready)
        return;
    if (!hasNames(m_captureContext) && d.frontmostContext)
        m_captureContext = d.frontmostContext();
    m_model->setHelpVisible(false);
    if (m_chrome)
        m_chrome->setRegionOverlayInteractionEnabled(false);
    m_model->setPhase(ScrollingCapturePhase::capturing);
    showMessage(m_chrome ? m_chrome->restingMessage() : std::nullopt, false);
    m_tracker.installScrollMonitorIfNeeded();
    if (m_startCaptureTask)
        m_startCaptureTask.cancel();
    m_startCaptureTask = m_tasks.start(startCaptureBody(m_sessionGeneration));
}

MainTask<void> ScrollingCaptureCoordinator::startCaptureBody(int generation)
{
    co_await m_pipeline.startLivePreviewIfPossible(generation);
    if (generation == m_sessionGeneration && !mainTaskIsCancelled())
        (void)co_await m_pipeline.refreshPreview(u"Initial frame captured"_s, std::nullopt);
    if (generation == m_sessionGeneration)
        m_startCaptureTask = {};
}

void ScrollingCaptureCoordinator::haltCapture(ScrollingCaptureMessage message)
{
    if (!m_model || m_model->phase() != ScrollingCapturePhase::capturing)
        return;
    m_autoScroll.stopAutoScrolling(ScrollingCaptureAutoScrollStopReason::userToggle);
    if (m_startCaptureTask)
        m_startCaptureTask.cancel();
    m_startCaptureTask = {};
    m_tracker.cancelLiveRefreshLoop();
    if (m_commitScheduler)
        m_commitScheduler->discardPendingRequest();
    stopCapturingInput();
    m_model->setPhase(ScrollingCapturePhase::stopped);
    showMessage(message, false);
}

void ScrollingCaptureCoordinator::cancel()
{
    m_autoScroll.stopAutoScrolling(ScrollingCaptureAutoScrollStopReason::cancelRequested);
    m_autoScroll.restorePointerAfterAutoScroll();
    flushSessionMetricsIfNeeded(u"cancelled"_s);
    ++m_sessionGeneration;
    m_autoScrollController.invalidate(m_sessionGeneration);
    for (MainTaskHandle* task : {&m_startCaptureTask, &m_completionTask}) {
        if (*task)
            task->cancel();
        *task = {};
    }
    m_tracker.cancelLiveRefreshLoop();
    m_preparation.reset();
    if (m_commitScheduler)
        m_commitScheduler->cancel();
    m_commitScheduler.reset();
    m_pipeline.stopLivePreviewIfNeeded();
    m_tracker.removeScrollMonitor();
    m_keyMonitor.reset();
    // The chrome closes its overlays, panels and preview and drops its pending layout and message.
    if (m_chrome)
        m_chrome->close();
    m_chrome.reset();
    m_model.reset();
    m_selectedRect.reset();
    m_captureContext = {};
    m_preparation.setPrefetchedContentTask(nullptr);
    resetStitchingState();
    m_isFinishRequested = false;
    if (auto ended = std::exchange(m_onSessionEnded, nullptr))
        ended();
}

void ScrollingCaptureCoordinator::resetStitchingState()
{
    m_pipeline.resetStitchingState();
    m_account.resetAll();
    m_lastScheduledCommitSequenceNumber = 0;
    m_lastScheduledCommitUpdate.reset();
}

void ScrollingCaptureCoordinator::stopCapturingInput()
{
    m_tracker.removeScrollMonitor();
    m_pipeline.stopLivePreviewIfNeeded();
}

void ScrollingCaptureCoordinator::flushSessionMetricsIfNeeded(const QString& reason)
{
    if (m_didFlushSessionMetrics || !m_metrics.hadActivity())
        return;
    m_didFlushSessionMetrics = true;
    const QMap<QString, QString> summary = m_metrics.summaryContext(reason, d.clock.now());
    m_diagnostics.log(u"session-summary"_s, summary);
    DiagnosticContext context;
    for (auto it = summary.begin(); it != summary.end(); ++it)
        context.insert(it.key(), it.value());
    d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Scrolling capture session metrics"_s, context);
}

// --- Keys

void ScrollingCaptureCoordinator::installSessionKeyMonitorIfNeeded()
{
    if (m_keyMonitor || !d.inputMonitor)
        return;
    // The monitor hears Escape in every program, ours included, and keeps no key.
    GlobalInputHandlers handlers;
    handlers.escape = [this] { handleSessionEscapeKey(); };
    m_keyMonitor = d.inputMonitor->subscribe(std::move(handlers));
}

bool ScrollingCaptureCoordinator::handleSessionEscapeKey()
{
    if (!m_model)
        return false;
    switch (m_model->phase()) {
    case ScrollingCapturePhase::ready:
        m_metrics.recordPreStartEscapeCancel();
        cancel();
        return true;
    case ScrollingCapturePhase::capturing:
    case ScrollingCapturePhase::stopped:
        cancel();
        return true;
    case ScrollingCapturePhase::finalizing:
        m_metrics.recordFinalizingBlockedInput();
        return true;
    case ScrollingCapturePhase::saving:
        m_metrics.recordFinalizingBlockedInput();
        return false;
    }
    return false;
}

// --- The region before the start

void ScrollingCaptureCoordinator::updateSelectedRect(const QRectF& rect, bool reprepareSession)
{
    if (!m_model)
        return;
    const QRectF region = rect.normalized();
    m_selectedRect = region;
    m_model->setSelectedRect(region);
    m_captureScaleFactor = scaleFactor(region);
    if (m_chrome) {
        m_chrome->updateRegionOverlays(region);
        m_chrome->updatePreviewGeometry(region, m_captureScaleFactor);
        m_chrome->layoutChrome();
    }
    if (reprepareSession)
        refreshSelectionPreparation();
}

void ScrollingCaptureCoordinator::regionDidMove(const QRectF& rect)
{
    if (m_model && m_model->phase() == ScrollingCapturePhase::ready)
        updateSelectedRect(rect, false);
}

void ScrollingCaptureCoordinator::regionDidResize(const QRectF& rect)
{
    if (m_model && m_model->phase() == ScrollingCapturePhase::ready)
        updateSelectedRect(rect, false);
}

void ScrollingCaptureCoordinator::regionDidReselect(const QRectF& rect)
{
    if (m_model && m_model->phase() == ScrollingCapturePhase::ready)
        updateSelectedRect(rect, true);
}

void ScrollingCaptureCoordinator::regionDidFinishGesture()
{
    if (m_model && m_model->phase() == ScrollingCapturePhase::ready)
        refreshSelectionPreparation();
}

void ScrollingCaptureCoordinator::refreshSelectionPreparation()
{
    if (!m_selectedRect || !m_model || m_model->phase() != ScrollingCapturePhase::ready)
        return;
    m_preparation.reset();
    resetStitchingState();
    m_model->setAcceptedFrameCount(0);
    m_preparation.prewarm(*m_selectedRect);
}

// --- Chrome seen from the parts

void ScrollingCaptureCoordinator::showMessage(std::optional<ScrollingCaptureMessage> message, bool transient)
{
    if (m_chrome)
        m_chrome->showMessage(message, transient);
    else if (m_model)
        m_model->setMessage(message);
}

int ScrollingCaptureCoordinator::previewPixelWidth() const
{
    return m_chrome ? m_chrome->previewPixelWidth() : ScrollingCaptureChrome::defaultPreviewPixelWidth;
}

int ScrollingCaptureCoordinator::previewMaxPixelHeight() const
{
    return m_chrome ? m_chrome->previewMaxPixelHeight() : ScrollingCaptureChrome::defaultPreviewMaxPixelHeight;
}

void ScrollingCaptureCoordinator::layoutPreview()
{
    if (m_chrome && m_selectedRect)
        m_chrome->layoutPreview(*m_selectedRect, m_pipeline.previewImage());
}

bool ScrollingCaptureCoordinator::ownWindowsShowInLiveFrames() const
{
    return m_chrome && m_chrome->ownWindowsMeetRegion();
}

std::vector<uint32_t> ScrollingCaptureCoordinator::ownWindowIds() const
{
    return m_chrome ? m_chrome->windowIds() : std::vector<uint32_t>();
}

// --- Commits

std::optional<ScrollingCaptureCommitScheduler::Request> ScrollingCaptureCoordinator::scheduleCommitRefresh(
    const QString& reason, std::optional<int> expectedOverride)
{
    if (!m_model || m_model->phase() != ScrollingCapturePhase::capturing)
        return std::nullopt;
    m_metrics.recordCommitScheduled();
    if (!m_commitScheduler)
        return std::nullopt;
    return m_commitScheduler->schedule(reason, expectedOverride);
}

MainTask<void> ScrollingCaptureCoordinator::performScheduledCommit(ScrollingCaptureCommitScheduler::Request request)
{
    if (!m_model || m_model->phase() != ScrollingCapturePhase::capturing)
        co_return;
    const int generation = m_sessionGeneration;
    auto update = co_await m_pipeline.refreshPreview(request.reason, request.expectedSignedDeltaPixels);
    if (generation != m_sessionGeneration)
        co_return;
    m_lastScheduledCommitSequenceNumber = request.sequenceNumber;
    m_lastScheduledCommitUpdate = std::move(update);
}

MainTask<std::optional<ScrollingCaptureStitchUpdate>> ScrollingCaptureCoordinator::commitThroughScheduler(QString reason,
                                                                                                         std::optional<int> expected)
{
    if (!m_commitScheduler)
        co_return co_await m_pipeline.refreshPreview(std::move(reason), expected);
    const auto request = scheduleCommitRefresh(reason, expected);
    if (!request)
        co_return std::nullopt;
    const int generation = m_sessionGeneration;
    if (m_commitScheduler)
        co_await m_commitScheduler->waitForIdle();
    if (generation != m_sessionGeneration || m_lastScheduledCommitSequenceNumber < request->sequenceNumber)
        co_return std::nullopt;
    co_return m_lastScheduledCommitUpdate;
}

MainTask<void> ScrollingCaptureCoordinator::waitForPendingPreviewRefresh()
{
    if (m_commitScheduler)
        co_await m_commitScheduler->waitForIdle();
    while (m_pipeline.isRefreshingPreview())
        co_await mainTaskSleep(d.clock, pendingWorkPollInterval);
}

void ScrollingCaptureCoordinator::stopManualRefresh()
{
    m_tracker.cancelLiveRefreshLoop();
    if (m_commitScheduler)
        m_commitScheduler->discardPendingRequest();
}

// --- Completion

void ScrollingCaptureCoordinator::complete(ScrollingCaptureCompletionAction action)
{
    if (!m_model)
        return;
    if (m_model->canFinishCapture() && !m_isFinishRequested) {
        if (action == ScrollingCaptureCompletionAction::uploadToCloud && !m_export.ensureCloudConfigured())
            return;
        m_isFinishRequested = true;
        const int generation = m_sessionGeneration;
        const bool wasCapturing = m_model->phase() == ScrollingCapturePhase::capturing;
        m_autoScroll.stopAutoScrolling(ScrollingCaptureAutoScrollStopReason::finishRequested);
        if (m_startCaptureTask)
            m_startCaptureTask.cancel();
        m_startCaptureTask = {};
        if (m_completionTask)
            m_completionTask.cancel();
        m_completionTask = m_tasks.start(completion(generation, wasCapturing, action));
        return;
    }
    if (m_model->isInteractionLocked() || m_isFinishRequested)
        m_metrics.recordFinalizingBlockedInput();
}

MainTask<void> ScrollingCaptureCoordinator::waitForCompletion()
{
    if (const MainTaskHandle task = m_completionTask)
        co_await task.finished();
}

MainTask<void> ScrollingCaptureCoordinator::completion(int generation, bool wasCapturing, ScrollingCaptureCompletionAction action)
{
    const auto stale = [&] { return generation != m_sessionGeneration || mainTaskIsCancelled() || !m_model; };
    co_await [](ScrollingCaptureCoordinator& self, int generation, bool wasCapturing, ScrollingCaptureCompletionAction action,
                std::function<bool()> stale) -> MainTask<void> {
        if (wasCapturing) {
            co_await self.m_autoScroll.waitForAutoScrollIdle();
            co_await self.waitForPendingPreviewRefresh();
            if (stale())
                co_return;
            if (self.m_model->phase() == ScrollingCapturePhase::capturing) {
                self.beginFinalizing();
                (void)co_await self.m_pipeline.refreshPreview(u"Final visible frame captured before export"_s, std::nullopt);
                if (generation != self.m_sessionGeneration || mainTaskIsCancelled())
                    co_return;
                self.stopCapturingInput();
                self.m_metrics.recordFinalizingCompleted(self.d.clock.now());
            } else if (self.m_model->phase() != ScrollingCapturePhase::stopped) {
                co_return;
            }
        }
        if (stale())
            co_return;
        self.m_model->setPhase(ScrollingCapturePhase::saving);
        self.showMessage(std::nullopt, false);
        const std::optional<QImage> merged = co_await self.m_pipeline.mergedImageOffMain();
        if (generation != self.m_sessionGeneration || mainTaskIsCancelled())
            co_return;
        if (!merged || merged->isNull()) {
            self.failExport();
            co_return;
        }
        const ScrollingCaptureExportResult result =
            co_await self.m_export.run(*merged, action, self.captureScaleFactor(), self.m_format, self.m_captureContext);
        if (generation != self.m_sessionGeneration || mainTaskIsCancelled())
            co_return;
        switch (result.kind) {
        case ScrollingCaptureExportResult::Kind::succeeded: {
            const int refused = self.m_pipeline.refusedSinceLastPlaced();
            self.flushSessionMetricsIfNeeded(result.metricsReason);
            self.cancel();
            if (result.afterSessionEnd)
                result.afterSessionEnd();
            if (refused > 0 && self.d.warningToast)
                self.d.warningToast(L10n::Scrollshot::framesLeftOut(refused));
            break;
        }
        case ScrollingCaptureExportResult::Kind::failed:
            self.failExport();
            break;
        case ScrollingCaptureExportResult::Kind::returnedQuietly:
            self.returnToResultBar();
            break;
        }
    }(*this, generation, wasCapturing, action, stale);
    if (generation == m_sessionGeneration)
        m_completionTask = {};
}

void ScrollingCaptureCoordinator::beginFinalizing()
{
    if (!m_model)
        return;
    m_tracker.cancelLiveRefreshLoop();
    m_model->setPhase(ScrollingCapturePhase::finalizing);
    m_metrics.recordFinalizingStarted(d.clock.now());
}

void ScrollingCaptureCoordinator::returnToResultBar()
{
    m_isFinishRequested = false;
    if (m_model)
        m_model->setPhase(ScrollingCapturePhase::stopped);
}

void ScrollingCaptureCoordinator::failExport()
{
    returnToResultBar();
    showMessage(ScrollingCaptureMessage::unableToScrollshot, true);
}
