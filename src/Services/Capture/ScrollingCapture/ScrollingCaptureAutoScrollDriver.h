#pragma once

#include "Platform/ScreenTopology.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureAutoScrollController.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrame.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureStitchUpdate.h"
#include "Shared/Extensions/MainTask.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DiagnosticLogger;
class ScrollingCaptureAutoScrollController;
class ScrollingCaptureCommitPipeline;
class ScrollingCaptureContextPreparation;
class ScrollingCaptureScrollAccount;
class ScrollingCaptureScrollTracker;
class ScrollingCaptureSessionHost;
class ScrollingCaptureSessionMetrics;
class SyntheticPointerInput;

// Auto-scroll: the content under the region is scrolled by wheel clicks posted through XTEST at a
// point inside the region, in bounded steps; after each step the picture must settle, one frame
// is committed and the step controller's verdict says what comes next. The pointer is parked in the
// region for the run and put back afterwards.
//
// On X11 a wheel click lands under the pointer and scrolls as far as the program under it likes,
// so a step posts whole clicks: the first step one click, with its shift a hint to the stitcher;
// from then on the pixels a click moves, learnt from the accepted shifts, turn the step's planned
// distance into clicks (at least one) and give the commit its expected shift. Before every click
// the pointer must still be where the run put it, with no button or modifier held (Control with the
// wheel zooms); otherwise the user has taken over and the run stops.
//
// Geometry in bottom-left global points; the pointer is moved and read in root pixels through
// ScreenTopology. GUI thread only.
class ScrollingCaptureAutoScrollDriver {
public:
    struct Dependencies {
        ScrollingCaptureSessionHost& host;
        ScrollingCaptureAutoScrollController& controller;
        ScrollingCaptureCommitPipeline& pipeline;
        ScrollingCaptureScrollTracker& tracker;
        ScrollingCaptureScrollAccount& account;
        ScrollingCaptureContextPreparation& preparation;
        ScrollingCaptureSessionMetrics& metrics;
        MainTaskClock& clock;
        DiagnosticLogger& logger;
        std::shared_ptr<SyntheticPointerInput> input;
        std::function<ScreenTopology()> topology;
        // The chrome frames the pointer must not be parked over: the visible pill and result bar.
        std::function<std::vector<QRectF>()> chromeFramesToAvoid;
        // One commit through the scheduler, awaited to its result (none when refused or stale).
        std::function<MainTask<std::optional<ScrollingCaptureStitchUpdate>>(QString reason, std::optional<int> expected)> commit;
        // Waits until no commit is queued or running.
        std::function<MainTask<void>()> waitForPendingPreviewRefresh;
        // Ends and discards the manual refresh loop and the waiting manual request.
        std::function<void()> stopManualRefresh;
    };

    // How far the pointer may have moved from where the run put it and still count as left alone.
    static constexpr double pointerTolerance = 4;
    static constexpr double chromeInset = 14;

    explicit ScrollingCaptureAutoScrollDriver(Dependencies dependencies);
    ~ScrollingCaptureAutoScrollDriver();

    void toggleAutoScrolling();
    void startAutoScrolling();
    void stopAutoScrolling(ScrollingCaptureAutoScrollStopReason reason);
    void restorePointerAfterAutoScroll();
    // Resumes once no run exists.
    MainTask<void> waitForAutoScrollIdle();

    bool isRunning() const { return static_cast<bool>(m_task); }
    const ScrollingCaptureFrame* settledFrame() const { return m_settledFrame ? &*m_settledFrame : nullptr; }
    const QImage* settledStill() const { return m_settledStill ? &*m_settledStill : nullptr; }
    // Pixels one wheel click moved the content, once learnt in this session.
    std::optional<double> pixelsPerClick() const { return m_pixelsPerClick; }
    // Forgets what was learnt about the region (a new session).
    void resetCalibration() { m_pixelsPerClick.reset(); }

private:
    struct Burst {
        int clicks = 0;
        std::optional<int> expectedSignedDeltaPixels;  // none: the first, uncalibrated step
    };

    bool isTrusted();
    void relocatePointerIfNeeded(const QRectF& region);
    MainTask<void> run(QUuid taskID);
    MainTask<bool> postBurst(const ScrollingCaptureAutoScrollStep& step, QUuid taskID, Burst& burst);
    MainTask<bool> waitForSettledFrame(int generation);
    bool pointerIsLeftAlone() const;
    void learn(const Burst& burst, const ScrollingCaptureStitchUpdate& update);
    std::optional<QPointF> pointerLocation() const;
    bool warpPointer(const QPointF& point);
    bool holds(const QUuid& taskID) const { return m_taskID == taskID; }
    void cleanUp(const QUuid& taskID);

    Dependencies d;
    MainTaskHandle m_task;
    std::optional<QUuid> m_taskID;
    std::optional<ScrollingCaptureFrame> m_settledFrame;
    std::optional<QImage> m_settledStill;
    std::optional<QPointF> m_pointerRestoreLocation;
    std::optional<QPointF> m_pointerParkedLocation;
    // Where clicks go during the run: the parked point, or where the pointer was left in the region.
    std::optional<QPointF> m_clickPoint;
    std::optional<double> m_pixelsPerClick;
    MainTaskScope m_tasks;
};
