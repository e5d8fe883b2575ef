#pragma once

#include <QPointF>
#include <QRectF>

// Qt's global coordinates (top-left origin at the root window's, device-independent pixels) and
// bottom-left global points (y up, origin at the primary screen's bottom-left corner), for the
// windows and monitors that place and report in points. `primary` is the primary screen's
// geometry in Qt's coordinates.
namespace DesktopPoints {

// Empty without a screen.
QRectF primaryScreenGeometry();

QPointF bottomLeftFromQt(QPointF qtGlobal, const QRectF& primary);
QPointF qtFromBottomLeft(QPointF bottomLeft, const QRectF& primary);
QRectF qtFromBottomLeft(const QRectF& bottomLeft, const QRectF& primary);

// Where the pointer is now, in bottom-left global points (a round trip to the display server).
QPointF pointerLocation();

}  // namespace DesktopPoints
