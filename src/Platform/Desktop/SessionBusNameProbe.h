#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Whether a name has an owner on the session bus, asked over the bus's own socket with no D-Bus
// library, and the plain hand-overs to that owner: the launcher's whole conversation with the bus
// before it ends or becomes another program. Plain C++ and POSIX, no Qt. It reads the transports
// a session bus listens on (unix:path=, unix:abstract=) and the answers it asks for; anything
// else is `unknown`, for a full D-Bus library to ask again.
namespace SessionBusNameProbe {

enum class Answer {
    owned,   // a connection owns the name
    free,    // nobody owns it
    noBus,   // nothing listens at any of the address's sockets
    unknown, // an address, a transport or an answer the probe does not read, or no answer in time
};

// DBUS_SESSION_BUS_ADDRESS, else "unix:path=$XDG_RUNTIME_DIR/bus" where that socket exists (as
// libdbus does), else empty.
std::string sessionAddress();

// Where neither names a bus: the address dbus-launch saved for this display when it started the
// session's bus for it ("$HOME/.dbus/session-bus/<machine id>-<display>"), which D-Bus libraries
// would find by asking the display itself. Read without connecting to the display, from a regular
// file of this user's of a few kilobytes; empty without $DISPLAY, a machine id or such a file.
// The bus there may have ended since.
std::string autolaunchedAddress();

// Asks the bus at `address` (a D-Bus server address, entries tried in order) whether `name` has
// an owner, waiting at most `timeout` in all.
Answer ask(std::string_view address, std::string_view name, std::chrono::milliseconds timeout);

// A call of org.freedesktop.Application on the owner of the name: ActivateAction(action, [], {})
// with an action, else Activate({}). `firstAsked`, when set, is an action asked first (that the
// owner make way); an owner that grants it and then gives the name up is handed nothing.
struct ApplicationCall {
    std::string_view objectPath;
    std::string_view interface;
    std::optional<std::string_view> action;
    std::optional<std::string_view> firstAsked;
};

enum class HandOver {
    notOwned,   // `ask` did not answer `owned` (the answer says why); nothing was sent
    delivered,  // the owner answered the call
    failed,     // the call was answered with an error, or not within its time
    madeWay,    // the owner granted `firstAsked` and gave the name up; the call was not made
};

struct HandOverResult {
    Answer answer;
    HandOver handOver;
};

// `ask`, then, when the name has an owner, `call` on the same connection, each call answered
// within `callTimeout`; an owner that grants `firstAsked` has as long again to give the name up,
// else it is handed the call. Blocks.
HandOverResult askAndHandOver(std::string_view address, std::string_view name, const ApplicationCall& call,
                              std::chrono::milliseconds askTimeout, std::chrono::milliseconds callTimeout);

} // namespace SessionBusNameProbe
