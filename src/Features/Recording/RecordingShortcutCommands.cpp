#include "Features/Recording/RecordingShortcutCommands.h"

#include "Features/Recording/RecordingCoordinator.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionScreen.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Recording/RecordingSettingDeclarations.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QString recordingModeDetail(AreaSelectionInteractionMode mode)
{
    return mode == AreaSelectionInteractionMode::applicationWindow ? u"application"_s : u"manual"_s;
}

// One turn later, the recording coordinator takes the screen; its session's end gives the windows
// back, and so does a coordinator that is gone by then.
void handOverToRecording(QPointer<RecordingCoordinator> recording, RecordingToolbarRequest request,
                         std::shared_ptr<RecordingHiddenWindows> hidden)
{
    QTimer::singleShot(0, [recording, request = std::move(request), hidden] {
        if (!recording) {
            hidden->restore();
            return;
        }
        recording->showToolbar(request.rect, request.captureMode, request.windowTarget, [hidden] { hidden->restore(); });
    });
}

} // namespace

RecordingToolbarRequest recordingToolbarRequest(const AreaSelectionResult& selection)
{
    if (const std::optional<WindowCaptureTarget> window = selection.target.window())
        return {window->frame, RecordingCaptureMode::application, *window};
    return {selection.rect(), RecordingCaptureMode::area, std::nullopt};
}

RecordingShortcutCommands::RecordingShortcutCommands(RecordingCoordinator& coordinator, ScreenRecordingManager& recorder,
                                                     DiagnosticLogger& logger)
    : m_coordinator(coordinator), m_recorder(recorder), m_logger(logger)
{
}

// --- Recording shortcuts

void RecordingShortcutCommands::toggleRecording(AreaSelectionInteractionMode initialInteractionMode,
                                                const std::shared_ptr<RecordingEntryHost>& host)
{
    if (m_coordinator.isActive()) {
        host->entryLogger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording shortcut: stop"_s,
                                {{u"recorderState"_s, toRaw(m_recorder.state()).toString()},
                                 {u"initialMode"_s, recordingModeDetail(initialInteractionMode)}});
        m_coordinator.stopFromStatusItem();
        return;
    }
    host->entryLogger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording shortcut: start"_s,
                            {{u"initialMode"_s, recordingModeDetail(initialInteractionMode)}});
    startRecordingFlow(initialInteractionMode, host);
}

void RecordingShortcutCommands::togglePenRecording()
{
    if (m_coordinator.isActive())
        m_coordinator.togglePenFromShortcut();
}

void RecordingShortcutCommands::togglePause()
{
    const RecordingState state = m_recorder.state();
    if (state == RecordingState::recording || state == RecordingState::paused) {
        m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Pause shortcut: toggle"_s,
                     {{u"fromState"_s, toRaw(state).toString()}});
        m_recorder.togglePause();
        return;
    }
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Pause shortcut ignored: no active recording"_s,
                 {{u"state"_s, toRaw(state).toString()}});
}

void RecordingShortcutCommands::restartRecording()
{
    m_coordinator.restartFromShortcut();
}

void RecordingShortcutCommands::deleteRecording()
{
    m_coordinator.deleteFromShortcut();
}

// --- Recording entries

