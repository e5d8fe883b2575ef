#include "Platform/X11/XcbInlineSessionPlatform.h"

#include "Platform/QtScreenTopology.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/X11/X11Connection.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>

Q_LOGGING_CATEGORY(lcInlineSessionPlatform, "dezavovuru.InlineSessionPlatform")

namespace {

constexpr std::chrono::milliseconds kWatchdogTick{250};
constexpr std::chrono::milliseconds kTapKeyboardRetry{20};
// _NET_ACTIVE_WINDOW source indication: a pager, i.e. the user's own choice.
constexpr uint32_t kSourceIndicationPager = 2;

}  // namespace

XcbInlineSessionPlatform::XcbInlineSessionPlatform(xcb_connection_t* connection, uint32_t root,
                                                   std::chrono::milliseconds watchdogTimeout, HotKeyOffer offerHotKey)
    : m_connection(connection), m_root(root), m_watchdogTimeout(watchdogTimeout), m_offerHotKey(std::move(offerHotKey))
{
    m_activeWindowAtom = X11::atom(m_connection, "_NET_ACTIVE_WINDOW");
    // XFixes answers cursor requests only after the client has told it its version.
    if (auto* reply = xcb_xfixes_query_version_reply(m_connection, xcb_xfixes_query_version(m_connection, 4, 0), nullptr)) {
        m_hasXFixes = reply->major_version >= 4;
        std::free(reply);
    }
    if (!m_hasXFixes)
        qCWarning(lcInlineSessionPlatform) << "XFixes 4 is missing: the pointer stays visible during in-place captures";
}

XcbInlineSessionPlatform::~XcbInlineSessionPlatform()
{
    if (m_tapFilter && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_tapFilter.get());
    std::thread watchdog;
    {
        std::lock_guard lock(m_mutex);
        ungrabTapLocked();
        ungrabLocked();
        showCursorLocked();
        m_hiddenDisplays.clear();
        m_stopping = true;
        watchdog = std::move(m_watchdog);
    }
    m_wake.notify_all();
    if (watchdog.joinable())
        watchdog.join();
}

QPointF XcbInlineSessionPlatform::pointerLocation() const
{
    return qtPointerLocation();
}

void XcbInlineSessionPlatform::hideCursor(uint32_t displayID)
{
    std::lock_guard lock(m_mutex);
    m_hiddenDisplays.insert(displayID);
    if (m_cursorHidden || !m_hasXFixes)
        return;
    xcb_xfixes_hide_cursor(m_connection, m_root);
    xcb_flush(m_connection);
    m_cursorHidden = true;
    startWatchdogLocked();
}

void XcbInlineSessionPlatform::showCursor(uint32_t displayID)
{
    std::lock_guard lock(m_mutex);
    if (m_hiddenDisplays.erase(displayID) == 0 || !m_hiddenDisplays.empty())
        return;
    showCursorLocked();
}

void XcbInlineSessionPlatform::showCursorLocked()
{
    if (!m_cursorHidden)
        return;
    xcb_xfixes_show_cursor(m_connection, m_root);
    xcb_flush(m_connection);
    m_cursorHidden = false;
}

