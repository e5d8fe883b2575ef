#include "Features/Annotate/Components/DrawingCanvasView.h"

#include "Features/Annotate/Models/AnnotationGeometry.h"
#include "Features/Annotate/State/AnnotateTextLayout.h"

#include <QKeyEvent>
#include <QLineF>

#include <algorithm>

// Drawing new annotations: a press, drag and release of the active tool becomes at most one new
// annotation and one undo step. Image points (y up) unless a name says view points.

namespace {

constexpr double kMinimumCommitTravel = 2;  // screen points
constexpr double kHighlightSnapHeightScale = 1.15;

}  // namespace

bool DrawingCanvasView::recordsFreehandPath(AnnotationToolType tool) const
{
    switch (tool) {
    case AnnotationToolType::pencil: return true;
    case AnnotationToolType::highlighter: return !state->drawsHighlightShapes();
    case AnnotationToolType::blur: return state->usesMosaicBrush();
    default: return false;
    }
}

void DrawingCanvasView::beginDrawing(QPointF imagePoint, QPointF viewPoint)
{
    AnnotateState& s = *state;
    const AnnotationToolType tool = s.selectedTool();
    s.setSelectedAnnotationIds({});
    s.setEditingTextAnnotationId(std::nullopt);
    isDrawing = true;
    drawingStartDisplayPoint = viewPoint;
    drawingDragDistance = 0;

    if (recordsFreehandPath(tool)) {
        currentPath = {imagePoint};
        snappedHighlightSegments.clear();
        return;
    }
    if (tool == AnnotationToolType::tag || tool == AnnotationToolType::text) {
        // Placed after the press handler; the undo step goes right before the creation.
        queueStateTask([this, tool, imagePoint](AnnotateState& st) {
            if (state != &st)
                return;  // the canvas shows another document by now
            st.saveState();
            if (tool == AnnotationToolType::tag)
                st.placeTagAnnotation(imagePoint);
            else
                createTextAnnotation(imagePoint);
        });
        resetDrawingInteraction();
        return;
    }
    drawingRawEndPoint = imagePoint;
}

void DrawingCanvasView::continueDrawing(QPointF imagePoint, QPointF viewPoint, Qt::KeyboardModifiers modifiers)
{
    if (drawingStartDisplayPoint)
        drawingDragDistance = std::max(drawingDragDistance, QLineF(viewPoint, *drawingStartDisplayPoint).length());
    const AnnotationToolType tool = state->selectedTool();
    if (!recordsFreehandPath(tool)) {
        drawingRawEndPoint = imagePoint;
        updateConstrainedDrawingPreview(modifiers.testFlag(Qt::ShiftModifier));
        return;
    }
    currentPath.append(imagePoint);
    if (tool == AnnotationToolType::highlighter)
        snappedHighlightSegments = resolveHighlightSnap(imagePoint, modifiers);
    invalidateLiveLayers();
}

void DrawingCanvasView::updateConstrainedDrawingPreview(bool shiftHeld)
{
    if (!dragStart || !drawingRawEndPoint)
        return;
    const QPointF end = AnnotationDragConstraint::constrainedEndPoint(
        state->selectedTool(), state->arrowStyle(), *dragStart, *drawingRawEndPoint, shiftHeld, activeDrawingBounds());
    currentPath = {end};
    invalidateLiveLayers();
}

void DrawingCanvasView::flagsChanged(QKeyEvent* event)
{
    if (isDrawing && dragStart && drawingRawEndPoint && !recordsFreehandPath(state->selectedTool())) {
        updateConstrainedDrawingPreview(modifierFlags(*event).testFlag(Qt::ShiftModifier));
        event->accept();
        return;
    }
    event->ignore();
}

void DrawingCanvasView::finishDrawing(QPointF imagePoint, Qt::KeyboardModifiers modifiers)
{
    if (!isDrawing || !dragStart)
        return;
    const AnnotationToolType tool = state->selectedTool();
    const QList<QPointF> path = currentPath;
    const bool freehand = recordsFreehandPath(tool);
    const QPointF end = freehand || path.isEmpty() ? imagePoint : path.last();

    if (tool == AnnotationToolType::highlighter && !state->drawsHighlightShapes()) {
        if (const QList<AnnotateTextSnapSegment> segments = resolveHighlightSnap(imagePoint, modifiers);
            !segments.isEmpty()) {
            createSnappedHighlights(segments);
            resetDrawingInteraction();
            invalidateDrawing();
            return;
        }
    }
    if (shouldCommitDrawing(tool, *dragStart, end, path))
        createAnnotation(tool, *dragStart, end, path);
    resetDrawingInteraction();
    invalidateDrawing();
}

bool DrawingCanvasView::shouldCommitDrawing(AnnotationToolType tool, QPointF start, QPointF end,
                                            const QList<QPointF>& path) const
{
    const bool needsTravel = requiresDragToCreateAnnotation(tool)
                             || (tool == AnnotationToolType::highlighter && state->drawsHighlightShapes());
    if (!needsTravel)
        return true;
    const bool moved = !AnnotationGeometry::samePoint(end, start)
                       || std::any_of(path.cbegin(), path.cend(), [start](QPointF p) { return !AnnotationGeometry::samePoint(p, start); });
    return moved && maxDrawingDistance(start, end, path) >= kMinimumCommitTravel;
}

