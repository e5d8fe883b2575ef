#include "Services/Capture/AreaSelection/AreaSelectionController.h"

#include "Platform/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

AreaSelectionController::AreaSelectionController(Dependencies dependencies, QObject* parent)
    : QObject(parent), d(std::move(dependencies))
{
}

AreaSelectionController::~AreaSelectionController()
{
    // Windows report to nobody once the controller is gone.
    for (auto& [id, window] : m_windowPool)
        window->setSelectionDelegate(nullptr);
}

DiagnosticLogger& AreaSelectionController::logger() const
{
    return d.logger ? *d.logger : DiagnosticLogger::shared();
}

UserDefaults& AreaSelectionController::defaults() const
{
    return d.defaults ? *d.defaults : UserDefaults::shared();
}

std::vector<AreaSelectionScreen> AreaSelectionController::currentScreens() const
{
    return d.screens ? d.screens() : std::vector<AreaSelectionScreen>{};
}

AreaSelectionPooledWindow* AreaSelectionController::pooledWindow(uint32_t displayID) const
{
    const auto it = m_windowPool.find(displayID);
    return it == m_windowPool.end() ? nullptr : it->second.get();
}

std::vector<uint32_t> AreaSelectionController::pooledDisplayIDs() const
{
    std::vector<uint32_t> ids;
    for (const auto& [id, window] : m_windowPool)
        ids.push_back(id);
    return ids;
}

bool AreaSelectionController::isInPool(const AreaSelectionPooledWindow* window) const
{
    if (!window)
        return false;
    for (const auto& [id, pooled] : m_windowPool)
        if (pooled.get() == window)
            return true;
    return false;
}

std::optional<uint32_t> AreaSelectionController::displayIDOf(const AreaSelectionPooledWindow* window) const
{
    if (!window)
        return std::nullopt;
    for (const auto& [id, pooled] : m_windowPool)
        if (pooled.get() == window)
            return id;
    return window->displayID();
}

// --- Window pool ------------------------------------------------------------------------------

void AreaSelectionController::prepareWindowPool()
{
    const auto screens = currentScreens();
    std::set<uint32_t> present;
    for (const auto& screen : screens) {
        if (!screen.displayID)
            continue;
        present.insert(*screen.displayID);
        if (!m_windowPool.contains(*screen.displayID) && d.makeWindow)
            if (auto window = d.makeWindow(screen, true))
                m_windowPool.emplace(*screen.displayID, std::move(window));
    }
    // Windows of screens that are gone go with them, unless a session shows them.
    if (!m_isPresenting) {
        for (auto it = m_windowPool.begin(); it != m_windowPool.end();) {
            if (present.contains(it->first)) {
                ++it;
                continue;
            }
            if (m_activeWindow == it->second.get())
                m_activeWindow = nullptr;
            it = m_windowPool.erase(it);
        }
    }
    m_isPoolReady = true;
}

// --- Geometry ---------------------------------------------------------------------------------

AreaSelectionPooledWindow* AreaSelectionController::window(const QPointF& containing) const
{
    for (const auto& screen : currentScreens()) {
        if (!screen.displayID || !rectContainsPoint(screen.frame, containing))
            continue;
        if (auto* pooled = pooledWindow(*screen.displayID))
            return pooled;
    }
    return nullptr;
}

std::set<uint32_t> AreaSelectionController::displayIDsIntersecting(const QRectF& rect) const
{
    return AreaSelectionGeometry::displayIDsIntersecting(currentScreens(), rect);
}

std::optional<uint32_t> AreaSelectionController::primaryDisplayID(const QRectF& rect, std::optional<uint32_t> fallback) const
{
    return AreaSelectionGeometry::primaryDisplayID(currentScreens(), rect, fallback);
}

bool AreaSelectionController::shouldUseLivePassthroughInput(SelectionMode mode,
                                                            const std::map<uint32_t, AreaSelectionBackdrop>& backdrops,
                                                            UserDefaults& defaults)
{
    const bool enabled = defaults.boolValue(u"dadevoviza.livePassthrough"_s).value_or(true);
    return enabled && mode == SelectionMode::dadevoviza && backdrops.empty();
}

