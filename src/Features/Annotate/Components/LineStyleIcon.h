#pragma once

#include "Features/Annotate/Models/AnnotationStyles.h"

#include <QColor>
#include <QPen>
#include <QRectF>
#include <QSizeF>

class QPainter;

// The dash glyph of the line-style tiles: in a 16 × 12-point frame, one line from (0, 6) to
// (16, 6), 2 points wide with round caps and mitre joins (limit 10), dashed by the style's
// preview pattern from phase 0 (dotted: 0.1-point dashes that the caps turn into dots).
struct LineStyleIcon {
    static constexpr QSizeF size{16, 12};

    LineDashStyle style;

    // The pen in `color`; the pattern in pen widths, as Qt wants it.
    QPen pen(const QColor& color) const;
    // Draws the glyph centred in `frame`.
    void paint(QPainter& painter, const QRectF& frame, const QColor& color) const;
};
