#pragma once

#include "Features/Annotate/Models/AnnotationGeometry.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <algorithm>

// One detected text line, in image points, to which a highlighter stroke snaps.
struct AnnotateTextSnapSegment {
    QRectF rect;

    // A third of the line's height, at least 0.5.
    double strokeWidth() const { return std::max(rect.height() / 3, 0.5); }
    // Along the line's middle, inset from both ends by half the shorter side.
    QList<QPointF> highlightPoints() const
    {
        using namespace AnnotationGeometry;
        const double inset = std::min(rect.width() / 2, rect.height() / 2);
        return {{minX(rect) + inset, midY(rect)}, {maxX(rect) - inset, midY(rect)}};
    }
};
