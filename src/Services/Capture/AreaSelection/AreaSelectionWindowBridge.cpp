#include "Services/Capture/AreaSelection/AreaSelectionWindowBridge.h"

#include "Platform/X11/OverlayWindowState.h"
#include "Services/Capture/AreaSelection/AreaSelectionController.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayView.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"

#include <QWindow>

AreaSelectionWindowBridge::AreaSelectionWindowBridge(QScreen* screen, bool pooled, AreaSelectionOverlayEnvironment environment)
    : m_window(std::make_unique<AreaSelectionWindow>(screen, pooled, std::move(environment)))
{
}

AreaSelectionWindowBridge::~AreaSelectionWindowBridge()
{
    m_window->setSelectionDelegate(nullptr);
}

std::optional<uint32_t> AreaSelectionWindowBridge::displayID() const { return m_window->displayID(); }
QRectF AreaSelectionWindowBridge::frame() const { return m_window->frame(); }
void AreaSelectionWindowBridge::setFrame(const QRectF& frame)
{
    m_window->setFrame(frame, true);
    m_window->overlayView().updateBounds(QRectF(QPointF(0, 0), frame.size()));
}
bool AreaSelectionWindowBridge::isVisible() const { return m_window->isVisible(); }
// X11 has no per-window exclusion from screen grabs: an overlay on screen is in every grab.
bool AreaSelectionWindowBridge::isSharedInCaptures() const { return true; }
void AreaSelectionWindowBridge::orderFrontRegardless() { m_window->orderFrontRegardless(); }
void AreaSelectionWindowBridge::orderOut() { m_window->orderOut(); }

void AreaSelectionWindowBridge::afterOrderedOut(QObject* context, std::function<void()> then)
{
    // On X11 the window is off the screen once the window manager has let go of it; a grab leaves
    // out what a compositing manager still shows of it. Elsewhere the compositor repaints on its
    // own time.
    if (QWindow* handle = m_window->windowHandle())
        if (OverlayWindowState::whenWithdrawn(*handle, context, 250, then))
            return;
    AreaSelectionPooledWindow::afterOrderedOut(context, std::move(then));
}
void AreaSelectionWindowBridge::updateSelectionMode(SelectionMode mode) { m_window->updateSelectionMode(mode); }
void AreaSelectionWindowBridge::setLivePassthroughInputEnabled(bool enabled) { m_window->setLivePassthroughInputEnabled(enabled); }
void AreaSelectionWindowBridge::setReceivesKeyboardInput(bool receives) { m_window->setReceivesKeyboardInput(receives); }
bool AreaSelectionWindowBridge::receivesKeyboardInput() const { return m_window->receivesKeyboardInput(); }
void AreaSelectionWindowBridge::activateKeyboardInputIfNeeded() { m_window->activateKeyboardInputIfNeeded(); }

void AreaSelectionWindowBridge::setSelectionDelegate(AreaSelectionController* controller)
{
    m_controller = controller;
    m_window->setSelectionDelegate(controller ? this : nullptr);
}

void AreaSelectionWindowBridge::invalidateCursorRects() { m_window->overlayView().refreshActiveCursor(); }

AreaSelectionPooledWindow::Presentation AreaSelectionWindowBridge::presentation() const
{
    Presentation p;
    p.isVisible = m_window->isVisible();
    const QWindow* handle = m_window->windowHandle();
    // Overlay windows are on every desktop.
    p.isOnActiveSpace = true;
    p.isExposed = handle && handle->isExposed();
    p.wasDrawnSinceShown = m_window->wasDrawnSinceShown();
    // X11 tells a client nothing of how much of its window other windows cover.
    p.isOcclusionVisible = true;
    p.alphaValue = m_window->windowOpacity();
    p.frame = m_window->frame();
    p.windowNumber = handle ? uint64_t(handle->winId()) : 0;
    return p;
}

QMap<QString, QString> AreaSelectionWindowBridge::presentationDiagnostics() const
{
    return m_window->overlayView().presentationDiagnostics();
}

