#include "support/X11TestClient.h"

#include <xcb/xcb.h>
#include <xcb/xcb_image.h>

#include <QThread>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

} // namespace

X11TestClient::X11TestClient()
{
    int screenIndex = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenIndex);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    m_connection = c;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenIndex; ++i)
        xcb_screen_next(&it);
    m_root = it.data->root;
    m_rootVisual = it.data->root_visual;
    m_rootDepth = it.data->root_depth;
    m_width = it.data->width_in_pixels;
    m_height = it.data->height_in_pixels;
}

X11TestClient::~X11TestClient()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

QSize X11TestClient::screenSize() const { return {m_width, m_height}; }

void X11TestClient::sync() const
{
    // A round trip: every earlier request has been processed once the reply arrives.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

uint32_t X11TestClient::allocColor(const QColor& color) const
{
    // TrueColor visuals at depth 24/32: the pixel is the packed RGB value.
    return (uint32_t(color.red()) << 16) | (uint32_t(color.green()) << 8) | uint32_t(color.blue());
}

uint32_t X11TestClient::showWindow(const QRect& frame, const QColor& color, const QString& title, const QString& wmClass)
{
    xcb_connection_t* c = m_connection;
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t mask = XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK;
    // Override-redirect keeps the window manager from moving or decorating the fixture.
    const uint32_t values[] = {allocColor(color), 1, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, m_root, int16_t(frame.x()), int16_t(frame.y()), uint16_t(frame.width()),
                      uint16_t(frame.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, m_rootVisual, mask, values);

    const QByteArray titleUtf8 = title.toUtf8();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 8, uint32_t(titleUtf8.size()),
                        titleUtf8.constData());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, uint32_t(titleUtf8.size()), titleUtf8.constData());
    // WM_CLASS is instance\0class\0.
    const QByteArray cls = wmClass.toUtf8() + '\0' + wmClass.toUtf8() + '\0';
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, uint32_t(cls.size()), cls.constData());
    const uint32_t pid = uint32_t(getpid());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);

    xcb_map_window(c, w);
    xcb_flush(c);
    // Wait for the first Expose: the window is viewable and its background painted.
    for (;;) {
        xcb_generic_event_t* e = xcb_wait_for_event(c);
        if (!e)
            break;
        const bool exposed = (e->response_type & ~0x80) == XCB_EXPOSE && reinterpret_cast<xcb_expose_event_t*>(e)->window == w;
        std::free(e);
        if (exposed)
            break;
    }
    sync();
    return w;
}

void X11TestClient::fill(uint32_t window, const QRect& area, const QColor& color)
{
    xcb_connection_t* c = m_connection;
    const xcb_gcontext_t gc = xcb_generate_id(c);
    const uint32_t fg = allocColor(color);
    xcb_create_gc(c, gc, window, XCB_GC_FOREGROUND, &fg);
    const xcb_rectangle_t r{int16_t(area.x()), int16_t(area.y()), uint16_t(area.width()), uint16_t(area.height())};
    xcb_poly_fill_rectangle(c, window, gc, 1, &r);
    xcb_free_gc(c, gc);
    sync();
}

void X11TestClient::destroyWindow(uint32_t window)
{
    xcb_destroy_window(m_connection, window);
    sync();
}

QImage X11TestClient::grabRoot(const QRect& area) const
{
    auto cookie = xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(area.x()), int16_t(area.y()),
                                uint16_t(area.width()), uint16_t(area.height()), ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(m_connection, cookie, nullptr);
    if (!reply)
        return {};
    QImage out(area.size(), QImage::Format_RGB32);
    const uint8_t* data = xcb_get_image_data(reply);
    const int length = xcb_get_image_data_length(reply);
    // Depth 24 in 32-bit units, little endian: BGRX, the layout of Format_RGB32.
    const int stride = length / area.height();
    for (int y = 0; y < area.height(); ++y)
    {
        std::memcpy(out.scanLine(y), data + y * stride, size_t(std::min(stride, int(out.bytesPerLine()))));
        auto* px = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < area.width(); ++x)
            px[x] |= 0xff000000u;
    }
    std::free(reply);
    return out;
}
