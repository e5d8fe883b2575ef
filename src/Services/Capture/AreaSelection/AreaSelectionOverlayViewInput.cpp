// Pointer, key and scroll input of the overlay view, and the window hover it drives.

#include "Services/Capture/AreaSelection/AreaSelectionOverlayView.h"

#include "Services/Capture/AreaSelection/AreaSelectionKeyEvent.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayCursors.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayGeometry.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayHooks.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"
#include "Services/Capture/SmartElement/SmartElementQueryService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>

#include <cmath>

namespace Geo = AreaSelectionOverlayGeometry;
using Mode = AreaSelectionInteractionMode;

namespace {

// Bottom-left global points are flipped about the primary screen, whose height this is.
double overlayMainDisplayHeight()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry().height() : 0;
}

// The pointer in bottom-left global points.
QPointF globalMouseLocation()
{
    return AreaSelectionWindow::bottomLeftFromQtGeometry(QRectF(QPointF(QCursor::pos()), QSizeF(0, 0))).topLeft();
}

}  // namespace

// MARK: - Predicates

bool AreaSelectionOverlayView::isManualSelectionInProgress() const
{
    return m_interactionMode == Mode::manualRegion && m_isSelecting;
}

bool AreaSelectionOverlayView::isAutoWindowDetectionActive() const
{
    return m_autoDetectWindowUnderCursor && m_allowsApplicationWindowSelection;
}

bool AreaSelectionOverlayView::isAutoElementDetectionActive() const
{
    return isAutoWindowDetectionActive() && m_autoDetectElementUnderCursor;
}

bool AreaSelectionOverlayView::isMouseOver() const
{
    const auto* w = qobject_cast<const AreaSelectionWindow*>(window());
    if (!w || !w->isVisible())
        return false;
    const bool passthrough = m_isLivePassthroughInput && m_hasLivePassthroughPointerPosition;
    if (!passthrough && !m_pointerKnown)
        return false;
    const QPointF location = passthrough ? w->convertToScreenPoint(m_currentMousePosition) : globalMouseLocation();
    return rectContainsPointer(w->frame(), location);
}

QCursor AreaSelectionOverlayView::activeCursor() const
{
    if (m_interactionMode == Mode::applicationWindow)
        return m_selectionEnabled ? AreaSelectionOverlayCursors::applicationWindowCursor() : QCursor(Qt::ArrowCursor);
    return m_showSelectionAreaOverlay ? AreaSelectionOverlayCursors::vectorDadevovizaCrosshairLight()
                                      : AreaSelectionOverlayCursors::vectorDadevovizaCrosshairHighContrast();
}

// MARK: - Handlers

void AreaSelectionOverlayView::handlePrimaryMouseDown(const QPointF& p)
{
    m_currentMousePosition = p;
    if (const auto* w = qobject_cast<const AreaSelectionWindow*>(window())) {
        if (m_logger.isEnabled()) {
            const std::optional<uint32_t> id = w->displayID();
            m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture,
                       QStringLiteral("Area selection mouseDown received"),
                       {{QStringLiteral("displayID"), id ? QString::number(*id) : QStringLiteral("nil")},
                        {QStringLiteral("selectionEnabled"), m_selectionEnabled},
                        {QStringLiteral("point"), Geo::pointText(p)},
                        {QStringLiteral("interactionMode"), toRaw(m_interactionMode)}});
        }
    }
    if (auto* d = m_delegate.get())
        d->overlayViewDidRequestDisplayActivation(*this);

    if (!m_selectionEnabled) {
        if (m_interactionMode == Mode::manualRegion) {
            m_pendingSelectionStartPoint = p;
            if (auto* d = m_delegate.get())
                d->overlayViewDidRequestImmediateManualSelection(*this);
        }
        return;
    }
    applyActiveCursor();
    if (m_interactionMode == Mode::applicationWindow) {
        updateWindowHover(p);
        return;
    }
    if (isAutoWindowDetectionActive() && m_hoveredWindowCandidate) {
        m_pendingWindowDetectionStartPoint = p;
        return;
    }
    m_isSelecting = true;
    if (auto* d = m_delegate.get())
        d->overlayViewManualSelectionBeganAt(*this, p);
}

