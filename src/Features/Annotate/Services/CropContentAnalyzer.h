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

// Snap targets and a suggested crop from the edges of an image. Pure functions on a private
// bitmap: callable from any thread, several at once; the image is only read.
namespace CropContentAnalyzer {

// The edge profile of `image` (its pixels, whatever its device pixel ratio) measured in
// `imagePointSize`; the analysis bitmap is at most `maxAnalysisDimension` pixels on its longer
// side and never larger than the image. None for an image under 2 × 2 pixels or a point size
// that is not positive.
std::optional<CropEdgeProfile> edgeProfile(const QImage& image, QSizeF imagePointSize, int maxAnalysisDimension);

// The rectangle inside `rect` (image points, y up) bounded by the strongest edge of each side's
// half: among edges within 1 of each other in strength the outermost wins. None when no side has
// an edge, when the result is narrower or lower than `minContentSize`, or when it trims less
// than 5 % of the area.
std::optional<QRectF> contentBounds(const QRectF& rect, const CropEdgeProfile& profile, double minContentSize);

}  // namespace CropContentAnalyzer
