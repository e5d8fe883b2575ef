#include "Features/Recording/RecordingCoordinator.h"

#include "Features/Recording/Models/RecordingAnnotationState.h"
#include "Features/Recording/RecordingToolbarState.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"
#include "Services/Capture/DadevovizaLastAreaStore.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "Services/Recording/RecordingToolbarPreferences.h"
#include "Services/Sound/SoundManager.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/Actions.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

QString sizeText(const QRectF& rect)
{
    return u"%1x%2"_s.arg(qint64(rect.width())).arg(qint64(rect.height()));
}

}  // namespace

RecordingCoordinator::RecordingCoordinator(Dependencies dependencies, QObject* parent)
    : QObject(parent), d(std::move(dependencies)), m_overlays(d.recorder, d.logger, d.windows),
      m_shortcutCommands(*this, d.recorder, d.logger)
{
    // Any change of the settings may be the dimming one; the handler reads it afresh.
    connect(&d.defaults, &UserDefaults::changed, this, [this] { dimPreferenceDidChange(); });
}

RecordingCoordinator::~RecordingCoordinator() = default;

RecordingCoordinator& RecordingCoordinator::shared()
{
    return ProcessWiring<&RecordingCoordinator::shared>::make();
}

void RecordingCoordinator::later(std::function<void()> step)
{
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

void RecordingCoordinator::setActive(bool active)
{
    m_isActive = active;
    emit isActiveChanged(active);
}

// --- Entry points

void RecordingCoordinator::showToolbar(const QRectF& rect, RecordingCaptureMode captureMode,
                                       const std::optional<WindowCaptureTarget>& windowTarget, std::function<void()> onSessionEnded)
{
    if (m_isActive) {
        d.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Recording toolbar request ignored: coordinator active"_s);
        if (onSessionEnded)
            onSessionEnded();
        return;
    }
    const RecordingSessionUI::Factories& windows = d.windows;
    if (!windows.toolbarWindow || !windows.regionOverlayWindow || !windows.countdownWindow || !windows.resultController) {
        d.availability.reportUnavailable(L10n::Actions::recordVideo(), DiagnosticLogCategory::recording);
        if (onSessionEnded)
            onSessionEnded();
        return;
    }
    // The last recording's result goes before the next session's panel.
    if (auto result = std::move(m_resultController))
        retire(std::move(result), [](RecordingSessionUI::ResultController& controller) { controller.close(); });
    ++m_session;
    setActive(true);
    m_onSessionEnded = std::move(onSessionEnded);
    presentToolbar(rect, captureMode, windowTarget);
}

void RecordingCoordinator::releaseWindowsForQuit()
{
    removeEscapeMonitors();
    m_overlays.cleanupClickHighlightOverlay();
    m_overlays.cleanupKeystrokeOverlay();
    m_overlays.cleanupAnnotationOverlay(m_toolbarWindow.get());
    m_overlays.cleanupCameraOverlay();
    m_countdownWindow.reset();
    m_regionOverlayWindows.clear();
    m_toolbarWindow.reset();
    if (auto result = std::move(m_resultController))
        result->closeForQuit();
    // Windows retired earlier go on the next turn, which will not come.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void RecordingCoordinator::stopFromStatusItem()
{
    const RecordingState state = d.recorder.state();
    d.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Stop requested from status item"_s,
                 {{u"recorderState"_s, toRaw(state).toString()}});
    switch (state) {
    case RecordingState::recording:
    case RecordingState::paused:
        stopRecording();
        break;
    case RecordingState::preparing:
        cancel();
        break;
    case RecordingState::idle:
        // A session that only shows its record panel is not ended from the tray.
        if (m_isStartingRecording)
            cancel();
        break;
    case RecordingState::stopping:
        break;
    }
}

void RecordingCoordinator::togglePenFromShortcut()
{
    if (!m_isActive || !m_toolbarWindow)
        return;
    m_toolbarWindow->annotationState().togglePen();
}

void RecordingCoordinator::restartFromShortcut()
{
    if (m_isActive)
        restartRecording();
}

void RecordingCoordinator::deleteFromShortcut()
{
    if (m_isActive)
        deleteRecording();
}

bool RecordingCoordinator::isSessionCurrent(uint64_t session) const
{
    return m_isActive && m_session == session;
}

void RecordingCoordinator::restartRecording()
{
    if (!isPauseResumeEligible(d.recorder.state()) || !m_selectedRect || !m_toolbarWindow) {
        d.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording, u"Recording restart ignored: not recording"_s);
        return;
    }
    d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording restart requested"_s);
    stopObservingRecording();
    const uint64_t session = m_session;
    cancelRecorder([this, session] {
        if (!isSessionCurrent(session))
            return;
        teardownRecordingOverlays();
        d.sounds.playSystemSound(u"Purr");
        startRecording(u"restart"_s);
    });
}

