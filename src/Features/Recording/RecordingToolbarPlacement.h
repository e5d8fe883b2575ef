#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class ScreenTopology;

// Where the recording toolbar window goes. Everything is in bottom-left global points (y up); a
// place below a rectangle has a smaller y. Screen frames are visible frames (panels left out).
namespace RecordingToolbarPlacement {

// The transparent margin the window keeps around its panel or bar, on every side.
inline constexpr double windowMargin = 16;
// The gap between the chrome and the screen edges, and between the chrome and the rectangle above it.
inline constexpr double screenMargin = 10;
inline constexpr double gapBelowAnchor = 10;
// How far above the rectangle's bottom edge the chrome sits when there is no room below it.
inline constexpr double insideBottomInset = 24;
// The panel goes inside a rectangle at least this much wider and taller than the panel.
inline constexpr double insideRoom = 24;

// The chrome's origin centred under `anchorRect`, 10 points below it; inside it, 24 points above
// its bottom edge, when that would leave less than 10 points to the screen's bottom. Kept 10
// points from the screen's edges; on a screen too small the left and bottom margins win.
QPointF frameOrigin(const QSizeF& toolbarSize, const QRectF& anchorRect, const QRectF& screenFrame);
// The bar's origin where the recording's frames show the program's windows (the Wayland screen
// cast): frameOrigin's place when the chrome there stays clear of `recordedArea`; else centred
// at the bottom of the visible frame of another display the area does not meet (the one under
// `pointer` first, else the first), 10 points from its edges; else (one display, or the area
// meets every display) centred 10 points above the area where the chrome fits below the visible
// frame's top with 10 points to spare; else frameOrigin's place all the same.
QPointF barOriginClearOf(const QSizeF& toolbarSize, const QRectF& recordedArea, const ScreenTopology& screens,
                         const QPointF& pointer);
// Centred in `anchorRect` when it has room for the panel with 24 points to spare in both
// directions (kept 10 points from the screen's edges); otherwise placed like the bar.
QPointF recordPanelOrigin(const QSizeF& panelSize, const QRectF& anchorRect, const QRectF& screenFrame);

// The visible frame of the first display whose frame meets `anchorRect`; else that of the display
// under `pointer` (else the main one, else the first); none without displays.
std::optional<QRectF> screenFrame(const QRectF& anchorRect, const ScreenTopology& screens, const QPointF& pointer);

// `origin` moved so that a window of `size` lies wholly inside `frame`, pinned to the left or
// bottom edge when it is wider or taller; unchanged for a null frame.
QPointF clampedOrigin(const QPointF& origin, const QSizeF& size, const QRectF& frame);
// The area two rectangles share; 0 when they do not meet.
double overlapArea(const QRectF& a, const QRectF& b);
// A remembered origin kept on screen: clamped into the visible frame of the first display that
// holds it (left and bottom edges inclusive), else of the display the window overlaps most
// (ties to the earlier display; with no overlap, the first). Unchanged without displays.
QPointF clampOriginToVisibleScreens(const QPointF& origin, const QSizeF& size, const ScreenTopology& screens);

// The stored form of an origin: "{x, y}", shortest round-trip numbers.
QString originText(const QPointF& origin);
// An origin read back from its text; none for an empty text or one that is not "{x, y}" with two
// finite numbers.
std::optional<QPointF> originFromText(const QString& text);

}  // namespace RecordingToolbarPlacement
