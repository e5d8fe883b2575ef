#include "Platform/X11/XcbHotKeyRegistrar.h"

#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/X11/KeyboardLayout.h"
#include "Platform/X11/X11Connection.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr uint16_t kRelevantModifiers = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
constexpr uint32_t kFnMask = 0x2000;

}  // namespace

XcbHotKeyRegistrar::XcbHotKeyRegistrar(const QString& displayName, QObject* parent) : HotKeyRegistrar(parent)
{
    const std::optional<X11::RootConnection> opened = X11::openRootConnection(displayName);
    if (!opened)
        return;
    m_connection = opened->connection;
    m_root = opened->root;
    // A held key then fires once.
    X11::enableDetectableAutoRepeat(m_connection);
    m_xkbFirstEvent = X11::selectKeyboardMappingEvents(m_connection);
    const X11::CoreKeymap keymap = X11::coreKeymap(m_connection);
    m_numLockMask = keymap.numLockMask;
    m_keymapFingerprint = keymap.fingerprint;
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &XcbHotKeyRegistrar::drainEvents);
}

XcbHotKeyRegistrar::~XcbHotKeyRegistrar()
{
    m_notifier.reset();
    if (m_connection) {
        unregisterAll();
        xcb_disconnect(m_connection);
    }
}

std::expected<void, HotKeyRegistrationError> XcbHotKeyRegistrar::registerHotKey(uint32_t id, uint32_t keyCode, uint32_t modifiers)
{
    using Kind = HotKeyRegistrationError::Kind;
    if (!m_connection || xcb_connection_has_error(m_connection))
        return std::unexpected(HotKeyRegistrationError{Kind::displayUnavailable, 0});
    if (m_grabs.contains(id))
        return std::unexpected(HotKeyRegistrationError{Kind::idInUse, 0});
    if (modifiers & kFnMask)
        return std::unexpected(HotKeyRegistrationError{Kind::fnUnsupported, 0});
    const auto keycode = KeyCodeMapping::xKeycode(keyCode);
    if (!keycode)
        return std::unexpected(HotKeyRegistrationError{Kind::noSuchKey, 0});
    const Grab wanted{*keycode, KeyCodeMapping::xModifiers(modifiers)};
    if (wanted.modifiers == 0)
        return std::unexpected(HotKeyRegistrationError{Kind::noModifiers, 0});
    for (const auto& [otherId, other] : m_grabs)
        if (other.keycode == wanted.keycode && other.modifiers == wanted.modifiers)
            return std::unexpected(HotKeyRegistrationError{Kind::duplicate, 0});
    if (auto result = grab(wanted); !result)
        return result;
    m_grabs.emplace(id, wanted);
    return {};
}

void XcbHotKeyRegistrar::unregisterHotKey(uint32_t id)
{
    const auto it = m_grabs.find(id);
    if (it == m_grabs.end())
        return;
    // A key held now stays marked until its release: a grab taken again while it is held (the
    // manager rebuilds every registration) must not fire on its auto-repeat.
    ungrab(it->second);
    m_grabs.erase(it);
    sync();
}

void XcbHotKeyRegistrar::unregisterAll()
{
    for (const auto& [id, grab] : m_grabs)
        ungrab(grab);
    m_grabs.clear();
    if (m_connection)
        sync();
}

void XcbHotKeyRegistrar::sync()
{
    // A released key is free for other clients when the call returns.
    X11::roundTrip(m_connection);
    scheduleDrain();
}

std::set<uint16_t> XcbHotKeyRegistrar::lockVariants() const
{
    return {0, XCB_MOD_MASK_LOCK, m_numLockMask, static_cast<uint16_t>(XCB_MOD_MASK_LOCK | m_numLockMask)};
}

