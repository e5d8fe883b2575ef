#pragma once

#include "Services/Capture/ShareableContent.h"

#include <QString>

#include <vector>

class UserDefaults;

// Knows the programs that draw the desktop icons (file managers in desktop mode) and the desktop
// widget hosts (conky and the like, the notification daemons), and picks them and their windows out
// of a shareable-content snapshot for a capture's filter. A program is known by the class part of
// WM_CLASS, compared as a whole, case-sensitive; the desktop icons are the desktop window
// (_NET_WM_WINDOW_TYPE_DESKTOP) of such a program. Results keep the snapshot's order; any thread.
class DesktopIconManager {
public:
    explicit DesktopIconManager(const UserDefaults& defaults);

    static DesktopIconManager& shared();

    // CaptureSettingKeys::hideDesktopIcons and hideDesktopWidgets, read at every call; absent reads as false.
    bool isIconHidingEnabled() const;
    bool isWidgetHidingEnabled() const;

    // The programs that draw desktop icons.
    std::vector<RunningApplication> getFinderApps(const ShareableContent& content) const;
    // Their ordinary windows (normal layer, not the desktop), on screen: kept in a capture that
    // leaves the desktop icons out by program.
    std::vector<WindowInfo> getVisibleFinderWindows(const ShareableContent& content) const;
    // Their desktop windows, on screen.
    std::vector<WindowInfo> getDesktopIconWindows(const ShareableContent& content) const;
    std::vector<RunningApplication> getWidgetApps(const ShareableContent& content) const;
    // The widget hosts' windows on screen, whatever their layer.
    std::vector<WindowInfo> getWidgetWindows(const ShareableContent& content) const;

    static bool isDesktopIconHost(const QString& applicationName);
    static bool isWidgetHost(const QString& applicationName);

    // What a screen grab leaves out, window by window. The desktop icons: every desktop window
    // (whichever program draws the icons there) that is not a widget host's. The widgets: every
    // window of a widget host, whatever its kind.
    static bool isDesktopIconWindow(const WindowInfo& window);
    static bool isWidgetWindow(const WindowInfo& window);

private:
    const UserDefaults& m_defaults;
};
