#include "support/OverlaysOnScreen.h"

#include "Services/Capture/AreaSelection/AreaSelectionController.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindowBridge.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// Whether the X server has the window mapped, asked on Qt's own connection after the requests
// Qt made for it: a window shown again soon after it was hidden can still read as exposed in Qt
// before its new map reaches the server, and input sent then would go to what lies beneath.
bool viewableOnServer(const QWindow& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return true;
    xcb_connection_t* c = x11->connection();
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, xcb_window_t(window.winId())), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

}  // namespace

bool overlaysOnScreen(const AreaSelectionController& controller, bool keyboardOwnerFocused)
{
    for (uint32_t id : controller.pooledDisplayIDs()) {
        auto* bridge = dynamic_cast<AreaSelectionWindowBridge*>(controller.pooledWindow(id));
        if (!bridge || !bridge->window().windowHandle() || !bridge->window().windowHandle()->isExposed()
            || !viewableOnServer(*bridge->window().windowHandle()))
            return false;
        if (keyboardOwnerFocused && controller.keyboardOwnerDisplayID() == id
            && QGuiApplication::focusWindow() != bridge->window().windowHandle())
            return false;
    }
    return !controller.pooledDisplayIDs().empty();
}
