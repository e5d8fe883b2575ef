// Interaction modes, the pickable windows, completion, backdrops during a session, the session
// keys and the repeat of the last area.

#include "Services/Capture/AreaSelection/AreaSelectionController.h"

#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QTimer>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

// As long as the screen grabber gives windows it hides to repaint.
constexpr std::chrono::milliseconds kOverlayHiddenSettle{50};

}  // namespace

// --- Interaction modes ------------------------------------------------------------------------

void AreaSelectionController::toggleInteractionMode()
{
    if (m_manualSelectionStartPoint)
        return;
    for (const auto& [id, window] : m_windowPool)
        if (window->isManualSelectionInProgress())
            return;
    const auto next = m_interactionMode == AreaSelectionInteractionMode::manualRegion
                          ? AreaSelectionInteractionMode::applicationWindow
                          : AreaSelectionInteractionMode::manualRegion;
    logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Area selection interaction mode toggled"_s,
                 {{u"mode"_s, next == AreaSelectionInteractionMode::applicationWindow ? u"application"_s : u"manual"_s}});
    m_interactionMode = next;
    refreshPooledWindowsForInteractionModeChange();
}

void AreaSelectionController::refreshPooledWindowsForInteractionModeChange()
{
    for (auto& [id, window] : m_windowPool) {
        window->setInteractionMode(m_interactionMode, false);
        window->setSelectionEnabled(selectionEnabled(id));
        window->resetSelection();
    }
    updateLivePassthroughDimVisibility();
}

void AreaSelectionController::updateLivePassthroughDimVisibility()
{
    if (!m_isLivePassthroughInputActive)
        return;
    for (auto& [id, window] : m_windowPool)
        window->setLivePassthroughDimHidden(!livePassthroughShowsDim());
}

void AreaSelectionController::startWindowSelectionPreparationIfNeeded()
{
    if (!m_applicationConfiguration || !d.prepareWindowSnapshot)
        return;
    const auto captured = m_windowSelectionSnapshot;
    const QUuid sessionID = m_selectionSessionID;
    m_windowSelectionTask = sessionID;
    QPointer<AreaSelectionController> self(this);
    d.prepareWindowSnapshot(m_applicationConfiguration->prefetchedContentTask, m_applicationConfiguration->excludeOwnApplication,
                            [self, captured, sessionID](std::optional<WindowSelectionSnapshot> prepared) {
                                if (!self || self->m_selectionSessionID != sessionID || self->m_windowSelectionTask != sessionID)
                                    return;
                                self->m_windowSelectionTask.reset();
                                std::optional<WindowSelectionSnapshot> merged =
                                    captured ? std::optional(captured->merging(prepared)) : std::move(prepared);
                                self->m_windowSelectionSnapshot = merged;
                                for (auto& [id, window] : self->m_windowPool)
                                    window->setWindowSelectionSnapshot(merged);
                            });
}

void AreaSelectionController::cancelWindowSelectionTask()
{
    m_windowSelectionTask.reset();
}

void AreaSelectionController::reconcileSelectionEnabledAcrossPooledWindows()
{
    for (auto& [id, window] : m_windowPool)
        window->setSelectionEnabled(selectionEnabled(id));
}

// --- Completion -------------------------------------------------------------------------------

void AreaSelectionController::completeSelection(const AreaSelectionTarget& target, AreaSelectionPooledWindow* from)
{
    if (d.resumeQuickAccess)
        d.resumeQuickAccess();

    const QRectF rect = target.rect();
    std::optional<uint32_t> primary;
    std::set<uint32_t> displays;
    if (const auto window = target.window()) {
        primary = window->displayID;
        displays = {window->displayID};
    } else {
        displays = displayIDsIntersecting(rect);
        primary = primaryDisplayID(rect, displayIDOf(from));
        if (displays.empty() && primary)
            displays = {*primary};
    }

    logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Area selection completed"_s,
                 {{u"mode"_s, toRaw(m_selectionMode)},
                  {u"displayID"_s, primary ? QString::number(*primary) : u"unknown"_s},
                  {u"target"_s, target.isWindow() ? u"window"_s : u"region"_s}});

    finishSession(m_dismissesAfterSelection, rect, [&, mode = m_selectionMode]() -> AreaSelectionOutcome {
        if (primary)
            return AreaSelectionResult(target, *primary, mode, displays);
        // A selection on no display cannot be captured: say so instead of passing it off as a
        // cancellation.
        logger().log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                     u"Area selection completed without a display"_s, {{u"rect"_s, AreaSelectionGeometry::rectDescription(rect)}});
        return std::unexpected(CaptureError::noDisplayFound());
    });
}