void RecordingCoordinator::deleteRecording()
{
    d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording delete requested"_s,
                 {{u"recorderState"_s, toRaw(d.recorder.state()).toString()}});
    stopObservingRecording();
    // A start under way stops where it is: the session it belonged to is ending.
    m_currentAttempt = 0;
    const uint64_t session = m_session;
    cancelRecorder([this, session] {
        if (!isSessionCurrent(session))
            return;
        d.sounds.playSystemSound(u"Funk");
        cleanup();
    });
}

// --- Ending a session

void RecordingCoordinator::cancel()
{
    d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording coordinator cancel requested"_s,
                 {{u"isActive"_s, m_isActive},
                  {u"isStarting"_s, m_isStartingRecording},
                  {u"recorderState"_s, toRaw(d.recorder.state()).toString()}});
    if (m_isStartingRecording) {
        // The start attempt sees the flag and ends the session itself.
        m_isStartCancelled = true;
        if (m_countdownWindow)
            m_countdownWindow->cancel();
        return;
    }
    const uint64_t session = m_session;
    cancelRecorder([this, session] {
        if (isSessionCurrent(session))
            cleanup();
    });
}

void RecordingCoordinator::cancelRecorder(std::function<void()> done)
{
    m_recorderHolder = 0;
    QPointer<RecordingCoordinator> self(this);
    d.recorder.cancelRecording([self, done = std::move(done)] {
        if (self && done)
            self->later(done);
    });
}

void RecordingCoordinator::cleanup()
{
    d.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Recording cleanup"_s,
                 {{u"regionOverlays"_s, qint64(m_regionOverlayWindows.size())},
                  {u"hasToolbar"_s, m_toolbarWindow != nullptr},
                  {u"hasAnnotationOverlay"_s, m_overlays.hasAnnotationOverlay()},
                  {u"hasClickHighlight"_s, m_overlays.hasClickHighlight()},
                  {u"hasKeystrokeOverlay"_s, m_overlays.hasKeystrokeOverlay()},
                  {u"hasCameraOverlay"_s, m_overlays.hasCameraOverlay()}});
    finishRecordingStartAttempt();
    m_isStartCancelled = false;
    stopObservingRecording();
    removeEscapeMonitors();
    if (auto countdown = std::move(m_countdownWindow))
        retire(std::move(countdown), [](RecordingSessionUI::CountdownWindow& window) {
            window.cancel();
            window.close();
        });
    teardownRecordingOverlays();
    closePreRecordUI();
    m_selectedRect.reset();
    m_selectedWindowTarget.reset();
    const bool wasActive = m_isActive;
    m_isActive = false;
    if (wasActive)
        emit isActiveChanged(false);
    std::function<void()> ended = std::exchange(m_onSessionEnded, nullptr);
    if (ended)
        ended();
}

void RecordingCoordinator::stopObservingRecording()
{
    if (m_limitConnection)
        disconnect(m_limitConnection);
    m_limitConnection = {};
    d.recorder.setOnInterruption({});
}

void RecordingCoordinator::finishRecordingStartAttempt()
{
    m_isStartingRecording = false;
    m_currentAttempt = 0;
    if (m_toolbarWindow)
        m_toolbarWindow->state().setIsPreparingToRecord(false);
}

