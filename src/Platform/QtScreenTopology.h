#pragma once

#include "Platform/ScreenTopology.h"

#include <vector>

// The application's screens as displays: the capture engine's displays, ids and points, each
// with where Qt places it (DisplayInfo::qtGeometry), so Qt's coordinates and points meet in one
// conversion (ScreenTopology::qtFromBottomLeft and the others).

// One of Qt's screens: the platform's own geometry of it (root pixels on X11, the compositor's
// logical units on Wayland) and its work area there, and Qt's geometry of it.
struct QtScreenGeometry {
    MonitorGeometry native;
    QRect geometry;
};

// The screens' displays: their native geometries at Qt's scale (QT_SCALE_FACTOR over the
// platform's own ratio: on X11 the device pixel ratio), as ScreenTopology::fromMonitors makes
// displays of monitors, each with its Qt geometry.
ScreenTopology topologyOfQtScreens(std::vector<QtScreenGeometry> screens, double qtScale);

// The application's screens now; empty without screens. GUI thread.
ScreenTopology qtScreenTopology();

// QCursor::pos() in bottom-left global points. GUI thread.
QPointF pointerInBottomLeftPoints();