bool AreaSelectionController::selectionEnabled(uint32_t displayID) const
{
    if (m_interactionMode == AreaSelectionInteractionMode::applicationWindow)
        return m_allowsApplicationWindowSelection;
    // A live session stays live when it receives images that are not shown (the magnifier's):
    // only frozen screens make the displays without one wait for theirs.
    const bool frozen = std::ranges::any_of(m_selectionBackdrops, [](const auto& entry) { return entry.second.isVisible; });
    if (!frozen)
        return true;
    return m_selectionBackdrops.contains(displayID) || m_liveFallbackDisplayIDs.contains(displayID);
}

std::optional<uint32_t> AreaSelectionController::activeScreenDisplayID() const
{
    // The screen under the pointer, else the main (first) screen.
    const auto screens = currentScreens();
    if (screens.empty())
        return std::nullopt;
    const QPointF pointer = d.pointerLocation ? d.pointerLocation() : QPointF();
    for (const auto& screen : screens)
        if (rectContainsPoint(screen.frame, pointer))
            return screen.displayID;
    return screens.front().displayID;
}

std::optional<uint32_t> AreaSelectionController::resolvedKeyboardOwnerDisplayID() const
{
    if (m_selectionMode != SelectionMode::dadevoviza)
        return std::nullopt;
    if (m_selectionBackdrops.size() == 1)
        return m_selectionBackdrops.begin()->first;
    return activeScreenDisplayID();
}

// --- Session start ----------------------------------------------------------------------------

void AreaSelectionController::startSelection(AreaSelectionSessionOptions options, CompletionWithResult completion)
{
    startSelectionSession(std::move(options), {}, {}, std::move(completion));
}

void AreaSelectionController::startSelection(SelectionMode mode, CompletionWithMode completion)
{
    AreaSelectionSessionOptions options;
    options.mode = mode;
    options.dismissesAfterSelection = true;
    options.allowsRepeatAreaCompletion = false;
    startSelectionSession(std::move(options), {}, std::move(completion), {});
}

void AreaSelectionController::startSelectionSession(AreaSelectionSessionOptions options, Completion completion,
                                                    CompletionWithMode completionWithMode,
                                                    CompletionWithResult completionWithResult)
{
    if (m_isPresenting) {
        logger().log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                     u"Area selection replacing a presenting session; cancelling it first"_s,
                     {{u"previousMode"_s, toRaw(m_selectionMode)}, {u"newMode"_s, toRaw(options.mode)}});
        cancelSelection();
    }

    if (d.suspendQuickAccess)
        d.suspendQuickAccess();

    removeEscapeMonitors();
    stopPointerTracking();
    clearManualSelectionTracking(false);
    m_windowSelectionTask.reset();

    logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Area selection session started"_s,
                 {{u"mode"_s, toRaw(options.mode)},
                  {u"backdropCount"_s, options.backdrops.size()},
                  {u"applicationSelection"_s, options.applicationConfiguration.has_value()}});

    m_selectionMode = options.mode;
    m_selectionBackdrops = std::move(options.backdrops);
    m_liveFallbackDisplayIDs.clear();
    m_applicationConfiguration = std::move(options.applicationConfiguration);
    m_completion = std::move(completion);
    m_completionWithMode = std::move(completionWithMode);
    m_completionWithResult = std::move(completionWithResult);
    m_displayActivationHandler = std::move(options.onDisplayActivationRequested);
    m_transitionRecaptureHandler = std::move(options.onTransitionRecapture);
    m_allowsRepeatAreaCompletion = options.allowsRepeatAreaCompletion;
    m_requestedDisplayActivationIDs.clear();
    m_deferredBackdropDisplayIDs.clear();

    m_allowsApplicationWindowSelection = m_applicationConfiguration.has_value();
    if (m_applicationConfiguration) {
        m_interactionMode = options.initialInteractionMode;
        // The grabbed popovers can be picked at once, before the window list is ready.
        WindowSelectionSnapshot popovers;
        for (const auto& capture : m_applicationConfiguration->immediateMenuBarPopoverCaptures)
            popovers.orderedCandidates.push_back(WindowSelectionCandidate{capture.target, QString(), 1});
        m_windowSelectionSnapshot = std::move(popovers);
    } else {
        m_interactionMode = AreaSelectionInteractionMode::manualRegion;
        m_windowSelectionSnapshot.reset();
    }

    m_selectionSessionID = QUuid::createUuid();
    m_keyboardOwnerDisplayID = resolvedKeyboardOwnerDisplayID();
    if (!m_keyboardOwnerDisplayID && !d.installGlobalKeyMonitor) {
        // Without a way to watch keys sent elsewhere, a session without an owner could never see
        // Escape: the display under the pointer takes the keyboard instead.
        m_keyboardOwnerDisplayID = activeScreenDisplayID();
    }
    m_isPresenting = true;
    m_dismissesAfterSelection = options.dismissesAfterSelection;

    if (d.observeDesktopChanges) {
        QPointer<AreaSelectionController> self(this);
        m_sessionDesktopObserver = d.observeDesktopChanges([self] {
            if (self)
                self->handleSessionDesktopChange();
        });
    }

    // The magnifier image of a live session is taken before the overlays show, so that it holds
    // the screen and not them.
    if (m_selectionBackdrops.empty())
        if (const auto active = activeScreenDisplayID())
            startMagnifierBackdropCapture(*active);

    if (!m_isPoolReady)
        prepareWindowPool();
    startLivePassthroughInputIfNeeded();
    activatePooledWindows();
    for (auto& [id, window] : m_windowPool)
        window->invalidateCursorRects();

    if (m_selectionBackdrops.empty() && !m_isLivePassthroughInputActive)
        startPointerTrackingIfNeeded();

    if (m_isLivePassthroughInputActive)
        for (auto& [id, window] : m_windowPool)
            window->setLivePassthroughDimHidden(!livePassthroughShowsDim());

    startWindowSelectionPreparationIfNeeded();

    if (!m_keyboardOwnerDisplayID || m_isLivePassthroughInputActive)
        installEscapeMonitors();
}

