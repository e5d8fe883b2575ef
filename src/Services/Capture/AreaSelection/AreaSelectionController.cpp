#include "Services/Capture/AreaSelection/AreaSelectionController.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionPresentationLogic.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Checks per arming of the presentation watchdog after the immediate one, and the replacements
// of one display's window per session before the last resort.
constexpr int kPresentationWatchdogTicks = 6;
constexpr int kMaxPresentationRecreations = 2;
// How often the grabbed popovers are looked at.
constexpr int kRetainedPopoverVisibilityQueries = 10;

QString flagText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace

std::optional<CaptureKeyEvent> captureKeyEventFromKeyCode(uint32_t keyCode)
{
    switch (keyCode) {
    case 53: return CaptureKeyEvent::escape;
    case 126: return CaptureKeyEvent::upArrow;
    case 125: return CaptureKeyEvent::downArrow;
    case 123: return CaptureKeyEvent::leftArrow;
    case 124: return CaptureKeyEvent::rightArrow;
    case 36:
    case 76: return CaptureKeyEvent::confirm;
    default: return std::nullopt;
    }
}

AreaSelectionController::AreaSelectionController(Dependencies dependencies, QObject* parent)
    : QObject(parent),
      d(std::move(dependencies)),
      m_windowPool(d.makeWindow),
      m_manualSelection(d.installLocalKeyMonitor, d.installGlobalKeyMonitor)
{
    Q_ASSERT(d.logger && d.defaults);
    if (d.observeScreenChanges) {
        QPointer<AreaSelectionController> self(this);
        m_screenChangeObserver = d.observeScreenChanges([self] {
            if (self)
                self->refreshWindowPool();
        });
    }
}

AreaSelectionController::~AreaSelectionController()
{
    m_screenChangeObserver.reset();
    // The tap never outlives the controller: the desktop gets its pointer and keyboard back.
    stopLivePassthroughInput();
    // Windows report to nobody once the controller is gone.
    for (auto& [id, window] : m_windowPool)
        window->setSelectionDelegate(nullptr);
}

AreaSelectionController::Dependencies AreaSelectionController::defaultDependencies(const AreaSelectionPlatformServices& services)
{
    return ProcessWiring<&AreaSelectionController::defaultDependencies>::make(services);
}

AreaSelectionController& AreaSelectionController::shared()
{
    return ProcessWiring<&AreaSelectionController::shared>::make();
}

DiagnosticLogger& AreaSelectionController::logger() const
{
    return *d.logger;
}

UserDefaults& AreaSelectionController::defaults() const
{
    return *d.defaults;
}

std::vector<AreaSelectionScreen> AreaSelectionController::currentScreens() const
{
    return d.screens ? d.screens() : std::vector<AreaSelectionScreen>{};
}

AreaSelectionPooledWindow* AreaSelectionController::pooledWindow(uint32_t displayID) const
{
    return m_windowPool.window(displayID);
}

std::vector<uint32_t> AreaSelectionController::pooledDisplayIDs() const
{
    return m_windowPool.displayIDs();
}

std::vector<uint32_t> AreaSelectionController::overlayWindowNumbers(const std::set<uint32_t>& displayIDs) const
{
    std::vector<uint32_t> out;
    for (const uint32_t id : displayIDs)
        if (const AreaSelectionPooledWindow* window = pooledWindow(id))
            if (const uint64_t number = window->presentation().windowNumber)
                out.push_back(uint32_t(number));
    return out;
}

std::optional<uint32_t> AreaSelectionController::displayIDOf(const AreaSelectionPooledWindow* window) const
{
    return m_windowPool.displayIDOf(window);
}

// --- Window pool ------------------------------------------------------------------------------

void AreaSelectionController::prepareWindowPool()
{
    // Windows of screens that are gone go with them, unless a session shows them.
    m_windowPool.prepare(currentScreens(), m_isPresenting, [this](const AreaSelectionPooledWindow& window) {
        if (m_activeWindow == &window)
            m_activeWindow = nullptr;
    });
}

void AreaSelectionController::refreshWindowPool()
{
    m_manualSelection.setDisplayActivationSettled(false);
    // A pool not prepared yet is made for the screens of its time.
    if (!m_windowPool.isReady() && !m_isPresenting)
        return;
    const auto screens = currentScreens();
    std::set<uint32_t> present;
    for (const auto& screen : screens)
        if (screen.displayID)
            present.insert(*screen.displayID);

    for (const uint32_t displayID : m_windowPool.displayIDs()) {
        if (present.contains(displayID))
            continue;
        std::unique_ptr<AreaSelectionPooledWindow> gone = m_windowPool.take(displayID);
        if (m_activeWindow == gone.get())
            m_activeWindow = nullptr;
        m_manualSelection.forgetSourceWindow(gone.get());
        gone->setSelectionDelegate(nullptr);
        gone->orderOut();
    }
    for (const auto& screen : screens) {
        if (!screen.displayID || pooledWindow(*screen.displayID))
            continue;
        // A display plugged in during a session joins it at once.
        auto* window = m_windowPool.replace(screen).first;
        if (!window)
            continue;
        window->setSelectionDelegate(this);
        if (m_isPresenting)
            configureSessionWindow(*window, screen, *screen.displayID);
    }
    for (const auto& screen : screens)
        if (screen.displayID)
            if (auto* window = pooledWindow(*screen.displayID); window && window->frame() != screen.frame)
                window->setFrame(screen.frame);

    if (!m_isPresenting)
        return;
    if (m_keyboardOwnerDisplayID && !present.contains(*m_keyboardOwnerDisplayID)) {
        // The keys go to the display under the pointer now.
        m_keyboardOwnerDisplayID = activeScreenDisplayID();
        if (m_keyboardOwnerDisplayID)
            if (auto* owner = pooledWindow(*m_keyboardOwnerDisplayID)) {
                owner->setReceivesKeyboardInput(true);
                owner->orderFrontRegardless();
                owner->activateKeyboardInputIfNeeded();
                owner->refreshCursor();
            }
    }
    if (endSessionIfOverlayMissing())
        return;
    renderManualSelectionIfNeeded();
    // The pointer may have been on a display that only now has its overlay.
    if (m_isLivePassthroughInputActive) {
        const std::optional<QPointF> pointer = m_lastLivePassthroughPointerLocation
            ? m_lastLivePassthroughPointerLocation
            : (d.pointerLocation ? std::optional<QPointF>(d.pointerLocation()) : std::nullopt);
        if (pointer)
            processLivePassthroughHover(*pointer);
    }
    scheduleSessionPresentationWatchdog();
}

