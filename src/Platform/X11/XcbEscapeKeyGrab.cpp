#include "Platform/X11/XcbEscapeKeyGrab.h"

#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/UnavailablePlatform.h"
#include "Platform/X11/X11Connection.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr uint32_t kEscapeKeyCode = 53;  // stored (macOS) key code

}  // namespace

std::unique_ptr<EscapeKeyGrab> EscapeKeyGrab::create()
{
    if (!qGuiApp || QGuiApplication::platformName() != u"xcb"_s)
        return std::make_unique<UnavailableEscapeKeyGrab>();
    auto xcb = std::make_unique<XcbEscapeKeyGrab>(QString());
    if (xcb->isConnected())
        return xcb;
    return std::make_unique<UnavailableEscapeKeyGrab>();
}

XcbEscapeKeyGrab::XcbEscapeKeyGrab(const QString& displayName, QObject* parent) : EscapeKeyGrab(parent)
{
    const std::optional<X11::RootConnection> opened = X11::openRootConnection(displayName);
    if (!opened)
        return;
    const auto keycode = KeyCodeMapping::xKeycode(kEscapeKeyCode);
    if (!keycode) {
        xcb_disconnect(opened->connection);
        return;
    }
    m_connection = opened->connection;
    m_root = opened->root;
    m_keycode = *keycode;
    // A held key then counts once.
    X11::enableDetectableAutoRepeat(m_connection);
    const uint16_t numLock = X11::numLockMask(m_connection);
    m_lockVariants = {0, XCB_MOD_MASK_LOCK, numLock, static_cast<uint16_t>(XCB_MOD_MASK_LOCK | numLock)};
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &XcbEscapeKeyGrab::drainEvents);
}

XcbEscapeKeyGrab::~XcbEscapeKeyGrab()
{
    m_notifier.reset();
    if (m_connection) {
        release();
        xcb_disconnect(m_connection);
    }
}

bool XcbEscapeKeyGrab::grab()
{
    if (m_grabbed)
        return true;
    if (!m_connection || xcb_connection_has_error(m_connection))
        return false;
    std::array<xcb_void_cookie_t, 4> cookies{};
    for (size_t i = 0; i < m_lockVariants.size(); ++i)
        cookies[i] = xcb_grab_key_checked(m_connection, 1, m_root, m_lockVariants[i], m_keycode, XCB_GRAB_MODE_ASYNC,
                                          XCB_GRAB_MODE_ASYNC);
    bool refused = false;
    for (const auto cookie : cookies) {
        if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookie)) {
            refused = true;
            std::free(error);
        }
    }
    if (refused) {
        // Another program holds some variant: keep none of them.
        ungrabAll();
        return false;
    }
    m_grabbed = true;
    m_keyDown = false;
    return true;
}

void XcbEscapeKeyGrab::release()
{
    if (!m_grabbed || !m_connection)
        return;
    ungrabAll();
    m_grabbed = false;
}

void XcbEscapeKeyGrab::ungrabAll()
{
    for (const uint16_t variant : m_lockVariants)
        xcb_ungrab_key(m_connection, m_keycode, m_root, variant);
    // The key is free for other programs when this returns.
    X11::roundTrip(m_connection);
}

void XcbEscapeKeyGrab::drainEvents()
{
    if (!m_connection)
        return;
    bool fired = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        switch (event->response_type & 0x7f) {
        case XCB_KEY_PRESS:
            if (reinterpret_cast<xcb_key_press_event_t*>(event)->detail == m_keycode && !m_keyDown) {
                m_keyDown = true;
                fired = m_grabbed;
            }
            break;
        case XCB_KEY_RELEASE:
            if (reinterpret_cast<xcb_key_release_event_t*>(event)->detail == m_keycode)
                m_keyDown = false;
            break;
        default:
            break;
        }
        std::free(event);
    }
    if (fired)
        emit pressed();
}
