#pragma once

#include "Services/Recording/KeystrokeOverlayPosition.h"

class UserDefaults;

// The settings of a recording's keystroke badge, read afresh at each recording start so that a
// change takes effect with the next recording. Sizes in points.
struct KeystrokeOverlayConfiguration {
    double fontSize = 16;
    // Where the badge sits in the recorded area.
    KeystrokeOverlayPosition position = KeystrokeOverlayPosition::bottomCenter;
    // Seconds a badge stays after the last key before it fades.
    double displayDuration = 1.5;
    // Distance of the badge from the recorded area's edges; not a setting.
    double edgeOffset = 40;

    KeystrokeOverlayConfiguration() = default;
    // Each setting on its own: a missing key, a value of another kind or an unknown position gives
    // the built-in value; no range check. Never fails.
    explicit KeystrokeOverlayConfiguration(const UserDefaults& defaults);
};
