#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionOverlayEnvironment.h"
#include "Services/Capture/AreaSelection/AreaSelectionPooledWindow.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindowDelegate.h"

#include <QPointer>

#include <functional>
#include <memory>

class AreaSelectionWindow;
class QScreen;

// One overlay window as the selection controller drives it: owns the window, is its selection
// delegate, and hands every report on to the controller with itself as the window.
class AreaSelectionWindowBridge final : public AreaSelectionPooledWindow, public AreaSelectionWindowDelegate {
public:
    AreaSelectionWindowBridge(QScreen* screen, bool pooled, AreaSelectionOverlayEnvironment environment);
    ~AreaSelectionWindowBridge() override;

    AreaSelectionWindow& window() const { return *m_window; }

    std::optional<uint32_t> displayID() const override;
    QRectF frame() const override;
    void setFrame(const QRectF& frame) override;
    bool isVisible() const override;
    bool isSharedInCaptures() const override;
    void orderFrontRegardless() override;
    void orderOut() override;
    void afterOrderedOut(QObject* context, std::function<void()> then) override;
    void updateSelectionMode(SelectionMode mode) override;
    void setLivePassthroughInputEnabled(bool enabled) override;
    void setReceivesKeyboardInput(bool receives) override;
    bool receivesKeyboardInput() const override;
    void activateKeyboardInputIfNeeded() override;
    void setSelectionDelegate(AreaSelectionController* controller) override;
    void invalidateCursorRects() override;
    Presentation presentation() const override;
    QMap<QString, QString> presentationDiagnostics() const override;

    void applyBackdrop(const AreaSelectionBackdrop& backdrop, bool animated) override;
    void clearBackdrop() override;
    bool showsLiveScreen() const override;
    void resetMagnifierZoomForNewSession() override;
    void setAllowsApplicationWindowSelection(bool allows) override;
    void setWindowSelectionSnapshot(const std::optional<WindowSelectionSnapshot>& snapshot) override;
    void setRetainedMenuBarPopoverCaptures(const std::vector<ImmediateMenuBarPopoverCapture>& captures) override;
    void setRetainedMenuBarPopoverWindowIDsStillOnScreen(const std::set<uint32_t>& windowIDs) override;
    void setInteractionMode(AreaSelectionInteractionMode mode, bool resetSelection) override;
    void setSelectionEnabled(bool enabled) override;
    void resetSelection() override;
    void setLivePassthroughDimHidden(bool hidden) override;
    void refreshCursor() override;
    void activatePendingSelectionIfNeeded() override;
    bool isManualSelectionInProgress() const override;
    bool copyMagnifierColorIfActive(const AreaSelectionKeyEvent& event) override;
    void renderManualSelection(const std::optional<QRectF>& screenRect, const std::optional<QPointF>& currentScreenPoint) override;
    void hideSizeIndicator() override;
    void handleLivePassthroughMouseMoved(const QPointF& screenPoint) override;
    void handleLivePassthroughMouseDown(const QPointF& screenPoint) override;
    void handleLivePassthroughMouseDragged(const QPointF& screenPoint) override;
    void handleLivePassthroughMouseUp(const QPointF& screenPoint) override;
    void handleLivePassthroughScroll(double deltaY, bool hasPreciseScrollingDeltas, bool isCommandDown) override;
    void hideMagnifier() override;
    void hideCursorProxy() override;

    // AreaSelectionWindowDelegate
    void areaSelectionWindowDidSelectRect(AreaSelectionWindow& window, const QRectF& screenRect) override;
    void areaSelectionWindowDidSelectWindow(AreaSelectionWindow& window, const WindowCaptureTarget& target) override;
    void areaSelectionWindowDidCancel(AreaSelectionWindow& window) override;
    bool areaSelectionWindowDidReceiveKeyEvent(AreaSelectionWindow& window, const AreaSelectionKeyEvent& event) override;
    void areaSelectionWindowDidBecomeKey(AreaSelectionWindow& window) override;
    void areaSelectionWindowDidRequestDisplayActivation(AreaSelectionWindow& window) override;
    void areaSelectionWindowDidRequestImmediateManualSelection(AreaSelectionWindow& window) override;
    void areaSelectionWindowManualSelectionBeganAt(AreaSelectionWindow& window, const QPointF& screenPoint) override;
    void areaSelectionWindowManualSelectionChangedTo(AreaSelectionWindow& window, const QPointF& screenPoint) override;
    void areaSelectionWindowManualSelectionEndedAt(AreaSelectionWindow& window, const QPointF& screenPoint) override;

private:
    std::unique_ptr<AreaSelectionWindow> m_window;
    QPointer<AreaSelectionController> m_controller;
};
