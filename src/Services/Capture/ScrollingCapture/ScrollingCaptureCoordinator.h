#pragma once

#include "Platform/GlobalInputMonitor.h"
#include "Platform/ScreenTopology.h"
#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/ImageFormat.h"
#include "Services/Capture/ShareableContent.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureAutoScrollController.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureAutoScrollDriver.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureChrome.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureCommitPipeline.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureCommitScheduler.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureContextPreparation.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureDiagnostics.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureExport.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureScrollAccount.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureScrollTracker.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionHost.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionMetrics.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionModel.h"
#include "Platform/Core/SerialQueue.h"
#include "Shared/Extensions/MainTask.h"

#include <QRectF>

#include <functional>
#include <memory>
#include <optional>

class DiagnosticLogger;
class ScrollingCaptureFrameSource;
class SyntheticPointerInput;
class UserDefaults;

// Scrolling capture ("scrollshot"): the user selects a region, presses Start, scrolls its content
// by hand or lets auto-scroll do it, and the frames are stitched into one tall image that is then
// copied, saved, uploaded or opened in the editor. The coordinator is the session's spine: begin,
// start, halt, cancel, the Escape rule, the changes of the region before the start, the completion
// and the end-of-session metrics; it owns the parts that do the rest (chrome, commits, scroll
// tracking, auto-scroll, preparation, export). When frames were refused during a session whose
// export succeeded, a toast says how many are missing from the image.
//
// Rectangles are bottom-left global points. GUI thread only.
class ScrollingCaptureCoordinator final : private ScrollingCaptureSessionHost {
public:
    struct Dependencies {
        const UserDefaults& defaults;
        DiagnosticLogger& logger;
        MainTaskClock& clock;
        // Escape and the wheel of every program, subscribed for the session only.
        std::shared_ptr<GlobalInputMonitor> inputMonitor;
        // XTEST wheel clicks, pointer warps and reads for auto-scroll.
        std::shared_ptr<SyntheticPointerInput> pointerInput;
        // The screens now.
        std::function<ScreenTopology()> topology;
        // The front program and its window, for file names.
        std::function<CaptureContext()> frontmostContext;
        ScrollingCaptureChrome::Dependencies chrome;
        ScrollingCaptureContextPreparation::Dependencies preparation;
        ScrollingCaptureExport::Dependencies exports;
        // A live frame source of the region; empty: commits use still captures.
        std::function<std::unique_ptr<ScrollingCaptureFrameSource>()> makeFrameSource;
        // Shows a warning toast; called after an export that succeeded, once the chrome has closed.
        std::function<void(const QString& message)> warningToast;
    };

    static constexpr int maxOutputHeight = 32768;

    explicit ScrollingCaptureCoordinator(Dependencies dependencies);
    ~ScrollingCaptureCoordinator() override;
    ScrollingCaptureCoordinator(const ScrollingCaptureCoordinator&) = delete;
    ScrollingCaptureCoordinator& operator=(const ScrollingCaptureCoordinator&) = delete;

    static ScrollingCaptureCoordinator& shared();

    // A session runs.
    bool isActive() const { return m_model != nullptr; }

    // Ends any running session, then opens one for `rect` in phase ready; `onSessionEnded` runs
    // once, on the GUI thread, when it ends.
    void beginSession(const QRectF& rect, ImageFormat format, const CaptureContext& context,
                      ShareableContentTask prefetchedContentTask, std::function<void()> onSessionEnded);
    // Ends the session without output and calls its callback. Safe without a session.
    void cancel();
    // "Start Scrollshot": ready → capturing.
    void startCapture();
    // Stops taking input and leaves the result bar with `message`; only while capturing.
    void haltCapture(ScrollingCaptureMessage message) override;
    // The Escape rule; true when the key press is consumed.
    bool handleSessionEscapeKey();
    // A result-bar action.
    void complete(ScrollingCaptureCompletionAction action);
    void toggleAutoScrolling() { m_autoScroll.toggleAutoScrolling(); }

    // The selection frame's reports, acted on only in phase ready.
    void updateSelectedRect(const QRectF& rect, bool reprepareSession);
    void regionDidMove(const QRectF& rect);
    void regionDidResize(const QRectF& rect);
    void regionDidReselect(const QRectF& rect);
    void regionDidFinishGesture();