bool AreaSelectionController::endSessionIfOverlayMissing()
{
    if (!m_isPresenting)
        return false;
    std::optional<QString> missing;
    for (const auto& screen : currentScreens())
        if (screen.displayID && !pooledWindow(*screen.displayID)) {
            missing = QString::number(*screen.displayID);
            break;
        }
    if (!missing && m_windowPool.size() == 0)
        missing = u"none"_s;
    if (!missing)
        return false;
    // Clicks and keys there would go to other programs, and Escape might never reach the session.
    logger().log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                 u"Area selection session lost an overlay window; cancelling"_s,
                 {{u"displayID"_s, *missing}, {u"mode"_s, toRaw(m_selectionMode)}});
    cancelSelection();
    return true;
}

void AreaSelectionController::recreatePooledWindow(const AreaSelectionScreen& screen, uint32_t displayID)
{
    AreaSelectionPooledWindow* const old = pooledWindow(displayID);
    const uint64_t oldNumber = old ? old->presentation().windowNumber : 0;
    AreaSelectionScreen target = screen;
    target.displayID = displayID;
    auto [window, replaced] = m_windowPool.replace(target);
    if (window)
        window->setSelectionDelegate(this);
    if (m_activeWindow == old)
        m_activeWindow = window;
    m_manualSelection.forgetSourceWindow(old);
    if (replaced) {
        replaced->setSelectionDelegate(nullptr);
        replaced->orderOut();
        replaced.reset();
    }
    if (!window) {
        endSessionIfOverlayMissing();
        return;
    }
    if (m_isPresenting)
        configureSessionWindow(*window, target, displayID);
    logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                 u"Area selection pooled window recreated to restore presentation"_s,
                 {{u"displayID"_s, displayID},
                  {u"oldWindowNumber"_s, QString::number(oldNumber)},
                  {u"newWindowNumber"_s, QString::number(window->presentation().windowNumber)},
                  {u"isLivePassthroughInput"_s, m_isLivePassthroughInputActive}});
}

void AreaSelectionController::handleSessionSpaceOrActivationChange()
{
    if (!m_isPresenting)
        return;
    // Overlays taken down for a grab make the program lose the focus: no change of the screen.
    if (m_liveRecapturesInFlight > 0 || !m_overlaysHiddenForGrab.empty())
        return;
    logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                 u"Area selection session handling space or activation change"_s,
                 {{u"isPresenting"_s, true},
                  {u"isActive"_s, d.isApplicationActive && d.isApplicationActive()},
                  {u"keyboardOwnerDisplayID"_s, m_keyboardOwnerDisplayID ? QString::number(*m_keyboardOwnerDisplayID) : u"nil"_s}});
    if (m_keyboardOwnerDisplayID)
        if (auto* owner = pooledWindow(*m_keyboardOwnerDisplayID))
            owner->activateKeyboardInputIfNeeded();
    for (auto& [id, window] : m_windowPool) {
        window->orderFrontRegardless();
        window->invalidateCursorRects();
        window->refreshCursor();
    }
    scheduleSessionPresentationWatchdog();
}

// --- Presentation watchdog --------------------------------------------------------------------

void AreaSelectionController::scheduleSessionPresentationWatchdog()
{
    cancelSessionPresentationWatchdog();
    const QUuid sessionID = m_selectionSessionID;
    m_sessionPresentationWatchdogSessionID = sessionID;
    QPointer<AreaSelectionController> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, sessionID] {
            if (self)
                self->runSessionPresentationCheck(sessionID);
        },
        Qt::QueuedConnection);
    if (!m_sessionPresentationWatchdogTimer) {
        m_sessionPresentationWatchdogTimer = new QTimer(this);
        connect(m_sessionPresentationWatchdogTimer, &QTimer::timeout, this,
                [this] { handleSessionPresentationWatchdogTick(m_sessionPresentationWatchdogSessionID); });
    }
    m_sessionPresentationWatchdogTimer->start(d.presentationWatchdogInterval);
}

void AreaSelectionController::cancelSessionPresentationWatchdog()
{
    if (m_sessionPresentationWatchdogTimer)
        m_sessionPresentationWatchdogTimer->stop();
    m_sessionPresentationWatchdogTicks = 0;
}

