#pragma once

#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

class QScreen;

// One screen as the selection controller sees it, in the system's screen order.
struct AreaSelectionScreen {
    // None when the display system gives the screen no identity: such a screen gets no overlay.
    std::optional<uint32_t> displayID;
    // Bottom-left global points.
    QRectF frame;
    double scaleFactor = 1.0;
    // The Qt screen the overlay window is placed on; null in tests without screens.
    QScreen* qtScreen = nullptr;
    // The highest refresh rate the screen runs at.
    double maximumFramesPerSecond = 60.0;

    bool operator==(const AreaSelectionScreen&) const = default;
};

// The selection geometry over a list of screens, all rectangles in bottom-left global points.
namespace AreaSelectionGeometry {

// Index of the first screen whose frame contains the point (minimum edges in, maximum edges out)
// and that has a display id; none when no such screen contains it.
std::optional<size_t> screenIndexContaining(const std::vector<AreaSelectionScreen>& screens, const QPointF& point);
// Display ids of every screen whose frame intersects the rectangle.
std::set<uint32_t> displayIDsIntersecting(const std::vector<AreaSelectionScreen>& screens, const QRectF& rect);
// The display sharing the largest area with the rectangle; on a tie the earlier screen; the
// fallback when no screen with a display id intersects it.
std::optional<uint32_t> primaryDisplayID(const std::vector<AreaSelectionScreen>& screens, const QRectF& rect,
                                         std::optional<uint32_t> fallback);
// A rectangle as log details show it: {{x, y}, {width, height}}.
QString rectDescription(const QRectF& rect);
// A rectangle's size in whole points as log details show it: 640x480.
QString sizeDescription(const QRectF& rect);
// The rectangle spanned by two corners (no rounding).
QRectF rectFromCorners(const QPointF& a, const QPointF& b);
// The rectangle with each edge that lies less than a point short of a screen's far edge (its
// right edge, its bottom edge as the user sees it) moved onto that edge: the pointer stops on the
// last point inside a screen, so a drag to its far corner takes the whole screen. Only screens the
// rectangle meets along the other axis count.
QRectF snappedToScreenEdges(const QRectF& rect, const std::vector<AreaSelectionScreen>& screens);

}  // namespace AreaSelectionGeometry