void RecordingCoordinator::teardownRecordingOverlays()
{
    m_overlays.cleanupClickHighlightOverlay();
    m_overlays.cleanupKeystrokeOverlay();
    m_overlays.cleanupAnnotationOverlay(m_toolbarWindow.get());
    m_overlays.cleanupCameraOverlay();
}

// --- Pre-record keys

void RecordingCoordinator::setupEscapeMonitors()
{
    removeEscapeMonitors();
    const uint64_t generation = m_escapeMonitorGeneration;
    QPointer<RecordingCoordinator> self(this);
    if (d.installLocalKeyMonitor)
        m_localEscapeMonitor = d.installLocalKeyMonitor([self](const AreaSelectionKeyEvent& event) {
            return self && self->handlePreRecordKeyEvent(event);
        });
    if (d.installGlobalKeyMonitor)
        m_globalEscapeMonitor = d.installGlobalKeyMonitor([self, generation](const AreaSelectionKeyEvent& event) {
            if (!self || !self->isPreRecordKeyEvent(event))
                return false;
            // Handled on the next turn, while the monitor that saw it is still installed.
            self->later([self, generation, event] {
                if (self->m_escapeMonitorGeneration == generation)
                    self->handlePreRecordKeyEvent(event);
            });
            return false;
        });
}

void RecordingCoordinator::removeEscapeMonitors()
{
    ++m_escapeMonitorGeneration;
    m_localEscapeMonitor.reset();
    m_globalEscapeMonitor.reset();
}

bool RecordingCoordinator::isCaptureAreaOverlayPresenting() const
{
    return d.isSelectionPresenting && d.isSelectionPresenting();
}

bool RecordingCoordinator::isApplicationToggleEvent(const AreaSelectionKeyEvent& event) const
{
    return d.recorder.state() == RecordingState::idle && !m_isStartingRecording && m_toolbarWindow
           && AreaSelectionOverlayShortcut::matches(event, SelectionMode::recording, d.defaults);
}

bool RecordingCoordinator::isPreRecordKeyEvent(const AreaSelectionKeyEvent& event) const
{
    if (event.type != AreaSelectionKeyEvent::Type::keyDown || m_isShowingModal)
        return false;
    if (event.keyCode == AreaSelectionKeyEvent::escapeKeyCode)
        return !isCaptureAreaOverlayPresenting();
    return isApplicationToggleEvent(event);
}

bool RecordingCoordinator::handlePreRecordKeyEvent(const AreaSelectionKeyEvent& event)
{
    // A modal alert or chooser of the start takes its own keys.
    if (event.type != AreaSelectionKeyEvent::Type::keyDown || m_isShowingModal)
        return false;
    if (event.keyCode == AreaSelectionKeyEvent::escapeKeyCode) {
        if (isCaptureAreaOverlayPresenting())
            return false;
        cancel();
        return true;
    }
    if (!isApplicationToggleEvent(event))
        return false;
    if (isCaptureAreaOverlayPresenting() && d.selectionMode && d.selectionMode() != SelectionMode::recording)
        return false;
    toggleApplicationCaptureMode();
    return true;
}

bool RecordingCoordinator::includeOwnAppInRecordings() const
{
    return d.defaults.get(RecordingSettingKeys::includeOwnApp);
}

RecordingCoordinator::CaptureExclusion RecordingCoordinator::recordingCaptureExclusionConfiguration() const
{
    if (!includeOwnAppInRecordings())
        return {true, {}};
    // Our other windows appear in the video; the overlays and the panel or bar never do.
    CaptureExclusion exclusion{false, {}};
    for (const auto& overlay : m_regionOverlayWindows)
        exclusion.excludedWindowIDs.push_back(overlay->windowNumber());
    if (m_toolbarWindow)
        exclusion.excludedWindowIDs.push_back(m_toolbarWindow->windowNumber());
    return exclusion;
}

// --- The record panel and the region overlays

