#pragma once

#include <QColor>

// The click highlights drawn in a recording.
namespace MouseHighlightConfiguration {
// The Display P3 colour (0.068, 0.222, 1.0) converted to sRGB; components may lie outside 0...1.
QColor defaultHighlightColor();
}
