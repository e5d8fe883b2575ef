#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QImage;

// Where the content of an image changes abruptly, per axis, in image points of the image's point
// size, origin at the bottom-left, y up. Each axis holds its two bounds (0 and the width, 0 and the
// height) with strength 0 unless a detected edge within half a point took a bound's place.
// Strengths are mean colour differences across the boundary, 0 to 1275 (R + G + B + 2 × alpha).
struct CropEdgeProfile {
    QList<double> verticalEdges;    // x positions, ascending
    QList<double> horizontalEdges;  // y positions, ascending
    QList<double> verticalStrengths;
    QList<double> horizontalStrengths;

    bool operator==(const CropEdgeProfile&) const = default;
};

// Snap targets from the edges of an image, and a suggested crop around what differs from its
// background. Pure functions on the image's pixels: callable from any thread, several at once;
// the image is only read.
namespace CropContentAnalyzer {

// The edge profile of `image` (its pixels, whatever its device pixel ratio) measured in
// `imagePointSize`; the analysis bitmap is at most `maxAnalysisDimension` pixels on its longer
// side and never larger than the image. None for an image under 2 × 2 pixels or a point size
// that is not positive.
std::optional<CropEdgeProfile> edgeProfile(const QImage& image, QSizeF imagePointSize, int maxAnalysisDimension);

// The smallest rectangle inside `rect` (image points of `imagePointSize`, y up) that holds every
// pixel of `image` differing from the background, the colour of most of `rect`'s border: a window
// on a plain desktop is framed by its own borders, text over a page is kept whole. Colours are
// compared with their alpha counted twice, so an opaque subject on a transparent canvas counts.
// None when no colour holds half the border (no plain background), when nothing differs from it,
// when the result is narrower or lower than `minContentSize`, or when it trims less than 5 % of
// the area.
std::optional<QRectF> contentBounds(const QRectF& rect, const QImage& image, QSizeF imagePointSize, double minContentSize);

}  // namespace CropContentAnalyzer
