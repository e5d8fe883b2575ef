#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <optional>
#include <vector>

struct xcb_connection_t;

// Where the screen shows the desktop itself. A picture composed from window pixmaps paints the
// desktop beneath them; where the desktop names no background picture (_XROOTPMAP_ID) the
// compositing manager fills it with a colour of its own (xcompmgr and picom a grey), which only
// the screen tells: the root's pixel at such a point. Root pixels.

// A top-level window as the server stacks it: its frame (border included) and its origin.
struct ShownTopLevel {
    uint32_t window = 0;
    QRect frame;
    QPoint origin;
};

// What each window covers of the root: its bounding shape where it has one (a window cut to the
// chrome around an area), else its frame. `shapes` says whether the server has the shape
// extension; without it, the frames.
std::vector<QRegion> coveredRegions(xcb_connection_t* c, bool shapes, const std::vector<ShownTopLevel>& windows);

// A point of `root` that none of `covered` (every viewable top-level window, those left out of
// the picture too) covers: inside `area` where it can be, else anywhere on the root; none when the
// windows cover it all. No X calls.
std::optional<QPoint> uncoveredDesktopPoint(const QRect& root, const std::vector<QRegion>& covered, const QRect& area);
