#pragma once

#include "Platform/CursorImage.h"
#include "Platform/Core/ProcessMemory.h"
#include "Platform/ScreenGrabber.h"
#include "Platform/WindowList.h"

#include <chrono>
#include <memory>
#include <optional>

// Screen capture on an X server through its own xcb connection:
//  - displays from RandR monitors (1.5), else outputs and CRTCs, else the root window alone;
//    the work area from _NET_WORKAREA;
//  - pixels of the root window through MIT-SHM, else GetImage; one grab cut per display;
//  - the pointer from XFixes, drawn over the grab when asked;
//  - one window alone from its Composite pixmap while a compositing manager runs;
//  - the window list from the window manager's EWMH properties and the root window's stacking;
//  - our own windows (those named, or all this process shows at that moment) hidden around a
//    grab, since X11 cannot leave a window out of one.
class XcbScreenCapture final : public ScreenTopologySource, public ScreenGrabber, public WindowList {
public:
    struct Options {
        // The X display to open; empty means $DISPLAY.
        QString displayName;
        // Grab through MIT-SHM when the server offers it; false always uses GetImage.
        bool useSharedMemory = true;
        // Pixels per point of every display; empty means x11ScaleFactor().
        std::optional<double> scaleFactor;
        // The shared-memory segments are given back this long after the last grab that used them.
        std::chrono::milliseconds sharedMemoryIdleRelease{kCaptureMemoryKeep};
        // The pages of a grabbed frame wait this long after the frame went for the next grab.
        std::chrono::milliseconds framePagesIdleRelease{kCaptureMemoryKeep};
    };

    XcbScreenCapture();
    explicit XcbScreenCapture(Options options);
    ~XcbScreenCapture() override;
    XcbScreenCapture(const XcbScreenCapture&) = delete;
    XcbScreenCapture& operator=(const XcbScreenCapture&) = delete;

    bool isConnected() const;
    // Whether grabs currently go through MIT-SHM (false after the server refused a segment).
    bool usesSharedMemory() const;

    std::expected<ScreenTopology, ScreenGrabError> currentTopology() override;

    std::expected<QImage, ScreenGrabError> grabArea(const QRect& rootPixels, const GrabOptions& options) override;
    std::expected<std::vector<DisplayImage>, ScreenGrabError> grabDisplays(const std::vector<uint32_t>& displayIds,
                                                                           const GrabOptions& options) override;
    bool canGrabWindowsAlone() override;
    std::expected<QImage, ScreenGrabError> grabWindow(uint32_t windowId, const GrabOptions& options) override;
    void releaseKeptMemory() override;

    std::vector<WindowInfo> windows(const WindowListOptions& options) override;
    std::optional<uint32_t> activeWindow() override;

    // The pointer as XFixes reports it now.
    std::optional<CursorImage> cursorImage();

private:
    struct State;
    std::unique_ptr<State> d;
};

// A working connection to the X display is the permission to capture it.
class XcbScreenCapturePermission final : public ScreenCapturePermission {
public:
    // `displayName` empty means $DISPLAY.
    explicit XcbScreenCapturePermission(QString displayName = {}) : m_displayName(std::move(displayName)) {}
    // True when the display opens and a 1x1 grab of its root window succeeds.
    bool preflight() override;
    // X11 has no prompt: the same check.
    bool request() override { return preflight(); }

private:
    QString m_displayName;
};

// Pixels per point on X11, one value for every display: Qt's device pixel ratio of the primary
// screen when asked on the GUI thread of a running Qt application, else QT_SCALE_FACTOR, else 1.
double x11ScaleFactor();