void RecordingShortcutCommands::startRecordingFlow(AreaSelectionInteractionMode initialInteractionMode,
                                                   const std::shared_ptr<RecordingEntryHost>& host)
{
    if (!host->hasScreenPermission()) {
        host->requestScreenPermission();
        return;
    }
    if (m_coordinator.isActive()) {
        // The session's alert waits for an answer, or its record panel for the user: the user is
        // shown where it is.
        if (!m_coordinator.bringAlertForward())
            m_coordinator.bringRecordPanelForward();
        return;
    }
    if (host->isSelectionActive()) {
        host->entryLogger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording,
                                u"startRecordingFlow blocked: area selection active"_s);
        return;
    }
    host->setSelectionActive(true);
    host->entryLogger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording flow started"_s,
                            {{u"initialMode"_s, recordingModeDetail(initialInteractionMode)}});
    const std::shared_ptr<RecordingHiddenWindows> hidden = host->hideOwnWindowsForRecording();
    std::weak_ptr<RecordingEntryHost> self = host;
    // The logger outlives the host; the steps below may run after it is gone.
    DiagnosticLogger* logger = &host->entryLogger();
    std::function<void()> cancelSelection = host->selectionCanceller();
    QPointer<RecordingCoordinator> recording(&m_coordinator);
    host->afterOwnWindowsSettled(hidden, [self, logger, cancelSelection, recording, hidden, initialInteractionMode] {
        const std::shared_ptr<RecordingEntryHost> host = self.lock();
        if (!host) {
            logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording, u"startRecordingFlow: self deallocated"_s);
            hidden->restore();
            cancelSelection();
            return;
        }
        const std::optional<QRectF> saved =
            initialInteractionMode == AreaSelectionInteractionMode::manualRegion
                    && host->entryDefaults().get(RecordingSettingKeys::rememberLastArea) && recording
                ? recording->loadLastAreaRect()
                : std::nullopt;
        if (saved) {
            host->setSelectionActive(false);
            host->entryLogger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Using saved recording area"_s,
                                    {{u"rect"_s, u"%1x%2"_s.arg(qint64(saved->width())).arg(qint64(saved->height()))}});
            handOverToRecording(recording, {*saved, RecordingCaptureMode::area, std::nullopt}, hidden);
            return;
        }
        const bool includeOwnApp = host->entryDefaults().get(RecordingSettingKeys::includeOwnApp);
        AreaSelectionSessionOptions options;
        options.mode = SelectionMode::recording;
        const ShareableContentTask content = host->prefetchRecordingContent();
        options.applicationConfiguration = AreaSelectionApplicationConfiguration{content, !includeOwnApp, {}};
        options.initialInteractionMode = initialInteractionMode;
        options.dismissesAfterSelection = true;
        options.allowsRepeatAreaCompletion = false;
        host->startLiveSelection(
            std::move(options), content, !includeOwnApp, hidden, [self, logger, recording, hidden](const AreaSelectionOutcome& outcome) {
                const std::shared_ptr<RecordingEntryHost> host = self.lock();
                if (!host) {
                    logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                                u"startRecordingFlow completion: self deallocated"_s);
                    hidden->restore();
                    return;
                }
                host->setSelectionActive(false);
                if (!outcome) {
                    hidden->restore();
                    return;
                }
                handOverToRecording(recording, recordingToolbarRequest(*outcome), hidden);
            });
    });
}

void RecordingShortcutCommands::startRecordingFlow(const QRectF& selectedScreenRect, const std::shared_ptr<RecordingEntryHost>& host)
{
    if (!host->hasScreenPermission()) {
        host->requestScreenPermission();
        return;
    }
    if (m_coordinator.isActive() || host->isSelectionActive()) {
        host->entryLogger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording,
                                u"startRecordingFlow(selectedScreenRect:) blocked: capture active"_s);
        return;
    }
    const QRectF rect = selectedScreenRect.normalized();
    if (rect.width() < 1 || rect.height() < 1) {
        startRecordingFlow(AreaSelectionInteractionMode::manualRegion, host);
        return;
    }
    host->entryLogger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording flow started from selection"_s,
                            {{u"rect"_s, AreaSelectionGeometry::sizeDescription(rect)},
                             {u"origin"_s, u"%1,%2"_s.arg(qint64(rect.x())).arg(qint64(rect.y()))}});
    const std::shared_ptr<RecordingHiddenWindows> hidden = host->hideOwnWindowsForRecording();
    m_coordinator.showToolbar(rect, RecordingCaptureMode::area, std::nullopt, [hidden] { hidden->restore(); });
}
