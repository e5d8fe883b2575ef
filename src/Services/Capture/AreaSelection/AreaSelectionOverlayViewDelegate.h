#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionDelegateRef.h"

#include <QPointF>
#include <QRectF>

class AreaSelectionOverlayView;
struct WindowCaptureTarget;

// What an overlay view reports to its window. Points and rectangles are view coordinates: points,
// origin at the bottom-left corner of the view's display, y upwards. The view holds its delegate
// weakly.
class AreaSelectionOverlayViewDelegate : public AreaSelectionDelegateLifetime {
public:
    // A click picked a UI element highlight.
    virtual void overlayViewDidSelectRect(AreaSelectionOverlayView& view, const QRectF& viewRect) = 0;
    // A click picked the hovered window.
    virtual void overlayViewDidSelectWindow(AreaSelectionOverlayView& view, const WindowCaptureTarget& target) = 0;
    // A right button press.
    virtual void overlayViewDidCancel(AreaSelectionOverlayView& view) = 0;
    // Every primary button event and every pointer entry into the view.
    virtual void overlayViewDidRequestDisplayActivation(AreaSelectionOverlayView& view) = 0;
    // A press in region mode on a display whose selection is not enabled.
    virtual void overlayViewDidRequestImmediateManualSelection(AreaSelectionOverlayView& view) = 0;
    // A drag selection started, moved, ended.
    virtual void overlayViewManualSelectionBeganAt(AreaSelectionOverlayView& view, const QPointF& viewPoint) = 0;
    virtual void overlayViewManualSelectionChangedTo(AreaSelectionOverlayView& view, const QPointF& viewPoint) = 0;
    virtual void overlayViewManualSelectionEndedAt(AreaSelectionOverlayView& view, const QPointF& viewPoint) = 0;
};