    // --- For tests and diagnostics
    ScrollingCaptureSessionModel* sessionModel() const override { return m_model.get(); }
    int sessionGeneration() const override { return m_sessionGeneration; }
    std::optional<QRectF> selectedRect() const override { return m_selectedRect; }
    // The prepared setup's, once there is one; else the region's screen's.
    double captureScaleFactor() const override;
    const ScrollingCaptureSessionMetrics& sessionMetrics() const { return m_metrics; }
    const ScrollingCaptureChrome* chrome() const { return m_chrome.get(); }
    ScrollingCaptureCommitPipeline& pipeline() { return m_pipeline; }
    const ScrollingCaptureScrollTracker& scrollTracker() const { return m_tracker; }
    const ScrollingCaptureAutoScrollDriver& autoScrollDriver() const { return m_autoScroll; }
    bool isKeyMonitorInstalled() const { return static_cast<bool>(m_keyMonitor); }
    // Waits until the running completion, if any, has ended.
    MainTask<void> waitForCompletion();

private:
    // ScrollingCaptureSessionHost
    void showMessage(std::optional<ScrollingCaptureMessage> message, bool transient) override;
    int previewPixelWidth() const override;
    int previewMaxPixelHeight() const override;
    void layoutPreview() override;
    bool isAutoScrollRunning() const override { return m_autoScroll.isRunning(); }
    const ScrollingCaptureFrame* settledAutoScrollFrame() const override { return m_autoScroll.settledFrame(); }
    const QImage* settledAutoScrollStill() const override { return m_autoScroll.settledStill(); }
    std::vector<uint32_t> ownWindowIds() const override;
    bool ownWindowsShowInLiveFrames() const override;

    void resetStitchingState();
    void stopCapturingInput();
    void flushSessionMetricsIfNeeded(const QString& reason);
    void installSessionKeyMonitorIfNeeded();
    void refreshSelectionPreparation();
    double scaleFactor(const QRectF& rect) const;

    // Commits.
    std::optional<ScrollingCaptureCommitScheduler::Request> scheduleCommitRefresh(const QString& reason,
                                                                                  std::optional<int> expectedOverride);
    MainTask<void> performScheduledCommit(ScrollingCaptureCommitScheduler::Request request);
    MainTask<std::optional<ScrollingCaptureStitchUpdate>> commitThroughScheduler(QString reason, std::optional<int> expected);
    MainTask<void> waitForPendingPreviewRefresh();
    void stopManualRefresh();

    MainTask<void> startCaptureBody(int generation);
    MainTask<void> completion(int generation, bool wasCapturing, ScrollingCaptureCompletionAction action);
    void beginFinalizing();
    void returnToResultBar();
    void failExport();

    Dependencies d;
    SerialQueue m_processingQueue{QStringLiteral("com.didorazozavoru.scrolling-capture.processing")};
    std::unique_ptr<ScrollingCaptureSessionModel> m_model;
    std::unique_ptr<ScrollingCaptureChrome> m_chrome;
    ScrollingCaptureSessionMetrics m_metrics;
    bool m_didFlushSessionMetrics = false;
    std::optional<QRectF> m_selectedRect;
    ImageFormat m_format = ImageFormat::png();
    CaptureContext m_captureContext;
    double m_captureScaleFactor = 2;
    int m_sessionGeneration = 0;
    std::function<void()> m_onSessionEnded;
    bool m_isFinishRequested = false;
    GlobalInputMonitor::Subscription m_keyMonitor;
    MainTaskHandle m_startCaptureTask;
    MainTaskHandle m_completionTask;
    int m_lastScheduledCommitSequenceNumber = 0;
    std::optional<ScrollingCaptureStitchUpdate> m_lastScheduledCommitUpdate;

    ScrollingCaptureAutoScrollController m_autoScrollController;
    ScrollingCaptureScrollAccount m_account;
    ScrollingCaptureDiagnostics m_diagnostics;
    ScrollingCaptureContextPreparation m_preparation;
    ScrollingCaptureExport m_export;
    ScrollingCaptureCommitPipeline m_pipeline;
    std::unique_ptr<ScrollingCaptureCommitScheduler> m_commitScheduler;
    ScrollingCaptureScrollTracker m_tracker;
    ScrollingCaptureAutoScrollDriver m_autoScroll;
    MainTaskScope m_tasks;
};
