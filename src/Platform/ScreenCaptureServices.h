#pragma once

#include <QString>

#include <memory>

class ScreenCapturePermission;
class ScreenGrabber;
class ScreenTopologySource;
class WindowList;
class WorkspaceDesktopMonitor;

// The screen-capture services of the session, from one backend chosen once. Features receive
// these interfaces and never name a backend; tests build their own from fakes.
struct ScreenCaptureServices {
    std::shared_ptr<ScreenTopologySource> topology;
    std::shared_ptr<ScreenGrabber> grabber;
    std::shared_ptr<WindowList> windows;
    std::shared_ptr<ScreenCapturePermission> permission;
    // Switches of the workspace (virtual desktop).
    std::shared_ptr<WorkspaceDesktopMonitor> desktops{};
    // Whether the desktop shows through the program's translucent selection overlays. Not where
    // an overlay must be a full-screen window (Wayland) and the compositor draws nothing under a
    // full-screen window (sway): a selection there is made over a picture of the displays.
    bool desktopShowsThroughOverlays = true;

    // The backend for the display system: X11 through xcb on `displayName` ($DISPLAY when
    // empty). Without a reachable display every call answers displayUnavailable or nothing.
    static ScreenCaptureServices create(const QString& displayName = {});
    // The Wayland backend: pixels from the compositor or the desktop portal; the windows from
    // sway's IPC under sway, else none (window capture is not offered). Under sway nothing shows
    // through the overlays.
    static ScreenCaptureServices createWayland();
    // The process's services, from the platform loader (PlatformServices).
    static const ScreenCaptureServices& shared();
};
