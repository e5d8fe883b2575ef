#include "Platform/WindowList.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

enum class Kind { ordinary, menu, desktop, dock, tooltip, notification, dragging };

struct TypeInfo {
    QStringView atom;
    Kind kind;
};

// Every _NET_WM_WINDOW_TYPE of the EWMH; the first one a window lists that is known here decides.
constexpr std::array kWindowTypes{
    TypeInfo{u"_NET_WM_WINDOW_TYPE_DESKTOP", Kind::desktop},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_DOCK", Kind::dock},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_TOOLBAR", Kind::ordinary},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_MENU", Kind::menu},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_UTILITY", Kind::ordinary},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_SPLASH", Kind::ordinary},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_DIALOG", Kind::ordinary},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", Kind::menu},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_POPUP_MENU", Kind::menu},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_TOOLTIP", Kind::tooltip},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_NOTIFICATION", Kind::notification},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_COMBO", Kind::menu},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_DND", Kind::dragging},
    TypeInfo{u"_NET_WM_WINDOW_TYPE_NORMAL", Kind::ordinary},
};

} // namespace

int layerForWindow(const std::vector<QString>& windowTypes, const std::vector<QString>& states, bool overrideRedirect)
{
    std::optional<Kind> kind;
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

    switch (kind.value_or(Kind::ordinary)) {
    case Kind::desktop: return WindowLayer::desktop;
    case Kind::dock: return WindowLayer::dock;
    case Kind::tooltip: return WindowLayer::help;
    case Kind::notification: return WindowLayer::status;
    case Kind::dragging: return WindowLayer::dragging;
    case Kind::menu:
        // A managed menu is a torn-off one, kept above like a palette.
        return overrideRedirect ? WindowLayer::popUpMenu : WindowLayer::floating;
    case Kind::ordinary: break;
    }
    // Override-redirect windows are menus, popovers and other transient surfaces.
    if (overrideRedirect)
        return WindowLayer::popUpMenu;
    const bool above = std::find(states.begin(), states.end(), u"_NET_WM_STATE_ABOVE"_s) != states.end();
    return above ? WindowLayer::floating : WindowLayer::normal;
}
