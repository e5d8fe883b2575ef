#include "Platform/X11/WindowInputShape.h"

#include "Platform/X11/X11Connection.h"

#include <QRegion>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace WindowInputShape {

namespace {

void applyRegion(xcb_connection_t* c, uint32_t target, const std::vector<xcb_rectangle_t>& rectangles, int16_t dx, int16_t dy)
{
    const xcb_xfixes_region_t shape = xcb_generate_id(c);
    xcb_xfixes_create_region(c, shape, static_cast<uint32_t>(rectangles.size()), rectangles.data());
    xcb_xfixes_set_window_shape_region(c, target, XCB_SHAPE_SK_INPUT, dx, dy, shape);
    xcb_xfixes_destroy_region(c, shape);
}

std::vector<xcb_rectangle_t> deviceRectangles(QWindow& window, const QRegion& region)
{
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
    return rectangles;
}

// Calls `apply(frame, dx, dy)` for each ancestor of `window` below the root, with the window's
// offset inside it.
template <typename Apply>
void forEachFrame(xcb_connection_t* c, uint32_t window, Apply apply)
{
    uint32_t current = window;
    int dx = 0, dy = 0;
    for (int depth = 0; depth < 8; ++depth) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, current), nullptr);
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, current), nullptr);
        const uint32_t parent = tree ? tree->parent : 0;
        const uint32_t root = tree ? tree->root : 0;
        if (geometry) {
            dx += geometry->x + geometry->border_width;
            dy += geometry->y + geometry->border_width;
        }
        std::free(tree);
        std::free(geometry);
        if (parent == 0 || parent == root)
            break;
        apply(parent, static_cast<int16_t>(dx), static_cast<int16_t>(dy));
        current = parent;
    }
}

}  // namespace

void setInputRegion(QWindow& window, const QRegion& region)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c || !window.handle())
        return;
    applyRegion(c, static_cast<xcb_window_t>(window.winId()), deviceRectangles(window, region), 0, 0);
    xcb_flush(c);
}

void setInputRegionThroughFrame(QWindow& window, const QRegion& region)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c || !window.handle())
        return;
    const std::vector<xcb_rectangle_t> rectangles = deviceRectangles(window, region);
    const uint32_t own = static_cast<xcb_window_t>(window.winId());
    applyRegion(c, own, rectangles, 0, 0);
    forEachFrame(c, own, [&](uint32_t frame, int16_t dx, int16_t dy) { applyRegion(c, frame, rectangles, dx, dy); });
    xcb_flush(c);
}

void carryBoundingShapeToFrame(QWindow& window)
{
    xcb_connection_t* c = X11::applicationConnection();
    if (!c || !window.handle())
        return;
    const uint32_t own = static_cast<xcb_window_t>(window.winId());
    forEachFrame(c, own, [&](uint32_t frame, int16_t dx, int16_t dy) {
        xcb_shape_combine(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_SHAPE_SK_BOUNDING, frame, dx, dy, own);
    });
    xcb_flush(c);
}

}  // namespace WindowInputShape
