#pragma once

#include <QColor>

// The named colours of the user interface that the annotation values refer to ("system orange").
// Fixed sRGB values, the light appearance of the platform these values were first defined on.
namespace SystemColors {
inline QColor red() { return QColor(255, 59, 48); }
inline QColor orange() { return QColor(255, 149, 0); }
inline QColor yellow() { return QColor(255, 204, 0); }
inline QColor green() { return QColor(52, 199, 89); }
inline QColor cyan() { return QColor(50, 173, 230); }
inline QColor blue() { return QColor(0, 122, 255); }
inline QColor purple() { return QColor(175, 82, 222); }
inline QColor pink() { return QColor(255, 45, 85); }
inline QColor gray() { return QColor(142, 142, 147); }
inline QColor white() { return QColor(255, 255, 255); }
inline QColor black() { return QColor(0, 0, 0); }
} // namespace SystemColors
