#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <optional>

class QFont;

// The eight resize handles of the recorded area. "Top" is the edge with the larger y: global and
// view coordinates both grow upwards.
enum class RecordingResizeHandle { topLeft, top, topRight, left, right, bottomLeft, bottom, bottomRight };

// The size badge of an area: its frame in view points and its text.
struct RecordingRegionBadgeLayout {
    QRectF frame;
    QString text;
    bool operator==(const RecordingRegionBadgeLayout&) const = default;
};

// The pure geometry of the region overlay. Rectangles and points are bottom-left points, y up:
// global ones (origin at the main display's bottom-left corner) or view ones (origin at the
// overlay window's bottom-left corner), as each function says. Qt's top-left coordinates appear
// only in widgetRect/widgetPoint.
namespace RecordingRegionOverlayGeometry {

inline constexpr double borderWidth = 1;
// Half the side of a handle's hit square.
inline constexpr double handleHitSize = 12;
inline constexpr double handleDiameter = 7;
inline constexpr double handleRimWidth = 1.5;
// The smallest width and height a resize gives.
inline constexpr double minimumSelectionSize = 50;
// A new area completes only when wider and taller than this.
inline constexpr double newSelectionMinimumSize = 5;
inline constexpr double badgeHeight = 24;

inline double maxX(const QRectF& r) { return r.x() + r.width(); }
inline double maxY(const QRectF& r) { return r.y() + r.height(); }

// The point of the area a handle sits on: corners at the corners, top and bottom at the middle of
// the upper and lower edge, left and right at the middle of the sides.
QPointF handlePoint(RecordingResizeHandle handle, const QRectF& area);
// The handle whose 24 x 24 hit square holds `point`, tested corners first (topLeft, topRight,
// bottomLeft, bottomRight, top, bottom, left, right); none when no square holds it. View points.
std::optional<RecordingResizeHandle> handleAt(const QPointF& point, const QRectF& area);

// The area `start` resized by dragging `handle` by `delta`, at least minimumSelectionSize wide and
// high with the opposite edge kept in place. Global points.
QRectF calculateResizedRect(RecordingResizeHandle handle, const QRectF& start, const QPointF& delta);
// A resized area trimmed to the desktop's bounding box, then raised to the minimum size again.
QRectF clampResizedRectToDesktop(const QRectF& rect, const QRectF& desktop);
// A moved area pushed inside the desktop's bounding box, its size kept; one larger than the
// desktop is pinned to the desktop's minimum x and y.
QRectF clampRectToDesktop(const QRectF& rect, const QRectF& desktop);
// The union of the displays' frames (global points).
QRectF unifiedDesktopFrame(const QList<QRectF>& displayFrames);

// The rectangle spanned by two pointer positions.
QRectF newSelectionRect(const QPointF& start, const QPointF& end);
// Whether a drawn area counts as a new area (wider and taller than newSelectionMinimumSize).
bool completesNewSelection(const QRectF& rect);

// The area redrawn around a local area: the area inset by -10.5 on every side (border and handles).
QRectF chromeRect(const QRectF& localArea);
// The chrome rect joined with the badge frame inset by -2, when there is a badge.
QRectF chromeDirtyRect(const QRectF& localArea, const std::optional<RecordingRegionBadgeLayout>& badge);
// Where the border line is stroked: the area inset by -0.5, so the 1-point line lies just outside it.
QRectF borderRect(const QRectF& localArea);
// The centres of the drawn handles on the border rect, in drawing order: top-left, top-middle,
// top-right, middle-left, middle-right, bottom-left, bottom-middle, bottom-right.
std::array<QPointF, 8> handleCentres(const QRectF& borderRect);

// The size badge of a local area of `size` (global points) in view `bounds`, for a text
// `textWidth` wide: 24 high, the text's width rounded up plus 16 wide, above the area (6 points
// over its top edge), or inside its top edge when it would pass the view's top; x at the area's
// left edge pushed into the bounds. None when the size is under 1 in either direction.
std::optional<RecordingRegionBadgeLayout> badgeLayout(const QRectF& localArea, const QSizeF& size, double textWidth, const QRectF& bounds);
// The same, measuring the text in `font`.
std::optional<RecordingRegionBadgeLayout> badgeLayout(const QRectF& localArea, const QSizeF& size, const QRectF& bounds, const QFont& font);

// View points and Qt's widget coordinates (top-left origin, y down) of a view `viewHeight` high.
inline QPointF widgetPoint(const QPointF& viewPoint, double viewHeight) { return {viewPoint.x(), viewHeight - viewPoint.y()}; }
inline QPointF viewPoint(const QPointF& widgetPoint, double viewHeight) { return {widgetPoint.x(), viewHeight - widgetPoint.y()}; }
inline QRectF widgetRect(const QRectF& viewRect, double viewHeight)
{
    return {viewRect.x(), viewHeight - viewRect.y() - viewRect.height(), viewRect.width(), viewRect.height()};
}

// The drawn diagonal resize cursor, 16 x 16 points at `scale` pixels a point (hot spot at (8, 8)):
// a double arrow from the top-left to the bottom-right corner (`nwse`) or the other diagonal.
QImage diagonalResizeCursorImage(bool nwse, double scale);

}  // namespace RecordingRegionOverlayGeometry
