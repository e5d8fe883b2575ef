#include "Features/Annotate/Components/CanvasGeometry.h"

#include "Features/Annotate/Models/AnnotationGeometry.h"

#include <algorithm>

using namespace AnnotationGeometry;

namespace {

constexpr double kScaleFloor = 0.0001;
constexpr double kHandleSideScreenPoints = 8;
constexpr double kHitToleranceScreenPoints = 6;

}  // namespace

double AnnotateSelectionChromeMetrics::imageLength(double screenPoints) const
{
    return screenPoints / (std::max(fitScale, kScaleFloor) * std::max(zoom, kScaleFloor));
}

double AnnotateSelectionChromeMetrics::canvasLength(double screenPoints) const
{
    return screenPoints / std::max(zoom, kScaleFloor);
}

QPointF CanvasViewMapping::displayToImage(QPointF p) const
{
    if (displayScale <= 0)
        return p;
    return {p.x() / displayScale + canvasBounds.x(), p.y() / displayScale + canvasBounds.y()};
}

QRectF CanvasViewMapping::displayToImage(const QRectF& r) const
{
    if (displayScale <= 0)
        return r;
    return {r.x() / displayScale + canvasBounds.x(), r.y() / displayScale + canvasBounds.y(), r.width() / displayScale,
            r.height() / displayScale};
}

QPointF CanvasViewMapping::imageToDisplay(QPointF p) const
{
    return {(p.x() - canvasBounds.x()) * displayScale, (p.y() - canvasBounds.y()) * displayScale};
}

QRectF CanvasViewMapping::imageToDisplay(const QRectF& r) const
{
    return {(r.x() - canvasBounds.x()) * displayScale, (r.y() - canvasBounds.y()) * displayScale,
            r.width() * displayScale, r.height() * displayScale};
}

