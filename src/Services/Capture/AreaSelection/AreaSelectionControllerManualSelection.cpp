// Drags held by the controller across displays, and the requests for a display's frozen image.

#include "Services/Capture/AreaSelection/AreaSelectionController.h"

#include "Services/Diagnostics/DiagnosticLogger.h"

using namespace Qt::StringLiterals;

std::optional<QRectF> AreaSelectionController::manualSelectionRect() const
{
    if (!m_manualSelectionStartPoint || !m_manualSelectionCurrentPoint)
        return std::nullopt;
    return AreaSelectionGeometry::rectFromCorners(*m_manualSelectionStartPoint, *m_manualSelectionCurrentPoint);
}

void AreaSelectionController::areaSelectionWindowManualSelectionBeganAt(AreaSelectionPooledWindow& window,
                                                                        const QPointF& screenPoint)
{
    if (m_isPresenting)
        beginManualSelection(screenPoint, window);
}

void AreaSelectionController::areaSelectionWindowManualSelectionChangedTo(AreaSelectionPooledWindow&, const QPointF& screenPoint)
{
    updateManualSelection(screenPoint);
}

void AreaSelectionController::areaSelectionWindowManualSelectionEndedAt(AreaSelectionPooledWindow&, const QPointF& screenPoint)
{
    endManualSelection(screenPoint);
}

void AreaSelectionController::areaSelectionWindowDidRequestDisplayActivation(AreaSelectionPooledWindow& window)
{
    if (m_isPresenting)
        requestDisplayActivationIfNeeded(window);
}

void AreaSelectionController::areaSelectionWindowDidRequestImmediateManualSelection(AreaSelectionPooledWindow& window)
{
    if (!m_isPresenting || m_interactionMode != AreaSelectionInteractionMode::manualRegion)
        return;
    const auto displayID = displayIDOf(&window);
    if (!displayID || m_selectionBackdrops.contains(*displayID) || m_liveFallbackDisplayIDs.contains(*displayID))
        return;
    logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Area selection live fallback enabled by user click"_s,
                 {{u"displayID"_s, *displayID}});
    enableLiveFallbackSelection(*displayID);
}

void AreaSelectionController::beginManualSelection(const QPointF& point, AreaSelectionPooledWindow& from)
{
    if (m_interactionMode != AreaSelectionInteractionMode::manualRegion)
        return;
    const auto displayID = displayIDOf(&from);
    if (!displayID || !selectionEnabled(*displayID)) {
        requestDisplayActivationIfNeeded(from);
        return;
    }
    m_manualSelectionStartPoint = point;
    m_manualSelectionCurrentPoint = point;
    m_manualSelectionSourceWindow = &from;
    m_activeWindow = &from;
    m_manualSelectionMoveAnchors.reset();
    m_manualSelectionDisplayActivationSettled = false;
    installManualSelectionMonitorIfNeeded();
    requestDisplayActivationForManualSelection();
    renderManualSelectionIfNeeded();
}

bool AreaSelectionController::applyManualSelectionPointerSample(const QPointF& sample)
{
    if (!m_manualSelectionMoveAnchors) {
        if (m_manualSelectionCurrentPoint && *m_manualSelectionCurrentPoint == sample)
            return false;
        m_manualSelectionCurrentPoint = sample;
        return true;
    }
    const QPointF delta = sample - m_manualSelectionMoveAnchors->anchor;
    const QPointF start = m_manualSelectionMoveAnchors->originStart + delta;
    const QPointF current = m_manualSelectionMoveAnchors->anchor + delta;
    if (m_manualSelectionStartPoint == start && m_manualSelectionCurrentPoint == current)
        return false;
    m_manualSelectionStartPoint = start;
    m_manualSelectionCurrentPoint = current;
    return true;
}

void AreaSelectionController::updateManualSelection(const QPointF& point)
{
    if (!m_manualSelectionStartPoint)
        return;
    if (!applyManualSelectionPointerSample(point))
        return;
    requestDisplayActivationForManualSelection();
    renderManualSelectionIfNeeded();
}

void AreaSelectionController::endManualSelection(const QPointF& point)
{
    if (!m_manualSelectionStartPoint)
        return;
    applyManualSelectionPointerSample(point);
    removeManualSelectionMonitor();

    const auto rect = manualSelectionRect();
    if (!rect || rect->width() <= 5 || rect->height() <= 5) {
        clearManualSelectionTracking(true);
        return;
    }
    AreaSelectionPooledWindow* from = isInPool(m_manualSelectionSourceWindow) ? m_manualSelectionSourceWindow : nullptr;
    if (!from && isInPool(m_activeWindow))
        from = m_activeWindow;
    if (!from)
        from = window(point);
    if (!from)
        from = window(rect->topLeft());
    if (!from) {
        clearManualSelectionTracking(true);
        return;
    }
    m_manualSelectionStartPoint.reset();
    m_manualSelectionCurrentPoint.reset();
    m_manualSelectionSourceWindow = nullptr;
    completeSelection(AreaSelectionTarget::fromRect(*rect), from);
}

