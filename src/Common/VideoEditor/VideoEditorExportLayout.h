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

// The written frame around a picture of `pictureSize`: grown by `padding` on every side when a
// background is drawn around the picture (`hasBackground`, with a padding above 0), else the
// picture's size. Unrounded; the export writes it rounded to whole pixels.
QSizeF paddedCanvasSize(QSizeF pictureSize, bool hasBackground, double padding);

// The size an H.264 file of a rendered frame of `renderedSize` has: each side rounded to whole
// pixels, then an odd one up to the next even length (4:2:0 needs even sides). A side that is
// not finite or not positive (no picture yet) is kept.
QSizeF encodedSize(QSizeF renderedSize);

// The source fitted into the container and centred, unrounded. With a side that is not positive,
// the whole container at the origin.
QRectF aspectFitRect(QSizeF sourceSize, QSizeF containerSize);

} // namespace VideoEditorExportLayout