void AreaSelectionController::startMagnifierBackdropCapture(uint32_t displayID)
{
    if (!d.captureMagnifierBackdrop)
        return;
    const QUuid sessionID = m_selectionSessionID;
    QPointer<AreaSelectionController> self(this);
    d.captureMagnifierBackdrop(displayID, [self, sessionID, displayID](std::optional<AreaSelectionBackdrop> backdrop) {
        if (!self || self->m_selectionSessionID != sessionID || !self->m_isPresenting)
            return;
        if (!backdrop) {
            self->logger().log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                               u"Failed to capture background backdrop for magnifier zoom in backdrop-less session"_s);
            return;
        }
        self->applyBackdrop(*backdrop, displayID, false);
    });
}

void AreaSelectionController::handleSessionDesktopChange()
{
    // Live sessions show the screen as it is; only frozen images go stale.
    if (!m_isPresenting || !m_transitionRecaptureHandler)
        return;
    if (!m_transitionRecaptureTimer) {
        m_transitionRecaptureTimer = new QTimer(this);
        m_transitionRecaptureTimer->setSingleShot(true);
        m_transitionRecaptureTimer->setTimerType(Qt::PreciseTimer);  // never earlier than the wait
        connect(m_transitionRecaptureTimer, &QTimer::timeout, this, &AreaSelectionController::runTransitionRecapture);
    }
    m_transitionRecaptureTimer->start(d.transitionSettleDelay);
}

void AreaSelectionController::runTransitionRecapture()
{
    if (!m_isPresenting || !m_transitionRecaptureHandler)
        return;
    logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                 u"Frozen session re-freezing displays after transition settle"_s);
    // The handler may end the session, which clears it.
    const auto handler = m_transitionRecaptureHandler;
    handler();
}

void AreaSelectionController::activatePooledWindows()
{
    const auto screens = currentScreens();
    logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"Area selection activating pooled windows"_s,
                 {{u"screenCount"_s, screens.size()}, {u"poolSize"_s, m_windowPool.size()}, {u"mode"_s, toRaw(m_selectionMode)}});
    for (const auto& screen : screens) {
        if (!screen.displayID) {
            logger().log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                         u"Area selection skipped screen with nil displayID"_s, {{u"frame"_s, AreaSelectionGeometry::rectDescription(screen.frame)}});
            continue;
        }
        const uint32_t displayID = *screen.displayID;
        bool isPooled = true;
        AreaSelectionPooledWindow* window = pooledWindow(displayID);
        if (!window) {
            if (!d.makeWindow)
                continue;
            auto made = d.makeWindow(screen, false);
            if (!made)
                continue;
            window = made.get();
            m_windowPool.emplace(displayID, std::move(made));
            isPooled = false;
        }
        configureSessionWindow(*window, screen, displayID);
        logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"Area selection window activated"_s,
                     {{u"displayID"_s, displayID},
                      {u"frame"_s, AreaSelectionGeometry::rectDescription(screen.frame)},
                      {u"selectionEnabled"_s, selectionEnabled(displayID)},
                      {u"isPooled"_s, isPooled}});
    }
}

