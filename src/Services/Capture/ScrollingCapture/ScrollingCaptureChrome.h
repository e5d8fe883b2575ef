#pragma once

#include "Platform/ScreenTopology.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureChromePanel.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionModel.h"
#include "Shared/Extensions/MainTask.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ScrollingCapturePreviewWindow;
class UserDefaults;

// The selection frame of one screen, as the chrome drives it (the recording region overlay, which
// App builds: Services cannot reach it).
class ScrollingCaptureRegionFrame {
public:
    virtual ~ScrollingCaptureRegionFrame() = default;
    virtual void setInteractionEnabled(bool enabled) = 0;
    virtual void updateHighlightRect(const QRectF& rect) = 0;
    // Shows the frame without activating the program.
    virtual void orderFront() = 0;
    virtual void close() = 0;
    virtual uint32_t windowNumber() const = 0;
};

// What a selection frame reports of the user's gestures (bottom-left global points), from its
// input handling: the receiver must not destroy frames in them.
struct ScrollingCaptureRegionFrameEvents {
    std::function<void(const QRectF&)> didMove;
    std::function<void(const QRectF&)> didResize;
    std::function<void(const QRectF&)> didReselect;
    std::function<void()> didFinishGesture;  // a move or a resize ended
};

// One frame over the display named `screenName` (ScreenTopology's name), for `rect`.
using ScrollingCaptureRegionFrameFactory =
    std::function<std::unique_ptr<ScrollingCaptureRegionFrame>(const QString& screenName, const QRectF& rect, ScrollingCaptureRegionFrameEvents events)>;

// The chrome of one scrolling-capture session: the selection frame on every screen, the six panels
// (start and help buttons, help card, auto-scroll pill, result bar, message bubble) placed around
// the region by phase, the message with its transient fallback to the resting hint, and the
// preview window of the stitched image.
//
// Without a compositing manager the program's windows cannot be left out of live frames, so the
// result bar (its tooltip band too), the message bubble and the pill stay outside the region where
// there is room and a preview that would cover the region is hidden; ownWindowsMeetRegion() says
// when some chrome still covers it (the commits then take stills, which hide those windows).
//
// Geometry in bottom-left global points. GUI thread only.
class ScrollingCaptureChrome {
public:
    struct Dependencies {
        const UserDefaults& defaults;
        MainTaskClock& clock;
        std::function<ScreenTopology()> topology;
        // How the panels look, asked when they are made; its `compositing` also decides the placing.
        std::function<ScrollingCaptureChromeEnvironment()> environment;
        // Empty: no selection frame (tests).
        ScrollingCaptureRegionFrameFactory makeRegionFrame;
    };
    struct Actions {
        std::function<void()> start;
        std::function<void()> toggleAutoScroll;
        std::function<void(ScrollingCaptureCompletionAction)> complete;
        std::function<void()> cancel;
        std::function<void(const QRectF&)> regionDidMove;
        std::function<void(const QRectF&)> regionDidResize;
        std::function<void(const QRectF&)> regionDidReselect;
        std::function<void()> regionDidFinishGesture;
    };
    enum class PanelKind { start, help, helpCard, pill, resultBar, message };

    static constexpr int defaultPreviewPixelWidth = 480;
    static constexpr int defaultPreviewMaxPixelHeight = 1600;
    static constexpr double transientMessageSeconds = 3;
    static constexpr double resultBarLayoutHeight = 40;

    ScrollingCaptureChrome(const Dependencies& dependencies, ScrollingCaptureSessionModel& model, Actions actions);
    ~ScrollingCaptureChrome();
    ScrollingCaptureChrome(const ScrollingCaptureChrome&) = delete;
    ScrollingCaptureChrome& operator=(const ScrollingCaptureChrome&) = delete;

    // Closes the frames, the panels and the preview; nothing is laid out or shown afterwards.
    void close();

    // --- Selection frame
    void showRegionOverlay(const QRectF& rect);
    void updateRegionOverlays(const QRectF& rect);
    void setRegionOverlayInteractionEnabled(bool enabled);

    // --- Layout
    // One pass on a later turn of the event loop, however often asked before it runs.
    void scheduleChromeLayout();
    // Shows, hides and places every panel for the phase, then the preview outside ready.
    void layoutChrome();
    void updatePreviewGeometry(const QRectF& selection, double captureScaleFactor);
    void layoutPreview(const QRectF& selection, const QImage& image);
    int previewPixelWidth() const { return m_previewPixelWidth; }
    int previewMaxPixelHeight() const { return m_previewMaxPixelHeight; }

    // --- Messages
    // Sets the bubble's message; a transient one gives way to the resting message after 3 s.
    void showMessage(std::optional<ScrollingCaptureMessage> message, bool transient);
    // The hint while capturing, hints on, at most one frame accepted and no auto-scroll.
    std::optional<ScrollingCaptureMessage> restingMessage() const;

    // --- For the other parts
    // Raises the shown panels over the selection frame, which covers the whole screen: the window
    // manager stacks by mapping order.
    void raiseShownPanels();
    std::vector<uint32_t> windowIds() const;
    // The visible pill's and result bar's chrome frames.
    std::vector<QRectF> autoScrollAvoidFrames() const;
    // Some own window shows over the region where it cannot be left out of live frames.
    bool ownWindowsMeetRegion() const;
    ScrollingCaptureChromePanel* panel(PanelKind kind) const { return m_panels[size_t(kind)].get(); }
    ScrollingCapturePreviewWindow* previewWindow() const { return m_preview.get(); }

    // --- Screens (pure)
    // The display holding the rectangle's centre, else the first it meets, else the main one.
    static const DisplayInfo* screen(const ScreenTopology& topology, const QRectF& rect);
    // That display's visible frame; the rectangle grown by 400 points without a display.
    static QRectF visibleFrame(const ScreenTopology& topology, const QRectF& rect);
    // Its scale factor, 1 without a display, never below 1.
    static double scaleFactor(const ScreenTopology& topology, const QRectF& rect);

private:
    void makePanels();
    bool isCompositing() const { return m_environment.compositing; }
    // Whether our windows are left out of the pictures: the chrome may then lie over the region.
    bool ownWindowsLeftOut() const { return m_environment.compositing && m_environment.framesLeaveOutOwnWindows; }

    const Dependencies& d;
    ScrollingCaptureSessionModel& m_model;
    Actions m_actions;
    ScrollingCaptureChromeEnvironment m_environment;
    std::array<std::unique_ptr<ScrollingCaptureChromePanel>, 6> m_panels;
    std::unique_ptr<ScrollingCapturePreviewWindow> m_preview;
    std::vector<std::unique_ptr<ScrollingCaptureRegionFrame>> m_regionFrames;
    bool m_isLayoutScheduled = false;
    bool m_closed = false;
    std::optional<QRectF> m_previewFrameShown;
    int m_previewPixelWidth = defaultPreviewPixelWidth;
    int m_previewMaxPixelHeight = defaultPreviewMaxPixelHeight;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    MainTaskHandle m_messageDismissTask;
    MainTaskScope m_tasks;
};
