#include "Platform/X11/UncoveredDesktop.h"

#include "Platform/X11/XcbImageReading.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

std::vector<QRegion> coveredRegions(xcb_connection_t* c, bool shapes, const std::vector<ShownTopLevel>& windows)
{
    std::vector<QRegion> covered;
    covered.reserve(windows.size());
    if (!shapes) {
        for (const ShownTopLevel& w : windows)
            covered.emplace_back(w.frame);
        return covered;
    }
    std::vector<xcb_shape_query_extents_cookie_t> extents;
    extents.reserve(windows.size());
    for (const ShownTopLevel& w : windows)
        extents.push_back(xcb_shape_query_extents(c, w.window));
    std::vector<std::optional<xcb_shape_get_rectangles_cookie_t>> rectangles(windows.size());
    for (size_t i = 0; i < windows.size(); ++i)
        if (auto r = xcbReply<xcb_shape_query_extents_reply_t>(c, extents[i], xcb_shape_query_extents_reply); r && r->bounding_shaped)
            rectangles[i] = xcb_shape_get_rectangles(c, windows[i].window, XCB_SHAPE_SK_BOUNDING);
    for (size_t i = 0; i < windows.size(); ++i) {
        if (!rectangles[i]) {
            covered.emplace_back(windows[i].frame);
            continue;
        }
        QRegion region;
        if (auto r = xcbReply<xcb_shape_get_rectangles_reply_t>(c, *rectangles[i], xcb_shape_get_rectangles_reply)) {
            const xcb_rectangle_t* parts = xcb_shape_get_rectangles_rectangles(r.get());
            for (int k = 0, n = xcb_shape_get_rectangles_rectangles_length(r.get()); k < n; ++k)
                region += QRect(windows[i].origin.x() + parts[k].x, windows[i].origin.y() + parts[k].y, parts[k].width, parts[k].height);
        } else {
            region = QRegion(windows[i].frame);
        }
        covered.push_back(region.intersected(windows[i].frame));
    }
    return covered;
}

std::optional<QPoint> uncoveredDesktopPoint(const QRect& root, const std::vector<QRegion>& covered, const QRect& area)
{
    QRegion desktop(root);
    for (const QRegion& region : covered)
        desktop -= region;
    if (desktop.isEmpty())
        return std::nullopt;
    const QRegion inArea = desktop.intersected(area);
    const QRegion& chosen = inArea.isEmpty() ? desktop : inArea;
    return chosen.begin()->topLeft();
}
