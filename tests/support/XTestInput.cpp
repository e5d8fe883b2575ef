#include "support/XTestInput.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>

XTestInput::XTestInput(const QString& displayName)
{
    m_c = xcb_connect(displayName.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(m_c)) {
        xcb_disconnect(m_c);
        m_c = nullptr;
        return;
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
}

XTestInput::~XTestInput()
{
    if (m_c)
        xcb_disconnect(m_c);
}

void XTestInput::move(QPoint p) { fake(XCB_MOTION_NOTIFY, 0, p); }

void XTestInput::keyState(uint8_t keycode, bool down) { fake(down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode); }

void XTestInput::button(uint8_t button, bool down) { fake(down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, button); }

void XTestInput::key(uint8_t keycode)
{
    fake(XCB_KEY_PRESS, keycode);
    fake(XCB_KEY_RELEASE, keycode);
}

void XTestInput::drag(QPoint from, QPoint to, int steps, bool release)
{
    move(from);
    button(1, true);
    for (int i = 1; i <= steps; ++i)
        move(from + (to - from) * i / steps);
    if (release)
        button(1, false);
}

uint32_t XTestInput::windowUnderPointer() const
{
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(m_c, xcb_query_pointer(m_c, m_root), nullptr);
    if (!reply)
        return 0;
    const uint32_t child = reply->child;
    std::free(reply);
    return child;
}

QColor XTestInput::pixel(QPoint p) const
{
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(p.x()), int16_t(p.y()), 1, 1, ~0u), nullptr);
    if (!reply)
        return {};
    const uint8_t* bytes = xcb_get_image_data(reply);
    const QColor color(bytes[2], bytes[1], bytes[0]);
    std::free(reply);
    return color;
}

QImage XTestInput::rootImage(const QRect& r) const
{
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()),
                           uint16_t(r.height()), ~0u),
        nullptr);
    if (!reply)
        return {};
    const QImage image(xcb_get_image_data(reply), r.width(), r.height(), r.width() * 4, QImage::Format_RGB32);
    QImage copy = image.copy();
    std::free(reply);
    return copy;
}

void XTestInput::fake(uint8_t type, uint8_t detail, QPoint p)
{
    xcb_test_fake_input(m_c, type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? m_root : xcb_window_t(XCB_WINDOW_NONE),
                        int16_t(p.x()), int16_t(p.y()), 0);
    std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
}
