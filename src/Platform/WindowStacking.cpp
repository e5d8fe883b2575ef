#include "Platform/WindowStacking.h"

#include "Platform/X11Connection.h"

#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace WindowStacking {

namespace {

xcb_window_t frameOf(xcb_connection_t* c, xcb_window_t window)
{
    xcb_window_t current = window;
    for (int depth = 0; depth < 16; ++depth) {
        xcb_query_tree_reply_t* reply = xcb_query_tree_reply(c, xcb_query_tree(c, current), nullptr);
        if (!reply)
            return current;
        const xcb_window_t parent = reply->parent;
        const xcb_window_t root = reply->root;
        std::free(reply);
        if (parent == root || parent == XCB_WINDOW_NONE)
            return current;
        current = parent;
    }
    return current;
}

}  // namespace

unsigned topLevelFrame(QWindow& window)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c || !window.handle())
        return 0;
    return frameOf(c, static_cast<xcb_window_t>(window.winId()));
}

void restackBelow(QWindow& window, QWindow& above)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c || !window.handle() || !above.handle())
        return;
    const xcb_window_t sibling = frameOf(c, static_cast<xcb_window_t>(above.winId()));
    const xcb_window_t target = frameOf(c, static_cast<xcb_window_t>(window.winId()));
    if (sibling == target)
        return;
    const uint32_t values[] = {sibling, XCB_STACK_MODE_BELOW};
    // Checked, so that a sibling that is gone leaves the window as it was without an error event
    // reaching Qt's handler.
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_configure_window_checked(c, target, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values));
    std::free(error);
}

void takeInputFocus(QWindow& window)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c || !window.handle())
        return;
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.winId()), XCB_CURRENT_TIME));
    std::free(error);
}

}  // namespace WindowStacking
