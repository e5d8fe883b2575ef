#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>

// Where the zoom centre picker draws and what a pointer position in it means. The box is always
// 16:9 (`pickerSize` wide); positions are points in the box's own coordinates, origin top-left;
// centres are normalised 0 to 1 over the box, origin top-left.
namespace ZoomCenterPickerGeometry {

inline constexpr double minimumCenter = 0.05;
inline constexpr double maximumCenter = 0.95;
// The zoomed area's share of the box on each axis, whatever the zoom level.
inline constexpr double regionFraction = 0.4;
inline constexpr double dotSize = 4;
inline constexpr double armGap = 4;  // from the centre to where an arm starts

// pickerSize × 9 / 16.
QSizeF boxSize(double pickerSize);
// The centre a pointer position writes: each axis over the box, kept within 0.05 … 0.95.
QPointF centerAt(QPointF position, QSizeF box);
// The centre's point in the box.
QPointF pointOf(QPointF center, QSizeF box);
// The zoomed area: 0.4 of the box on each axis around the centre's point (may leave the box).
QRectF regionRect(QPointF center, QSizeF box);
// The crosshair's four arms: from 4 points off its centre out to its ring (left, right, up, down).
std::array<QLineF, 4> crosshairArms(QPointF point, double crosshairSize);

} // namespace ZoomCenterPickerGeometry