namespace CanvasGeometry {

QRectF effectiveCanvasBounds(const QRectF& canvasBounds, std::optional<QSizeF> imageSize)
{
    if (std::abs(canvasBounds.width()) > 0 && std::abs(canvasBounds.height()) > 0)
        return standardized(canvasBounds);
    return QRectF(QPointF(0, 0), imageSize.value_or(QSizeF(400, 300)));
}

QPointF clampToBounds(QPointF point, const QRectF& bounds)
{
    const QRectF b = standardized(bounds);
    return {std::max(minX(b), std::min(maxX(b), point.x())), std::max(minY(b), std::min(maxY(b), point.y()))};
}

bool containsHalfOpen(const QRectF& rect, QPointF point)
{
    return AnnotationGeometry::contains(rect, point);
}

double annotationHitToleranceInImagePoints(double displayScale, double zoom)
{
    return AnnotateSelectionChromeMetrics{displayScale, zoom}.imageLength(kHitToleranceScreenPoints);
}

double pointerToleranceInImagePoints(double displayScale, double zoom)
{
    return 8 / std::max(displayScale * zoom, kScaleFloor);
}

double partialRedrawMargin(double displayScale)
{
    return std::max(24 / std::max(displayScale, kScaleFloor), 12.0);
}

double annotationCullingMargin(double displayScale)
{
    return displayScale > kScaleFloor ? std::max(8 / displayScale, 24.0) : 80000.0;
}

const AnnotationItem* findAnnotation(const QList<AnnotationItem>& annotations, const QUuid& id)
{
    for (const AnnotationItem& item : annotations)
        if (item.id() == id)
            return &item;
    return nullptr;
}

std::optional<AnnotationItem> hitTestAnnotation(const QList<AnnotationItem>& annotations, QPointF imagePoint,
                                                double tolerance)
{
    const QList<AnnotationItem> ordered = renderOrdered(annotations);
    for (auto it = ordered.crbegin(); it != ordered.crend(); ++it) {
        if (!contains(grown(it->selectionBounds(), tolerance), imagePoint))
            continue;
        if (it->containsPoint(imagePoint, tolerance))
            return *it;
    }
    return std::nullopt;
}

QRectF handleRect(QPointF position, ResizeHandleCoordinateSpace space, const AnnotateSelectionChromeMetrics& metrics)
{
    const double d = space == ResizeHandleCoordinateSpace::display ? metrics.canvasLength(kHandleSideScreenPoints)
                                                                   : metrics.imageLength(kHandleSideScreenPoints);
    return {position.x() - d / 2, position.y() - d / 2, d, d};
}

namespace {

struct HandlePosition {
    ResizeHandle handle;
    QPointF position;  // image points
};

QList<HandlePosition> cornerPositions(const QRectF& resizeBounds)
{
    const QRectF r = standardized(resizeBounds);
    return {
        {ResizeHandle::topLeft, {minX(r), maxY(r)}},
        {ResizeHandle::topRight, {maxX(r), maxY(r)}},
        {ResizeHandle::bottomLeft, {minX(r), minY(r)}},
        {ResizeHandle::bottomRight, {maxX(r), minY(r)}},
    };
}

QList<HandlePosition> handlePositions(const AnnotationItem& item)
{
    switch (canvasChrome(item.type.kind()).handles) {
    case CanvasHandleSet::arrowHandles: {
        const ArrowGeometry& g = item.type.as<AnnotationType::Arrow>()->geometry;
        QList<HandlePosition> handles;
        if (g.style() != ArrowStyle::straight)
            if (const std::optional<QPointF> control = g.resolvedControlPoint())
                handles.append({ResizeHandle::arrowControl, *control});
        handles.append({ResizeHandle::lineStart, g.start()});
        handles.append({ResizeHandle::lineEnd, g.end()});
        return handles;
    }
    case CanvasHandleSet::lineEnds: {
        const auto* line = item.type.as<AnnotationType::Line>();
        return {{ResizeHandle::lineStart, line->start}, {ResizeHandle::lineEnd, line->end}};
    }
    case CanvasHandleSet::textCorners: {
        QList<HandlePosition> handles = cornerPositions(item.resizeBounds());
        if (item.properties.textPresentation == TextPresentation::callout && item.properties.calloutTailTarget)
            handles.append({ResizeHandle::textCalloutTail, *item.properties.calloutTailTarget});
        return handles;
    }
    case CanvasHandleSet::corners:
        break;
    }
    return cornerPositions(item.resizeBounds());
}

}  // namespace

QList<ResizeHandleRect> resizeHandleRects(const AnnotationItem& item, ResizeHandleCoordinateSpace space,
                                          const CanvasViewMapping& mapping, const AnnotateSelectionChromeMetrics& metrics)
{
    QList<ResizeHandleRect> rects;
    for (const HandlePosition& h : handlePositions(item)) {
        const QPointF at = space == ResizeHandleCoordinateSpace::display ? mapping.imageToDisplay(h.position) : h.position;
        rects.append({h.handle, handleRect(at, space, metrics)});
    }
    return rects;
}

std::optional<ResizeHandle> hitTestHandle(QPointF point, const AnnotationItem& item, ResizeHandleCoordinateSpace space,
                                          const CanvasViewMapping& mapping, const AnnotateSelectionChromeMetrics& metrics)
{
    for (const ResizeHandleRect& r : resizeHandleRects(item, space, mapping, metrics))
        if (contains(r.rect, point))
            return r.handle;
    return std::nullopt;
}

}  // namespace CanvasGeometry

using K = AnnotationKind;
using H = CanvasHandleSet;
using F = CanvasSelectionFrame;

// Kind, handles, frame, glow width factor; in AnnotationKind order.
const std::array<CanvasKindChrome, 15> kCanvasKindChrome{{
    {K::path, H::corners, F::never, 1},
    {K::rectangle, H::corners, F::always, 0},
    {K::filledRectangle, H::corners, F::always, 0},
    {K::oval, H::corners, F::always, 0},
    {K::arrow, H::arrowHandles, F::withoutHandles, 0},
    {K::line, H::lineEnds, F::withoutHandles, 0},
    {K::text, H::textCorners, F::always, 0},
    {K::highlight, H::corners, F::never, 3},
    {K::highlightShape, H::corners, F::always, 0},
    {K::blur, H::corners, F::always, 0},
    {K::blurStroke, H::corners, F::always, 0},
    {K::counter, H::corners, F::always, 0},
    {K::watermark, H::corners, F::always, 0},
    {K::embeddedImage, H::corners, F::always, 0},
    {K::spotlight, H::corners, F::always, 0},
}};

const CanvasKindChrome& canvasChrome(AnnotationKind kind)
{
    return kCanvasKindChrome[std::size_t(kind)];
}
