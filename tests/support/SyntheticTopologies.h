#pragma once

#include "Platform/ScreenTopology.h"

#include <QSize>

// Display layouts for tests that run without an X server. Ids come from the names, as on X11.
namespace SyntheticTopologies {

// One display named "screen" of `pixels` at `scale`.
ScreenTopology single(QSize pixels = {1920, 1080}, double scale = 1.0);
// "DP-1" (main) and "HDMI-1" to its right, both 1920x1080 pixels at `scale`.
ScreenTopology sideBySide(double scale = 1.0);
// "DP-1" (main, 1920x1080) with "DP-2" (1280x1024) to its left, 200 pixels higher: the second
// display has negative point coordinates in both axes' directions.
ScreenTopology leftAndHigher(double scale = 1.0);
// A laptop panel "eDP-1" (main) at scale 2, 1512x982 points, and "DP-1" at scale 1, 1920x1080
// points, to its right with the bottoms aligned.
ScreenTopology mixedScale();
// One 1920x1080-pixel display "screen" with a 30-pixel panel along its top: the visible frame's
// top edge is at 1050 points (bottom-left), root pixel row 30.
ScreenTopology withTopPanel(double scale = 1.0);

} // namespace SyntheticTopologies
