#pragma once

#include "Features/Annotate/Models/AnnotateRenderSnapshot.h"

#include <QImage>
#include <QPolygonF>
#include <QSizeF>

#include <optional>

// The tilted mockup of a flat image on its background, rendered at 2 pixels a point.
//
// Space: the view's own, top-left origin, y down, as it is painted. The flat image is centred on
// the canvas, clipped to its rounded rectangle and rotated about its centre: about y, then x (both
// with the snapshot's perspective), then z; its drop shadow follows the tilted outline.
struct MockupExportViewForAnnotate {
    static constexpr double renderScale = 2.0;

    QImage flatImage;
    QSizeF imageSize;  // the flat image's point size
    AnnotateRenderSnapshot snapshot;

    // The image plus 50 points a side, plus the padding when there is a background.
    QSizeF canvasSize() const;
    // Where the flat image's corners land (top-left, top-right, bottom-right, bottom-left); none
    // when the tilt takes a corner behind the eye.
    std::optional<QPolygonF> projectedCorners() const;
    // The corners of `frame` (y down) after the mockup's rotations about its centre, in the same
    // order; the editor's canvas tilts its card with it.
    static std::optional<QPolygonF> projectedCorners(const QRectF& frame, double rotationX, double rotationY,
                                                     double rotationZ, double perspective);
    // Null when the bitmap cannot be made.
    QImage render() const;
};
