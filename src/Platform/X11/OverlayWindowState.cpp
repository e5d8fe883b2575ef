#include "Platform/X11/OverlayWindowState.h"

#include "Platform/X11/X11Connection.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace OverlayWindowState {

namespace {

constexpr uint32_t kAllDesktops = 0xFFFFFFFF;
constexpr uint32_t kNetWmStateRemove = 0;
constexpr uint32_t kNetWmStateAdd = 1;
constexpr const char* kKeptProperty = "dz.allDesktopsAboveKept";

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

// The _NET_WM_STATE property as written (before the window manager reads it at map time).
std::vector<uint32_t> writtenStates(xcb_connection_t* c, xcb_window_t window, xcb_atom_t netWmState)
{
    std::vector<uint32_t> atoms;
    if (xcb_get_property_reply_t* reply =
            xcb_get_property_reply(c, xcb_get_property(c, 0, window, netWmState, XCB_ATOM_ATOM, 0, 64), nullptr)) {
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        atoms.assign(values, values + xcb_get_property_value_length(reply) / 4);
        std::free(reply);
    }
    return atoms;
}

// Adds `states` (0 entries skipped) to the window's _NET_WM_STATE, and with `netWmDesktop` puts it
// on every desktop: written into the properties before the window is mapped (Qt keeps foreign
// atoms when it writes its own at map time), asked of the window manager once it is (`mapped`).
void addStates(xcb_connection_t* c, xcb_window_t id, bool mapped, xcb_atom_t netWmState, const std::vector<xcb_atom_t>& states,
               xcb_atom_t netWmDesktop)
{
    if (!mapped) {
        // Keep what Qt wrote and add ours.
        std::vector<uint32_t> atoms = writtenStates(c, id, netWmState);
        for (uint32_t a : states)
            if (a && std::find(atoms.begin(), atoms.end(), a) == atoms.end())
                atoms.push_back(a);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, netWmState, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(atoms.size()), atoms.data());
        if (netWmDesktop)
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, netWmDesktop, XCB_ATOM_CARDINAL, 32, 1, &kAllDesktops);
    } else {
        const xcb_window_t root = rootOf(c, id);
        if (root == XCB_WINDOW_NONE)
            return;
        // Two states a message.
        for (size_t i = 0; i < states.size(); i += 2)
            X11::sendRootClientMessage(c, root, id, netWmState,
                                       {kNetWmStateAdd, states[i], i + 1 < states.size() ? states[i + 1] : 0, 1, 0});
        if (netWmDesktop)
            X11::sendRootClientMessage(c, root, id, netWmDesktop, {kAllDesktops, 1, 0, 0, 0});
    }
    xcb_flush(c);
}

void applyAllDesktopsAboveStateNow(QWindow& window);

// The window manager drops a window's _NET_WM_STATE and _NET_WM_DESKTOP when it is withdrawn, so a
// window hidden and shown again gets the states written again before each map.
class AllDesktopsAboveKeeper final : public QObject {
public:
    explicit AllDesktopsAboveKeeper(QWindow& window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // QWindow sends its Show before the platform window maps.
        if (event->type() == QEvent::Show)
            if (auto* window = qobject_cast<QWindow*>(watched))
                applyAllDesktopsAboveStateNow(*window);
        return false;
    }
};

void applyAllDesktopsAboveStateNow(QWindow& window)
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
    addStates(c, id, isMapped(c, id), netWmState, {sticky, above, skipTaskbar, skipPager}, netWmDesktop);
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
    // As showFullScreen(), which also activates the window: one that takes no focus refuses that
    // (with a warning each time), and takes the keys, where it does, when it is made key.
    window.setWindowState((window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) | Qt::WindowFullScreen);
    window.setVisible(true);
    if (!window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        window.activateWindow();
}

void clearAboveState(QWindow& window)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c || !window.handle())
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto [netWmState, above] = X11::atoms<2>(c, {"_NET_WM_STATE", "_NET_WM_STATE_ABOVE"});
    if (!netWmState || !above)
        return;
    // Shown: its map request is out, and the window manager reads the property at once; a message
    // sent after it comes to the window manager after the request.
    if (!window.isVisible()) {
        std::vector<uint32_t> atoms = writtenStates(c, id, netWmState);
        if (std::erase(atoms, above) != 0)
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, netWmState, XCB_ATOM_ATOM, 32,
                                static_cast<uint32_t>(atoms.size()), atoms.data());
    } else if (const xcb_window_t root = rootOf(c, id); root != XCB_WINDOW_NONE) {
        X11::sendRootClientMessage(c, root, id, netWmState, {kNetWmStateRemove, above, 0, 1, 0});
    }
    xcb_flush(c);
}

void applyAllDesktopsAboveState(QWindow& window)
{
    if (!X11::applicationConnection() || !window.handle())
        return;
    if (!window.property(kKeptProperty).toBool()) {
        window.setProperty(kKeptProperty, true);
        new AllDesktopsAboveKeeper(window);
    }
    applyAllDesktopsAboveStateNow(window);
}

void applyAboveState(QWindow& window)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c || !window.handle())
        return;
    const auto [netWmState, above] = X11::atoms<2>(c, {"_NET_WM_STATE", "_NET_WM_STATE_ABOVE"});
    if (!netWmState || !above)
        return;
    addStates(c, static_cast<xcb_window_t>(window.winId()), window.isVisible(), netWmState, {above}, XCB_ATOM_NONE);
}

namespace {

// A managed window lives in a frame of the window manager; withdrawn, it is back on the root. The
// answer comes after the server has done every request sent before (the unmap among them).
bool isWithdrawn(xcb_connection_t* c, xcb_window_t id)
{
    xcb_query_tree_reply_t* reply = xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr);
    if (!reply)
        return true;
    const bool withdrawn = reply->parent == reply->root;
    std::free(reply);
    return withdrawn;
}

}  // namespace

bool waitUntilWithdrawn(QWindow& window, int timeoutMs)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c || !window.handle())
        return true;
    const auto id = static_cast<xcb_window_t>(window.winId());
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (isWithdrawn(c, id))
            return true;
        if (timer.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(2);
    }
}

bool whenWithdrawn(QWindow& window, QObject* context, int timeoutMs, std::function<void()> then)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c)
        return false;
    if (!window.handle()) {
        QTimer::singleShot(0, context, std::move(then));
        return true;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    QElapsedTimer clock;
    clock.start();
    // Looked at now and then every millisecond: the window manager usually lets go within a few.
    auto* poll = new QTimer(context);
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, poll, [c, id, poll, clock, timeoutMs, then = std::move(then)] {
        if (poll->interval() == 0)
            poll->setInterval(1);
        if (!isWithdrawn(c, id) && clock.elapsed() < timeoutMs)
            return;
        poll->stop();
        poll->deleteLater();
        then();
    });
    poll->start(0);
    return true;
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
