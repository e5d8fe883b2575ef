#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct xcb_connection_t;

// The X connection the application's windows live on; for the backends in this folder only.
namespace X11 {

// Qt's own connection when the application runs on the xcb platform, else null.
xcb_connection_t* applicationConnection();
// The screen number named by $DISPLAY (0 when it names none).
int defaultScreenNumber();
// Interns `name`; 0 when the server does not answer.
uint32_t atom(xcb_connection_t* connection, const char* name);
// Interns every name in one round trip, in their order; 0 for a name the server does not answer.
template <size_t N>
std::array<uint32_t, N> atoms(xcb_connection_t* connection, const std::array<const char*, N>& names);

struct RootConnection {
    xcb_connection_t* connection = nullptr;
    uint32_t root = 0;
};
// The display a connection to `displayName` opens, for messages: the name, else $DISPLAY's; when
// both are empty, a text that says so.
QString displayNameInUse(const QString& displayName);
// A connection of its own to `displayName` ($DISPLAY when empty) and the root window of its screen;
// none when the display does not open. The caller disconnects it.
std::optional<RootConnection> openRootConnection(const QString& displayName);
// A held key then sends presses without releases between them. Once a connection uses XKB the server
// sends it no core MappingNotify: keyboardMappingEvent() tells the XKB events that stand for one.
void enableDetectableAutoRepeat(xcb_connection_t* connection);
// Asks for XKB's new-keyboard and map notifications on a connection that uses XKB; the first event
// number of the extension, 0 when the server has no XKB.
uint8_t selectKeyboardMappingEvents(xcb_connection_t* connection);
// Whether `event` is one of those notifications (a new keymap, a changed key or modifier map).
bool isKeyboardMappingEvent(const void* event, uint8_t xkbFirstEvent);
// The core keyboard and modifier maps, read once: a hash of both (XKB's notifications also come
// when nothing changed) and the modifier bit Num Lock sits on (0 when no key is Num Lock).
struct CoreKeymap {
    size_t fingerprint = 0;
    uint16_t numLockMask = 0;
};
CoreKeymap coreKeymap(xcb_connection_t* connection);
// The modifier bit Num Lock sits on; 0 when no key is Num Lock.
uint16_t numLockMask(xcb_connection_t* connection);
// Returns once the server has carried out every request sent before it.
void roundTrip(xcb_connection_t* connection);
// Sends a 32-bit client message about `window` to the root window, the way EWMH asks a window
// manager for a change (substructure notify and redirect).
void sendRootClientMessage(xcb_connection_t* connection, uint32_t root, uint32_t window, uint32_t type,
                           const std::array<uint32_t, 5>& data);

namespace detail {
// Sends the intern requests of `names`, then waits for their answers.
void internAtoms(xcb_connection_t* connection, const char* const* names, uint32_t* atoms, size_t count);
}  // namespace detail

template <size_t N>
std::array<uint32_t, N> atoms(xcb_connection_t* connection, const std::array<const char*, N>& names)
{
    std::array<uint32_t, N> interned{};
    detail::internAtoms(connection, names.data(), interned.data(), N);
    return interned;
}

}  // namespace X11
