#pragma once

#include <chrono>
#include <string>
#include <string_view>

// Whether a name has an owner on the session bus, asked over the bus's own socket with no D-Bus
// library: the launcher's one question before it becomes another program. Plain C++ and POSIX,
// no Qt. It reads the transports a session bus listens on (unix:path=, unix:abstract=) and the
// two answers it asks for; anything else is `unknown`, for a full D-Bus library to ask again.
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

// Asks the bus at `address` (a D-Bus server address, entries tried in order) whether `name` has
// an owner, waiting at most `timeout` in all.
Answer ask(std::string_view address, std::string_view name, std::chrono::milliseconds timeout);

} // namespace SessionBusNameProbe