std::expected<void, HotKeyRegistrationError> XcbHotKeyRegistrar::grab(const Grab& grab)
{
    std::vector<std::pair<uint16_t, xcb_void_cookie_t>> cookies;
    for (const uint16_t variant : lockVariants())
        cookies.emplace_back(variant, xcb_grab_key_checked(m_connection, 1, m_root, grab.modifiers | variant, grab.keycode,
                                                           XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    std::optional<HotKeyRegistrationError> failure;
    std::vector<uint16_t> held;
    for (const auto& [variant, cookie] : cookies) {
        xcb_generic_error_t* error = xcb_request_check(m_connection, cookie);
        if (!error) {
            held.push_back(variant);
            continue;
        }
        if (!failure) {
            const auto kind = error->error_code == XCB_ACCESS ? HotKeyRegistrationError::Kind::alreadyTaken
                                                              : HotKeyRegistrationError::Kind::serverError;
            failure = HotKeyRegistrationError{kind, error->error_code};
        }
        std::free(error);
    }
    if (failure) {
        // Only our own grabs are released: another client's grab of the same keys stays.
        for (const uint16_t variant : held)
            xcb_ungrab_key(m_connection, grab.keycode, m_root, grab.modifiers | variant);
        sync();
    }
    scheduleDrain();
    if (failure)
        return std::unexpected(*failure);
    return {};
}

void XcbHotKeyRegistrar::ungrab(const Grab& grab)
{
    if (!m_connection)
        return;
    for (const uint16_t variant : lockVariants())
        xcb_ungrab_key(m_connection, grab.keycode, m_root, grab.modifiers | variant);
}

void XcbHotKeyRegistrar::scheduleDrain()
{
    // Replies read while waiting may have queued events the socket no longer announces.
    if (m_drainScheduled)
        return;
    m_drainScheduled = true;
    QMetaObject::invokeMethod(this, &XcbHotKeyRegistrar::drainEvents, Qt::QueuedConnection);
}

bool XcbHotKeyRegistrar::firePressSeenElsewhere(uint8_t keycode, uint16_t state)
{
    std::vector<uint32_t> fired;
    for (const auto& [id, grab] : m_grabs)
        if (grab.keycode == keycode && grab.modifiers == (state & kRelevantModifiers))
            fired.push_back(id);
    if (fired.empty())
        return false;
    // Not from inside the grab's event handling: a hot key may end the session that holds it.
    QMetaObject::invokeMethod(
        this,
        [this, fired] {
            for (const uint32_t id : fired)
                emit pressed(id);
        },
        Qt::QueuedConnection);
    return true;
}

void XcbHotKeyRegistrar::drainEvents()
{
    m_drainScheduled = false;
    if (!m_connection)
        return;
    std::vector<uint32_t> fired;
    bool mappingChanged = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        switch (event->response_type & 0x7f) {
        case XCB_KEY_PRESS: {
            const auto* press = reinterpret_cast<xcb_key_press_event_t*>(event);
            if (m_keysDown.insert(press->detail).second) {
                const uint16_t state = press->state & kRelevantModifiers;
                for (const auto& [id, grab] : m_grabs)
                    if (grab.keycode == press->detail && grab.modifiers == state)
                        fired.push_back(id);
            }
            break;
        }
        case XCB_KEY_RELEASE:
            m_keysDown.erase(reinterpret_cast<xcb_key_release_event_t*>(event)->detail);
            break;
        case XCB_MAPPING_NOTIFY:
            if (reinterpret_cast<xcb_mapping_notify_event_t*>(event)->request != XCB_MAPPING_POINTER)
                mappingChanged = true;
            break;
        default:
            if (X11::isKeyboardMappingEvent(event, m_xkbFirstEvent))
                mappingChanged = true;
            break;
        }
        std::free(event);
    }
    // The server sends XKB's notification whenever another device becomes the keyboard's source
    // (XTest, a second keyboard), with the same map: only a map that changed counts.
    if (mappingChanged) {
        const X11::CoreKeymap keymap = X11::coreKeymap(m_connection);
        if (keymap.fingerprint != m_keymapFingerprint) {
            m_keymapFingerprint = keymap.fingerprint;
            KeyboardLayout::invalidateCurrent();
            KeyboardLayout::prefetchCurrent();
            // Grabs are by key code: only a Num Lock bit that moved needs them taken again, released
            // under the old mask and taken under the new.
            const uint16_t mask = keymap.numLockMask;
            if (mask != m_numLockMask) {
                for (const auto& [id, grab] : m_grabs)
                    ungrab(grab);
                m_numLockMask = mask;
                for (const auto& [id, grab] : m_grabs)
                    for (const uint16_t variant : lockVariants())
                        xcb_grab_key(m_connection, 1, m_root, grab.modifiers | variant, grab.keycode, XCB_GRAB_MODE_ASYNC,
                                     XCB_GRAB_MODE_ASYNC);
                // A release while the grabs were down went elsewhere: no key counts as held any more.
                m_keysDown.clear();
                xcb_flush(m_connection);
            }
        }
        scheduleDrain();
    }
    for (const uint32_t id : fired)
        emit pressed(id);
}
