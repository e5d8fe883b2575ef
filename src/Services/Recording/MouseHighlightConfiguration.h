#pragma once

#include <QColor>

class UserDefaults;

// The settings of the click ripples and the hold circle of a recording, read afresh at each
// recording start so that a change takes effect with the next recording. Sizes in points.
struct MouseHighlightConfiguration {
    double highlightSize = 50;       // diameter of a ripple ring at full size
    double holdCircleSize = 36;      // diameter of the hold circle: highlightSize / 50 × 36
    double ringWidth = 2;            // line width of the rings and the hold circle
    double animationDuration = 0.7;  // seconds of one ripple; also sets the stagger between rings
    int rippleCount = 3;             // rings per button press
    QColor highlightColor = defaultHighlightColor();
    double highlightOpacity = 0.5;   // alpha given to highlightColor, 0...1

    MouseHighlightConfiguration() = default;
    // Each setting on its own: a missing key or a value of another kind gives the built-in value;
    // no range check but a ripple count below 1 giving 3. Never fails.
    explicit MouseHighlightConfiguration(const UserDefaults& defaults);

    // The Display P3 colour (0.068, 0.222, 1.0) converted to sRGB; components may lie outside 0...1.
    static QColor defaultHighlightColor();
};