void AreaSelectionController::handleSessionPresentationWatchdogTick(const QUuid& sessionID)
{
    if (!m_isPresenting || m_selectionSessionID != sessionID) {
        cancelSessionPresentationWatchdog();
        return;
    }
    ++m_sessionPresentationWatchdogTicks;
    const int ticks = m_sessionPresentationWatchdogTicks;
    runSessionPresentationCheck(sessionID);
    if (ticks >= kPresentationWatchdogTicks)
        cancelSessionPresentationWatchdog();
}

void AreaSelectionController::runSessionPresentationCheck(const QUuid& sessionID)
{
    using Issue = AreaSelectionPresentationIssue;
    using Action = AreaSelectionPresentationHealAction;
    if (!m_isPresenting || m_selectionSessionID != sessionID)
        return;
    if (endSessionIfOverlayMissing())
        return;
    const std::optional<std::set<uint64_t>> listed = d.onScreenWindowNumbers ? d.onScreenWindowNumbers() : std::nullopt;
    for (const AreaSelectionScreen& screen : currentScreens()) {
        if (!screen.displayID)
            continue;
        const uint32_t displayID = *screen.displayID;
        AreaSelectionPooledWindow* window = pooledWindow(displayID);
        // An overlay out of the way of a grab is hidden on purpose.
        if (!window || m_overlaysHiddenForGrab.contains(displayID))
            continue;
        const AreaSelectionPooledWindow::Presentation p = window->presentation();
        AreaSelectionPresentationLogic::State state;
        state.isVisible = p.isVisible;
        state.isOnActiveSpace = p.isOnActiveSpace;
        state.alphaValue = p.alphaValue;
        state.windowFrame = p.frame;
        state.screenFrame = screen.frame;
        state.isOcclusionVisible = p.isOcclusionVisible;
        // Until the window has been drawn (exposed) the display server may not show it yet: the
        // window manager maps it on its own time. Its list counts once the window was drawn, also
        // when it is no longer exposed because something else unmapped it.
        if (listed && p.windowNumber >= 1 && (p.isExposed || p.wasDrawnSinceShown))
            state.onScreenPerWindowServer = listed->contains(p.windowNumber);

        const auto issues = AreaSelectionPresentationLogic::issues(state);
        const auto recreations = m_sessionPresentationRecreationCounts.contains(displayID)
                                     ? m_sessionPresentationRecreationCounts.at(displayID)
                                     : 0;
        if (issues.empty()) {
            m_sessionPresentationAnomalyCounts.erase(displayID);
            if (m_sessionPresentationAnomalousDisplays.erase(displayID) > 0)
                logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                             u"Area selection window presentation recovered after heal"_s,
                             {{u"displayID"_s, displayID},
                              {u"watchdogTick"_s, m_sessionPresentationWatchdogTicks},
                              {u"windowNumber"_s, QString::number(p.windowNumber)},
                              {u"recreations"_s, recreations}});
            continue;
        }
        m_sessionPresentationAnomalousDisplays.insert(displayID);
        const int consecutive = ++m_sessionPresentationAnomalyCounts[displayID];
        const bool lastResortUsed = m_sessionPresentationLastResortUsed.contains(displayID);
        Action action = AreaSelectionPresentationLogic::healAction(issues, consecutive, recreations, kMaxPresentationRecreations,
                                                                   lastResortUsed)
                            .value_or(Action::reassert);
        // A drag that relies on the window's own events keeps its window.
        if (m_manualSelection.isDragging() && !m_isLivePassthroughInputActive)
            action = Action::reassert;

        QStringList names;
        for (const Issue issue : issues)
            names << toRaw(issue).toString();
        DiagnosticContext details{
            {u"issues"_s, names.join(u',')},
            {u"healAction"_s, toRaw(action).toString()},
            {u"consecutiveAnomalyTicks"_s, consecutive},
            {u"recreationCount"_s, recreations},
            {u"displayID"_s, displayID},
            {u"isVisible"_s, p.isVisible},
            {u"isOnActiveSpace"_s, p.isOnActiveSpace},
            {u"occlusionState"_s, QString::number(state.isOcclusionVisible ? 2u : 0u)},
            {u"alphaValue"_s, QString::number(p.alphaValue)},
            {u"appIsActive"_s, d.isApplicationActive && d.isApplicationActive()},
            {u"screenFrame"_s, AreaSelectionGeometry::rectDescription(screen.frame)},
            {u"windowFrame"_s, AreaSelectionGeometry::rectDescription(p.frame)},
            {u"windowNumber"_s, QString::number(p.windowNumber)},
            {u"onScreenPerWindowServer"_s,
             state.onScreenPerWindowServer ? flagText(*state.onScreenPerWindowServer) : u"unknown"_s},
            {u"watchdogTick"_s, m_sessionPresentationWatchdogTicks},
        };
        const QMap<QString, QString> diagnostics = window->presentationDiagnostics();
        for (auto it = diagnostics.begin(); it != diagnostics.end(); ++it)
            details.insert(it.key(), it.value());
        logger().log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                     u"Area selection window presentation anomaly; healing"_s, details);

        switch (action) {
        case Action::reassert:
            if (std::ranges::find(issues, Issue::frameMismatch) != issues.end())
                window->setFrame(screen.frame);
            window->orderFrontRegardless();
            window->activateKeyboardInputIfNeeded();
            window->refreshCursor();
            break;
        case Action::activateAndRecreate:
            // The program takes the focus back through the new window (it becomes key when it
            // owns the keyboard).
            m_sessionPresentationLastResortUsed.insert(displayID);
            [[fallthrough]];
        case Action::recreateWindow:
            m_sessionPresentationRecreationCounts[displayID] = recreations + 1;
            recreatePooledWindow(screen, displayID);
            break;
        }
        if (!m_isPresenting || m_selectionSessionID != sessionID)
            return;
    }
}