void AreaSelectionController::configureSessionWindow(AreaSelectionPooledWindow& window, const AreaSelectionScreen& screen,
                                                     uint32_t displayID)
{
    if (window.frame() != screen.frame) {
        window.setFrame(screen.frame);
        logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"Area selection pooled window frame resynced"_s,
                     {{u"displayID"_s, displayID}});
    }
    window.updateSelectionMode(m_selectionMode);
    window.setLivePassthroughInputEnabled(m_isLivePassthroughInputActive);
    if (const auto it = m_selectionBackdrops.find(displayID); it != m_selectionBackdrops.end())
        window.applyBackdrop(it->second, false);
    else
        window.clearBackdrop();
    window.resetMagnifierZoomForNewSession();
    window.setSelectionDelegate(this);
    window.orderFrontRegardless();
    window.setAllowsApplicationWindowSelection(m_allowsApplicationWindowSelection);
    window.setWindowSelectionSnapshot(m_windowSelectionSnapshot);
    window.setRetainedMenuBarPopoverCaptures(m_applicationConfiguration
                                                 ? m_applicationConfiguration->immediateMenuBarPopoverCaptures
                                                 : std::vector<ImmediateMenuBarPopoverCapture>{});
    window.setInteractionMode(m_interactionMode, false);
    window.setSelectionEnabled(selectionEnabled(displayID));
    window.resetSelection();
    window.setLivePassthroughDimHidden(!livePassthroughShowsDim());
    window.setReceivesKeyboardInput(m_keyboardOwnerDisplayID == displayID);
    window.activateKeyboardInputIfNeeded();
    window.refreshCursor();
}

void AreaSelectionController::installEscapeMonitors()
{
    QPointer<AreaSelectionController> self(this);
    if (d.installLocalKeyMonitor && !m_localEscapeMonitor)
        m_localEscapeMonitor = d.installLocalKeyMonitor([self](const AreaSelectionKeyEvent& event) {
            return self && event.type == AreaSelectionKeyEvent::Type::keyDown && self->handleSessionKeyEvent(event);
        });
    if (d.installGlobalKeyMonitor && !m_globalEscapeMonitor)
        m_globalEscapeMonitor = d.installGlobalKeyMonitor([self](const AreaSelectionKeyEvent& event) {
            if (!self || event.type != AreaSelectionKeyEvent::Type::keyDown || !self->isSessionKeyEvent(event))
                return false;
            // A global monitor cannot swallow the key; it is handled on the next turn.
            QMetaObject::invokeMethod(
                self.data(),
                [self, event] {
                    if (self)
                        self->handleSessionKeyEvent(event);
                },
                Qt::QueuedConnection);
            return false;
        });
}

void AreaSelectionController::removeEscapeMonitors()
{
    m_localEscapeMonitor.reset();
    m_globalEscapeMonitor.reset();
}

// --- Cancellation and reset -------------------------------------------------------------------

void AreaSelectionController::cancelSelection()
{
    if (d.resumeQuickAccess)
        d.resumeQuickAccess();
    logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Area selection cancelled"_s,
                 {{u"mode"_s, toRaw(m_selectionMode)}});
    finishSession(true, std::nullopt, [] { return std::unexpected(CaptureError::cancelled()); });
}

void AreaSelectionController::finishSession(bool hideWindows, std::optional<QRectF> rect,
                                            const std::function<AreaSelectionOutcome()>& outcome)
{
    clearManualSelectionTracking(false);
    removeEscapeMonitors();
    cancelWindowSelectionTask();
    resetPooledWindows();
    if (hideWindows)
        hidePooledWindows();

    const SelectionMode mode = m_selectionMode;
    auto completion = std::exchange(m_completion, {});
    auto completionWithMode = std::exchange(m_completionWithMode, {});
    auto completionWithResult = std::exchange(m_completionWithResult, {});
    if (completion)
        completion(rect);
    if (completionWithMode)
        completionWithMode(rect, mode);
    if (completionWithResult)
        completionWithResult(outcome());

    resetCallbacks();
    forceCursorReset();
}

void AreaSelectionController::resetPooledWindows()
{
    for (auto& [id, window] : m_windowPool) {
        window->setReceivesKeyboardInput(false);
        window->resetSelection();
        window->clearBackdrop();
        window->setLivePassthroughInputEnabled(false);
    }
    m_activeWindow = nullptr;
}

