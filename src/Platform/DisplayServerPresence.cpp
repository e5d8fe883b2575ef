#include "Platform/DisplayServerPresence.h"

#include "Platform/X11/X11Connection.h"

#include <QtGlobal>

#include <wayland-client.h>
#include <xcb/xcb.h>

namespace DisplayServerPresence {

bool xServerAnswers(const QString& displayName)
{
    const auto connection = X11::openRootConnection(displayName);
    if (!connection)
        return false;
    xcb_disconnect(connection->connection);
    return true;
}

bool waylandCompositorAnswers()
{
    // The socket is this process's one connection: a connection made here would use it up.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return false;
    wl_display_disconnect(display);
    return true;
}

} // namespace DisplayServerPresence