// --- Grabbed popovers -------------------------------------------------------------------------

void AreaSelectionController::scheduleRetainedMenuBarPopoverVisibilityRefresh()
{
    if (!m_applicationConfiguration || m_applicationConfiguration->immediateMenuBarPopoverCaptures.empty())
        return;
    cancelRetainedMenuBarPopoverVisibilityRefresh();
    m_retainedPopoverVisibilityRefreshTask = ++m_lastRetainedPopoverVisibilityRefreshTask;
    m_retainedPopoverSessionID = m_selectionSessionID;
    m_retainedPopoverTargets.clear();
    m_retainedPopoverWindowIDsStillOnScreen.clear();
    for (const auto& capture : m_applicationConfiguration->immediateMenuBarPopoverCaptures) {
        m_retainedPopoverTargets.push_back(capture.target);
        m_retainedPopoverWindowIDsStillOnScreen.insert(capture.target.windowID);
    }
    queryRetainedMenuBarPopoverVisibility(m_retainedPopoverVisibilityRefreshTask, 0);
}

void AreaSelectionController::cancelRetainedMenuBarPopoverVisibilityRefresh()
{
    m_retainedPopoverVisibilityRefreshTask = 0;
}

void AreaSelectionController::queryRetainedMenuBarPopoverVisibility(quint64 task, int iteration)
{
    const auto current = [this, task] {
        return task != 0 && task == m_retainedPopoverVisibilityRefreshTask && m_isPresenting
               && m_selectionSessionID == m_retainedPopoverSessionID;
    };
    if (!current() || !d.visibleWindowIDs)
        return;
    QPointer<AreaSelectionController> self(this);
    d.visibleWindowIDs(m_retainedPopoverTargets, [self, current, task, iteration](std::set<uint32_t> visible) {
        if (!self || !current())
            return;
        // A popover that left the screen never counts as shown again.
        std::set<uint32_t> still;
        std::ranges::set_intersection(self->m_retainedPopoverWindowIDsStillOnScreen, visible, std::inserter(still, still.end()));
        self->m_retainedPopoverWindowIDsStillOnScreen = still;
        for (auto& [id, window] : self->m_windowPool)
            window->setRetainedMenuBarPopoverWindowIDsStillOnScreen(still);
        if (still.empty() || iteration + 1 >= kRetainedPopoverVisibilityQueries) {
            self->m_retainedPopoverVisibilityRefreshTask = 0;
            return;
        }
        QTimer::singleShot(self->d.popoverVisibilityInterval, self.data(), [self, task, iteration] {
            if (self)
                self->queryRetainedMenuBarPopoverVisibility(task, iteration + 1);
        });
    });
}

// --- Geometry ---------------------------------------------------------------------------------

AreaSelectionPooledWindow* AreaSelectionController::window(const QPointF& containing) const
{
    return m_windowPool.window(currentScreens(), containing);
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
    const bool enabled = defaults.get(CaptureSettingKeys::livePassthrough);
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
        if (rectContainsPointer(screen.frame, pointer))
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
    m_manualSelection.stopPointerTracking();
    clearManualSelectionTracking(false);
    m_windowSelectionTask.reset();
    cancelRetainedMenuBarPopoverVisibilityRefresh();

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
    m_sessionPresentationAnomalousDisplays.clear();
    m_sessionPresentationAnomalyCounts.clear();
    m_sessionPresentationRecreationCounts.clear();
    m_sessionPresentationLastResortUsed.clear();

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
            if (!self)
                return;
            self->handleSessionSpaceOrActivationChange();
            self->recaptureBackdropsForLuma(RecaptureReason::spaceChange);
        });
    }
    if (d.observeApplicationActivation) {
        QPointer<AreaSelectionController> self(this);
        m_sessionActivationObserver = d.observeApplicationActivation([self] {
            if (!self)
                return;
            self->handleSessionSpaceOrActivationChange();
            self->recaptureBackdropsForLuma(RecaptureReason::activationChange);
        });
    }

    // The magnifier image of a live session is taken before the overlays show, so that it holds
    // the screen and not them.
    if (m_selectionBackdrops.empty())
        if (const auto active = activeScreenDisplayID())
            startMagnifierBackdropCapture(*active);

    if (!m_windowPool.isReady())
        prepareWindowPool();
    startLivePassthroughInputIfNeeded();
    activatePooledWindows();
    scheduleRetainedMenuBarPopoverVisibilityRefresh();
    for (auto& [id, window] : m_windowPool)
        window->invalidateCursorRects();

    if (m_selectionBackdrops.empty() && !m_isLivePassthroughInputActive)
        startPointerTrackingIfNeeded();

    if (m_isLivePassthroughInputActive) {
        for (auto& [id, window] : m_windowPool)
            window->setLivePassthroughDimHidden(!livePassthroughShowsDim());
        // The system pointer is hidden: the overlay under it draws it before it first moves.
        if (d.pointerLocation)
            handleLivePassthroughHover(d.pointerLocation());
    }

    startWindowSelectionPreparationIfNeeded();

    if (!m_keyboardOwnerDisplayID || m_isLivePassthroughInputActive)
        installEscapeMonitors();

    scheduleSessionPresentationWatchdog();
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

