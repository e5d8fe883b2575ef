#include "Platform/X11/PointerCatchWindow.h"

#include "Platform/X11/WindowStacking.h"
#include "Platform/X11/X11Connection.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace WindowShape {

bool isAvailable()
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c)
        return false;
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c, &xcb_shape_id);
    return shape && shape->present;
}

}  // namespace WindowShape

struct PointerCatchWindow::Native final : QAbstractNativeEventFilter {
    Handler handler;
    xcb_connection_t* connection = X11::applicationConnection();
    xcb_window_t window = XCB_WINDOW_NONE;
    bool shown = false;
    double ratio = 1.0;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (window == XCB_WINDOW_NONE || eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE: {
            const auto* button = static_cast<const xcb_button_press_event_t*>(message);
            if (button->event != window)
                return false;
            const Phase phase = (event->response_type & 0x7f) == XCB_BUTTON_PRESS ? Phase::press : Phase::release;
            if (const Qt::MouseButton b = qtButton(button->detail); b != Qt::NoButton && handler)
                handler(phase, point(button->event_x, button->event_y), b);
            return true;
        }
        case XCB_MOTION_NOTIFY: {
            const auto* motion = static_cast<const xcb_motion_notify_event_t*>(message);
            if (motion->event != window)
                return false;
            if (handler)
                handler(Phase::move, point(motion->event_x, motion->event_y), Qt::NoButton);
            return true;
        }
        default:
            return false;
        }
    }

    QPointF point(int16_t x, int16_t y) const { return {x / ratio, y / ratio}; }

    static Qt::MouseButton qtButton(uint8_t detail)
    {
        switch (detail) {
        case 1: return Qt::LeftButton;
        case 2: return Qt::MiddleButton;
        case 3: return Qt::RightButton;
        default: return Qt::NoButton;  // wheel steps and side buttons draw nothing
        }
    }
};

PointerCatchWindow::PointerCatchWindow(Handler handler) : m_native(std::make_unique<Native>())
{
    m_native->handler = std::move(handler);
}

PointerCatchWindow::~PointerCatchWindow()
{
    if (m_native->window == XCB_WINDOW_NONE)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_native.get());
    if (X11::applicationConnection() == m_native->connection) {
        xcb_destroy_window(m_native->connection, m_native->window);
        xcb_flush(m_native->connection);
    }
}

void PointerCatchWindow::show(const QRect& area, QWindow& owner)
{
    xcb_connection_t* c = m_native->connection;
    if (!c || !owner.handle())
        return;
    m_native->ratio = owner.devicePixelRatio();
    const double ratio = m_native->ratio;
    const int left = static_cast<int>(std::floor(area.x() * ratio));
    const int top = static_cast<int>(std::floor(area.y() * ratio));
    const auto width = static_cast<uint32_t>(std::max(1.0, std::ceil(area.width() * ratio)));
    const auto height = static_cast<uint32_t>(std::max(1.0, std::ceil(area.height() * ratio)));
    if (m_native->window == XCB_WINDOW_NONE) {
        // On the owner's root, whichever screen that is.
        xcb_get_geometry_reply_t* owned =
            xcb_get_geometry_reply(c, xcb_get_geometry(c, static_cast<xcb_window_t>(owner.winId())), nullptr);
        if (!owned)
            return;
        const xcb_window_t root = owned->root;
        std::free(owned);
        m_native->window = xcb_generate_id(c);
        // Outside the window manager: it never frames, focuses or restacks it.
        const uint32_t values[] = {1, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_BUTTON_MOTION};
        xcb_create_window(c, 0, m_native->window, root, static_cast<int16_t>(left), static_cast<int16_t>(top),
                          static_cast<uint16_t>(width), static_cast<uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        if (QCoreApplication::instance())
            QCoreApplication::instance()->installNativeEventFilter(m_native.get());
    }
    // Stacked before it maps, so it never lies over the windows above the owner, even for a moment.
    const uint32_t frame = WindowStacking::topLevelFrame(owner);
    const uint32_t geometry[] = {static_cast<uint32_t>(left), static_cast<uint32_t>(top), width, height, frame,
                                 XCB_STACK_MODE_ABOVE};
    if (frame != 0)
        xcb_configure_window(c, m_native->window,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT
                                 | XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE,
                             geometry);
    if (!m_native->shown)
        xcb_map_window(c, m_native->window);
    m_native->shown = true;
    xcb_flush(c);
}

void PointerCatchWindow::hide()
{
    if (!m_native->shown)
        return;
    m_native->shown = false;
    xcb_unmap_window(m_native->connection, m_native->window);
    xcb_flush(m_native->connection);
}

bool PointerCatchWindow::isShown() const
{
    return m_native->shown;
}

uint32_t PointerCatchWindow::windowID() const
{
    return m_native->window;
}
