#pragma once

#include <QColor>

// The accent of every zoom view, resolved from the application palette when asked.
namespace ZoomColors {
// The palette's highlight.
QColor primary();
// The highlight at opacity 0.85.
QColor primaryDark();
// The palette's disabled button text.
QColor disabled();
} // namespace ZoomColors

// The colours that tell speed segments apart.
namespace SpeedColors {
// An orange: sRGB (0.95, 0.55, 0.15).
QColor speedUp();
// A blue: sRGB (0.2, 0.55, 0.95).
QColor slowDown();
// The system grey.
QColor neutral();
// The palette's disabled button text.
QColor disabled();
} // namespace SpeedColors
