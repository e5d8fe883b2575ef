#include "Features/Annotate/Components/CropEdgeSnapping.h"
#include "Features/Annotate/Components/CropHandle.h"
#include "Features/Annotate/Components/DrawingCanvasView.h"

#include <algorithm>

// The crop gestures: a press on a handle resizes the state's crop rectangle, a press inside it
// moves it. The canvas only computes rectangles; the state keeps them (at least 20 × 20) and the
// host's crop overlay draws them. Every change reaches the state on a later turn of the event loop.
// Image points (y up), unclamped while the crop tool is selected.

namespace {

constexpr double kMinimumCropSide = AnnotateState::minimumCropSize;
constexpr double kSnapToleranceScreenPoints = 10;

}  // namespace

double DrawingCanvasView::cropHandleHitRadius() const
{
    return std::max(12 / displayScale, 15.0);
}

std::optional<CropHandle> DrawingCanvasView::hitTestCropHandle(QPointF imagePoint, const QRectF& cropRect) const
{
    return CropHandleGeometry::hitTest(imagePoint, cropRect, cropHandleHitRadius());
}

void DrawingCanvasView::handleCropMouseDown(QPointF imagePoint)
{
    AnnotateState& s = *state;
    s.collapseSidebarForCropInteraction();
    if (!s.cropRect()) {
        // This press only starts the crop; the next one works on the new rectangle.
        queueStateTask([](AnnotateState& st) { st.initializeCrop(); });
        return;
    }
    if (!s.isCropActive())
        queueStateTask([](AnnotateState& st) { st.setIsCropActive(true); });

    const QRectF c = *s.cropRect();
    const std::optional<CropHandle> handle = hitTestCropHandle(imagePoint, c);
    if (!handle && !CanvasGeometry::containsHalfOpen(c, imagePoint))
        return;
    if (!handle || *handle == CropHandle::body) {
        isCropDragging = true;
        dragOffset = imagePoint - c.topLeft();
    } else {
        isCropResizing = true;
        activeCropHandle = *handle;
    }
    originalCropRect = c;
}

void DrawingCanvasView::handleCropDrag(QPointF currentPoint)
{
    const QRectF moved(currentPoint - dragOffset, originalCropRect.size());
    queueStateTask([moved](AnnotateState& st) { st.updateCropRect(moved); });
}

void DrawingCanvasView::handleCropResize(CropHandle handle, QPointF currentPoint, bool shiftHeld, bool commandHeld)
{
    const AnnotateState& s = *state;
    const QRectF o = originalCropRect;
    QRectF n = o;
    if (handle != CropHandle::body) {
        std::optional<double> ratio;
        if (shiftHeld)
            ratio = o.width() / o.height();
        else if (s.cropAspectRatio() != CropAspectRatio::free)
            ratio = effectiveRatio(s.cropAspectRatio(), s.isCropPortraitOrientation());

        n = CropHandleGeometry::proposedRect(handle, currentPoint, o, kMinimumCropSide);
        if (ratio)
            n = applyAspectRatio(*ratio, n, handle, o);
        const AnnotateState::CropEdgeProfilePtr& profile = s.cropEdgeProfile();
        if (s.isCropEdgeSnappingEnabled() && !shiftHeld && !commandHeld && s.cropAspectRatio() == CropAspectRatio::free
            && profile) {
            const double tolerance = kSnapToleranceScreenPoints / std::max(displayScale * s.zoomLevel(), 0.0001);
            n = CropEdgeSnapping::resolve(handle, n, *profile, tolerance, kMinimumCropSide);
        }
    }
    queueStateTask([n](AnnotateState& st) { st.updateCropRect(n); });
}

QRectF DrawingCanvasView::applyAspectRatio(double ratio, const QRectF& proposed, CropHandle handle,
                                           const QRectF& original) const
{
    return CropHandleGeometry::applyingAspectRatio(ratio, proposed, handle, original);
}

void DrawingCanvasView::finishCropGesture()
{
    isCropDragging = false;
    isCropResizing = false;
    activeCropHandle.reset();
    queueStateTask([](AnnotateState& st) {
        st.setIsCropResizing(false);
        st.setIsCropShiftLocked(false);
    });
    invalidateDrawing();
}