void AreaSelectionOverlayView::handlePrimaryMouseDragged(const QPointF& p)
{
    m_currentMousePosition = p;
    if (auto* d = m_delegate.get())
        d->overlayViewDidRequestDisplayActivation(*this);
    if (!m_selectionEnabled)
        return;
    applyActiveCursor();
    if (m_interactionMode == Mode::applicationWindow) {
        updateWindowHover(p);
        return;
    }
    if (m_pendingWindowDetectionStartPoint) {
        const QPointF s = *m_pendingWindowDetectionStartPoint;
        const double distance = std::hypot(p.x() - s.x(), p.y() - s.y());
        if (distance < windowDetectionDragThreshold) {
            updateWindowHover(p);
            updateApplicationSelectionLayers();
            return;
        }
        m_pendingWindowDetectionStartPoint.reset();
        m_isSelecting = true;
        if (auto* d = m_delegate.get())
            d->overlayViewManualSelectionBeganAt(*this, s);
    } else if (!m_isSelecting) {
        return;
    }
    if (auto* d = m_delegate.get())
        d->overlayViewManualSelectionChangedTo(*this, p);
    updateMagnifier(p);
}

void AreaSelectionOverlayView::handlePrimaryMouseUp(const QPointF& p)
{
    m_currentMousePosition = p;
    if (auto* d = m_delegate.get())
        d->overlayViewDidRequestDisplayActivation(*this);
    if (!m_selectionEnabled) {
        m_pendingSelectionStartPoint.reset();
        return;
    }
    if (m_interactionMode == Mode::applicationWindow) {
        updateWindowHover(p);
        if (m_hoveredWindowCandidate)
            if (auto* d = m_delegate.get())
                d->overlayViewDidSelectWindow(*this, m_hoveredWindowCandidate->target);
        return;
    }
    if (!m_pendingWindowDetectionStartPoint) {
        if (m_isSelecting) {
            m_isSelecting = false;
            if (auto* d = m_delegate.get())
                d->overlayViewManualSelectionEndedAt(*this, p);
        }
        return;
    }
    m_pendingWindowDetectionStartPoint.reset();
    updateWindowHover(p);
    if (isAutoElementDetectionActive() && m_hoveredSmartElementRect) {
        const QRectF local = convertToLocalRect(*m_hoveredSmartElementRect);
        if (auto* d = m_delegate.get())
            d->overlayViewDidSelectRect(*this, local);
    } else if (m_hoveredWindowCandidate) {
        if (auto* d = m_delegate.get())
            d->overlayViewDidSelectWindow(*this, m_hoveredWindowCandidate->target);
    }
}

void AreaSelectionOverlayView::handlePrimaryMouseMoved(const QPointF& p)
{
    m_currentMousePosition = p;
    if (auto* d = m_delegate.get())
        d->overlayViewDidRequestDisplayActivation(*this);
    applyActiveCursor();
    updateCoordinateIndicator(p);
    updateCursorProxy();
    if (!m_selectionEnabled)
        return;
    if (m_interactionMode == Mode::applicationWindow) {
        updateWindowHover(p);
        return;
    }
    if (m_isSelecting)
        return;
    updateMagnifier(p);
    if (isAutoWindowDetectionActive()) {
        updateWindowHover(p);
        if (m_hoveredWindowCandidate)
            updateApplicationSelectionLayers();
        else
            updateCrosshairLayers();
    } else {
        updateCrosshairLayers();
    }
}

void AreaSelectionOverlayView::activatePendingSelectionIfNeeded()
{
    if (!m_selectionEnabled || m_interactionMode != Mode::manualRegion || !m_pendingSelectionStartPoint)
        return;
    const QPointF s = *m_pendingSelectionStartPoint;
    m_pendingSelectionStartPoint.reset();
    m_isSelecting = true;
    if (auto* d = m_delegate.get())
        d->overlayViewManualSelectionBeganAt(*this, s);
    if (auto* d = m_delegate.get())
        d->overlayViewManualSelectionChangedTo(*this, m_currentMousePosition);
}

// MARK: - Qt events

void AreaSelectionOverlayView::mousePressEvent(QMouseEvent* event)
{
    m_pointerKnown = true;
    event->accept();
    if (m_isLivePassthroughInput)
        return;
    if (event->button() == Qt::RightButton) {
        if (auto* d = m_delegate.get())
            d->overlayViewDidCancel(*this);
        return;
    }
    if (event->button() == Qt::LeftButton)
        handlePrimaryMouseDown(viewPointOf(*event));
}

void AreaSelectionOverlayView::mouseMoveEvent(QMouseEvent* event)
{
    m_pointerKnown = true;
    event->accept();
    if (m_isLivePassthroughInput)
        return;
    const QPointF p = viewPointOf(*event);
    if (event->buttons() & Qt::LeftButton)
        handlePrimaryMouseDragged(p);
    else
        handlePrimaryMouseMoved(p);
}

void AreaSelectionOverlayView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (m_isLivePassthroughInput || event->button() != Qt::LeftButton)
        return;
    handlePrimaryMouseUp(viewPointOf(*event));
}