void AreaSelectionController::recaptureBackdropsForLuma(RecaptureReason reason)
{
    if (!m_isPresenting)
        return;
    // Frozen sessions re-freeze only after workspace switches.
    if (m_transitionRecaptureHandler && reason == RecaptureReason::activationChange)
        return;
    if (reason == RecaptureReason::activationChange && m_liveRecapturesInFlight > 0)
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
    if (!m_isPresenting)
        return;
    if (m_transitionRecaptureHandler) {
        logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                     u"Frozen session re-freezing displays after transition settle"_s);
        // The handler may end the session, which clears it.
        const auto handler = m_transitionRecaptureHandler;
        handler();
        return;
    }
    logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                 u"Recapturing backdrops for live-mode luma calculations after transition settle"_s,
                 {{u"isPresenting"_s, m_isPresenting},
                  {u"isActive"_s, d.isApplicationActive && d.isApplicationActive()}});
    for (const AreaSelectionScreen& screen : currentScreens())
        if (screen.displayID)
            recaptureLiveBackdrop(*screen.displayID);
}

void AreaSelectionController::recaptureLiveBackdrop(uint32_t displayID)
{
    if (!d.captureMagnifierBackdrop)
        return;
    // A live session made over a picture of the display keeps showing it: an image that is not
    // shown would leave nothing where the desktop does not show through the overlay.
    if (const auto shown = m_selectionBackdrops.find(displayID); shown != m_selectionBackdrops.end() && shown->second.isVisible)
        return;
    const QUuid sessionID = m_selectionSessionID;
    QPointer<AreaSelectionController> self(this);
    const auto current = [self, sessionID] { return self && self->m_isPresenting && self->m_selectionSessionID == sessionID; };
    ++m_liveRecapturesInFlight;
    // The overlay would be in the picture: it leaves the screen while the display is taken.
    withDisplayOverlayHiddenAsync(displayID, [self, current, displayID](std::function<void()> finished) {
        if (!current())
            return;  // the overlay of an ended session stays down
        self->d.captureMagnifierBackdrop(displayID, [self, current, displayID, finished = std::move(finished)](
                                                        std::optional<AreaSelectionBackdrop> backdrop) {
            if (!current())
                return;
            finished();
            --self->m_liveRecapturesInFlight;
            // Without capture access or a picture the display keeps its backdrop.
            if (backdrop)
                self->applyBackdrop(*backdrop, displayID, true);
        });
    });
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
        const auto [window, isPooled] = m_windowPool.windowForSession(screen);
        if (!window)
            continue;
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
    if (m_applicationConfiguration && m_retainedPopoverSessionID == m_selectionSessionID)
        window.setRetainedMenuBarPopoverWindowIDsStillOnScreen(m_retainedPopoverWindowIDsStillOnScreen);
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
    // The pointer and keyboard are free before the callbacks run: what they start (a capture, an
    // in-place session with its own grabs) gets a desktop that answers.
    stopLivePassthroughInput();
    cancelWindowSelectionTask();
    resetPooledWindows();
    // The session is over before anything is told of it: the focus the hidden overlays lose, or a
    // watchdog check, while the callbacks run brings no overlay back.
    m_isPresenting = false;
    m_sessionDesktopObserver.reset();
    m_sessionActivationObserver.reset();
    cancelSessionPresentationWatchdog();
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
    m_sessionActivationObserver.reset();
    m_liveRecapturesInFlight = 0;
    if (m_transitionRecaptureTimer)
        m_transitionRecaptureTimer->stop();
    cancelSessionPresentationWatchdog();
    cancelRetainedMenuBarPopoverVisibilityRefresh();
    m_overlaysHiddenForGrab.clear();
    m_manualSelection.stopPointerTracking();
    stopLivePassthroughInput();
    m_completion = {};
    m_completionWithMode = {};
    m_completionWithResult = {};
    m_selectionBackdrops.clear();
    m_liveFallbackDisplayIDs.clear();
    m_manualSelection.setDisplayActivationSettled(false);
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
    m_lastEventDrivenSessionRecoveryTime = 0;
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
    if (!shouldUseLivePassthroughInput(m_selectionMode, m_selectionBackdrops, defaults()))
        return;
    QPointer<AreaSelectionController> self(this);
    std::shared_ptr<void> tap;
    if (d.startLivePassthroughTap)
        tap = d.startLivePassthroughTap([self](const InlineSessionPlatform::TapEvent& event) {
            // Pointer events stop at the tap even when nobody is left to take them.
            return self ? self->handleLivePassthroughTapEvent(event) : event.type != InlineSessionPlatform::TapEvent::Type::keyDown;
        });
    if (!tap) {
        logger().log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                     u"Live passthrough input unavailable (accessibility not granted); using window-event input"_s);
        return;
    }
    m_livePassthroughTap = std::move(tap);
    m_isLivePassthroughInputActive = true;
    m_hasRevealedLivePassthroughDim = false;
    m_lastLivePassthroughPointerLocation.reset();
    m_livePassthroughPressDisplayID.reset();
    for (const AreaSelectionScreen& screen : currentScreens())
        if (screen.displayID && m_livePassthroughHiddenDisplayIDs.insert(*screen.displayID).second && d.hideCursor)
            d.hideCursor(*screen.displayID);
    logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Live passthrough input active"_s);
}

