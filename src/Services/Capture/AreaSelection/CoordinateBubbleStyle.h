#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// The look of the overlay's size and coordinate bubble: near-black text with a thin white halo on
// a clear background, readable on any backdrop. Shared by every host of the bubble.
namespace CoordinateBubbleStyle {

// The application's font at 10 points, medium weight (GUI thread, after the application exists).
QFont font();
// Grey of white level 0.05, opaque.
QColor textColor();
// Clear: the bubble has no background of its own.
QColor backgroundColor();
// White.
QColor shadowColor();

// The halo is a copy of the text in shadowColor() beneath it, moved by shadowOffset (view points,
// y up: right and down) and blurred by shadowRadius, at shadowOpacity.
inline constexpr QPointF shadowOffset{0.5, -0.5};
inline constexpr double shadowRadius = 0.1;
inline constexpr double shadowOpacity = 1.0;
inline constexpr double cornerRadius = 4.0;

// Paints a bubble: its background (nothing while it is clear) and `text` with its halo, top-left
// aligned in `textRect`; both rectangles in the painter's coordinates (y down).
void paint(QPainter& painter, const QRectF& backgroundRect, const QRectF& textRect, const QString& text, const QFont& font);

}  // namespace CoordinateBubbleStyle
