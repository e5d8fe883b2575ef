#pragma once

#include <QCursor>
#include <QPixmap>
#include <QPointF>

// The cursors the selection overlays draw themselves: two crosshairs (a light one over the dim
// overlay, a high-contrast one over the undimmed screen or dark pixels) and the window-picking
// camera. Each is made once on first use (GUI thread, after the application exists) and shared.
namespace AreaSelectionOverlayCursors {

enum class CrosshairStyle { light, highContrast };

const QCursor& vectorDadevovizaCrosshairLight();
const QCursor& vectorDadevovizaCrosshairHighContrast();
const QCursor& applicationWindowCursor();
const QCursor& crosshair(CrosshairStyle style);

// A crosshair is 32 × 32 points; its hot spot, measured from the top-left corner, is where the
// lines cross.
inline constexpr double crosshairSize = 32;
inline constexpr QPointF crosshairHotSpot{15, 15};

// The crosshair's image at `scale` pixels per point (device pixel ratio = scale), made once per
// style and scale; the views that draw the pointer themselves paint it.
QPixmap crosshairImage(CrosshairStyle style, double scale);

}  // namespace AreaSelectionOverlayCursors