// --- Backdrops during a session ---------------------------------------------------------------

void AreaSelectionController::applyBackdrop(const AreaSelectionBackdrop& backdrop, uint32_t displayID, bool animated)
{
    const bool dragging = m_manualSelectionStartPoint.has_value();
    const bool deferred = dragging && !m_selectionBackdrops.contains(displayID);
    m_liveFallbackDisplayIDs.erase(displayID);
    m_selectionBackdrops.insert_or_assign(displayID, backdrop);
    reconcileSelectionEnabledAcrossPooledWindows();

    auto* window = pooledWindow(displayID);
    if (!window)
        return;
    if (deferred) {
        m_deferredBackdropDisplayIDs.insert(displayID);
    } else {
        m_deferredBackdropDisplayIDs.erase(displayID);
        window->applyBackdrop(backdrop, animated && !dragging);
    }
    refreshAfterSelectionEnablingChange(*window, displayID);
}

void AreaSelectionController::enableLiveFallbackSelection(uint32_t displayID)
{
    m_liveFallbackDisplayIDs.insert(displayID);
    auto* window = pooledWindow(displayID);
    if (!window)
        return;
    window->clearBackdrop();
    showLiveScreenIfNeeded(*window, displayID);
    refreshAfterSelectionEnablingChange(*window, displayID);
}

void AreaSelectionController::showLiveScreenIfNeeded(AreaSelectionPooledWindow& window, uint32_t displayID)
{
    if (!window.isVisible() || window.showsLiveScreen())
        return;
    const QUuid sessionID = m_selectionSessionID;
    QPointer<AreaSelectionController> self(this);
    withDisplayOverlayHiddenAsync(displayID, [self, sessionID, displayID](std::function<void()> finished) {
        // Hidden, the overlay takes its picture of the screen beneath it.
        if (self && self->m_isPresenting && self->m_selectionSessionID == sessionID
            && self->m_liveFallbackDisplayIDs.contains(displayID))
            if (auto* hidden = self->pooledWindow(displayID))
                hidden->clearBackdrop();
        finished();
    });
}

void AreaSelectionController::refreshAfterSelectionEnablingChange(AreaSelectionPooledWindow& window, uint32_t displayID)
{
    window.setSelectionEnabled(selectionEnabled(displayID));
    window.activatePendingSelectionIfNeeded();
    window.refreshCursor();
    renderManualSelectionIfNeeded();
}

void AreaSelectionController::withDisplayOverlayHidden(uint32_t displayID, const std::function<void()>& perform)
{
    auto* window = pooledWindow(displayID);
    if (!window || !window->isVisible() || !window->isSharedInCaptures()) {
        perform();
        return;
    }
    window->orderOut();
    perform();
    if (auto* again = pooledWindow(displayID)) {
        again->orderFrontRegardless();
        again->activateKeyboardInputIfNeeded();
        again->refreshCursor();
    }
}

void AreaSelectionController::withDisplayOverlayHiddenAsync(uint32_t displayID,
                                                            std::function<void(std::function<void()> finished)> perform)
{
    auto* window = pooledWindow(displayID);
    if (!window || !window->isVisible() || !window->isSharedInCaptures()) {
        perform([] {});
        return;
    }
    window->orderOut();
    QPointer<AreaSelectionController> self(this);
    auto reshow = [self, displayID] {
        if (!self)
            return;
        if (auto* again = self->pooledWindow(displayID)) {
            again->orderFrontRegardless();
            again->activateKeyboardInputIfNeeded();
            again->refreshCursor();
        }
    };
    // The display server takes the window down and has the windows beneath repaint before the
    // work may read the screen.
    QTimer::singleShot(kOverlayHiddenSettle, this, [perform = std::move(perform), reshow = std::move(reshow)] { perform(reshow); });
}

