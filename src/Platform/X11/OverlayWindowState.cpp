#include "Platform/X11/OverlayWindowState.h"

#include "Platform/X11/X11Connection.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace OverlayWindowState {

namespace {

constexpr uint32_t kAllDesktops = 0xFFFFFFFF;
constexpr uint32_t kNetWmStateAdd = 1;

bool isMapped(xcb_connection_t* c, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    if (!reply)
        return false;
    const bool mapped = reply->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(reply);
    return mapped;
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window)
{
    xcb_query_tree_reply_t* reply = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    if (!reply)
        return XCB_WINDOW_NONE;
    const xcb_window_t root = reply->root;
    std::free(reply);
    return root;
}

}  // namespace

bool coversOutputAsFullScreen()
{
    return QGuiApplication::platformName().startsWith(u"wayland");
}

void showCovering(QWidget& window, QScreen* screen)
{
    if (window.isVisible())
        return;
    if (!coversOutputAsFullScreen()) {
        window.show();
        return;
    }
    window.winId();
    if (screen && window.windowHandle())
        window.windowHandle()->setScreen(screen);
    window.showFullScreen();
}

void applyAllDesktopsAboveState(QWindow& window)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c || !window.handle())
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto [netWmState, netWmDesktop, sticky, above, skipTaskbar, skipPager] =
        X11::atoms<6>(c, {"_NET_WM_STATE", "_NET_WM_DESKTOP", "_NET_WM_STATE_STICKY", "_NET_WM_STATE_ABOVE",
                          "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    if (!netWmState || !netWmDesktop)
        return;

    if (!isMapped(c, id)) {
        // Keep what Qt wrote and add ours.
        std::vector<uint32_t> atoms;
        if (xcb_get_property_reply_t* reply = xcb_get_property_reply(
                c, xcb_get_property(c, 0, id, netWmState, XCB_ATOM_ATOM, 0, 64), nullptr)) {
            const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            atoms.assign(values, values + xcb_get_property_value_length(reply) / 4);
            std::free(reply);
        }
        for (uint32_t a : {sticky, above, skipTaskbar, skipPager})
            if (a && std::find(atoms.begin(), atoms.end(), a) == atoms.end())
                atoms.push_back(a);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, netWmState, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(atoms.size()), atoms.data());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, netWmDesktop, XCB_ATOM_CARDINAL, 32, 1, &kAllDesktops);
    } else {
        const xcb_window_t root = rootOf(c, id);
        if (root == XCB_WINDOW_NONE)
            return;
        X11::sendRootClientMessage(c, root, id, netWmState, {kNetWmStateAdd, sticky, above, 1, 0});
        X11::sendRootClientMessage(c, root, id, netWmState, {kNetWmStateAdd, skipTaskbar, skipPager, 1, 0});
        X11::sendRootClientMessage(c, root, id, netWmDesktop, {kAllDesktops, 1, 0, 0, 0});
    }
    xcb_flush(c);
}

bool waitUntilWithdrawn(QWindow& window, int timeoutMs)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c || !window.handle())
        return true;
    const auto id = static_cast<xcb_window_t>(window.winId());
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        xcb_query_tree_reply_t* reply = xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr);
        if (!reply)
            return true;
        // A managed window lives in a frame of the window manager; withdrawn, it is back on the root.
        const bool withdrawn = reply->parent == reply->root;
        std::free(reply);
        if (withdrawn)
            return true;
        if (timer.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(2);
    }
}

void waitUntilHiddenWindowsWithdrawn(int timeoutMs)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c)
        return;
    QElapsedTimer timer;
    timer.start();
    // A reply comes after the server has done every request sent before it: the unmaps (and
    // destructions) Qt has not flushed yet among them.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (!window->isVisible() && window->handle())
            waitUntilWithdrawn(*window, int(std::max<qint64>(0, timeoutMs - timer.elapsed())));
}

}  // namespace OverlayWindowState
