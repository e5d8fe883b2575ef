#include "Features/Annotate/Components/CropHandle.h"
#include "Features/Annotate/Components/DrawingCanvasView.h"

#include "Features/Annotate/CombineSnapping.h"
#include "Features/Annotate/Models/TextBubbleGeometry.h"

#include <QGuiApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QStyleHints>

#include <cmath>

// The pointer dispatch and the gestures on existing annotations: selecting, moving, the marquee,
// handle resizes and the double-click shortcuts. A move or resize edits gesture-local copies,
// takes its one undo step at its first real change and writes the document once, at release.
// Image points (y up) unless a name says view points.

namespace {

constexpr double kDoubleClickDistance = 6;  // view points
constexpr double kMinimumBoxSide = 20;
constexpr double kMinimumMarqueeSide = 3;

bool isBlurEffectItem(const AnnotationItem& item)
{
    const AnnotationKind kind = item.type.kind();
    return kind == AnnotationKind::blur || kind == AnnotationKind::blurStroke;
}

bool isEmbeddedImage(const AnnotationItem& item) { return item.type.kind() == AnnotationKind::embeddedImage; }

bool sameBounds(const QRectF& a, const QRectF& b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

// The corner of a box the handle drags; none for the other handles.
std::optional<CropHandle> boxCorner(ResizeHandle handle)
{
    switch (handle) {
    case ResizeHandle::topLeft: return CropHandle::topLeft;
    case ResizeHandle::topRight: return CropHandle::topRight;
    case ResizeHandle::bottomLeft: return CropHandle::bottomLeft;
    case ResizeHandle::bottomRight: return CropHandle::bottomRight;
    default: return std::nullopt;
    }
}

bool isBoxHandle(ResizeHandle handle)
{
    switch (handle) {
    case ResizeHandle::topLeft:
    case ResizeHandle::topRight:
    case ResizeHandle::bottomLeft:
    case ResizeHandle::bottomRight:
    case ResizeHandle::top:
    case ResizeHandle::bottom:
    case ResizeHandle::left:
    case ResizeHandle::right: return true;
    default: return false;
    }
}

}  // namespace

// Press ---------------------------------------------------------------------------------------------

void DrawingCanvasView::mouseDown(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    AnnotateState& s = *state;
    if (s.isCombineMode())
        s.setFrozenCombineContentBounds(s.combineContentBounds());

    const QPointF view = viewPoint(*event);
    updateCanvasMouseLocation(view);
    const QPointF p = interactionPoint(view);
    dragStart = p;

    const std::optional<CanvasMouseDown> previous = lastCanvasMouseDown;
    const double time = double(event->timestamp()) / 1000.0;
    lastCanvasMouseDown = CanvasMouseDown{view, time};
    const bool secondClick = event->type() == QEvent::MouseButtonDblClick;
    const double interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
    const bool isDoubleClick = secondClick && previous && QLineF(view, previous->point).length() <= kDoubleClickDistance
                               && std::abs(time - previous->time) <= interval;
    const std::optional<AnnotationItem> hit = hitTestAnnotation(p);

    if (secondClick && hit && hit->type.kind() == AnnotationKind::text) {
        queueStateTask([id = hit->id()](AnnotateState& st) {
            st.setSelectedAnnotationId(id);
            st.beginTextEditing(id, true);
        });
        invalidateDrawing();
        return;
    }
    if (isDoubleClick && s.onCanvasDoubleClick() && !s.editingTextAnnotationId() && !hit) {
        dragStart.reset();
        s.onCanvasDoubleClick()(p);
        return;
    }
    if (s.editingTextAnnotationId()) {
        // A press while editing only ends the edit.
        queueStateTask([](AnnotateState& st) {
            st.commitTextEditing();
            st.setSelectedAnnotationId(std::nullopt);
        });
        invalidateDrawing();
        return;
    }
    if (const std::optional<QUuid> selectedId = s.selectedAnnotationId()) {
        for (const AnnotationItem& item : s.annotations()) {
            if (item.id() != *selectedId)
                continue;
            if (item.supportsResize() && canResizeAnnotation(item)) {
                if (const std::optional<ResizeHandle> handle =
                        hitTestHandle(view, item, ResizeHandleCoordinateSpace::display)) {
                    beginResizeGesture(item, *handle);
                    return;
                }
            }
            break;
        }
    }

    pendingTagFlipId.reset();
    const AnnotationToolType tool = s.selectedTool();
    if (tool != AnnotationToolType::crop && hit && hit->tagDotContains(p, annotationHitToleranceInImagePoints())) {
        if (tool != AnnotationToolType::selection) {
            s.flipTagLabel(hit->id());
            dragStart.reset();
            invalidateDrawing();
            return;
        }
        pendingTagFlipId = hit->id();
    }
    if (tool == AnnotationToolType::crop) {
        handleCropMouseDown(p);
        return;
    }
    if (tool != AnnotationToolType::selection) {
        beginDrawing(p, view);
        return;
    }
    if (hit) {
        if (!s.isAnnotationSelected(hit->id()))
            s.setSelectedAnnotationIds({hit->id()});
        beginAnnotationDrag(*hit, p);
        return;
    }
    beginAreaSelection(p);
}

bool DrawingCanvasView::canResizeAnnotation(const AnnotationItem& item) const
{
    return !(state->isCombineMode() && state->combineMode() == CombineImagesMode::autoStitch && isEmbeddedImage(item));
}

void DrawingCanvasView::beginResizeGesture(const AnnotationItem& item, ResizeHandle handle)
{
    isResizingAnnotation = true;
    resizingAnnotationId = item.id();
    activeResizeHandle = handle;
    originalBounds = item.resizeBounds();
    clearGestureState();
    gestureOriginalItems.insert_or_assign(item.id(), item);
    gestureLocalItems.insert_or_assign(item.id(), item);
    invalidateDrawing();
}

void DrawingCanvasView::beginAnnotationDrag(const AnnotationItem& anchor, QPointF at)
{
    AnnotateState& s = *state;
    if (s.isCombineMode() && s.combineMode() == CombineImagesMode::autoStitch && isEmbeddedImage(anchor)) {
        // Auto-stitched images keep their places: a press only selects.
        s.setSelectedAnnotationIds({anchor.id()});
        invalidateDrawing();
        return;
    }
    const QSet<QUuid> moving = s.isAnnotationSelected(anchor.id()) ? s.selectedAnnotationIds() : QSet<QUuid>{anchor.id()};
    isDraggingAnnotation = true;
    draggingAnnotationId = anchor.id();
    draggingAnnotationIds = moving;
    dragOffset = at - anchor.bounds.topLeft();
    originalBoundsByAnnotationId.clear();
    clearGestureState();
    for (const AnnotationItem& item : s.annotations()) {
        if (!moving.contains(item.id()))
            continue;
        originalBoundsByAnnotationId.insert_or_assign(item.id(), item.resizeBounds());
        gestureOriginalItems.insert_or_assign(item.id(), item);
        gestureLocalItems.insert_or_assign(item.id(), item);
    }
    setCursor(Qt::ClosedHandCursor);
    invalidateDrawing();
}

void DrawingCanvasView::beginAreaSelection(QPointF at)
{
    state->setSelectedAnnotationIds({});
    state->setEditingTextAnnotationId(std::nullopt);
    isSelectingArea = true;
    selectionAreaStart = at;
    selectionAreaCurrent = at;
    setCursor(Qt::CrossCursor);
    invalidateDrawing();
}

// Drag -----------------------------------------------------------------------------------------------

void DrawingCanvasView::mouseDragged(QMouseEvent* event)
{
    const QPointF view = viewPoint(*event);
    updateCanvasMouseLocation(view);
    const QPointF p = interactionPoint(view);
    const Qt::KeyboardModifiers modifiers = event->modifiers();

    if (isResizingAnnotation && activeResizeHandle && resizingAnnotationId) {
        applyGestureResize(*activeResizeHandle, *resizingAnnotationId, p, modifiers);
        invalidateLiveLayers();
    } else if (isCropResizing && activeCropHandle) {
        const bool shift = modifiers.testFlag(Qt::ShiftModifier);
        handleCropResize(*activeCropHandle, p, shift, modifiers.testFlag(Qt::ControlModifier));
        queueStateTask([shift](AnnotateState& st) {
            st.setIsCropResizing(true);
            st.setIsCropShiftLocked(shift);
        });
        invalidateLiveLayers();
    } else if (isCropDragging) {
        handleCropDrag(p);
        invalidateLiveLayers();
    } else if (isSelectingArea) {
        selectionAreaCurrent = p;
        invalidateLiveLayers();
    } else if (isDraggingAnnotation) {
        applyGestureMove(p);
    } else if (isDrawing) {
        continueDrawing(p, view, modifiers);
    }
}

QSet<QUuid> DrawingCanvasView::movingAnnotationIds() const
{
    if (!draggingAnnotationIds.isEmpty())
        return draggingAnnotationIds;
    return draggingAnnotationId ? QSet<QUuid>{*draggingAnnotationId} : QSet<QUuid>{};
}

void DrawingCanvasView::applyGestureMove(QPointF imagePoint)
{
    const QSet<QUuid> ids = movingAnnotationIds();
    if (!dragStart || ids.isEmpty())
        return;
    const QPointF d = imagePoint - *dragStart;
    for (const QUuid& id : ids) {
        const auto original = gestureOriginalItems.find(id);
        const auto bounds = originalBoundsByAnnotationId.find(id);
        if (original != gestureOriginalItems.end() && bounds != originalBoundsByAnnotationId.end())
            gestureLocalItems.insert_or_assign(id, original->second.applyingResizeBounds(bounds->second.translated(d)));
    }

    // A single image on the free canvas snaps to the base image and the other images.
    AnnotateState& s = *state;
    if (s.isCombineMode() && s.combineMode() == CombineImagesMode::freeCanvas && ids.size() == 1) {
        const QUuid id = *ids.cbegin();
        if (const auto local = gestureLocalItems.find(id); local != gestureLocalItems.end() && isEmbeddedImage(local->second)) {
            QList<QRectF> candidates{s.sourceImageBounds()};
            for (const AnnotationItem& item : s.annotations()) {
                if (item.id() != id && isEmbeddedImage(item))
                    candidates.append(item.bounds);
            }
            if (const std::optional<QRectF> snapped = CombineSnapping::resolve(
                    local->second.bounds, candidates, s.combineGap(), AnnotateState::combineSnapTolerance))
                local->second = local->second.applyingResizeBounds(*snapped);
        }
    }

    for (const QUuid& id : ids) {
        const auto original = gestureOriginalItems.find(id);
        const auto local = gestureLocalItems.find(id);
        if (original != gestureOriginalItems.end() && local != gestureLocalItems.end())
            noteGestureMutation(original->second, local->second);
    }
    invalidateLiveLayers();
}

void DrawingCanvasView::applyGestureResize(ResizeHandle handle, const QUuid& resizeId, QPointF imagePoint,
                                           Qt::KeyboardModifiers modifiers)
{
    const auto found = gestureOriginalItems.find(resizeId);
    if (found == gestureOriginalItems.end())
        return;
    gestureLastPoint = imagePoint;
    const AnnotationItem& a = found->second;
    std::optional<AnnotationItem> updated;

    if (handle == ResizeHandle::lineStart || handle == ResizeHandle::lineEnd) {
        const bool start = handle == ResizeHandle::lineStart;
        if (const auto* line = a.type.as<AnnotationType::Line>()) {
            const QPointF from = start ? imagePoint : line->start;
            const QPointF to = start ? line->end : imagePoint;
            updated = a;
            updated->type = AnnotationType::line(from, to);
            updated->bounds = QRectF(from, to).normalized();
        } else if (const auto* arrow = a.type.as<AnnotationType::Arrow>()) {
            const ArrowGeometry geometry = arrow->geometry.withEndpoints(start ? imagePoint : arrow->geometry.start(),
                                                                         start ? arrow->geometry.end() : imagePoint);
            updated = a;
            updated->type = AnnotationType::arrow(geometry);
            updated->bounds = geometry.bounds();
        }
    } else if (handle == ResizeHandle::arrowControl) {
        if (const auto* arrow = a.type.as<AnnotationType::Arrow>(); arrow && arrow->geometry.style() != ArrowStyle::straight) {
            const ArrowGeometry geometry = arrow->geometry.withControlPoint(imagePoint);
            updated = a;
            updated->type = AnnotationType::arrow(geometry);
            updated->bounds = geometry.bounds();
        }
    } else if (handle == ResizeHandle::textCalloutTail) {
        if (a.type.kind() == AnnotationKind::text && a.properties.textPresentation == TextPresentation::callout) {
            updated = a;
            updated->properties.calloutTailTarget =
                TextBubbleGeometry::resolvedTailTarget(a.bounds, imagePoint, a.properties.fontSize);
        }
    } else if (isBoxHandle(handle)) {
        // Images on a combined canvas always keep their proportions.
        const bool proportional =
            modifiers.testFlag(Qt::ShiftModifier) || (state->isCombineMode() && isEmbeddedImage(a));
        const QRectF rect = calculateResizedBounds(handle, imagePoint, proportional);
        gestureLastResizeBounds = rect;
        updated = a.applyingResizeBounds(rect);
    }
    if (!updated)
        return;
    gestureLocalItems.insert_or_assign(resizeId, *updated);
    noteGestureMutation(a, *updated);
}

QRectF DrawingCanvasView::calculateResizedBounds(ResizeHandle handle, QPointF currentPoint, bool proportional) const
{
    const QRectF o = originalBounds;
    const std::optional<CropHandle> corner = boxCorner(handle);
    if (!corner)
        return o;
    // The dragged edges stop short of the opposite ones, as for the crop rectangle's corners.
    const QRectF free = CropHandleGeometry::proposedRect(*corner, currentPoint, o, kMinimumBoxSide);
    if (!proportional || !(o.width() > 0) || !(o.height() > 0))
        return free;

    const double ratio = o.width() / o.height();
    double w = free.width();
    double h = free.height();
    if (h > 1 ? ratio < w / h : ratio < w)
        w = ratio * h;
    else
        h = w / ratio;
    const double maxX = o.x() + o.width();
    const double maxY = o.y() + o.height();
    const double x = movesMinX(*corner) ? maxX - w : o.x();
    const double y = movesMinY(*corner) ? maxY - h : o.y();
    return QRectF(x, y, w, h).normalized();
}

void DrawingCanvasView::noteGestureMutation(const AnnotationItem& original, const AnnotationItem& updated)
{
    if (updated.type == original.type && sameBounds(updated.bounds, original.bounds)
        && updated.properties == original.properties)
        return;
    if (!gestureUndoCheckpointed) {
        // The document still holds the press-time annotations: this step undoes the whole gesture.
        state->saveState();
        gestureUndoCheckpointed = true;
    }
    gestureDidMutate = true;
}

// Release ---------------------------------------------------------------------------------------------

void DrawingCanvasView::mouseUp(QMouseEvent* event)
{
    AnnotateState& s = *state;
    if (s.isCombineMode())
        s.setFrozenCombineContentBounds(std::nullopt);
    const QPointF p = interactionPoint(viewPoint(*event));

    if (isResizingAnnotation) {
        finishResizeGesture();
    } else if (isCropResizing || isCropDragging) {
        finishCropGesture();
    } else if (isSelectingArea) {
        finishAreaSelection();
        clearGestureState();
        updateCursor(*event);
        invalidateDrawing();
    } else if (isDraggingAnnotation) {
        finishAnnotationDrag(*event);
    } else if (isDrawing) {
        finishDrawing(p, event->modifiers());
    }
}

void DrawingCanvasView::finishResizeGesture()
{
    AnnotateState& s = *state;
    if (resizingAnnotationId) {
        const QUuid id = *resizingAnnotationId;
        const auto local = gestureLocalItems.find(id);
        const auto original = gestureOriginalItems.find(id);
        const AnnotationItem* item = local != gestureLocalItems.end()       ? &local->second
                                     : original != gestureOriginalItems.end() ? &original->second
                                                                              : nullptr;
        if (item && isBlurEffectItem(*item))
            blurCacheManager.invalidate(id);
        if (gestureDidMutate && activeResizeHandle) {
            const ResizeHandle handle = *activeResizeHandle;
            if ((handle == ResizeHandle::lineStart || handle == ResizeHandle::lineEnd) && gestureLastPoint) {
                const bool start = handle == ResizeHandle::lineStart;
                const std::optional<QPointF> from = start ? gestureLastPoint : std::nullopt;
                const std::optional<QPointF> to = start ? std::nullopt : gestureLastPoint;
                if (item && item->type.kind() == AnnotationKind::arrow)
                    s.updateArrowEndpoint(id, from, to);
                else
                    s.updateLineEndpoint(id, from, to);
            } else if (handle == ResizeHandle::arrowControl && gestureLastPoint) {
                s.updateArrowControlPoint(id, *gestureLastPoint);
            } else if (handle == ResizeHandle::textCalloutTail && gestureLastPoint) {
                s.updateTextCalloutTail(id, gestureLastPoint);
            } else if (isBoxHandle(handle) && gestureLastResizeBounds) {
                s.updateAnnotationBounds(id, *gestureLastResizeBounds);
            }
        }
    }
    isResizingAnnotation = false;
    resizingAnnotationId.reset();
    activeResizeHandle.reset();
    clearGestureState();
    invalidateDrawing();
}

void DrawingCanvasView::finishAreaSelection()
{
    AnnotateState& s = *state;
    const bool selects = selectionAreaStart && selectionAreaCurrent
                         && (std::abs(selectionAreaCurrent->x() - selectionAreaStart->x()) >= kMinimumMarqueeSide
                             || std::abs(selectionAreaCurrent->y() - selectionAreaStart->y()) >= kMinimumMarqueeSide);
    if (selects) {
        s.selectAnnotations(QRectF(*selectionAreaStart, *selectionAreaCurrent).normalized());
        s.setSelectedTool(AnnotationToolType::selection);
    } else {
        s.setSelectedAnnotationIds({});
        s.setEditingTextAnnotationId(std::nullopt);
    }
    isSelectingArea = false;
    selectionAreaStart.reset();
    selectionAreaCurrent.reset();
}

void DrawingCanvasView::finishAnnotationDrag(const QMouseEvent& event)
{
    AnnotateState& s = *state;
    const QSet<QUuid> ids = movingAnnotationIds();
    for (const QUuid& id : ids) {
        if (const auto original = gestureOriginalItems.find(id);
            original != gestureOriginalItems.end() && isBlurEffectItem(original->second))
            blurCacheManager.invalidate(id);
    }
    if (gestureDidMutate) {
        for (const QUuid& id : ids) {
            if (const auto local = gestureLocalItems.find(id); local != gestureLocalItems.end())
                s.updateAnnotationBounds(id, local->second.resizeBounds());
        }
    } else if (pendingTagFlipId) {
        // A click on a tag's dot flips its label; a drag from it moves the tag.
        s.flipTagLabel(*pendingTagFlipId);
    }
    pendingTagFlipId.reset();
    isDraggingAnnotation = false;
    draggingAnnotationId.reset();
    draggingAnnotationIds.clear();
    originalBoundsByAnnotationId.clear();
    clearGestureState();
    updateCursor(event);
    invalidateDrawing();
}

void DrawingCanvasView::clearGestureState()
{
    gestureOriginalItems.clear();
    gestureLocalItems.clear();
    gestureLastResizeBounds.reset();
    gestureLastPoint.reset();
    gestureDidMutate = false;
    gestureUndoCheckpointed = false;
}
