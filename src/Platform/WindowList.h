#pragma once

#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

// Window layers, the small integers capture rules compare (0 is an ordinary window). The window
// manager's window types and states map onto them; see layerForWindow.
namespace WindowLayer {
inline constexpr int desktop = -2147483623;  // the desktop window itself (icons, wallpaper)
inline constexpr int normal = 0;
inline constexpr int floating = 3;    // kept above the others (_NET_WM_STATE_ABOVE)
inline constexpr int dock = 20;       // panels and docks
inline constexpr int status = 25;     // notifications
inline constexpr int popUpMenu = 101; // menus, combo lists, popovers and other override-redirect windows
inline constexpr int help = 200;      // tooltips
inline constexpr int dragging = 500;  // drag-and-drop icons
} // namespace WindowLayer

struct WindowInfo {
    // The window the window manager lists (the client, not its frame), or an override-redirect
    // window itself. The same number as the active window and grabWindow use.
    uint32_t windowId = 0;
    // The outer frame, decorations included, in root-window pixels.
    QRect frame;
    int layer = WindowLayer::normal;
    // 0 (invisible) to 1 (opaque).
    double alpha = 1.0;
    // Shown: mapped and viewable, and not minimised.
    bool isOnScreen = false;
    std::optional<int32_t> ownerPid;
    // The class part of WM_CLASS ("Firefox", "org.gnome.Nautilus").
    std::optional<QString> ownerName;
    std::optional<QString> title;
    // The desktop window (_NET_WM_WINDOW_TYPE_DESKTOP): desktop icons and wallpaper.
    bool isDesktopElement = false;

    bool operator==(const WindowInfo&) const = default;
};

// One of this process's own shown top-level windows as Qt knows it: its number
// (QWindow::winId()), its title and the name of the screen it is on.
struct OwnWindow {
    uint64_t number = 0;
    QString title;
    QString screenName;
};

struct WindowListOptions {
    // Only windows that are shown now; false adds minimised and other-workspace windows.
    bool onScreenOnly = true;
    bool includeDesktopElements = false;
};

// The windows of the screen, frontmost first.
class WindowList {
public:
    virtual ~WindowList() = default;
    // Empty when the list cannot be read.
    virtual std::vector<WindowInfo> windows(const WindowListOptions& options) = 0;
    // The window that has the focus, as the window manager reports it.
    virtual std::optional<uint32_t> activeWindow() = 0;
    // Whether the desktop gives its windows at all; false where no window can be listed, found
    // under the pointer or captured alone.
    virtual bool listsWindows() { return true; }
    // The display (by its name) that the desktop gives the keyboard focus to, where it says;
    // none where the pointer's display is the one the user is on (X11).
    virtual std::optional<QString> focusedDisplayName() { return std::nullopt; }
    // The numbers of those of `own` that the desktop shows on screen; none when the list cannot
    // be read. Here a window is found by its number, which X11 lists windows by.
    virtual std::optional<std::set<uint64_t>> ownWindowsOnScreen(const std::vector<OwnWindow>& own);
};

// A desktop that gives no window list (a Wayland compositor without an interface for it).
class NoWindowList final : public WindowList {
public:
    std::vector<WindowInfo> windows(const WindowListOptions&) override { return {}; }
    std::optional<uint32_t> activeWindow() override { return std::nullopt; }
    bool listsWindows() override { return false; }
};

// The layer of a window from its EWMH facts: the names of its _NET_WM_WINDOW_TYPE atoms (in
// preference order, "_NET_WM_WINDOW_TYPE_DOCK" …), its _NET_WM_STATE atom names, and whether it
// is override-redirect (menus, tooltips and popovers bypass the window manager).
int layerForWindow(const std::vector<QString>& windowTypes, const std::vector<QString>& states, bool overrideRedirect);
