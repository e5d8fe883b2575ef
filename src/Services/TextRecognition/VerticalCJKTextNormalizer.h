#pragma once

#include "Services/TextRecognition/VerticalCJKBitmap.h"

#include <QImage>
#include <QList>

#include <optional>

// Rebuilds a single vertical column of CJK glyphs as one horizontal line: the column is cut into one
// band per glyph and the glyphs are pasted left to right, in their top-to-bottom order, on a canvas of
// the estimated background colour. Images that do not look like such a column give nothing.
namespace VerticalCJKTextNormalizer {
std::optional<QImage> normalizedImage(const QImage& image);

// The rearranged line and the number of glyphs pasted on it.
struct NormalizedColumn {
    QImage image;
    int glyphCount = 0;
};
std::optional<NormalizedColumn> normalizedColumn(const QImage& image);

// The steps, in the order they run.

// Consecutive ink rows as bands; gaps of up to maxGap blank rows (max(3, column width / 12)) are
// bridged, a band closed by a gap or by the image end gives up as many rows at its end as blank
// rows followed its last ink row, and bands lower than max(6, column width / 16) rows are dropped.
// The column width, from the leftmost to the rightmost ink of all rows, is the glyph size.
QList<VerticalCJKGlyphBand> rowBands(const QList<VerticalCJKForegroundRow>& rows);
// Thin bands of one glyph whose strokes are split by a horizontal gap, merged back.
QList<VerticalCJKGlyphBand> mergeDetachedGlyphStrokes(const QList<VerticalCJKGlyphBand>& bands);
// At least max(2, ceil(0.65 × count)) bands of 8 or more pixels each way with width / height in [0.35, 1.75].
bool hasCJKLikeGlyphBands(const QList<VerticalCJKGlyphBand>& bands);
} // namespace VerticalCJKTextNormalizer
