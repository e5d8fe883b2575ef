#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionDelegateRef.h"

#include <QRectF>

class RecordingRegionOverlayWindow;

// What a region overlay reports to its owner. Rectangles are bottom-left global points (origin at
// the main display's bottom-left corner, y upwards). The first argument is the overlay whose view
// took the press of the gesture. Called on the GUI thread: the gesture reports synchronously from
// the overlay's input handling (the owner must not destroy overlays in them), the cancel request
// from the event loop just after the press (the owner may close and destroy every overlay then).
// The overlay holds its delegate weakly: once the delegate is destroyed nothing is sent.
class RecordingRegionOverlayDelegate : public AreaSelectionDelegateLifetime {
public:
    // At every pointer move of a move gesture.
    virtual void overlayDidMoveRegionTo(RecordingRegionOverlayWindow& overlay, const QRectF& rect) = 0;
    // Once, when a move gesture ends.
    virtual void overlayDidFinishMoving(RecordingRegionOverlayWindow& overlay) = 0;
    // When a new-area gesture ends with an area wider and taller than 5 points.
    virtual void overlayDidReselectWithRect(RecordingRegionOverlayWindow& overlay, const QRectF& rect) = 0;
    // At every pointer move of a resize gesture, and of a new-area gesture once its area is wider
    // and taller than 0 (then unclamped). A new-area gesture that ends too small to count sends
    // the area from before the gesture once more, and nothing else.
    virtual void overlayDidResizeRegionTo(RecordingRegionOverlayWindow& overlay, const QRectF& rect) = 0;
    // Once, when a resize gesture ends.
    virtual void overlayDidFinishResizing(RecordingRegionOverlayWindow& overlay) = 0;
    // A right press while interaction is enabled (and still enabled when delivered). Does nothing
    // unless overridden.
    virtual void overlayDidRequestCancel(RecordingRegionOverlayWindow&) {}
};
