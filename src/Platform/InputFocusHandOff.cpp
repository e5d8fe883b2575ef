#include "Platform/InputFocusHandOff.h"

#include "Platform/X11Connection.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <utility>

namespace {

// The program the user typed in; one for every window of ours.
uint32_t g_noted = 0;

uint32_t currentFocus(xcb_connection_t* c)
{
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const uint32_t focus = reply ? reply->focus : 0;
    std::free(reply);
    return focus;
}

// Whether `window` is one of ours or lies inside one of ours (Qt may focus a child window).
bool isOurs(xcb_connection_t* c, uint32_t window)
{
    for (int depth = 0; window > 1 && depth < 32; ++depth) {
        for (const QWindow* own : QGuiApplication::allWindows())
            if (own->handle() && static_cast<uint32_t>(own->winId()) == window)
                return true;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        if (!tree)
            return false;
        const uint32_t parent = tree->parent;
        const uint32_t root = tree->root;
        std::free(tree);
        if (parent == root || parent == 0)
            return false;
        window = parent;
    }
    return false;
}

}  // namespace

void InputFocusHandOff::takeFocus(QWindow& window)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c || !window.handle())
        return;
    const uint32_t focus = currentFocus(c);
    // PointerRoot (1) and None (0) name no program.
    if (focus > 1 && !isOurs(c, focus))
        g_noted = focus;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, static_cast<uint32_t>(window.winId()), XCB_CURRENT_TIME);
    xcb_flush(c);
}

void InputFocusHandOff::retakeFocus(QWindow& window)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c || !window.handle())
        return;
    const auto id = static_cast<uint32_t>(window.winId());
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    // The window manager hands the focus on when our dialog goes, after reading its unmapping; a
    // request that follows the unmapping reaches it later and is the last word. Source 2: a pager,
    // the user's own choice, which no focus-stealing rule refuses.
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr);
    const uint32_t root = tree ? tree->root : 0;
    std::free(tree);
    if (const uint32_t active = X11::atom(c, "_NET_ACTIVE_WINDOW"); active && root)
        X11::sendRootClientMessage(c, root, id, active, {2, XCB_CURRENT_TIME, 0, 0, 0});
    xcb_flush(c);
}

void InputFocusHandOff::giveBack()
{
    xcb_connection_t* c = X11::applicationConnection();
    const uint32_t noted = std::exchange(g_noted, 0);
    if (!c || noted == 0)
        return;
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, noted), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!viewable)
        return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, noted, XCB_CURRENT_TIME);
    xcb_flush(c);
}

bool InputFocusHandOff::hasFocus(const QWindow& window)
{
    xcb_connection_t* c = X11::applicationConnection();
    // Qt learns of a focus change later than the server: ask the server.
    if (!c)
        return QGuiApplication::focusWindow() == &window;
    return window.handle() && currentFocus(c) == static_cast<uint32_t>(window.winId());
}

uint32_t InputFocusHandOff::notedWindow()
{
    return g_noted;
}