void AreaSelectionOverlayView::keyPressEvent(QKeyEvent* event)
{
    if (keyEventHandler) {
        if (const std::optional<AreaSelectionKeyEvent> key = AreaSelectionKeyEvent::fromQKeyEvent(*event)) {
            if (keyEventHandler(*key)) {
                event->accept();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void AreaSelectionOverlayView::wheelEvent(QWheelEvent* event)
{
    // Command is Ctrl here.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QWidget::wheelEvent(event);
        return;
    }
    event->accept();
    const bool precise = !event->pixelDelta().isNull();
    const double delta = precise ? event->pixelDelta().y() : event->angleDelta().y() / 120.0;
    if (delta == 0)
        return;
    applyScroll(delta, precise);
}

void AreaSelectionOverlayView::applyScroll(double delta, bool precise)
{
    if (!m_magnifier || !m_magnifier->handleScroll(delta, precise))
        return;
    updateMagnifier(m_currentMousePosition);
    // The pointer's coordinates move between the bubble and the loupe's panel as the loupe comes
    // and goes; a selection's size stays in the bubble.
    if (!m_hasVisibleSelectionRect)
        updateCrosshairLayers();
}

void AreaSelectionOverlayView::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    m_pointerKnown = true;
    if (m_isLivePassthroughInput)
        return;
    if (auto* d = m_delegate.get())
        d->overlayViewDidRequestDisplayActivation(*this);
    applyActiveCursor();
    m_currentMousePosition = viewPointOf(*event);
    updateCoordinateIndicator(m_currentMousePosition);
    if (m_selectionEnabled && m_interactionMode == Mode::manualRegion && !m_isSelecting) {
        updateCrosshairLayers();
        updateMagnifier(m_currentMousePosition);
    }
}

void AreaSelectionOverlayView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (m_isLivePassthroughInput)
        return;
    if (cursorSetEffect)
        cursorSetEffect(QCursor(Qt::ArrowCursor));
    hideSizeIndicator();
    if (m_magnifier)
        m_magnifier->removeLayers();
}

// MARK: - Live pass-through input

void AreaSelectionOverlayView::setLivePassthroughInput(bool enabled)
{
    m_isLivePassthroughInput = enabled;
    setMouseTracking(!enabled);
    changeLayers([&](AreaSelectionOverlayLayers& l) {
        l.dimHidden = enabled;
        if (!enabled)
            l.cursorProxyHidden = true;
    });
    if (!enabled)
        m_hasLivePassthroughPointerPosition = false;
}

void AreaSelectionOverlayView::setLivePassthroughDimHidden(bool hidden)
{
    if (!m_isLivePassthroughInput)
        return;
    changeLayers([&](AreaSelectionOverlayLayers& l) { l.dimHidden = hidden; });
}

void AreaSelectionOverlayView::forwardLivePassthroughPointer(const QPointF& screenPoint,
                                                             void (AreaSelectionOverlayView::*handler)(const QPointF&))
{
    if (!m_isLivePassthroughInput)
        return;
    if (const std::optional<QPointF> p = localPoint(screenPoint)) {
        m_hasLivePassthroughPointerPosition = true;
        (this->*handler)(*p);
    }
}

void AreaSelectionOverlayView::handleLivePassthroughMouseDown(const QPointF& screenPoint)
{
    forwardLivePassthroughPointer(screenPoint, &AreaSelectionOverlayView::handlePrimaryMouseDown);
}

void AreaSelectionOverlayView::handleLivePassthroughMouseDragged(const QPointF& screenPoint)
{
    forwardLivePassthroughPointer(screenPoint, &AreaSelectionOverlayView::handlePrimaryMouseDragged);
}

void AreaSelectionOverlayView::handleLivePassthroughMouseUp(const QPointF& screenPoint)
{
    forwardLivePassthroughPointer(screenPoint, &AreaSelectionOverlayView::handlePrimaryMouseUp);
}

void AreaSelectionOverlayView::handleLivePassthroughMouseMoved(const QPointF& screenPoint)
{
    forwardLivePassthroughPointer(screenPoint, &AreaSelectionOverlayView::handlePrimaryMouseMoved);
}

void AreaSelectionOverlayView::handleLivePassthroughScroll(double deltaY, bool hasPreciseScrollingDeltas, bool isCommandDown)
{
    if (isCommandDown && deltaY != 0)
        applyScroll(deltaY, hasPreciseScrollingDeltas);
}

void AreaSelectionOverlayView::hideMagnifier()
{
    if (m_magnifier)
        m_magnifier->removeLayers();
}

void AreaSelectionOverlayView::hideCursorProxy()
{
    changeLayers([](AreaSelectionOverlayLayers& l) { l.cursorProxyHidden = true; });
}

// MARK: - Keys

bool AreaSelectionOverlayView::copyMagnifierColorIfActive(const AreaSelectionKeyEvent& event)
{
    constexpr uint32_t blocking = AreaSelectionKeyEvent::commandModifier | AreaSelectionKeyEvent::optionModifier
        | AreaSelectionKeyEvent::controlModifier;
    if (event.keyCode != AreaSelectionKeyEvent::cKeyCode || (event.modifiers & blocking))
        return false;
    return m_magnifier && m_magnifier->copyColorToClipboard();
}

// MARK: - Cursor and pointer

void AreaSelectionOverlayView::applyActiveCursor()
{
    if (m_isLivePassthroughInput || !window()->isVisible())
        return;
    if (cursorSetEffect)
        cursorSetEffect(activeCursor());
}

void AreaSelectionOverlayView::refreshActiveCursor()
{
    applyActiveCursor();
}

void AreaSelectionOverlayView::refreshCursor()
{
    refreshActiveCursor();
    initializeCrosshairAtCurrentMousePosition();
    updateCoordinateIndicator(m_currentMousePosition);
}

void AreaSelectionOverlayView::reassertCursorDuringDrag()
{
    if (isManualSelectionInProgress())
        applyActiveCursor();
}

void AreaSelectionOverlayView::initializeCrosshairAtCurrentMousePosition()
{
    if (m_isLivePassthroughInput && m_hasLivePassthroughPointerPosition)
        return;
    m_currentMousePosition = currentLocalMousePoint();
}

QPointF AreaSelectionOverlayView::currentLocalMousePoint() const
{
    if (m_isLivePassthroughInput && m_hasLivePassthroughPointerPosition)
        return m_currentMousePosition;
    if (const std::optional<QPointF> p = localPoint(globalMouseLocation()))
        return *p;
    return m_currentMousePosition;
}

// MARK: - Window hover

void AreaSelectionOverlayView::updateWindowHover(const QPointF& p)
{
    m_currentMousePosition = p;
    if (!windowOrigin()) {
        m_hoveredWindowCandidate.reset();
        if (m_interactionMode == Mode::applicationWindow)
            updateApplicationSelectionLayers();
        return;
    }
    const QPointF s = screenPointFromView(p);
    m_hoveredWindowCandidate = m_windowSelectionSnapshot ? m_windowSelectionSnapshot->hitTest(s) : std::nullopt;
    if (m_smartElements && isAutoElementDetectionActive() && m_interactionMode == Mode::manualRegion)
        m_smartElements->updateLocation(Geo::topLeftGlobalPoint(s, overlayMainDisplayHeight()),
                                        m_hoveredWindowCandidate ? m_hoveredWindowCandidate->target.ownerPID : std::nullopt);
    if (m_interactionMode == Mode::applicationWindow)
        updateApplicationSelectionLayers();
}

void AreaSelectionOverlayView::refreshWindowHover()
{
    if (m_selectionEnabled && m_interactionMode == Mode::applicationWindow) {
        updateWindowHover(currentLocalMousePoint());
        return;
    }
    m_hoveredWindowCandidate.reset();
    updateApplicationSelectionLayers();
}

void AreaSelectionOverlayView::refreshInteractionState()
{
    if (m_interactionMode == Mode::applicationWindow) {
        refreshWindowHover();
        return;
    }
    m_hoveredWindowCandidate.reset();
    changeLayers([&](AreaSelectionOverlayLayers& l) {
        l.dimMask.reset();
        if (!m_isSelecting)
            l.selectionBorderHidden = true;
    });
    if (!m_isSelecting)
        updateCrosshairLayers();
}

void AreaSelectionOverlayView::setHoveredSmartElementRect(const std::optional<QRectF>& rect)
{
    if (!isAutoElementDetectionActive() || m_interactionMode != Mode::manualRegion || m_isSelecting)
        return;
    m_hoveredSmartElementRect = rect;
    updateApplicationSelectionLayers();
}

void AreaSelectionOverlayView::updateApplicationSelectionLayers()
{
    hideSizeIndicator();
    std::optional<QRectF> rect;
    if (isAutoElementDetectionActive() && m_hoveredSmartElementRect)
        rect = m_hoveredSmartElementRect;
    else if (m_hoveredWindowCandidate)
        rect = m_hoveredWindowCandidate->target.frame;
    changeLayers([&](AreaSelectionOverlayLayers& l) {
        if (!rect) {
            clearSelectionShape(l);
            return;
        }
        const QRectF v = convertToLocalRect(*rect).intersected(viewBounds());
        if (v.isEmpty())
            clearSelectionShape(l);
        else
            showSelectionShape(l, v);
    });
    updateModeHint();
}