void AreaSelectionWindowBridge::applyBackdrop(const AreaSelectionBackdrop& backdrop, bool animated)
{
    m_window->overlayView().applyBackdrop(backdrop, animated);
}
void AreaSelectionWindowBridge::clearBackdrop() { m_window->overlayView().clearBackdrop(); }
bool AreaSelectionWindowBridge::showsLiveScreen() const { return m_window->overlayView().showsLiveScreen(); }
void AreaSelectionWindowBridge::resetMagnifierZoomForNewSession() { m_window->overlayView().resetMagnifierZoomForNewSession(); }
void AreaSelectionWindowBridge::setAllowsApplicationWindowSelection(bool allows)
{
    m_window->overlayView().setAllowsApplicationWindowSelection(allows);
}
void AreaSelectionWindowBridge::setWindowSelectionSnapshot(const std::optional<WindowSelectionSnapshot>& snapshot)
{
    m_window->overlayView().setWindowSelectionSnapshot(snapshot);
}
void AreaSelectionWindowBridge::setRetainedMenuBarPopoverCaptures(const std::vector<ImmediateMenuBarPopoverCapture>& captures)
{
    m_window->overlayView().setRetainedMenuBarPopoverCaptures(captures);
}
void AreaSelectionWindowBridge::setRetainedMenuBarPopoverWindowIDsStillOnScreen(const std::set<uint32_t>& windowIDs)
{
    m_window->overlayView().setRetainedMenuBarPopoverWindowIDsStillOnScreen(windowIDs);
}
void AreaSelectionWindowBridge::setInteractionMode(AreaSelectionInteractionMode mode, bool resetSelection)
{
    m_window->overlayView().setInteractionMode(mode, resetSelection);
}
void AreaSelectionWindowBridge::setSelectionEnabled(bool enabled) { m_window->overlayView().setSelectionEnabled(enabled); }
void AreaSelectionWindowBridge::resetSelection() { m_window->overlayView().resetSelection(); }
void AreaSelectionWindowBridge::setLivePassthroughDimHidden(bool hidden) { m_window->overlayView().setLivePassthroughDimHidden(hidden); }
void AreaSelectionWindowBridge::refreshCursor() { m_window->overlayView().refreshCursor(); }
void AreaSelectionWindowBridge::activatePendingSelectionIfNeeded() { m_window->overlayView().activatePendingSelectionIfNeeded(); }
bool AreaSelectionWindowBridge::isManualSelectionInProgress() const { return m_window->overlayView().isManualSelectionInProgress(); }
bool AreaSelectionWindowBridge::copyMagnifierColorIfActive(const AreaSelectionKeyEvent& event)
{
    return m_window->overlayView().copyMagnifierColorIfActive(event);
}
void AreaSelectionWindowBridge::renderManualSelection(const std::optional<QRectF>& screenRect,
                                                      const std::optional<QPointF>& currentScreenPoint)
{
    m_window->overlayView().renderManualSelection(screenRect, currentScreenPoint);
}
void AreaSelectionWindowBridge::hideSizeIndicator() { m_window->overlayView().hideSizeIndicator(); }
void AreaSelectionWindowBridge::handleLivePassthroughMouseMoved(const QPointF& p) { m_window->overlayView().handleLivePassthroughMouseMoved(p); }
void AreaSelectionWindowBridge::handleLivePassthroughMouseDown(const QPointF& p) { m_window->overlayView().handleLivePassthroughMouseDown(p); }
void AreaSelectionWindowBridge::handleLivePassthroughMouseDragged(const QPointF& p) { m_window->overlayView().handleLivePassthroughMouseDragged(p); }
void AreaSelectionWindowBridge::handleLivePassthroughMouseUp(const QPointF& p) { m_window->overlayView().handleLivePassthroughMouseUp(p); }
void AreaSelectionWindowBridge::handleLivePassthroughScroll(double deltaY, bool precise, bool isCommandDown)
{
    m_window->overlayView().handleLivePassthroughScroll(deltaY, precise, isCommandDown);
}
void AreaSelectionWindowBridge::hideMagnifier() { m_window->overlayView().hideMagnifier(); }
void AreaSelectionWindowBridge::hideCursorProxy() { m_window->overlayView().hideCursorProxy(); }

void AreaSelectionWindowBridge::areaSelectionWindowDidSelectRect(AreaSelectionWindow&, const QRectF& screenRect)
{
    if (m_controller)
        m_controller->areaSelectionWindowDidSelectRect(*this, screenRect);
}
void AreaSelectionWindowBridge::areaSelectionWindowDidSelectWindow(AreaSelectionWindow&, const WindowCaptureTarget& target)
{
    if (m_controller)
        m_controller->areaSelectionWindowDidSelectWindow(*this, target);
}
void AreaSelectionWindowBridge::areaSelectionWindowDidCancel(AreaSelectionWindow&)
{
    if (m_controller)
        m_controller->areaSelectionWindowDidCancel(*this);
}
bool AreaSelectionWindowBridge::areaSelectionWindowDidReceiveKeyEvent(AreaSelectionWindow&, const AreaSelectionKeyEvent& event)
{
    return m_controller && m_controller->areaSelectionWindowDidReceiveKeyEvent(*this, event);
}
void AreaSelectionWindowBridge::areaSelectionWindowDidBecomeKey(AreaSelectionWindow&)
{
    if (m_controller)
        m_controller->areaSelectionWindowDidBecomeKey(*this);
}
void AreaSelectionWindowBridge::areaSelectionWindowDidRequestDisplayActivation(AreaSelectionWindow&)
{
    if (m_controller)
        m_controller->areaSelectionWindowDidRequestDisplayActivation(*this);
}
void AreaSelectionWindowBridge::areaSelectionWindowDidRequestImmediateManualSelection(AreaSelectionWindow&)
{
    if (m_controller)
        m_controller->areaSelectionWindowDidRequestImmediateManualSelection(*this);
}
void AreaSelectionWindowBridge::areaSelectionWindowManualSelectionBeganAt(AreaSelectionWindow&, const QPointF& screenPoint)
{
    if (m_controller)
        m_controller->areaSelectionWindowManualSelectionBeganAt(*this, screenPoint);
}
void AreaSelectionWindowBridge::areaSelectionWindowManualSelectionChangedTo(AreaSelectionWindow&, const QPointF& screenPoint)
{
    if (m_controller)
        m_controller->areaSelectionWindowManualSelectionChangedTo(*this, screenPoint);
}
void AreaSelectionWindowBridge::areaSelectionWindowManualSelectionEndedAt(AreaSelectionWindow&, const QPointF& screenPoint)
{
    if (m_controller)
        m_controller->areaSelectionWindowManualSelectionEndedAt(*this, screenPoint);
}
