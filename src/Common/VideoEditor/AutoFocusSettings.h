#pragma once

// The parameters of the automatic camera of one zoom segment. Creation clamps the three numbers.
struct AutoFocusSettings {
    bool isEnabled = false;
    double zoomLevel = 1;
    double followSpeed = 0.2;
    double focusMargin = 0.2;

    AutoFocusSettings(bool isEnabled, double zoomLevel, double followSpeed, double focusMargin);

    // Each clamp raises a value at or below the lower bound to it, then lowers one above the upper bound.
    static double clampZoomLevel(double value);   // 1 to 4
    static double clampFollowSpeed(double value); // 0.2 to 1
    static double clampFocusMargin(double value); // 0.2 to 0.9

    bool operator==(const AutoFocusSettings&) const = default;
};