// --- Session keys ------------------------------------------------------------------------------

bool AreaSelectionController::isSessionKeyEvent(const AreaSelectionKeyEvent& event) const
{
    if (event.type != AreaSelectionKeyEvent::Type::keyDown)
        return false;
    if (event.keyCode == AreaSelectionKeyEvent::escapeKeyCode || event.keyCode == AreaSelectionKeyEvent::tabKeyCode)
        return true;
    if (event.keyCode == AreaSelectionKeyEvent::returnKeyCode && m_allowsRepeatAreaCompletion)
        return true;
    return m_allowsApplicationWindowSelection && d.matchesApplicationCaptureShortcut
           && d.matchesApplicationCaptureShortcut(event, m_selectionMode);
}

bool AreaSelectionController::handleSessionKeyEvent(const AreaSelectionKeyEvent& event)
{
    if (event.type != AreaSelectionKeyEvent::Type::keyDown)
        return false;
    switch (event.keyCode) {
    case AreaSelectionKeyEvent::escapeKeyCode:
        cancelSelection();
        return true;
    case AreaSelectionKeyEvent::returnKeyCode:
        if (m_allowsRepeatAreaCompletion)
            return completeWithLastAreaSelection();
        break;
    case AreaSelectionKeyEvent::tabKeyCode:
        toggleInteractionMode();
        return true;
    default:
        break;
    }
    if (m_allowsApplicationWindowSelection && d.matchesApplicationCaptureShortcut
        && d.matchesApplicationCaptureShortcut(event, m_selectionMode)) {
        toggleInteractionMode();
        return true;
    }
    return false;
}

bool AreaSelectionController::completeWithLastAreaSelection()
{
    if (m_manualSelectionStartPoint)
        return false;
    for (const auto& [id, window] : m_windowPool)
        if (window->isManualSelectionInProgress())
            return false;
    const auto lastArea = d.loadLastArea ? d.loadLastArea() : std::nullopt;
    if (!lastArea)
        return false;
    AreaSelectionPooledWindow* from = window(lastArea->center());
    if (!from)
        from = m_activeWindow;
    if (!from)
        return false;
    completeSelection(AreaSelectionTarget::fromRect(*lastArea), from);
    return true;
}

// --- What the overlay windows report ----------------------------------------------------------

void AreaSelectionController::areaSelectionWindowDidSelectRect(AreaSelectionPooledWindow& window, const QRectF& screenRect)
{
    if (!m_isPresenting)
        return;
    completeSelection(AreaSelectionTarget::fromRect(screenRect), &window);
}

void AreaSelectionController::areaSelectionWindowDidSelectWindow(AreaSelectionPooledWindow& window,
                                                                 const WindowCaptureTarget& target)
{
    if (!m_isPresenting)
        return;
    completeSelection(AreaSelectionTarget::fromWindow(target), &window);
}

void AreaSelectionController::areaSelectionWindowDidCancel(AreaSelectionPooledWindow&)
{
    if (!m_isPresenting)
        return;
    cancelSelection();
}

bool AreaSelectionController::areaSelectionWindowDidReceiveKeyEvent(AreaSelectionPooledWindow& window,
                                                                    const AreaSelectionKeyEvent& event)
{
    if (displayIDOf(&window) != m_keyboardOwnerDisplayID)
        return false;
    if (event.type == AreaSelectionKeyEvent::Type::keyDown && event.keyCode == AreaSelectionKeyEvent::cKeyCode
        && (event.modifiers
            & (AreaSelectionKeyEvent::commandModifier | AreaSelectionKeyEvent::optionModifier | AreaSelectionKeyEvent::controlModifier))
               == 0
        && window.copyMagnifierColorIfActive(event))
        return true;
    return handleSessionKeyEvent(event);
}