bool XcbInlineSessionPlatform::grabKeyboard(QWindow& window)
{
    const auto id = static_cast<xcb_window_t>(window.winId());
    std::lock_guard lock(m_mutex);
    if (m_keyboardGrabbed && m_grabWindow == &window)
        return true;
    // Owner events: keys for our own windows arrive at them, every other key at `window`.
    auto* reply = xcb_grab_keyboard_reply(
        m_connection, xcb_grab_keyboard(m_connection, 1, id, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    const bool granted = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    if (!granted)
        return m_keyboardGrabbed && m_grabWindow;
    m_keyboardGrabbed = true;
    m_grabWindow = &window;
    m_hotKeysDown.clear();
    installFilterLocked();
    startWatchdogLocked();
    return true;
}

void XcbInlineSessionPlatform::releaseKeyboard()
{
    std::lock_guard lock(m_mutex);
    ungrabLocked();
    removeFilterIfIdleLocked();
}

void XcbInlineSessionPlatform::installFilterLocked()
{
    if (m_filterInstalled || !QCoreApplication::instance())
        return;
    if (!m_tapFilter)
        m_tapFilter = std::make_unique<TapFilter>(*this);
    QCoreApplication::instance()->installNativeEventFilter(m_tapFilter.get());
    m_filterInstalled = true;
}

void XcbInlineSessionPlatform::removeFilterIfIdleLocked()
{
    if (!m_filterInstalled || m_tapGrabbed || m_keyboardGrabbed)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_tapFilter.get());
    m_filterInstalled = false;
}

void XcbInlineSessionPlatform::ungrabLocked()
{
    if (!m_keyboardGrabbed)
        return;
    xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
    // A round trip: once this returns the server has let the keyboard go, so the next key
    // reaches the focused program whoever sends it.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    m_keyboardGrabbed = false;
    m_grabWindow = nullptr;
}

bool XcbInlineSessionPlatform::isKeyboardGrabbed() const
{
    std::lock_guard lock(m_mutex);
    // The server ends a grab by itself when its window is unmapped or destroyed.
    return m_keyboardGrabbed && m_grabWindow && m_grabWindow->isVisible();
}

std::optional<uint32_t> XcbInlineSessionPlatform::activeWindow() const
{
    if (m_activeWindowAtom == XCB_ATOM_NONE)
        return std::nullopt;
    auto* reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, m_root, m_activeWindowAtom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    std::optional<uint32_t> window;
    if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
        const uint32_t value = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
        if (value != XCB_WINDOW_NONE)
            window = value;
    }
    std::free(reply);
    return window;
}

void XcbInlineSessionPlatform::activateWindow(uint32_t window)
{
    if (m_activeWindowAtom == XCB_ATOM_NONE || window == XCB_WINDOW_NONE)
        return;
    X11::sendRootClientMessage(m_connection, m_root, window, m_activeWindowAtom, {kSourceIndicationPager, XCB_CURRENT_TIME, 0, 0, 0});
    xcb_flush(m_connection);
}

bool XcbInlineSessionPlatform::startInputTap(TapHandler handler)
{
    std::lock_guard lock(m_mutex);
    if (m_tapGrabbed) {
        m_tapHandler = std::move(handler);
        return true;
    }
    constexpr uint16_t mask = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION;
    auto* reply = xcb_grab_pointer_reply(m_connection,
                                         xcb_grab_pointer(m_connection, 0, m_root, mask, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                                                          XCB_WINDOW_NONE, XCB_CURSOR_NONE, XCB_CURRENT_TIME),
                                         nullptr);
    const int status = reply ? reply->status : -1;
    std::free(reply);
    if (status != XCB_GRAB_STATUS_SUCCESS) {
        qCWarning(lcInlineSessionPlatform) << "The input tap cannot take the pointer: grab status" << status;
        return false;
    }
    m_tapGrabbed = true;
    m_tapHandler = std::move(handler);
    m_tapUsedKeys.clear();
    m_hotKeysDown.clear();
    // The keyboard may still be held by the hot key that started the session: it is asked for
    // again with each pointer event and on a short timer until it is granted.
    if (!grabTapKeyboardLocked()) {
        if (!m_tapKeyboardRetry) {
            m_tapKeyboardRetry = std::make_unique<QTimer>();
            m_tapKeyboardRetry->setInterval(kTapKeyboardRetry);
            QObject::connect(m_tapKeyboardRetry.get(), &QTimer::timeout, m_tapKeyboardRetry.get(), [this] { retryTapKeyboard(); });
        }
        m_tapKeyboardRetry->start();
    }
    installFilterLocked();
    startWatchdogLocked();
    return true;
}

