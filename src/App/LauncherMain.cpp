// The program a start runs ("dezavovuru"). It asks the session bus, with libdbus alone, whether a
// process owns the instance's name: with an owner it becomes the hand-over program, which hands
// the request over; otherwise (no owner, no session bus, or DZ_PLATFORM forcing the unavailable
// backend, which hands nothing over) it becomes the full program, marked as checked. Either way
// Qt is loaded only by the program it becomes.

#include "App/LaunchCheckedMark.h"
#include "App/LaunchExec.h"
#include "Platform/LaunchNames.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <cstring>

namespace {

// Whether a process owns the instance's name on the session bus now; false without a bus.
bool instanceRuns()
{
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!bus) {
        dbus_error_free(&error);
        return false;
    }
    // This process goes on as another program: a bus that goes away must not end it.
    dbus_connection_set_exit_on_disconnect(bus, false);
    const bool owned = dbus_bus_name_has_owner(bus, LaunchNames::instanceServiceName, &error);
    dbus_error_free(&error);
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    return owned;
}

bool handsNothingOver()
{
    const char* platform = std::getenv(LaunchNames::platformVariable);
    return platform && std::strcmp(platform, LaunchNames::unavailablePlatform) == 0;
}

} // namespace

int main(int, char** argv)
{
    if (!handsNothingOver() && instanceRuns())
        return LaunchExec::become(LaunchExec::handOverProgram, argv);
    LaunchCheckedMark::set();
    return LaunchExec::become(LaunchExec::fullProgram, argv);
}
