#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionDelegateRef.h"

#include <QPointF>
#include <QRectF>

class AreaSelectionWindow;
struct AreaSelectionKeyEvent;
struct WindowCaptureTarget;

// What an overlay window reports to the selection controller. Points and rectangles are bottom-left
// global points (origin at the main display's bottom-left corner, y upwards). The window holds its
// delegate weakly; without one every report is dropped and keys count as not handled.
class AreaSelectionWindowDelegate : public AreaSelectionDelegateLifetime {
public:
    virtual void areaSelectionWindowDidSelectRect(AreaSelectionWindow& window, const QRectF& screenRect) = 0;
    virtual void areaSelectionWindowDidSelectWindow(AreaSelectionWindow& window, const WindowCaptureTarget& target) = 0;
    virtual void areaSelectionWindowDidCancel(AreaSelectionWindow& window) = 0;
    // A key press on the window; true when the key was handled (else the view's standard key
    // handling gets it).
    virtual bool areaSelectionWindowDidReceiveKeyEvent(AreaSelectionWindow& window, const AreaSelectionKeyEvent& event) = 0;
    // The desktop gave the window the keyboard (it became the active window).
    virtual void areaSelectionWindowDidBecomeKey(AreaSelectionWindow& window) { (void)window; }
    virtual void areaSelectionWindowDidRequestDisplayActivation(AreaSelectionWindow& window) = 0;
    virtual void areaSelectionWindowDidRequestImmediateManualSelection(AreaSelectionWindow& window) = 0;
    virtual void areaSelectionWindowManualSelectionBeganAt(AreaSelectionWindow& window, const QPointF& screenPoint) = 0;
    virtual void areaSelectionWindowManualSelectionChangedTo(AreaSelectionWindow& window, const QPointF& screenPoint) = 0;
    virtual void areaSelectionWindowManualSelectionEndedAt(AreaSelectionWindow& window, const QPointF& screenPoint) = 0;
};