bool XcbInlineSessionPlatform::grabTapKeyboardLocked()
{
    if (m_tapKeyboardGrabbed)
        return true;
    auto* reply = xcb_grab_keyboard_reply(
        m_connection, xcb_grab_keyboard(m_connection, 1, m_root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    m_tapKeyboardGrabbed = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    return m_tapKeyboardGrabbed;
}

void XcbInlineSessionPlatform::retryTapKeyboard()
{
    std::lock_guard lock(m_mutex);
    // Stopped, given back by the watchdog, or granted.
    if (!m_tapGrabbed || grabTapKeyboardLocked())
        m_tapKeyboardRetry->stop();
}

void XcbInlineSessionPlatform::stopInputTap()
{
    if (m_tapKeyboardRetry)
        m_tapKeyboardRetry->stop();
    std::lock_guard lock(m_mutex);
    ungrabTapLocked();
    m_tapHandler = {};
    m_tapUsedKeys.clear();
    m_hotKeysDown.clear();
    removeFilterIfIdleLocked();
}

void XcbInlineSessionPlatform::ungrabTapLocked()
{
    if (!m_tapGrabbed)
        return;
    xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME);
    if (m_tapKeyboardGrabbed)
        xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
    // Once this returns the server has let both go.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    m_tapGrabbed = false;
    m_tapKeyboardGrabbed = false;
}

bool XcbInlineSessionPlatform::isInputTapRunning() const
{
    std::lock_guard lock(m_mutex);
    return m_tapGrabbed;
}

bool XcbInlineSessionPlatform::TapFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    return eventType == "xcb_generic_event_t" && m_owner.filterTapEvent(message);
}

void XcbInlineSessionPlatform::retargetKeyToFocusWindow(void* message) const
{
    // The grab reports a key on the root when the window with the input focus has not asked for
    // keys, as an overlay that lets the pointer through does not; Qt drops keys of windows it does
    // not know. Reported on the window Qt has the focus on, the key reaches our own key handling.
    // The server's input focus first: Qt's focus window follows the focus events only once the
    // event loop has handled them, so a key that comes right after the focus did would still find
    // it unset, or on the window that had the focus before, and be dropped.
    auto* key = static_cast<xcb_key_press_event_t*>(message);
    if (key->event != m_root)
        return;
    xcb_window_t target = XCB_WINDOW_NONE;
    if (auto* reply = xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)) {
        for (const QWindow* window : QGuiApplication::allWindows())
            if (window->handle() && static_cast<xcb_window_t>(window->winId()) == reply->focus)
                target = reply->focus;
        std::free(reply);
    }
    if (target == XCB_WINDOW_NONE)
        if (const QWindow* focus = QGuiApplication::focusWindow(); focus && focus->handle())
            target = static_cast<xcb_window_t>(focus->winId());
    if (target == XCB_WINDOW_NONE)
        return;
    key->event = target;
    key->child = XCB_WINDOW_NONE;
}

bool XcbInlineSessionPlatform::filterTapEvent(void* message)
{
    using Type = TapEvent::Type;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t kind = event->response_type & 0x7f;
    if (kind != XCB_MOTION_NOTIFY && kind != XCB_BUTTON_PRESS && kind != XCB_BUTTON_RELEASE && kind != XCB_KEY_PRESS
        && kind != XCB_KEY_RELEASE)
        return false;
    const bool key = kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE;
    // Key and pointer events share their layout up to the state field.
    const auto* input = static_cast<const xcb_key_press_event_t*>(message);
    {
        std::lock_guard lock(m_mutex);
        // After the watchdog let go, events are the windows' own again.
        if (!m_tapGrabbed) {
            // The keyboard grab of a window of ours: its keys reach our windows; the hot keys the
            // grab keeps from the passive grabs are fired here first.
            if (!m_keyboardGrabbed || !key)
                return false;
            if (kind == XCB_KEY_RELEASE)
                return m_hotKeysDown.erase(input->detail) > 0;
            return offerHotKeyLocked(input->detail, input->state);
        }
        if (!key)
            grabTapKeyboardLocked();
    }
    TapEvent tap;
    const ScreenTopology screens = qtScreenTopology();
    tap.location = screens.bottomLeftFromTopLeft(screens.topLeftFromRootPixels(QPointF(input->root_x, input->root_y)));
    tap.isCommandDown = input->state & XCB_MOD_MASK_CONTROL;
    bool deliver = true;
    switch (kind) {
    case XCB_MOTION_NOTIFY:
        tap.type = (input->state & XCB_BUTTON_MASK_1)   ? Type::leftMouseDragged
                   : (input->state & XCB_BUTTON_MASK_3) ? Type::rightMouseDragged
                                                         : Type::mouseMoved;
        break;
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE: {
        const bool down = kind == XCB_BUTTON_PRESS;
        switch (input->detail) {
        case 1: tap.type = down ? Type::leftMouseDown : Type::leftMouseUp; break;
        case 3: tap.type = down ? Type::rightMouseDown : Type::rightMouseUp; break;
        case 4:
        case 5:
            // Each wheel step is a press and a release; the press counts.
            tap.type = Type::scrollWheel;
            tap.scrollDeltaY = input->detail == 4 ? 1.0 : -1.0;
            deliver = down;
            break;
        default: deliver = false; break;  // the middle button and sideways scrolling stop here unused
        }
        break;
    }
    case XCB_KEY_PRESS: {
        tap.type = Type::keyDown;
        tap.keyCode = KeyCodeMapping::macKeyCodeFromXKeycode(input->detail);
        const TapHandler handler = m_tapHandler;  // the handler may stop the tap
        if (handler && handler(tap)) {
            m_tapUsedKeys.insert(input->detail);
            return true;
        }
        {
            std::lock_guard lock(m_mutex);
            if (offerHotKeyLocked(input->detail, input->state))
                return true;
        }
        retargetKeyToFocusWindow(message);
        return false;
    }
    case XCB_KEY_RELEASE: {
        std::unique_lock lock(m_mutex);
        if (m_tapUsedKeys.erase(input->detail) > 0 || m_hotKeysDown.erase(input->detail) > 0)
            return true;
        lock.unlock();
        retargetKeyToFocusWindow(message);
        return false;
    }
    }
    if (deliver) {
        const TapHandler handler = m_tapHandler;
        if (handler)
            handler(tap);
    }
    return true;
}

