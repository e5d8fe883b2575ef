#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QImage;

// A copy of `image` turned by a quarter turn, clockwise as the user sees it, or counterclockwise.
// Pixel size and point size both swap, so the pixels per point (device pixel ratio) stay; colour
// space and pixel format are kept. None for a null image or when the copy cannot be made. Any
// thread.
std::optional<QImage> rotated90(const QImage& image, bool clockwise);

// Carries geometry of an image across a quarter turn. Image points, origin bottom-left, y up;
// `oldSize` is the point size before the turn, the turned image measures (height, width).
namespace AnnotateImageRotation {

QPointF rotatePoint(const QPointF& point, const QSizeF& oldSize, bool clockwise);

// The area covered by the turned rectangle (standardised first): width and height swap.
QRectF rotateRect(const QRectF& rect, const QSizeF& oldSize, bool clockwise);

// The same width and height around the turned centre, for content that stays upright (text).
QRectF rotateLayoutRectPreservingSize(const QRectF& rect, const QSizeF& oldSize, bool clockwise);

}  // namespace AnnotateImageRotation
