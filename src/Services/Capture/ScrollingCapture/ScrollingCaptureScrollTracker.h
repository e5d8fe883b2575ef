#pragma once

#include "Platform/GlobalInputMonitor.h"
#include "Platform/ScreenTopology.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrameStability.h"
#include "Shared/Extensions/MainTask.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ScrollingCaptureAutoScrollController;
class ScrollingCaptureCommitPipeline;
class ScrollingCaptureScrollAccount;
class ScrollingCaptureSessionHost;
class ScrollingCaptureSessionMetrics;

// Manual scrolling during a scrolling capture: the wheel of every program heard through the global
// input monitor while capturing, accounted as pending scroll, and a loop that asks for a commit
// once enough has been scrolled (forced) or the scrolling paused (settled), and a last one when it
// stopped. It never captures itself; it asks for commits.
//
// Where the monitor cannot hear the wheel (a Wayland desktop), the live picture stands for it: a
// picture that moved and then settled asks for a commit, whose shift is found from the pictures.
//
// Wheel clicks posted by auto-scroll come from the XTEST device; they are told from the user's by
// being matched one by one to the clicks auto-scroll says it posted. GUI thread only.
class ScrollingCaptureScrollTracker {
public:
    struct Dependencies {
        ScrollingCaptureSessionHost& host;
        ScrollingCaptureScrollAccount& account;
        const ScrollingCaptureCommitPipeline& pipeline;
        ScrollingCaptureAutoScrollController& autoScroll;
        ScrollingCaptureSessionMetrics& metrics;
        MainTaskClock& clock;
        std::shared_ptr<GlobalInputMonitor> inputMonitor;
        // The screens now, to turn the pointer's root position into bottom-left points.
        std::function<ScreenTopology()> topology;
        // Asks for a commit (the coordinator's scheduleCommitRefresh).
        std::function<void(const QString& reason)> scheduleCommit;
        // Drops the commit request that waits, if any.
        std::function<void()> discardPendingRequest;
    };

    explicit ScrollingCaptureScrollTracker(Dependencies dependencies);
    ~ScrollingCaptureScrollTracker();

    // Listens to the wheel from now on (once).
    void installScrollMonitorIfNeeded();
    void removeScrollMonitor();
    bool isMonitoring() const { return static_cast<bool>(m_subscription); }

    // One wheel event, as the monitor reports it.
    void handleScrollEvent(const GlobalScrollEvent& event);

    // A live frame of the session; acted on only while the wheel cannot be heard.
    void observeLiveFrame(const QImage& image);

    // Auto-scroll posted `count` wheel clicks through the XTEST device.
    void noteOwnClicksPosted(int count) { m_ownClicksOutstanding += count; }

    void startLiveRefreshLoopIfNeeded();
    // Ends the loop, if one runs.
    void cancelLiveRefreshLoop();
    bool isLooping() const { return static_cast<bool>(m_loop) && !m_loop.isFinished(); }

private:
    MainTask<void> liveRefreshLoop();

    Dependencies d;
    GlobalInputMonitor::Subscription m_subscription;
    int m_ownClicksOutstanding = 0;
    // The live picture's watch without the wheel: its changes, and whether it moved since the
    // last commit it asked for.
    ScrollingCaptureFrameStability m_pictureWatch;
    bool m_pictureMoved = false;
    MainTaskHandle m_loop;
    MainTaskScope m_tasks;
};
