#include "Platform/X11/WindowStacking.h"

#include "Platform/OwnWindowKeyboard.h"
#include "Platform/X11/X11Connection.h"

#include <QEvent>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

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

// Lowers its window once it is exposed (or forgets it when it is hidden first): the window manager
// stacks a window it has just framed on top of its layer, after any request of ours that came
// before.
class LowerOnceExposed final : public QObject {
public:
    LowerOnceExposed(QWidget& widget, QWindow& window) : QObject(&widget), m_widget(&widget)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() && m_widget) {
            m_widget->lower();
            deleteLater();
        } else if (event->type() == QEvent::Hide) {
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_widget;
};

// Maps a hidden `window` without the focus: Qt::WA_ShowWithoutActivating reaches the platform
// window only when the widget's native window is made; the platform reads this property of it at
// every show (a user time of 0 on X11). Later shows activate the window as before.
void showUnfocused(QWidget& window)
{
    static constexpr const char* withoutActivating = "_q_showWithoutActivating";
    QWindow* handle = window.windowHandle();
    const QVariant before = handle ? handle->property(withoutActivating) : QVariant();
    if (handle) {
        handle->setProperty(withoutActivating, true);
        handle->setProperty(OwnWindowKeyboard::shownWithoutFocusProperty, true);
    }
    window.show();
    handle = window.windowHandle();
    if (handle) {
        handle->setProperty(withoutActivating, before.isValid() ? before : QVariant(window.testAttribute(Qt::WA_ShowWithoutActivating)));
        handle->setProperty(OwnWindowKeyboard::shownWithoutFocusProperty, QVariant());
    }
}

void giveKeyboardBack()
{
    if (!X11::applicationConnection())
        if (OwnWindowKeyboard* helper = OwnWindowKeyboard::current())
            helper->giveBack();
}

}  // namespace

void orderBack(QWidget& window)
{
    if (!window.isVisible()) {
        showUnfocused(window);
        if (QWindow* handle = window.windowHandle(); handle && X11::applicationConnection())
            new LowerOnceExposed(window, *handle);
    }
    window.lower();
    giveKeyboardBack();
}

void showWithoutActivating(QWidget& window)
{
    if (window.isVisible())
        return;
    showUnfocused(window);
    giveKeyboardBack();
}

unsigned topLevelFrame(QWindow& window)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c || !window.handle())
        return 0;
    return frameOf(c, static_cast<xcb_window_t>(window.winId()));
}

bool isUncoveredAt(QWindow& window, QPoint rootPixel)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c || !window.handle())
        return true;
    const xcb_window_t frame = frameOf(c, static_cast<xcb_window_t>(window.winId()));
    xcb_query_tree_reply_t* ownTree = xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr);
    if (!ownTree)
        return true;
    const xcb_window_t root = ownTree->root;
    std::free(ownTree);
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return true;
    // The root's children, bottom first.
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    int own = -1;
    for (int i = 0; i < count; ++i)
        if (children[i] == frame)
            own = i;
    std::vector<xcb_window_t> above;
    if (own >= 0)
        above.assign(children + own + 1, children + count);
    std::free(tree);
    if (own < 0)
        return false;
    std::vector<xcb_get_window_attributes_cookie_t> attributes;
    std::vector<xcb_get_geometry_cookie_t> geometries;
    for (const xcb_window_t w : above) {
        attributes.push_back(xcb_get_window_attributes(c, w));
        geometries.push_back(xcb_get_geometry(c, w));
    }
    bool covered = false;
    for (size_t i = 0; i < above.size(); ++i) {
        xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, attributes[i], nullptr);
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, geometries[i], nullptr);
        if (!covered && a && g && a->map_state == XCB_MAP_STATE_VIEWABLE && !a->override_redirect
            && a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT
            && QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width).contains(rootPixel))
            covered = true;
        std::free(a);
        std::free(g);
    }
    return !covered;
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

void keepAbove(QWindow& window, QWindow* parent)
{
    // Qt writes the transient parent when it maps the window.
    window.setTransientParent(parent);
    xcb_connection_t* c = X11::applicationConnection();
    if (!c || !window.handle())
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_window_t target = XCB_WINDOW_NONE;
    if (parent && parent->handle()) {
        target = static_cast<xcb_window_t>(parent->winId());
    } else {
        // Qt's own choice for a tool window without a parent: the program's client leader.
        const auto [leader] = X11::atoms<1>(c, {"WM_CLIENT_LEADER"});
        if (xcb_get_property_reply_t* reply =
                leader ? xcb_get_property_reply(c, xcb_get_property(c, 0, id, leader, XCB_ATOM_WINDOW, 0, 1), nullptr) : nullptr) {
            if (xcb_get_property_value_length(reply) == 4)
                target = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
            std::free(reply);
        }
    }
    if (target != XCB_WINDOW_NONE)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &target);
    else
        xcb_delete_property(c, id, XCB_ATOM_WM_TRANSIENT_FOR);
    xcb_flush(c);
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
