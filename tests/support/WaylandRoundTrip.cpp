#include "support/WaylandRoundTrip.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>

#include <wayland-client.h>

bool waylandRoundTrip()
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (!display || wl_display_roundtrip(display) < 0)
        return false;
    QWindowSystemInterface::flushWindowSystemEvents();
    return true;
}
