#pragma once

#include <QString>

class QScreen;

// A monitor's identity that stays the same while it is connected and across restarts: the
// output name the display system gives it ("DP-1", "HDMI-A-2"), which the capture engine's
// screen topology uses too. Empty when the display system names none.
QString stableScreenID(const QScreen& screen);
