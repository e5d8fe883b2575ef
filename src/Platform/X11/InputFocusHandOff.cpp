#include "Platform/X11/InputFocusHandOff.h"

#include "Platform/OwnWindowKeyboard.h"
#include "Platform/X11/X11Connection.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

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

bool isOwnWindow(uint32_t window)
{
    for (const QWindow* own : QGuiApplication::allWindows())
        if (own->handle() && static_cast<uint32_t>(own->winId()) == window)
            return true;
    return false;
}

bool hasWmState(xcb_connection_t* c, uint32_t window)
{
    const uint32_t wmState = X11::atom(c, "WM_STATE");
    if (!wmState)
        return false;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, window, wmState, wmState, 0, 1), nullptr);
    const bool has = reply && reply->type == wmState;
    std::free(reply);
    return has;
}

// Whether `window` lies inside another program's window: a client window the window manager
// manages (WM_STATE), not one of ours (Qt may focus a child window) and not one of the window
// manager's own, where it parks the focus when no window has it.
bool isOtherProgram(xcb_connection_t* c, uint32_t window)
{
    for (int depth = 0; window > 1 && depth < 32; ++depth) {
        if (isOwnWindow(window))
            return false;
        if (hasWmState(c, window))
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

bool isViewable(xcb_connection_t* c, uint32_t window)
{
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return viewable;
}

// Off X11: the window takes the keys, and the compositor's helper gives them to it where it is shown.
void takeKeysOffX11(QWindow& window)
{
    window.setProperty(OwnWindowKeyboard::takesKeysProperty, true);
    if (OwnWindowKeyboard* helper = OwnWindowKeyboard::current(); helper && window.isVisible())
        helper->take(window);
}

}  // namespace

void InputFocusHandOff::takeFocus(QWindow& window)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c) {
        takeKeysOffX11(window);
        return;
    }
    if (!window.handle())
        return;
    // PointerRoot (1) and None (0) name no program.
    if (const uint32_t focus = currentFocus(c); focus > 1 && isOtherProgram(c, focus))
        g_noted = focus;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, static_cast<uint32_t>(window.winId()), XCB_CURRENT_TIME);
    xcb_flush(c);
}

void InputFocusHandOff::takeFocusWhenShown(QWindow& window, bool takes)
{
    if (!X11::applicationConnection())
        window.setProperty(OwnWindowKeyboard::takesKeysProperty, takes);
}

void InputFocusHandOff::retakeFocus(QWindow& window)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c) {
        takeKeysOffX11(window);
        return;
    }
    if (!window.handle())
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
    if (!c) {
        for (QWindow* own : QGuiApplication::topLevelWindows())
            if (takesKeys(*own) && QGuiApplication::focusWindow() == own)
                own->setProperty(OwnWindowKeyboard::takesKeysProperty, false);
        if (OwnWindowKeyboard* helper = OwnWindowKeyboard::current())
            helper->giveBack();
        return;
    }
    if (g_noted == 0 || !isViewable(c, g_noted))
        return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, g_noted, XCB_CURRENT_TIME);
    xcb_flush(c);
}

void InputFocusHandOff::letWindowManagerFocus(QWindow& window)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c || !window.handle())
        return;
    const auto id = static_cast<uint32_t>(window.winId());
    // flags, input, initial state, icon pixmap, icon window, icon x, icon y, icon mask, group.
    std::array<uint32_t, 9> hints{};
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, hints.size()), nullptr);
    if (reply && reply->format == 32) {
        const int count = std::min<int>(xcb_get_property_value_length(reply) / 4, int(hints.size()));
        std::memcpy(hints.data(), xcb_get_property_value(reply), size_t(count) * 4);
    }
    std::free(reply);
    constexpr uint32_t kInputHint = 1;
    hints[0] |= kInputHint;
    hints[1] = 1;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, hints.size(), hints.data());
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

InputFocusHandOff::RetakenAfterDialog::RetakenAfterDialog()
{
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && hasFocus(*window)) {
            m_window = window;
            return;
        }
}

InputFocusHandOff::RetakenAfterDialog::~RetakenAfterDialog()
{
    if (m_window && m_window->isVisible())
        retakeFocus(*m_window);
}