void AreaSelectionController::stopLivePassthroughInput()
{
    if (!m_isLivePassthroughInputActive)
        return;
    // Releasing the token lets go of the pointer and the keyboard before the pointer shows again.
    m_livePassthroughTap.reset();
    m_isLivePassthroughInputActive = false;
    m_hasRevealedLivePassthroughDim = false;
    m_pendingLivePassthroughHoverPoint.reset();
    m_lastProcessedLivePassthroughHoverPoint.reset();
    m_lastProcessedLivePassthroughDisplayID.reset();
    m_lastLivePassthroughPointerLocation.reset();
    m_livePassthroughPressDisplayID.reset();
    for (const uint32_t displayID : std::exchange(m_livePassthroughHiddenDisplayIDs, {}))
        if (d.showCursor)
            d.showCursor(displayID);
}

bool AreaSelectionController::livePassthroughShowsDim() const
{
    if (!m_isLivePassthroughInputActive)
        return true;
    return m_interactionMode == AreaSelectionInteractionMode::applicationWindow
        || defaults().get(CaptureSettingKeys::showSelectionAreaOverlay) || m_hasRevealedLivePassthroughDim
        || m_manualSelection.isDragging();
}

void AreaSelectionController::revealLivePassthroughDimIfNeeded()
{
    if (std::exchange(m_hasRevealedLivePassthroughDim, true))
        return;
    updateLivePassthroughDimVisibility();
}

bool AreaSelectionController::handleLivePassthroughTapEvent(const InlineSessionPlatform::TapEvent& event)
{
    using Type = InlineSessionPlatform::TapEvent::Type;
    const auto button = [&](CaptureButtonEvent b) {
        m_lastLivePassthroughPointerLocation = event.location;
        handleLivePassthroughButton(b, event.location);
        return true;
    };
    switch (event.type) {
    case Type::mouseMoved:
        m_lastLivePassthroughPointerLocation = event.location;
        handleLivePassthroughHover(event.location);
        return true;
    case Type::leftMouseDown: return button(CaptureButtonEvent::leftMouseDown);
    case Type::leftMouseUp: return button(CaptureButtonEvent::leftMouseUp);
    case Type::leftMouseDragged: return button(CaptureButtonEvent::leftMouseDragged);
    case Type::rightMouseDown: return button(CaptureButtonEvent::rightMouseDown);
    case Type::rightMouseUp: return button(CaptureButtonEvent::rightMouseUp);
    case Type::rightMouseDragged: return button(CaptureButtonEvent::rightMouseDragged);
    case Type::keyDown: {
        const std::optional<CaptureKeyEvent> key = event.keyCode ? captureKeyEventFromKeyCode(*event.keyCode) : std::nullopt;
        if (!key)
            return false;
        handleLivePassthroughKey(*key, *event.keyCode);
        return true;
    }
    case Type::scrollWheel:
        handleLivePassthroughScroll(event.scrollDeltaY, event.hasPreciseScrollingDeltas, event.isCommandDown);
        return true;
    }
    return false;
}

double AreaSelectionController::livePassthroughHoverMinInterval() const
{
    const auto screens = currentScreens();
    if (screens.empty())
        return 1.0 / 60.0;
    double fastest = 0;
    for (const AreaSelectionScreen& screen : screens)
        fastest = std::max(fastest, screen.maximumFramesPerSecond);
    return 1.0 / std::max(fastest, 1.0);
}