void AreaSelectionController::hidePooledWindows()
{
    for (auto& [id, window] : m_windowPool)
        window->orderOut();
}

void AreaSelectionController::resetCallbacks()
{
    m_isPresenting = false;
    m_dismissesAfterSelection = true;
    m_sessionDesktopObserver.reset();
    if (m_transitionRecaptureTimer)
        m_transitionRecaptureTimer->stop();
    stopPointerTracking();
    stopLivePassthroughInput();
    m_completion = {};
    m_completionWithMode = {};
    m_completionWithResult = {};
    m_selectionBackdrops.clear();
    m_liveFallbackDisplayIDs.clear();
    m_manualSelectionDisplayActivationSettled = false;
    m_requestedDisplayActivationIDs.clear();
    m_deferredBackdropDisplayIDs.clear();
    m_applicationConfiguration.reset();
    m_displayActivationHandler = {};
    m_transitionRecaptureHandler = {};
    m_allowsApplicationWindowSelection = false;
    m_interactionMode = AreaSelectionInteractionMode::manualRegion;
    m_windowSelectionSnapshot.reset();
    m_keyboardOwnerDisplayID.reset();
    m_allowsRepeatAreaCompletion = false;
}

void AreaSelectionController::forceCursorReset()
{
    if (d.resetCursor)
        d.resetCursor();
    for (auto& [id, window] : m_windowPool)
        window->invalidateCursorRects();
    QPointer<AreaSelectionController> self(this);
    QTimer::singleShot(50, this, [self] {
        if (self && self->d.resetCursor)
            self->d.resetCursor();
    });
}

// --- Live pass-through input -------------------------------------------------------------------

void AreaSelectionController::startLivePassthroughInputIfNeeded()
{
    // Feeding the overlays from an input tap while the live screen takes the pointer is not
    // available on this display system yet; live sessions use the overlays' own input.
    if (shouldUseLivePassthroughInput(m_selectionMode, m_selectionBackdrops, defaults())) {
        static bool logged = false;
        if (!std::exchange(logged, true))
            logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture,
                         u"Live pass-through input is not available yet"_s);
    }
    m_isLivePassthroughInputActive = false;
}

void AreaSelectionController::stopLivePassthroughInput()
{
    m_isLivePassthroughInputActive = false;
    m_hasRevealedLivePassthroughDim = false;
}

bool AreaSelectionController::livePassthroughShowsDim() const
{
    return !m_isLivePassthroughInputActive || m_hasRevealedLivePassthroughDim;
}

// --- Pointer tracking --------------------------------------------------------------------------

void AreaSelectionController::startPointerTrackingIfNeeded()
{
    if (m_pointerTrackingTimer)
        return;
    m_pointerTrackingTimer = new QTimer(this);
    m_pointerTrackingTimer->setInterval(1000 / 60);
    QPointer<AreaSelectionController> self(this);
    connect(m_pointerTrackingTimer, &QTimer::timeout, this, [self] {
        if (self)
            self->handlePointerTrackingTick();
    });
    m_pointerTrackingTimer->start();
}

void AreaSelectionController::stopPointerTracking()
{
    if (!m_pointerTrackingTimer)
        return;
    m_pointerTrackingTimer->stop();
    m_pointerTrackingTimer->deleteLater();
    m_pointerTrackingTimer = nullptr;
}

void AreaSelectionController::handlePointerTrackingTick()
{
    if (!m_isPresenting || m_manualSelectionStartPoint || !d.pointerLocation)
        return;
    auto* window = this->window(d.pointerLocation());
    if (!window)
        return;
    const auto displayID = displayIDOf(window);
    if (displayID && displayID != m_keyboardOwnerDisplayID)
        promotePointerDisplayToKeyOwner(*window, *displayID);
}

void AreaSelectionController::promotePointerDisplayToKeyOwner(AreaSelectionPooledWindow& window, uint32_t displayID)
{
    if (m_keyboardOwnerDisplayID)
        if (auto* previous = pooledWindow(*m_keyboardOwnerDisplayID)) {
            previous->setReceivesKeyboardInput(false);
            previous->hideSizeIndicator();
        }
    m_keyboardOwnerDisplayID = displayID;
    window.setReceivesKeyboardInput(true);
    window.orderFrontRegardless();
    window.activateKeyboardInputIfNeeded();
    window.refreshCursor();
    logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"Pointer tracking promoted key overlay"_s,
                 {{u"displayID"_s, displayID}});
}
