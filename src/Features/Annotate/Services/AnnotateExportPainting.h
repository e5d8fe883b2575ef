#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QPainter;

// The bitmap a composition draws into and the y-up painting over it. Internal to the exporter.
namespace AnnotateExportPainting {

// A transparent premultiplied bitmap of ceil(points × scale) pixels each way (at least 1).
std::optional<QImage> makeBitmap(const QSizeF& points, double scale);
// The pixels of that bitmap: each side ceil(points × scale), at least 1.
QSize bitmapPixelSize(const QSizeF& points, double scale);
// Image points, y up: `points` span the whole bitmap.
void beginImageSpace(QPainter& painter, const QImage& bitmap, const QSizeF& points);
// `image`'s pixels `sourcePixels` (rows from the top) drawn upright into `destination` (y up).
void drawUpright(QPainter& painter, const QImage& image, const QRectF& sourcePixels, const QRectF& destination);
// `destination` mapped into the painter's device pixels (x right, y down).
QRectF deviceRect(const QPainter& painter, const QRectF& rect);
// An 8-bit mask blurred in place with a Gaussian of `sigma` pixels (edges zero). When it cannot be
// blurred the mask is cleared (a shadow drawn from it shows nothing) and the answer is false.
bool blurMask(QImage& mask, double sigma);

}  // namespace AnnotateExportPainting