namespace {

double uptimeSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void AreaSelectionController::handleLivePassthroughHover(const QPointF& screenPoint)
{
    if (!m_isPresenting || !m_isLivePassthroughInputActive)
        return;
    m_pendingLivePassthroughHoverPoint = screenPoint;
    if (m_isLivePassthroughHoverUpdateScheduled)
        return;
    const double interval = livePassthroughHoverMinInterval();
    const double elapsed = uptimeSeconds() - m_lastLivePassthroughHoverProcessTime;
    if (elapsed >= interval) {
        flushLivePassthroughHover();
        return;
    }
    m_isLivePassthroughHoverUpdateScheduled = true;
    QPointer<AreaSelectionController> self(this);
    const auto wait = std::chrono::milliseconds(static_cast<int>(std::ceil((interval - elapsed) * 1000.0)));
    QTimer::singleShot(wait, Qt::PreciseTimer, this, [self] {
        if (!self)
            return;
        self->m_isLivePassthroughHoverUpdateScheduled = false;
        self->flushLivePassthroughHover();
    });
}

void AreaSelectionController::flushLivePassthroughHover()
{
    if (!m_pendingLivePassthroughHoverPoint)
        return;
    const QPointF point = *std::exchange(m_pendingLivePassthroughHoverPoint, std::nullopt);
    m_lastLivePassthroughHoverProcessTime = uptimeSeconds();
    processLivePassthroughHover(point);
}

void AreaSelectionController::processLivePassthroughHover(const QPointF& screenPoint)
{
    if (!m_isPresenting || !m_isLivePassthroughInputActive)
        return;
    AreaSelectionPooledWindow* under = window(screenPoint);
    const std::optional<uint32_t> displayID = under ? displayIDOf(under) : std::nullopt;
    const bool moved = !m_lastProcessedLivePassthroughHoverPoint
        || std::abs(screenPoint.x() - m_lastProcessedLivePassthroughHoverPoint->x()) >= 1
        || std::abs(screenPoint.y() - m_lastProcessedLivePassthroughHoverPoint->y()) >= 1;
    if (displayID == m_lastProcessedLivePassthroughDisplayID && !moved)
        return;
    m_lastProcessedLivePassthroughHoverPoint = screenPoint;
    m_lastProcessedLivePassthroughDisplayID = displayID;
    // The tap stands in for the pointer-tracking timer: the display under the pointer owns the keyboard.
    if (under && displayID && displayID != m_keyboardOwnerDisplayID && !m_manualSelection.isDragging())
        promotePointerDisplayToKeyOwner(*under, *displayID);
    for (auto& [id, window] : m_windowPool) {
        if (window.get() == under) {
            window->handleLivePassthroughMouseMoved(screenPoint);
        } else {
            window->hideSizeIndicator();
            window->hideMagnifier();
            window->hideCursorProxy();
        }
    }
}

void AreaSelectionController::handleLivePassthroughButton(CaptureButtonEvent button, const QPointF& screenPoint)
{
    if (!m_isPresenting || !m_isLivePassthroughInputActive)
        return;
    const bool crossDisplayDrag =
        m_interactionMode == AreaSelectionInteractionMode::manualRegion && m_manualSelection.isDragging();
    const auto pressed = [&]() -> AreaSelectionPooledWindow* {
        if (m_livePassthroughPressDisplayID)
            if (AreaSelectionPooledWindow* owner = pooledWindow(*m_livePassthroughPressDisplayID))
                return owner;
        return window(screenPoint);
    };
    switch (button) {
    case CaptureButtonEvent::leftMouseDown:
        m_livePassthroughPressDisplayID.reset();
        if (AreaSelectionPooledWindow* under = window(screenPoint)) {
            m_livePassthroughPressDisplayID = displayIDOf(under);
            under->handleLivePassthroughMouseDown(screenPoint);
        } else
            logger().log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                         u"Live passthrough consumed leftMouseDown with no pooled window under the point"_s,
                         {{u"screenPoint"_s, u"(%1, %2)"_s.arg(QString::number(screenPoint.x(), 'f', 1),
                                                              QString::number(screenPoint.y(), 'f', 1))}});
        break;
    case CaptureButtonEvent::leftMouseDragged:
        revealLivePassthroughDimIfNeeded();
        if (crossDisplayDrag)
            updateManualSelection(screenPoint);
        else if (AreaSelectionPooledWindow* owner = pressed())
            owner->handleLivePassthroughMouseDragged(screenPoint);
        break;
    case CaptureButtonEvent::leftMouseUp: {
        AreaSelectionPooledWindow* owner = crossDisplayDrag ? nullptr : pressed();
        m_livePassthroughPressDisplayID.reset();
        if (crossDisplayDrag)
            endManualSelection(screenPoint);
        else if (owner)
            owner->handleLivePassthroughMouseUp(screenPoint);
        break;
    }
    case CaptureButtonEvent::rightMouseDown: cancelSelection(); break;
    case CaptureButtonEvent::rightMouseUp:
    case CaptureButtonEvent::rightMouseDragged: break;
    }
}

void AreaSelectionController::handleLivePassthroughKey(CaptureKeyEvent key, uint32_t keyCode)
{
    if (!m_isPresenting || !m_isLivePassthroughInputActive)
        return;
    if (key == CaptureKeyEvent::escape) {
        cancelSelection();
        return;
    }
    // Return stops at the tap, so the session's own keys never see it: it repeats the last area
    // here as it does from the overlay that holds the keyboard. The arrows and keypad Enter do
    // nothing.
    if (keyCode == AreaSelectionKeyEvent::returnKeyCode)
        handleSessionKeyEvent({.keyCode = keyCode, .modifiers = 0, .type = AreaSelectionKeyEvent::Type::keyDown});
}

void AreaSelectionController::handleLivePassthroughScroll(double deltaY, bool hasPreciseScrollingDeltas, bool isCommandDown)
{
    if (!m_isPresenting || !m_isLivePassthroughInputActive || !m_lastLivePassthroughPointerLocation)
        return;
    if (!isCommandDown || deltaY == 0)
        return;
    if (AreaSelectionPooledWindow* under = window(*m_lastLivePassthroughPointerLocation))
        under->handleLivePassthroughScroll(deltaY, hasPreciseScrollingDeltas, isCommandDown);
}

// --- Pointer tracking --------------------------------------------------------------------------

void AreaSelectionController::startPointerTrackingIfNeeded()
{
    QPointer<AreaSelectionController> self(this);
    m_manualSelection.startPointerTracking([self] {
        if (self)
            self->handlePointerTrackingTick();
    });
}

void AreaSelectionController::handlePointerTrackingTick()
{
    if (!m_isPresenting || m_manualSelection.isDragging() || !d.pointerLocation)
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
    promoteKeyOwner(window, displayID);
    logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"Pointer tracking promoted key overlay"_s,
                 {{u"displayID"_s, displayID}});
}

void AreaSelectionController::promoteKeyOwner(AreaSelectionPooledWindow& window, uint32_t displayID)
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
}

// --- Interaction modes ------------------------------------------------------------------------