void RecordingCoordinator::presentToolbar(const QRectF& rect, RecordingCaptureMode captureMode,
                                          const std::optional<WindowCaptureTarget>& windowTarget)
{
    d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording panel shown"_s,
                 {{u"mode"_s, toRaw(captureMode).toString()},
                  {u"rect"_s, sizeText(rect)},
                  {u"origin"_s, u"%1,%2"_s.arg(qint64(rect.x())).arg(qint64(rect.y()))},
                  {u"windowTarget"_s, windowTarget.has_value()}});
    m_selectedRect = rect;
    m_selectedWindowTarget = windowTarget;
    saveLastAreaRect(rect);
    std::unique_ptr<RecordingSessionUI::ToolbarWindow> toolbar = d.windows.toolbarWindow(rect);
    toolbar->state().setCaptureMode(captureMode);
    QPointer<RecordingCoordinator> self(this);
    toolbar->setOnRecord([self] {
        if (self)
            self->startRecording(u"panel"_s);
    });
    toolbar->setOnStop([self] {
        if (self)
            self->stopRecording();
    });
    m_toolbarWindow = std::move(toolbar);
    showRegionOverlay(rect, captureMode == RecordingCaptureMode::area);
    setupEscapeMonitors();
}

void RecordingCoordinator::showRegionOverlay(const QRectF& rect, bool interactionEnabled)
{
    const QList<QRectF> screens = d.screenFrames ? d.screenFrames() : DadevovizaLastAreaStore::currentScreenFrames();
    for (const QRectF& screen : screens) {
        std::unique_ptr<RecordingSessionUI::RegionOverlayWindow> overlay = d.windows.regionOverlayWindow(screen, rect, *this);
        overlay->setAccentColor(OvetDadevovizaTheme::recordAccentNS());
        overlay->setInteractionEnabled(interactionEnabled);
        overlay->orderFrontRegardless();
        m_regionOverlayWindows.push_back(std::move(overlay));
    }
}

void RecordingCoordinator::updateOverlayHighlightsOnly(const QRectF& rect)
{
    m_selectedRect = rect;
    for (const auto& overlay : m_regionOverlayWindows)
        overlay->updateHighlightRect(rect);
    if (m_toolbarWindow)
        m_toolbarWindow->updateAnchorRect(rect);
}

void RecordingCoordinator::finalizeDragOrResize()
{
    if (!m_selectedRect)
        return;
    saveLastAreaRect(*m_selectedRect);
    if (m_toolbarWindow)
        m_toolbarWindow->updateAnchorRect(*m_selectedRect);
}

void RecordingCoordinator::updateSelectedRect(const QRectF& rect)
{
    // A drawn area always records in area mode.
    m_selectedRect = rect;
    m_selectedWindowTarget.reset();
    saveLastAreaRect(rect);
    for (const auto& overlay : m_regionOverlayWindows) {
        overlay->updateHighlightRect(rect);
        overlay->setInteractionEnabledIfNeeded(true);
    }
    if (m_toolbarWindow) {
        m_toolbarWindow->state().setCaptureMode(RecordingCaptureMode::area);
        m_toolbarWindow->updateAnchorRect(rect);
    }
}

void RecordingCoordinator::overlayDidMoveRegion(const QRectF& rect)
{
    updateOverlayHighlightsOnly(rect);
}

void RecordingCoordinator::overlayDidResizeRegion(const QRectF& rect)
{
    updateOverlayHighlightsOnly(rect);
}

void RecordingCoordinator::overlayDidFinishMoving()
{
    finalizeDragOrResize();
}

void RecordingCoordinator::overlayDidFinishResizing()
{
    finalizeDragOrResize();
}

void RecordingCoordinator::overlayDidReselect(const QRectF& rect)
{
    updateSelectedRect(rect);
}

void RecordingCoordinator::overlayDidRequestCancel()
{
    if (d.recorder.state() == RecordingState::idle && !m_isStartingRecording)
        cancel();
}

void RecordingCoordinator::toggleApplicationCaptureMode()
{
    if (!m_toolbarWindow)
        return;
    const RecordingCaptureMode mode = m_toolbarWindow->state().captureMode() == RecordingCaptureMode::application
                                          ? RecordingCaptureMode::area
                                          : RecordingCaptureMode::application;
    d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording capture mode changed"_s,
                 {{u"mode"_s, toRaw(mode).toString()}});
    restartSelection(mode);
}