bool AreaSelectionController::handleManualSelectionSpaceEvent(const AreaSelectionKeyEvent& event)
{
    if (event.keyCode != AreaSelectionKeyEvent::spaceKeyCode || !m_manualSelectionStartPoint || !m_manualSelectionCurrentPoint)
        return false;
    if (event.type == AreaSelectionKeyEvent::Type::keyDown) {
        if (!m_manualSelectionMoveAnchors)
            m_manualSelectionMoveAnchors = AreaSelectionMoveAnchors{*m_manualSelectionStartPoint, *m_manualSelectionCurrentPoint};
        return true;
    }
    m_manualSelectionMoveAnchors.reset();
    return true;
}

void AreaSelectionController::installManualSelectionMonitorIfNeeded()
{
    // The overlay under the pointer keeps the drag's pointer events itself (the press grabs the
    // pointer); only Space needs watching.
    QPointer<AreaSelectionController> self(this);
    if (d.installLocalKeyMonitor && !m_manualSelectionKeyLocalMonitor)
        m_manualSelectionKeyLocalMonitor = d.installLocalKeyMonitor(
            [self](const AreaSelectionKeyEvent& event) { return self && self->handleManualSelectionSpaceEvent(event); });
    if (d.installGlobalKeyMonitor && !m_manualSelectionKeyGlobalMonitor)
        m_manualSelectionKeyGlobalMonitor = d.installGlobalKeyMonitor([self](const AreaSelectionKeyEvent& event) {
            if (self)
                self->handleManualSelectionSpaceEvent(event);
            return false;
        });
}

void AreaSelectionController::removeManualSelectionMonitor()
{
    m_manualSelectionKeyLocalMonitor.reset();
    m_manualSelectionKeyGlobalMonitor.reset();
    m_manualSelectionMoveAnchors.reset();
}

void AreaSelectionController::clearManualSelectionTracking(bool render)
{
    removeManualSelectionMonitor();
    m_manualSelectionStartPoint.reset();
    m_manualSelectionCurrentPoint.reset();
    m_manualSelectionSourceWindow = nullptr;
    if (!render)
        return;
    applyDeferredBackdropsIfPossible();
    for (auto& [id, window] : m_windowPool)
        window->resetSelection();
}

void AreaSelectionController::renderManualSelectionIfNeeded()
{
    const auto rect = manualSelectionRect();
    for (auto& [id, window] : m_windowPool)
        window->renderManualSelection(rect, m_manualSelectionCurrentPoint);
}

void AreaSelectionController::applyDeferredBackdropsIfPossible()
{
    if (m_manualSelectionStartPoint)
        return;
    for (const uint32_t displayID : m_deferredBackdropDisplayIDs) {
        const auto backdrop = m_selectionBackdrops.find(displayID);
        auto* window = pooledWindow(displayID);
        if (backdrop == m_selectionBackdrops.end() || !window)
            continue;
        window->applyBackdrop(backdrop->second, false);
        window->setSelectionEnabled(selectionEnabled(displayID));
        window->refreshCursor();
    }
    m_deferredBackdropDisplayIDs.clear();
}

void AreaSelectionController::requestDisplayActivationForManualSelection()
{
    if (m_selectionMode != SelectionMode::dadevoviza || m_manualSelectionDisplayActivationSettled)
        return;
    const auto rect = manualSelectionRect();
    bool settled = true;
    for (const auto& screen : currentScreens()) {
        if (!screen.displayID)
            continue;
        const uint32_t displayID = *screen.displayID;
        const bool touched = (m_manualSelectionCurrentPoint && rectContainsPoint(screen.frame, *m_manualSelectionCurrentPoint))
                             || (rect && screen.frame.intersects(*rect));
        if (touched && !enableLiveSelectionDuringManualDrag(displayID))
            requestDisplayActivationIfNeeded(displayID);
        if (!m_selectionBackdrops.contains(displayID) && !m_liveFallbackDisplayIDs.contains(displayID))
            settled = false;
    }
    m_manualSelectionDisplayActivationSettled = settled;
}

bool AreaSelectionController::enableLiveSelectionDuringManualDrag(uint32_t displayID)
{
    if (!m_manualSelectionStartPoint || m_selectionBackdrops.contains(displayID))
        return false;
    if (!m_liveFallbackDisplayIDs.insert(displayID).second)
        return true;
    if (auto* window = pooledWindow(displayID)) {
        window->clearBackdrop();
        showLiveScreenIfNeeded(*window, displayID);
        window->setSelectionEnabled(selectionEnabled(displayID));
        window->refreshCursor();
    }
    return true;
}

void AreaSelectionController::requestDisplayActivationIfNeeded(uint32_t displayID)
{
    if (m_selectionBackdrops.contains(displayID))
        return;
    if (m_requestedDisplayActivationIDs.insert(displayID).second && m_displayActivationHandler)
        m_displayActivationHandler(displayID);
}

void AreaSelectionController::requestDisplayActivationIfNeeded(AreaSelectionPooledWindow& window)
{
    if (m_interactionMode != AreaSelectionInteractionMode::manualRegion || m_selectionMode != SelectionMode::dadevoviza)
        return;
    const auto displayID = displayIDOf(&window);
    if (!displayID)
        return;
    if (enableLiveSelectionDuringManualDrag(*displayID))
        return;
    requestDisplayActivationIfNeeded(*displayID);
}