bool XcbInlineSessionPlatform::offerHotKeyLocked(uint8_t keycode, uint16_t state)
{
    // A hot key fires once however long its key is held.
    if (m_hotKeysDown.contains(keycode) || (m_offerHotKey && m_offerHotKey(keycode, state))) {
        m_hotKeysDown.insert(keycode);
        return true;
    }
    return false;
}

void XcbInlineSessionPlatform::heartbeat()
{
    m_lastHeartbeat.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
}

bool XcbInlineSessionPlatform::isCursorHidden() const
{
    std::lock_guard lock(m_mutex);
    return m_cursorHidden;
}

int XcbInlineSessionPlatform::watchdogReleaseCount() const
{
    std::lock_guard lock(m_mutex);
    return m_watchdogReleases;
}

void XcbInlineSessionPlatform::startWatchdogLocked()
{
    // A new hold starts a fresh period: the time before it is not the GUI thread's silence.
    heartbeat();
    if (m_watchdog.joinable()) {
        m_wake.notify_all();
        return;
    }
    m_watchdog = std::thread([this] { watchdogLoop(); });
}

void XcbInlineSessionPlatform::watchdogLoop()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (!holdsAnythingLocked()) {
            m_wake.wait(lock, [this] { return m_stopping || holdsAnythingLocked(); });
            continue;
        }
        m_wake.wait_for(lock, kWatchdogTick);
        if (m_stopping || !holdsAnythingLocked())
            continue;
        const Clock::time_point last{Clock::duration(m_lastHeartbeat.load(std::memory_order_relaxed))};
        if (Clock::now() - last < m_watchdogTimeout)
            continue;
        const bool keyboard = m_keyboardGrabbed || m_tapKeyboardGrabbed;
        const bool pointer = m_tapGrabbed;
        const bool cursor = m_cursorHidden;
        // Only the X side here: the window pointer belongs to the GUI thread.
        if (m_keyboardGrabbed) {
            xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
            m_keyboardGrabbed = false;
        }
        if (m_tapGrabbed) {
            xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME);
            if (m_tapKeyboardGrabbed)
                xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
            m_tapGrabbed = false;
            m_tapKeyboardGrabbed = false;
        }
        if (m_cursorHidden) {
            xcb_xfixes_show_cursor(m_connection, m_root);
            m_cursorHidden = false;
        }
        xcb_flush(m_connection);
        ++m_watchdogReleases;
        qCWarning(lcInlineSessionPlatform).nospace()
            << "The GUI thread did not answer for " << m_watchdogTimeout.count() << " ms: released"
            << (keyboard ? " the keyboard" : "") << (keyboard && (pointer || cursor) ? " and" : "")
            << (pointer ? " the pointer grab" : "") << (pointer && cursor ? " and" : "") << (cursor ? " the pointer" : "");
    }
}