void RecordingCoordinator::restartSelection(RecordingCaptureMode mode)
{
    d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording selection restart requested"_s,
                 {{u"mode"_s, toRaw(mode).toString()}, {u"hasToolbar"_s, m_toolbarWindow != nullptr}});
    // From here the selection overlay handles Escape; the session stays active.
    removeEscapeMonitors();
    closePreRecordUI();
    AreaSelectionSessionOptions options;
    options.mode = SelectionMode::recording;
    options.applicationConfiguration = AreaSelectionApplicationConfiguration{
        d.prefetchShareableContent ? d.prefetchShareableContent() : ShareableContentTask{}, !includeOwnAppInRecordings(), {}};
    options.initialInteractionMode = mode == RecordingCaptureMode::application ? AreaSelectionInteractionMode::applicationWindow
                                                                               : AreaSelectionInteractionMode::manualRegion;
    options.dismissesAfterSelection = true;
    options.allowsRepeatAreaCompletion = false;
    const uint64_t session = m_session;
    QPointer<RecordingCoordinator> self(this);
    d.startSelection(std::move(options), [self, session](const AreaSelectionOutcome& outcome) {
        if (self)
            self->handleSelectionResult(session, outcome, u"Recording reselection cancelled"_s);
    });
}

void RecordingCoordinator::handleSelectionResult(uint64_t session, const AreaSelectionOutcome& outcome, const QString& cancellationLog)
{
    // A session ended meanwhile (the delete shortcut) takes no new panel.
    if (!isSessionCurrent(session)) {
        d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording reselection ignored: session ended"_s);
        return;
    }
    if (!outcome) {
        d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, cancellationLog);
        cleanup();
        return;
    }
    if (const std::optional<WindowCaptureTarget> window = outcome->target.window())
        presentToolbar(window->frame, RecordingCaptureMode::application, *window);
    else
        presentToolbar(outcome->target.rect(), RecordingCaptureMode::area, std::nullopt);
}

void RecordingCoordinator::closePreRecordUI()
{
    for (auto& overlay : m_regionOverlayWindows)
        retire(std::move(overlay), [](RecordingSessionUI::RegionOverlayWindow& window) { window.close(); });
    m_regionOverlayWindows.clear();
    if (auto toolbar = std::move(m_toolbarWindow)) {
        toolbar->setOnRecord({});
        toolbar->setOnStop({});
        toolbar->setOnAnnotateButtonOffsetChanged({});
        retire(std::move(toolbar), [](RecordingSessionUI::ToolbarWindow& window) { window.close(); });
    }
}

void RecordingCoordinator::restorePreRecordUI()
{
    if (!m_toolbarWindow)
        return;
    const bool area = m_toolbarWindow->state().captureMode() == RecordingCaptureMode::area;
    for (const auto& overlay : m_regionOverlayWindows) {
        overlay->showBorder();
        overlay->setInteractionEnabled(area);
    }
    m_toolbarWindow->showRecordPanel();
    setupEscapeMonitors();
}

void RecordingCoordinator::dimPreferenceDidChange()
{
    // Before the recording the overlays always dim; the recording start applies the setting.
    if (!isPauseResumeEligible(d.recorder.state()) || m_regionOverlayWindows.empty())
        return;
    const bool dim = RecordingToolbarPreferences::dimNonSelectedArea(d.defaults);
    for (const auto& overlay : m_regionOverlayWindows)
        overlay->setDimEnabled(dim);
}

void RecordingCoordinator::saveLastAreaRect(const QRectF& rect)
{
    d.defaults.set(RecordingSettingKeys::lastAreaRect, QVariantMap{
                                                           {u"x"_s, rect.x()},
                                                           {u"y"_s, rect.y()},
                                                           {u"width"_s, rect.width()},
                                                           {u"height"_s, rect.height()},
                                                       });
}

std::optional<QRectF> RecordingCoordinator::loadLastAreaRect() const
{
    const QList<QRectF> screens = d.screenFrames ? d.screenFrames() : DadevovizaLastAreaStore::currentScreenFrames();
    return DadevovizaLastAreaStore::load(RecordingSettingKeys::lastAreaRect.name(), screens, d.defaults);
}