void AreaSelectionController::toggleInteractionMode()
{
    if (m_manualSelection.isDragging())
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
    const bool dragging = m_manualSelection.isDragging();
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
    ++m_overlaysHiddenForGrab[displayID];
    QPointer<AreaSelectionController> self(this);
    auto reshow = [self, displayID] {
        if (!self)
            return;
        if (const auto it = self->m_overlaysHiddenForGrab.find(displayID); it != self->m_overlaysHiddenForGrab.end())
            if (--it->second <= 0)
                self->m_overlaysHiddenForGrab.erase(it);
        if (auto* again = self->pooledWindow(displayID)) {
            again->orderFrontRegardless();
            again->activateKeyboardInputIfNeeded();
            again->refreshCursor();
        }
    };
    // The work may read the screen once the display server no longer shows the window.
    window->afterOrderedOut(this, [perform = std::move(perform), reshow = std::move(reshow)] { perform(reshow); });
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

bool AreaSelectionController::handleOverlayShortcutHotKey(bool isRecordingShortcut)
{
    if (!m_isPresenting || !m_allowsApplicationWindowSelection || isRecordingShortcut != (m_selectionMode == SelectionMode::recording))
        return false;
    toggleInteractionMode();
    return true;
}

bool AreaSelectionController::completeWithLastAreaSelection()
{
    if (m_manualSelection.isDragging())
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

void AreaSelectionController::areaSelectionWindowDidBecomeKey(AreaSelectionPooledWindow& window)
{
    // A session without an owner takes its keys through the escape monitors; during a drag the
    // owner stays.
    if (!m_isPresenting || !m_keyboardOwnerDisplayID || m_manualSelection.isDragging())
        return;
    const std::optional<uint32_t> displayID = displayIDOf(&window);
    if (!displayID || displayID == m_keyboardOwnerDisplayID)
        return;
    promoteKeyOwner(window, *displayID);
    logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"Desktop focus promoted key overlay"_s,
                 {{u"displayID"_s, *displayID}});
}

// --- Drags held across displays, and the requests for a display's frozen image --------------

std::optional<QRectF> AreaSelectionController::manualSelectionRect() const
{
    const std::optional<QRectF> rect = m_manualSelection.rect();
    if (!rect)
        return rect;
    return AreaSelectionGeometry::snappedToScreenEdges(*rect, currentScreens());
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

// An overlay event while another program is in front recovers the session, at most every 0.5 s.
void AreaSelectionController::areaSelectionWindowDidRequestDisplayActivation(AreaSelectionPooledWindow& window)
{
    if (!m_isPresenting)
        return;
    if (d.isApplicationActive && !d.isApplicationActive()) {
        const double now = uptimeSeconds();
        if (now - m_lastEventDrivenSessionRecoveryTime >= 0.5) {
            m_lastEventDrivenSessionRecoveryTime = now;
            handleSessionSpaceOrActivationChange();
            recaptureBackdropsForLuma(RecaptureReason::activationChange);
        }
    }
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
    m_manualSelection.begin(point, &from);
    m_activeWindow = &from;
    requestDisplayActivationForManualSelection();
    renderManualSelectionIfNeeded();
}

void AreaSelectionController::updateManualSelection(const QPointF& point)
{
    if (!m_manualSelection.isDragging())
        return;
    if (!m_manualSelection.applyPointerSample(point))
        return;
    requestDisplayActivationForManualSelection();
    renderManualSelectionIfNeeded();
}

void AreaSelectionController::endManualSelection(const QPointF& point)
{
    if (!m_manualSelection.isDragging())
        return;
    m_manualSelection.applyPointerSample(point);
    m_manualSelection.stopWatchingSpace();

    const auto rect = manualSelectionRect();
    if (!rect || rect->width() <= 5 || rect->height() <= 5) {
        clearManualSelectionTracking(true);
        restoreLivePassthroughHoverAfterAbortedSelection(point);
        return;
    }
    AreaSelectionPooledWindow* from =
        m_windowPool.contains(m_manualSelection.sourceWindow()) ? m_manualSelection.sourceWindow() : nullptr;
    if (!from && m_windowPool.contains(m_activeWindow))
        from = m_activeWindow;
    if (!from)
        from = window(point);
    if (!from)
        from = window(rect->topLeft());
    if (!from) {
        clearManualSelectionTracking(true);
        return;
    }
    m_manualSelection.clear();
    completeSelection(AreaSelectionTarget::fromRect(*rect), from);
}

void AreaSelectionController::restoreLivePassthroughHoverAfterAbortedSelection(const QPointF& point)
{
    if (!m_isPresenting || !m_isLivePassthroughInputActive)
        return;
    // The hover filter would skip a point that did not move since the drag began.
    m_lastProcessedLivePassthroughHoverPoint.reset();
    processLivePassthroughHover(point);
}

void AreaSelectionController::clearManualSelectionTracking(bool render)
{
    m_manualSelection.clear();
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
        window->renderManualSelection(rect, m_manualSelection.currentPoint());
}

void AreaSelectionController::applyDeferredBackdropsIfPossible()
{
    if (m_manualSelection.isDragging())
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
    if (m_selectionMode != SelectionMode::dadevoviza || m_manualSelection.displayActivationSettled())
        return;
    const auto rect = manualSelectionRect();
    bool settled = true;
    for (const auto& screen : currentScreens()) {
        if (!screen.displayID)
            continue;
        const uint32_t displayID = *screen.displayID;
        const auto& current = m_manualSelection.currentPoint();
        const bool touched = (current && rectContainsPoint(screen.frame, *current))
                             || (rect && screen.frame.intersects(*rect));
        if (touched && !enableLiveSelectionDuringManualDrag(displayID))
            requestDisplayActivationIfNeeded(displayID);
        if (!m_selectionBackdrops.contains(displayID) && !m_liveFallbackDisplayIDs.contains(displayID))
            settled = false;
    }
    m_manualSelection.setDisplayActivationSettled(settled);
}

bool AreaSelectionController::enableLiveSelectionDuringManualDrag(uint32_t displayID)
{
    if (!m_manualSelection.isDragging() || m_selectionBackdrops.contains(displayID))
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
