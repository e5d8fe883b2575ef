#include "Platform/WindowList.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

enum class WindowKind { ordinary, menu, desktop, dock, tooltip, notification, dragging };

struct TypeInfo {
    QStringView atom;
    WindowKind kind;
};

// Every _NET_WM_WINDOW_TYPE of the EWMH; the first one a window lists that is known here decides.
constexpr std::array kWindowTypes{
    TypeInfo{u"_NET_WM_WINDOW_TYPE_DESKTOP", WindowKind::desktop},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_DOCK", WindowKind::dock},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_TOOLBAR", WindowKind::ordinary},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_MENU", WindowKind::menu},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_UTILITY", WindowKind::ordinary},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_SPLASH", WindowKind::ordinary},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_DIALOG", WindowKind::ordinary},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", WindowKind::menu},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_POPUP_MENU", WindowKind::menu},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_TOOLTIP", WindowKind::tooltip},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_NOTIFICATION", WindowKind::notification},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_COMBO", WindowKind::menu},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_DND", WindowKind::dragging},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_NORMAL", WindowKind::ordinary},
};

} // namespace

int layerForWindow(const std::vector<QString>& windowTypes, const std::vector<QString>& states, bool overrideRedirect)
{
    std::optional<WindowKind> kind;
    for (const QString& type : windowTypes) {
        for (const TypeInfo& info : kWindowTypes) {
            if (type == info.atom) {
                kind = info.kind;
                break;
            }
        }
        if (kind)
            break;
    }

    switch (kind.value_or(WindowKind::ordinary)) {
    case WindowKind::desktop: return WindowLayer::desktop;
    case WindowKind::dock: return WindowLayer::dock;
    case WindowKind::tooltip: return WindowLayer::help;
    case WindowKind::notification: return WindowLayer::status;
    case WindowKind::dragging: return WindowLayer::dragging;
    case WindowKind::menu:
        // A managed menu is a torn-off one, kept above like a palette.
        return overrideRedirect ? WindowLayer::popUpMenu : WindowLayer::floating;
    case WindowKind::ordinary: break;
    }
    // Override-redirect windows are menus, popovers and other transient surfaces.
    if (overrideRedirect)
        return WindowLayer::popUpMenu;
    const bool above = std::find(states.begin(), states.end(), u"_NET_WM_STATE_ABOVE"_s) != states.end();
    return above ? WindowLayer::floating : WindowLayer::normal;
}

std::optional<std::set<uint64_t>> WindowList::ownWindowsOnScreen(const std::vector<OwnWindow>& own)
{
    const std::vector<WindowInfo> list = windows(WindowListOptions{});
    if (list.empty())
        return std::nullopt;  // the list could not be read: our own windows would be on it
    std::set<uint64_t> listed;
    for (const WindowInfo& window : list)
        if (window.isOnScreen)
            listed.insert(window.windowId);
    std::set<uint64_t> shown;
    for (const OwnWindow& window : own)
        if (listed.contains(window.number))
            shown.insert(window.number);
    return shown;
}
