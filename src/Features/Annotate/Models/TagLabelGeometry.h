#pragma once

#include "Features/Annotate/Models/AnnotationGeometry.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <algorithm>

// A tag: a dot at its anchor with a text label beside it, on the side given by `trailing` (the
// label on the +x side of the dot). Image points; fs is the font size.
namespace TagLabelGeometry {

inline double dotRadius(double fontSize) { return std::max(0.3 * fontSize, 4.0); }
inline double labelGap(double fontSize) { return std::max(0.5 * fontSize, 6.0); }

inline QRectF dotRect(const QPointF& anchor, double fontSize)
{
    return AnnotationGeometry::squareCentered(anchor, 2 * dotRadius(fontSize));
}

inline bool isLabelTrailing(const QPointF& anchor, const QRectF& labelBounds)
{
    return anchor.x() <= AnnotationGeometry::midX(labelBounds);
}

// A label of `size` whose vertical centre is the anchor's y, beside the dot.
inline QRectF labelBounds(const QSizeF& size, const QPointF& anchor, bool trailing, double fontSize)
{
    const double offset = dotRadius(fontSize) + labelGap(fontSize);
    const double x = trailing ? anchor.x() + offset : anchor.x() - offset - size.width();
    return {x, anchor.y() - size.height() / 2, size.width(), size.height()};
}

// The label following a moved dot, on the side it had beside `previousBounds`.
inline QRectF reanchoredBounds(const QRectF& bounds, const QPointF& anchor, const QRectF& previousBounds, double fontSize)
{
    return labelBounds(bounds.size(), anchor, isLabelTrailing(anchor, previousBounds), fontSize);
}

// The label moved to the other side of its dot.
inline QRectF flippedBounds(const QRectF& bounds, const QPointF& anchor, double fontSize)
{
    const QSizeF size = AnnotationGeometry::standardized(bounds).size();
    return labelBounds(size, anchor, !isLabelTrailing(anchor, bounds), fontSize);
}

}  // namespace TagLabelGeometry