double DrawingCanvasView::maxDrawingDistance(QPointF start, QPointF end, const QList<QPointF>& path) const
{
    const double z = std::max(state->zoomLevel(), 0.0001);
    const double s = std::max(z * displayScale, 0.0001);
    double farthest = QLineF(start, end).length();
    for (const QPointF& p : path)
        farthest = std::max(farthest, QLineF(start, p).length());
    return std::max(z * drawingDragDistance, farthest * s);
}

AnnotationFactory::CreationContext DrawingCanvasView::creationContext(AnnotationToolType tool) const
{
    const AnnotateState& s = *state;
    const bool inlineSurface = s.toolSurface() == AnnotateToolSurface::inlineCapture;
    return {
        .properties = s.annotationCreationProperties(tool),
        .arrowStyle = s.arrowStyle(),
        .arrowType = s.arrowType(),
        .arrowBendDirection = s.arrowBendDirection(),
        .arrowStartHead = s.arrowStartHead(),
        .arrowEndHead = s.arrowEndHead(),
        .blurType = s.blurType(),
        .counterValue = s.nextCounterValue(),
        .watermarkText = s.watermarkText(),
        .activeAnnotationBounds = s.activeAnnotationBounds(),
        .highlightShape = inlineSurface ? std::optional(s.ovetDrawSettings().highlightShape) : std::nullopt,
        .usesMosaicBrush = s.usesMosaicBrush(),
    };
}

void DrawingCanvasView::createAnnotation(AnnotationToolType tool, QPointF from, QPointF to, const QList<QPointF>& path)
{
    AnnotateState& s = *state;
    const AnnotationFactory::CreationContext context = creationContext(tool);
    const std::optional<AnnotationItem> item = AnnotationFactory::createAnnotation(tool, from, to, path, context);
    if (!item)
        return;
    s.saveState();
    AnnotateState::Annotations annotations = s.annotations();
    annotations.append(*item);
    s.setAnnotations(std::move(annotations));
    const AnnotationKind kind = item->type.kind();
    if (kind == AnnotationKind::highlight || kind == AnnotationKind::blurStroke) {
        s.setSelectedAnnotationIds({});
        s.setEditingTextAnnotationId(std::nullopt);
    } else {
        s.setSelectedAnnotationId(item->id());
    }
}

void DrawingCanvasView::createTextAnnotation(QPointF at)
{
    AnnotateState& s = *state;
    const AnnotationProperties properties = s.annotationCreationProperties(AnnotationToolType::text);
    const QFont font = AnnotateTextLayout::font(properties.fontSize, properties.fontName);
    const QRectF box =
        AnnotateTextLayout::bounds(QString(), font, QPointF(0, 0), 30.0, std::nullopt, properties.textPresentation);
    // The press is the box's top-left corner: its maximum y.
    const AnnotationItem item(QUuid::createUuid(), AnnotationType::text(QString()),
                              QRectF(at.x(), at.y() - box.height(), box.width(), box.height()), properties);
    AnnotateState::Annotations annotations = s.annotations();
    annotations.append(item);
    s.setAnnotations(std::move(annotations));
    s.useAutomaticTextWidth(item.id());
    s.prepareTextCalloutTail(item.id());
    s.setSelectedAnnotationId(item.id());
    s.beginTextEditing(item.id(), false);
}

QList<AnnotateTextSnapSegment> DrawingCanvasView::resolveHighlightSnap(QPointF current,
                                                                       Qt::KeyboardModifiers modifiers) const
{
    const AnnotateState::TextLineProfilePtr& profile = state->textLineProfile();
    if (!state->isHighlighterTextSnappingEnabled() || modifiers.testFlag(Qt::ControlModifier) || !profile
        || !dragStart || !textSnapResolver)
        return {};
    return textSnapResolver(*dragStart, current, currentPath, *profile, pointerToleranceInImagePoints(),
                            kHighlightSnapHeightScale);
}

void DrawingCanvasView::createSnappedHighlights(const QList<AnnotateTextSnapSegment>& segments)
{
    AnnotateState& s = *state;
    const AnnotationFactory::CreationContext context = creationContext(AnnotationToolType::highlighter);
    const QList<AnnotationItem> highlights = AnnotationFactory::createTextSnappedHighlights(segments, context);
    if (highlights.isEmpty())
        return;
    s.saveState();
    s.setAnnotations(s.annotations() + highlights);
    s.setSelectedAnnotationIds({});
    s.setEditingTextAnnotationId(std::nullopt);
}

void DrawingCanvasView::resetDrawingInteraction()
{
    isDrawing = false;
    dragStart.reset();
    drawingRawEndPoint.reset();
    drawingStartDisplayPoint.reset();
    drawingDragDistance = 0;
    currentPath.clear();
    snappedHighlightSegments.clear();
    clearGestureState();
}
