#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

// Output-size arithmetic of the video export; lengths are pixels.
namespace VideoEditorExportLayout {

// Both sides rounded (halves away from zero) and then down to an even length of at least 2.
QSizeF evenSize(QSizeF size);

// "w:h" reduced by the greatest common divisor of the rounded sides; nothing when a side is not positive.
std::optional<QString> aspectRatioString(QSizeF size);

// The canvas for a ratio: the smaller source side matches the smaller ratio component, made even.
// The zero size when any side of either size is not positive.
QSizeF aspectRatioCanvasSize(QSizeF sourceSize, QSizeF aspectRatio);

// The source fitted into the container and centred, unrounded. With a side that is not positive,
// the whole container at the origin.
QRectF aspectFitRect(QSizeF sourceSize, QSizeF containerSize);

} // namespace VideoEditorExportLayout
