#include "Platform/WindowInputShape.h"

#include "Platform/X11Connection.h"

#include <QRegion>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cmath>
#include <vector>

namespace WindowInputShape {

void setInputRegion(QWindow& window, const QRegion& region)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c || !window.handle())
        return;
    const double ratio = window.devicePixelRatio();
    std::vector<xcb_rectangle_t> rectangles;
    for (const QRect& r : region) {
        const int left = static_cast<int>(std::floor(r.x() * ratio));
        const int top = static_cast<int>(std::floor(r.y() * ratio));
        const int right = static_cast<int>(std::ceil((r.x() + r.width()) * ratio));
        const int bottom = static_cast<int>(std::ceil((r.y() + r.height()) * ratio));
        rectangles.push_back({static_cast<int16_t>(left), static_cast<int16_t>(top),
                              static_cast<uint16_t>(right - left), static_cast<uint16_t>(bottom - top)});
    }
    const xcb_xfixes_region_t shape = xcb_generate_id(c);
    xcb_xfixes_create_region(c, shape, static_cast<uint32_t>(rectangles.size()), rectangles.data());
    xcb_xfixes_set_window_shape_region(c, static_cast<xcb_window_t>(window.winId()), XCB_SHAPE_SK_INPUT, 0, 0, shape);
    xcb_xfixes_destroy_region(c, shape);
    xcb_flush(c);
}

}  // namespace WindowInputShape
