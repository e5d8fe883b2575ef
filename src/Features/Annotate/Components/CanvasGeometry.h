#pragma once

#include "Features/Annotate/Models/AnnotationItem.h"
#include "Features/Annotate/Models/AnnotationType.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>
#include <optional>

// Geometry of the annotation canvas, pure functions over plain values.
//
// Spaces: image points (the document's, y up, the top of a rectangle is its maximum y); view
// points (the canvas's own, y up, origin at the minimum corner of the effective canvas bounds,
// `displayScale` view points per image point); screen points (the view magnified by the model's
// zoom level). Sizes that must look alike at every zoom are given in screen points.

// The handles of an annotation. The four edge cases belong to the resize arithmetic; no
// annotation offers them as handles.
enum class ResizeHandle {
    topLeft, topRight, bottomLeft, bottomRight, top, bottom, left, right, lineStart, lineEnd, arrowControl,
    textCalloutTail,
};

// Image positions and sizes (drawing in a painter scaled to image space) or view ones (matching
// pointer positions).
enum class ResizeHandleCoordinateSpace { image, display };

// Converts screen lengths into image or view lengths.
struct AnnotateSelectionChromeMetrics {
    double fitScale = 1;  // view points per image point
    double zoom = 1;      // screen points per view point

    // points / (max(fitScale, 0.0001) × max(zoom, 0.0001))
    double imageLength(double screenPoints) const;
    // points / max(zoom, 0.0001)
    double canvasLength(double screenPoints) const;
};

// The mapping between image and view points.
struct CanvasViewMapping {
    QRectF canvasBounds;  // the effective canvas bounds, image points
    double displayScale = 1;

    // A scale of 0 or less leaves points and rectangles unchanged.
    QPointF displayToImage(QPointF viewPoint) const;
    QRectF displayToImage(const QRectF& viewRect) const;
    // No guard on the scale.
    QPointF imageToDisplay(QPointF imagePoint) const;
    QRectF imageToDisplay(const QRectF& imageRect) const;
};

namespace CanvasGeometry {

// `canvasBounds` standardised when it has a positive width and height, else the image's size at
// the origin (400 × 300 without an image).
QRectF effectiveCanvasBounds(const QRectF& canvasBounds, std::optional<QSizeF> imageSize);

// The point kept inside the standardised bounds.
QPointF clampToBounds(QPointF point, const QRectF& bounds);

// Half-open containment: minimum edges inclusive, maximum edges exclusive.
bool containsHalfOpen(const QRectF& rect, QPointF point);

// 6 screen points in image points: hit-testing annotations and tag dots.
double annotationHitToleranceInImagePoints(double displayScale, double zoom);
// 8 / max(displayScale × zoom, 0.0001): highlighter text snapping (the product is floored).
double pointerToleranceInImagePoints(double displayScale, double zoom);

// Margin of a partial redraw: max(24 / max(displayScale, 0.0001), 12) image points.
double partialRedrawMargin(double displayScale);
// Culling margin of the annotation layers: max(8 / displayScale, 24) image points, 80000 for a
// scale of 0.0001 or less.
double annotationCullingMargin(double displayScale);

// The first annotation with the id; none when there is none.
const AnnotationItem* findAnnotation(const QList<AnnotationItem>& annotations, const QUuid& id);

// The topmost annotation under an image point: drawing order visited from the top; a candidate
// whose selection bounds grown by the tolerance miss the point is skipped before the shape test.
std::optional<AnnotationItem> hitTestAnnotation(const QList<AnnotationItem>& annotations, QPointF imagePoint,
                                                double tolerance);

struct ResizeHandleRect {
    ResizeHandle handle;
    QRectF rect;
    friend bool operator==(const ResizeHandleRect&, const ResizeHandleRect&) = default;
};

// A square of 8 screen points centred on a position of the given space.
QRectF handleRect(QPointF position, ResizeHandleCoordinateSpace space, const AnnotateSelectionChromeMetrics& metrics);

// The handles an annotation offers, in matching order, whether or not it may be resized.
QList<ResizeHandleRect> resizeHandleRects(const AnnotationItem& item, ResizeHandleCoordinateSpace space,
                                          const CanvasViewMapping& mapping, const AnnotateSelectionChromeMetrics& metrics);

// The first handle of resizeHandleRects whose square holds the point (half-open).
std::optional<ResizeHandle> hitTestHandle(QPointF point, const AnnotationItem& item, ResizeHandleCoordinateSpace space,
                                          const CanvasViewMapping& mapping, const AnnotateSelectionChromeMetrics& metrics);

}  // namespace CanvasGeometry

// How the canvas shows each kind of annotation when it is selected; one row per kind.
enum class CanvasHandleSet {
    corners,         // the four corners of the resize bounds
    textCorners,     // the corners, then the callout tail of a callout with a tail target
    lineEnds,        // start and end
    arrowHandles,    // the control point of a curved arrow, then start and end
};
enum class CanvasSelectionFrame {
    always,           // a dashed frame around the decoration bounds, handles over it
    withoutHandles,   // the frame only when no handles show (lines and arrows)
    never,            // no frame (freehand strokes show their glow)
};
struct CanvasKindChrome {
    AnnotationKind kind;
    CanvasHandleSet handles;
    CanvasSelectionFrame frame;
    double glowBodyWidthFactor;  // the glow under a selected stroke: × the stroke width; 0: none
};
extern const std::array<CanvasKindChrome, 15> kCanvasKindChrome;
const CanvasKindChrome& canvasChrome(AnnotationKind kind);
