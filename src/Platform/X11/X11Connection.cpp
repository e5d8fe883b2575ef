#include "Platform/X11/X11Connection.h"

#include <QGuiApplication>
#include <QHashFunctions>

#include <xcb/xcb.h>
// xkb.h names a member `explicit`, a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

namespace X11 {

xcb_connection_t* applicationConnection()
{
    auto* app = qGuiApp;
    if (!app)
        return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

int defaultScreenNumber()
{
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &screen))
        screen = 0;
    std::free(host);
    return screen;
}

uint32_t atom(xcb_connection_t* connection, const char* name)
{
    uint32_t value = XCB_ATOM_NONE;
    detail::internAtoms(connection, &name, &value, 1);
    return value;
}

namespace detail {

void internAtoms(xcb_connection_t* connection, const char* const* names, uint32_t* atoms, size_t count)
{
    std::fill(atoms, atoms + count, uint32_t(XCB_ATOM_NONE));
    if (!connection)
        return;
    std::vector<xcb_intern_atom_cookie_t> cookies(count);
    for (size_t i = 0; i < count; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
    for (size_t i = 0; i < count; ++i) {
        if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr)) {
            atoms[i] = reply->atom;
            std::free(reply);
        }
    }
}

}  // namespace detail

QString displayNameInUse(const QString& displayName)
{
    if (!displayName.isEmpty())
        return displayName;
    const QString environment = qEnvironmentVariable("DISPLAY");
    return environment.isEmpty() ? QStringLiteral("(DISPLAY is not set)") : environment;
}

std::optional<RootConnection> openRootConnection(const QString& displayName)
{
    int screenNumber = 0;
    const QByteArray name = displayName.toLocal8Bit();
    xcb_connection_t* connection = xcb_connect(displayName.isEmpty() ? nullptr : name.constData(), &screenNumber);
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection)
            xcb_disconnect(connection);
        return std::nullopt;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(connection);
        return std::nullopt;
    }
    return RootConnection{connection, it.data->root};
}

void enableDetectableAutoRepeat(xcb_connection_t* connection)
{
    // Both requests in one round trip: where the server's XKB is too old, the flag request fails and
    // its error is dropped with its reply.
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    const auto useCookie = xcb_xkb_use_extension(connection, 1, 0);
    const auto flagsCookie = xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0);
    std::free(xcb_xkb_use_extension_reply(connection, useCookie, nullptr));
    std::free(xcb_xkb_per_client_flags_reply(connection, flagsCookie, nullptr));
}

uint8_t selectKeyboardMappingEvents(xcb_connection_t* connection)
{
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(connection, &xcb_xkb_id);
    if (!xkb || !xkb->present)
        return 0;
    const uint16_t events = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
    const uint16_t parts = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS | XCB_XKB_MAP_PART_MODIFIER_MAP;
    const xcb_xkb_select_events_details_t details{};
    std::free(xcb_request_check(connection, xcb_xkb_select_events_aux_checked(connection, XCB_XKB_ID_USE_CORE_KBD, events, 0,
                                                                               events, parts, parts, &details)));
    return xkb->first_event;
}

bool isKeyboardMappingEvent(const void* event, uint8_t xkbFirstEvent)
{
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    if (xkbFirstEvent == 0 || (generic->response_type & 0x7f) != xkbFirstEvent)
        return false;
    // Every XKB event carries its kind in the byte after the response type.
    const uint8_t kind = static_cast<const uint8_t*>(event)[1];
    return kind == XCB_XKB_NEW_KEYBOARD_NOTIFY || kind == XCB_XKB_MAP_NOTIFY;
}

CoreKeymap coreKeymap(xcb_connection_t* connection)
{
    constexpr xcb_keysym_t kNumLockKeysym = 0xff7f;
    CoreKeymap keymap;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const uint8_t first = setup->min_keycode;
    const uint8_t count = setup->max_keycode - setup->min_keycode + 1;
    const auto keyboardCookie = xcb_get_keyboard_mapping(connection, first, count);
    const auto modifiersCookie = xcb_get_modifier_mapping(connection);
    auto* keyboard = xcb_get_keyboard_mapping_reply(connection, keyboardCookie, nullptr);
    auto* modifiers = xcb_get_modifier_mapping_reply(connection, modifiersCookie, nullptr);
    if (keyboard)
        keymap.fingerprint = qHashBits(xcb_get_keyboard_mapping_keysyms(keyboard),
                                       sizeof(xcb_keysym_t) * size_t(xcb_get_keyboard_mapping_keysyms_length(keyboard)),
                                       keyboard->keysyms_per_keycode);
    if (modifiers)
        keymap.fingerprint = qHashBits(xcb_get_modifier_mapping_keycodes(modifiers),
                                       size_t(xcb_get_modifier_mapping_keycodes_length(modifiers)), keymap.fingerprint);
    if (keyboard && modifiers) {
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(keyboard);
        const int perKeycode = keyboard->keysyms_per_keycode;
        std::set<uint8_t> numLockKeycodes;
        for (int key = 0; key < count; ++key)
            for (int level = 0; level < perKeycode; ++level)
                if (syms[key * perKeycode + level] == kNumLockKeysym)
                    numLockKeycodes.insert(static_cast<uint8_t>(first + key));
        const xcb_keycode_t* modKeys = xcb_get_modifier_mapping_keycodes(modifiers);
        const int perModifier = modifiers->keycodes_per_modifier;
        for (int modifier = 0; modifier < 8 && !keymap.numLockMask; ++modifier)
            for (int i = 0; i < perModifier; ++i)
                if (numLockKeycodes.contains(modKeys[modifier * perModifier + i]))
                    keymap.numLockMask = static_cast<uint16_t>(1u << modifier);
    }
    std::free(keyboard);
    std::free(modifiers);
    return keymap;
}

uint16_t numLockMask(xcb_connection_t* connection)
{
    return coreKeymap(connection).numLockMask;
}

void roundTrip(xcb_connection_t* connection)
{
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

void sendRootClientMessage(xcb_connection_t* connection, uint32_t root, uint32_t window, uint32_t type,
                           const std::array<uint32_t, 5>& data)
{
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    for (size_t i = 0; i < data.size(); ++i)
        event.data.data32[i] = data[i];
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
}

}  // namespace X11
