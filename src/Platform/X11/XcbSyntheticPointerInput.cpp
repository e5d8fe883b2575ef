#include "Platform/X11/XcbSyntheticPointerInput.h"

#include "Platform/X11/X11Connection.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcSyntheticPointerInput, "dezavovuru.SyntheticPointerInput")

std::shared_ptr<SyntheticPointerInput> SyntheticPointerInput::create()
{
    if (!qGuiApp || QGuiApplication::platformName() != u"xcb"_s)
        return std::make_shared<UnavailableSyntheticPointerInput>();
    return std::make_shared<XcbSyntheticPointerInput>(QString());
}

XcbSyntheticPointerInput::XcbSyntheticPointerInput(const QString& displayName) : m_displayName(displayName) {}

XcbSyntheticPointerInput::~XcbSyntheticPointerInput()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

xcb_connection_t* XcbSyntheticPointerInput::connection() const
{
    if (!m_opened) {
        m_opened = true;
        if (const auto opened = X11::openRootConnection(m_displayName)) {
            m_connection = opened->connection;
            m_root = opened->root;
        } else {
            qCWarning(lcSyntheticPointerInput) << "The X display could not be opened: no synthetic input";
        }
    }
    if (m_connection && xcb_connection_has_error(m_connection))
        return nullptr;
    return m_connection;
}

bool XcbSyntheticPointerInput::isAvailable() const
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(c, &xcb_test_id);
    return xtest && xtest->present;
}

bool XcbSyntheticPointerInput::postWheelClick(WheelDirection direction)
{
    if (!isAvailable())
        return false;
    xcb_connection_t* c = connection();
    const uint8_t button = direction == WheelDirection::up ? 4 : 5;
    const xcb_void_cookie_t press = xcb_test_fake_input_checked(c, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    const xcb_void_cookie_t release = xcb_test_fake_input_checked(c, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    bool posted = true;
    for (const xcb_void_cookie_t cookie : {press, release})
        if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
            qCWarning(lcSyntheticPointerInput) << "A wheel click was refused with X error" << error->error_code;
            std::free(error);
            posted = false;
        }
    return posted && !xcb_connection_has_error(c);
}

bool XcbSyntheticPointerInput::warpPointer(QPoint rootPixel)
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    const xcb_void_cookie_t cookie = xcb_warp_pointer_checked(c, XCB_WINDOW_NONE, m_root, 0, 0, 0, 0, int16_t(rootPixel.x()),
                                                              int16_t(rootPixel.y()));
    if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
        qCWarning(lcSyntheticPointerInput) << "Moving the pointer was refused with X error" << error->error_code;
        std::free(error);
        return false;
    }
    return !xcb_connection_has_error(c);
}

std::optional<PointerState> XcbSyntheticPointerInput::queryPointer()
{
    xcb_connection_t* c = connection();
    if (!c)
        return std::nullopt;
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(c, xcb_query_pointer(c, m_root), nullptr);
    if (!reply)
        return std::nullopt;
    PointerState state;
    state.rootPosition = QPoint(reply->root_x, reply->root_y);
    state.heldButtons = uint8_t((reply->mask >> 8) & 0x1f);
    if (reply->mask & XCB_MOD_MASK_SHIFT)
        state.modifiers |= Qt::ShiftModifier;
    if (reply->mask & XCB_MOD_MASK_CONTROL)
        state.modifiers |= Qt::ControlModifier;
    if (reply->mask & XCB_MOD_MASK_1)
        state.modifiers |= Qt::AltModifier;
    if (reply->mask & XCB_MOD_MASK_4)
        state.modifiers |= Qt::MetaModifier;
    std::free(reply);
    return state;
}
