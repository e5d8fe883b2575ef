#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionBackdrop.h"
#include "Services/Capture/AreaSelection/AreaSelectionInteractionMode.h"
#include "Services/Capture/AreaSelection/AreaSelectionKeyEvent.h"
#include "Services/Capture/AreaSelection/SelectionMode.h"
#include "Services/Capture/ImmediateMenuBarPopoverCapture.h"
#include "Services/Capture/WindowSelectionSnapshot.h"

#include <QMap>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

class AreaSelectionController;

// One display's overlay window with its overlay view, as the selection controller drives it.
// The overlay window class is adapted to it (AreaSelectionWindowBridge); tests drive the
// controller with windows of their own.
class AreaSelectionPooledWindow {
public:
    virtual ~AreaSelectionPooledWindow() = default;

    // --- The window
    virtual std::optional<uint32_t> displayID() const = 0;
    // Bottom-left global points.
    virtual QRectF frame() const = 0;
    // Moves the window onto the frame (minimum and maximum size follow) and resizes the overlay.
    virtual void setFrame(const QRectF& frame) = 0;
    virtual bool isVisible() const = 0;
    // Whether the window can appear in screen grabs; overlay windows are made so that they do not
    // where the display server allows it.
    virtual bool isSharedInCaptures() const = 0;
    virtual void orderFrontRegardless() = 0;
    virtual void orderOut() = 0;
    // After orderOut(): calls `then` on the GUI thread (while `context` lives) once the window is
    // off the screen the display server shows. Here, after the time the screen grabber gives the
    // windows beneath to repaint.
    virtual void afterOrderedOut(QObject* context, std::function<void()> then)
    {
        QTimer::singleShot(std::chrono::milliseconds(50), context, std::move(then));
    }
    virtual void updateSelectionMode(SelectionMode mode) = 0;
    virtual void setLivePassthroughInputEnabled(bool enabled) = 0;
    virtual void setReceivesKeyboardInput(bool receives) = 0;
    virtual bool receivesKeyboardInput() const = 0;
    // Takes the keyboard focus with the overlay when the window receives keyboard input.
    virtual void activateKeyboardInputIfNeeded() = 0;
    // The controller that receives this window's reports (held weakly); null: none.
    virtual void setSelectionDelegate(AreaSelectionController* controller) = 0;
    virtual void invalidateCursorRects() = 0;

    // What the presentation watchdog reads of the window.
    struct Presentation {
        bool isVisible = false;
        // On the current workspace (virtual desktop).
        bool isOnActiveSpace = true;
        // Qt has had the window drawn (it is exposed).
        bool isExposed = true;
        // Not entirely covered by other windows.
        bool isOcclusionVisible = true;
        double alphaValue = 1.0;
        // Bottom-left global points.
        QRectF frame;
        // The display server's number of the window; 0 while it has none.
        uint64_t windowNumber = 0;
        // Qt has had the window drawn since it was last shown, also when it is no longer exposed
        // because something else unmapped it.
        bool wasDrawnSinceShown = true;
    };
    virtual Presentation presentation() const { return {isVisible(), true, isVisible(), true, 1.0, frame(), 0}; }
    // The overlay's layers, for the log of a badly presented window.
    virtual QMap<QString, QString> presentationDiagnostics() const { return {}; }

    // --- Its overlay view
    virtual void applyBackdrop(const AreaSelectionBackdrop& backdrop, bool animated) = 0;
    virtual void clearBackdrop() = 0;
    // Whether the overlay shows the screen beneath it (through a compositor, or a picture of it
    // taken while the window was hidden) and not a frozen image or nothing.
    virtual bool showsLiveScreen() const { return true; }
    virtual void resetMagnifierZoomForNewSession() = 0;
    virtual void setAllowsApplicationWindowSelection(bool allows) = 0;
    virtual void setWindowSelectionSnapshot(const std::optional<WindowSelectionSnapshot>& snapshot) = 0;
    virtual void setRetainedMenuBarPopoverCaptures(const std::vector<ImmediateMenuBarPopoverCapture>& captures) = 0;
    // The grabbed popovers whose real window is still shown: their images stay hidden.
    virtual void setRetainedMenuBarPopoverWindowIDsStillOnScreen(const std::set<uint32_t>& windowIDs) { (void)windowIDs; }
    virtual void setInteractionMode(AreaSelectionInteractionMode mode, bool resetSelection) = 0;
    virtual void setSelectionEnabled(bool enabled) = 0;
    virtual void resetSelection() = 0;
    virtual void setLivePassthroughDimHidden(bool hidden) = 0;
    virtual void refreshCursor() = 0;
    virtual void activatePendingSelectionIfNeeded() = 0;
    // In region mode with a drag in progress on this overlay.
    virtual bool isManualSelectionInProgress() const = 0;
    // The magnifier's colour copy for the C key; true when the key was used.
    virtual bool copyMagnifierColorIfActive(const AreaSelectionKeyEvent& event) = 0;
    // Draws this display's part of a selection held by the controller (bottom-left global points).
    virtual void renderManualSelection(const std::optional<QRectF>& screenRect, const std::optional<QPointF>& currentScreenPoint) = 0;
    virtual void hideSizeIndicator() = 0;

    // Live pass-through input: the controller's pointer samples (bottom-left global points) and
    // the chrome that leaves a display the pointer is not on. A window that takes its own input
    // ignores them.
    virtual void handleLivePassthroughMouseMoved(const QPointF& screenPoint) { (void)screenPoint; }
    virtual void handleLivePassthroughMouseDown(const QPointF& screenPoint) { (void)screenPoint; }
    virtual void handleLivePassthroughMouseDragged(const QPointF& screenPoint) { (void)screenPoint; }
    virtual void handleLivePassthroughMouseUp(const QPointF& screenPoint) { (void)screenPoint; }
    // Command with the wheel zooms the magnifier.
    virtual void handleLivePassthroughScroll(double deltaY, bool hasPreciseScrollingDeltas, bool isCommandDown)
    {
        (void)deltaY, (void)hasPreciseScrollingDeltas, (void)isCommandDown;
    }
    virtual void hideMagnifier() {}
    virtual void hideCursorProxy() {}
};
