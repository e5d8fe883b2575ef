#include "Features/Recording/RecordingCoordinator.h"

#include "Features/Recording/Models/RecordingLimits.h"
#include "Features/Recording/RecordingToolbarState.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Recording/RecordingToolbarPreferences.h"
#include "Shared/Localization/Texts/Camera.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/Microphone.h"
#include "Shared/Localization/Texts/OvetRecord.h"
#include "Shared/Localization/Texts/Recording.h"

#include <QPointer>

using namespace Qt::StringLiterals;

// One press of the record button, from the save folder to a running recording. It carries what
// was chosen at the press; the steps after each wait go on only while it still owns the session.
struct RecordingCoordinator::StartAttempt {
    uint64_t id = 0;
    uint64_t session = 0;
    QString source;
    QRectF rect;
    QString saveDirectory;
    RecordingStartOptions options;
    // The countdown's window, gone from the screen before the first frame.
    uint32_t countdownWindowNumber = 0;
    bool countdownDone = false;
    bool countdownFinished = false;
    std::optional<std::expected<void, RecordingFailure>> preparation;
};

namespace {

// Without a toast that can be dismissed: long enough to read.
constexpr double kSoundNoticeSeconds = 5;
// The countdown's number at which the notice of sound left out goes.
constexpr int kSoundNoticeLastNumber = 2;

RecordingError asRecordingError(const RecordingFailure& failure)
{
    if (const RecordingError* error = failure.recordingError())
        return *error;
    // The preparation's own failures are the screen's, unless the code tells of the disk.
    return RecordingError::setupFailed(RecordingError::Subject::display, *failure.systemError());
}

}  // namespace

bool RecordingCoordinator::ownsSession(const StartAttempt& attempt) const
{
    return isSessionCurrent(attempt.session) && m_currentAttempt == attempt.id;
}

bool RecordingCoordinator::beginRecordingStartAttempt(const QString& source)
{
    const RecordingState state = d.recorder.state();
    if (m_isStartingRecording || state != RecordingState::idle) {
        d.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Recording start blocked: recorder busy"_s,
                     {{u"source"_s, source}, {u"state"_s, toRaw(state).toString()}});
        return false;
    }
    m_isStartingRecording = true;
    m_currentAttempt = ++m_lastAttempt;
    if (m_toolbarWindow)
        m_toolbarWindow->state().setIsPreparingToRecord(true);
    return true;
}

bool RecordingCoordinator::startRecording(const QString& source)
{
    if (!m_selectedRect || !m_toolbarWindow) {
        d.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording, u"Start recording ignored: missing selection or toolbar"_s);
        return false;
    }
    if (!beginRecordingStartAttempt(source))
        return false;
    auto attempt = std::make_shared<StartAttempt>();
    attempt->id = m_currentAttempt;
    attempt->session = m_session;
    attempt->source = source;

    // The folder chooser may be modal: the session can change while it is up.
    std::optional<QString> folder;
    {
        const ModalScope modal(*this);
        folder = d.ensureExportDirectory(L10n::Recording::chooseSaveLocationMessage());
    }
    if (!ownsSession(*attempt))
        return false;
    if (!folder) {
        d.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording, u"Recording start blocked: no save directory access"_s);
        finishRecordingStartAttempt();
        showSaveLocationPermissionAlert();
        return false;
    }

    // The tray's stop while the chooser was up.
    if (m_isStartCancelled) {
        finishRecordingStartAttempt();
        cleanup();
        return false;
    }

    RecordingToolbarState& state = m_toolbarWindow->state();
    attempt->rect = *m_selectedRect;
    attempt->saveDirectory = *folder;
    attempt->options = RecordingStartOptions::make(state, d.defaults);
    leaveOutSoundWithoutServer(attempt->options);
    const RecordingStartOptions& options = attempt->options;
    m_recordingOutputMode = options.outputMode;
    m_isStartCancelled = false;
    d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Start recording"_s,
                 {{u"source"_s, source},
                  {u"outputMode"_s, toRaw(options.outputMode).toString()},
                  {u"format"_s, toRaw(options.videoFormat).toString()},
                  {u"quality"_s, toRaw(options.quality).toString()},
                  {u"fps"_s, QString::number(options.fps)},
                  {u"systemAudio"_s, options.captureSystemAudio},
                  {u"microphone"_s, options.captureMicrophone},
                  {u"microphoneDevice"_s, options.microphoneDeviceID},
                  {u"camera"_s, options.captureCamera},
                  {u"showCursor"_s, options.showCursor},
                  {u"rect"_s, u"%1x%2"_s.arg(qint64(attempt->rect.width())).arg(qint64(attempt->rect.height()))}});

    // The panel goes, the area is locked, and Escape still cancels during the countdown.
    m_toolbarWindow->orderOut();
    for (const auto& overlay : m_regionOverlayWindows)
        overlay->setInteractionEnabled(false);
    setupEscapeMonitors();

    // The engine prepares while the countdown runs.
    prepareRecorder(attempt);
    runCountdown(attempt);
    return true;
}

void RecordingCoordinator::leaveOutSoundWithoutServer(RecordingStartOptions& options)
{
    if (!(options.captureSystemAudio || options.captureMicrophone) || !d.soundServerRunning || d.soundServerRunning())
        return;
    // The picture is recorded all the same; the user hears why there is no sound before the countdown.
    const QString notice = options.captureSystemAudio && options.captureMicrophone ? L10n::Recording::soundWithoutSoundServer()
                           : options.captureSystemAudio                          ? L10n::Recording::systemAudioWithoutSoundServer()
                                                                                 : L10n::Recording::microphoneWithoutSoundServer();
    d.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording, u"Recording without sound: no sound server"_s,
                 {{u"systemAudio"_s, options.captureSystemAudio}, {u"microphone"_s, options.captureMicrophone}});
    options.captureSystemAudio = false;
    options.captureMicrophone = false;
    // Up until the countdown's second to last number: gone for the whole last second, so that
    // neither a compositor's closing animation nor a screen cast's late frames carry it into the
    // video or over the recording bar.
    dismissSoundNotice();
    if (d.showStayingToast)
        m_dismissSoundNotice = d.showStayingToast(notice, AppToastStyle::warning, std::nullopt);
    else
        toast(notice, AppToastStyle::warning, kSoundNoticeSeconds);
}

void RecordingCoordinator::dismissSoundNotice()
{
    if (auto dismiss = std::exchange(m_dismissSoundNotice, nullptr))
        dismiss();
}

void RecordingCoordinator::prepareRecorder(const std::shared_ptr<StartAttempt>& attempt)
{
    QPointer<RecordingCoordinator> self(this);
    auto prepared = [self, attempt](std::expected<void, RecordingFailure> result) {
        if (!self)
            return;
        if (!result && self->m_recorderHolder == attempt->id)
            self->m_recorderHolder = 0;
        attempt->preparation = std::move(result);
        self->later([self, attempt] {
            if (attempt->countdownDone)
                self->continueAfterCountdown(attempt);
        });
    };

    const CaptureExclusion exclusion = recordingCaptureExclusionConfiguration();
    const std::expected<RecordingSavePlan, std::error_code> plan = d.makeRecordingSavePlan(attempt->saveDirectory);
    if (!plan) {
        // The recording's folder could not be made: a fault of the disk, not of the screen.
        prepared(std::unexpected(RecordingFailure(
            RecordingError::writeFailed(RecordingError::Subject::disk, RecordingSystemError::fromErrno(plan.error().value())))));
        return;
    }
    const RecordingStartOptions& options = attempt->options;
    RecordingRequest request;
    request.rect = attempt->rect;
    request.windowTarget = m_selectedWindowTarget;
    request.format = options.videoFormat;
    request.quality = options.quality;
    request.fps = options.fps;
    request.captureSystemAudio = options.captureSystemAudio;
    request.captureMicrophone = options.captureMicrophone;
    request.microphoneDeviceID = options.microphoneDeviceID;
    request.showCursor = options.showCursor;
    request.saveDirectory = plan->finalDirectory;
    request.processingDirectory = plan->processingDirectory;
    request.excludeDesktopIcons = d.defaults.get(CaptureSettingKeys::hideDesktopIcons);
    request.excludeDesktopWidgets = d.defaults.get(CaptureSettingKeys::hideDesktopWidgets);
    request.excludeOwnApplication = exclusion.excludeOwnApplication;
    request.excludedWindowIDs = exclusion.excludedWindowIDs;
    request.context = d.captureContext ? d.captureContext(m_selectedWindowTarget) : CaptureContext{};
    m_recorderHolder = attempt->id;
    d.recorder.prepareRecording(std::move(request), std::move(prepared));
}

void RecordingCoordinator::runCountdown(const std::shared_ptr<StartAttempt>& attempt)
{
    m_countdownWindow = d.windows.countdownWindow(attempt->rect);
    RecordingSessionUI::CountdownWindow* countdown = m_countdownWindow.get();
    attempt->countdownWindowNumber = countdown->windowNumber();
    QPointer<RecordingCoordinator> self(this);
    countdown->setOnNumberShown([self](int number) {
        if (self && number <= kSoundNoticeLastNumber)
            self->dismissSoundNotice();
    });
    countdown->run(3, [self, attempt, countdown](bool finished) {
        if (!self)
            return;
        self->dismissSoundNotice();
        self->later([self, attempt, countdown, finished] {
            attempt->countdownDone = true;
            attempt->countdownFinished = finished;
            if (self->m_countdownWindow.get() == countdown)
                self->retire(std::move(self->m_countdownWindow), [](RecordingSessionUI::CountdownWindow& window) { window.close(); });
            // A preparation still running is waited for.
            if (attempt->preparation)
                self->continueAfterCountdown(attempt);
        });
    });
}

void RecordingCoordinator::continueAfterCountdown(const std::shared_ptr<StartAttempt>& attempt)
{
    if (!ownsSession(*attempt)) {
        abandonStartAttempt(attempt, u"countdown"_s);
        return;
    }
    if (!attempt->countdownFinished || m_isStartCancelled) {
        d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording start cancelled during countdown"_s);
        cancelStartAttempt(attempt);
        return;
    }
    if (!*attempt->preparation) {
        failStartAttempt(attempt, attempt->preparation->error());
        return;
    }
    startPreparedRecording(attempt);
}

void RecordingCoordinator::cancelStartAttempt(const std::shared_ptr<StartAttempt>& attempt)
{
    // This also throws away a preparation that did succeed, and a recording that just began.
    cancelRecorder([this, attempt] {
        if (!ownsSession(*attempt))
            return;
        finishRecordingStartAttempt();
        cleanup();
    });
}

void RecordingCoordinator::startPreparedRecording(const std::shared_ptr<StartAttempt>& attempt)
{
    QPointer<RecordingCoordinator> self(this);
    const RecordingStartOptions& options = attempt->options;
    m_overlays.setupCameraOverlay(
        attempt->rect, options.captureCamera, options.cameraDeviceID, [self, attempt] { return self && self->ownsSession(*attempt); },
        [self, attempt](std::expected<void, RecordingError> camera) {
            if (!self)
                return;
            self->later([self, attempt, camera] {
                if (!self->ownsSession(*attempt)) {
                    self->abandonStartAttempt(attempt, u"camera"_s);
                    return;
                }
                if (self->m_isStartCancelled) {
                    self->m_overlays.cleanupCameraOverlay();
                    self->cancelStartAttempt(attempt);
                    return;
                }
                if (!camera) {
                    self->failStartAttempt(attempt, camera.error());
                    return;
                }
                // The countdown and the hidden panel may still be on the screen a moment: the
                // recording's first frame (its picture in the result card and the history) waits.
                std::vector<uint32_t> leaving;
                if (attempt->countdownWindowNumber)
                    leaving.push_back(attempt->countdownWindowNumber);
                if (self->m_toolbarWindow && self->m_toolbarWindow->windowNumber())
                    leaving.push_back(self->m_toolbarWindow->windowNumber());
                self->d.recorder.holdFirstFrameUntilGone(std::move(leaving));
                self->d.recorder.startRecording([self, attempt](std::expected<void, RecordingFailure> started) {
                    if (!self)
                        return;
                    self->later([self, attempt, started] {
                        if (!self->ownsSession(*attempt)) {
                            self->abandonStartAttempt(attempt, u"start"_s);
                            return;
                        }
                        if (self->m_isStartCancelled) {
                            self->cancelStartAttempt(attempt);
                            return;
                        }
                        if (!started) {
                            self->failStartAttempt(attempt, started.error());
                            return;
                        }
                        // The recording is the session's now, no longer the attempt's.
                        self->m_recorderHolder = 0;
                        self->didStartRecording(attempt->rect, attempt->options);
                    });
                });
            });
        });
}

void RecordingCoordinator::abandonStartAttempt(const std::shared_ptr<StartAttempt>& attempt, const QString& step)
{
    d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording start abandoned: session ended"_s,
                 {{u"source"_s, attempt->source}, {u"step"_s, step}});
    // Nothing of it may record for a session that is gone.
    if (m_recorderHolder == attempt->id)
        cancelRecorder({});
}

void RecordingCoordinator::failStartAttempt(const std::shared_ptr<StartAttempt>& attempt, const RecordingFailure& failure)
{
    const RecordingError error = asRecordingError(failure);
    // The user refused to share the screen in the desktop's dialog: the session ends as on Escape.
    if (error.kind() == RecordingError::Kind::cancelled) {
        d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording start cancelled"_s,
                     {{u"source"_s, attempt->source}});
        cancelStartAttempt(attempt);
        return;
    }
    d.logger.logError(DiagnosticLogCategory::recording, failure, u"Recording setup failed"_s);
    finishRecordingStartAttempt();
    // The engine is busy with another recording: it is left alone.
    if (error.kind() == RecordingError::Kind::alreadyActive)
        return;
    const uint64_t session = attempt->session;
    cancelRecorder([this, session, error] {
        if (!isSessionCurrent(session))
            return;
        m_overlays.cleanupCameraOverlay();
        if (!showErrorAlert(error) && isSessionCurrent(session))
            restorePreRecordUI();
    });
}

int RecordingCoordinator::runAlert(const RecordingSessionUI::Alert& alert)
{
    if (!d.runModalAlert) {
        d.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording, u"Recording alert not shown: no alert window"_s,
                     {{u"title"_s, alert.title}});
        return -1;
    }
    const ModalScope modal(*this);
    return d.runModalAlert(alert);
}

bool RecordingCoordinator::bringAlertForward()
{
    if (!m_isShowingModal || !d.bringModalAlertForward)
        return false;
    d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording alert brought forward"_s);
    d.bringModalAlertForward();
    return true;
}

bool RecordingCoordinator::bringRecordPanelForward()
{
    if (!m_isActive || !m_toolbarWindow || m_isStartingRecording || m_isShowingModal || d.recorder.state() != RecordingState::idle)
        return false;
    d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording panel brought forward"_s);
    m_toolbarWindow->orderFront();
    return true;
}

bool RecordingCoordinator::showErrorAlert(const RecordingError& error)
{
    d.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::recording, u"Error alert shown"_s,
                 {{u"error"_s, error.description()}});
    const uint64_t session = m_session;
    switch (error.kind()) {
    case RecordingError::Kind::microphonePermissionDenied: {
        const int choice = runAlert({L10n::Microphone::accessRequiredTitle(), L10n::Microphone::recordingMessage(),
                                     {L10n::Common::openSystemSettings(), L10n::Microphone::continueWithoutMic(), L10n::Common::cancel()}});
        if (choice == 0 && d.openPrivacySettings)
            d.openPrivacySettings(RecordingPrivacyPane::microphone);
        // The session may have ended while the alert was up.
        return choice == 1 && isSessionCurrent(session) && startRecordingWithoutMicrophone();
    }
    case RecordingError::Kind::cameraPermissionDenied:
        if (runAlert({L10n::Camera::accessRequiredTitle(), L10n::Camera::recordingMessage(),
                      {L10n::Common::openSystemSettings(), L10n::Common::cancel()}})
                == 0
            && d.openPrivacySettings)
            d.openPrivacySettings(RecordingPrivacyPane::camera);
        return false;
    default:
        runAlert({L10n::OvetRecord::unableToRecord(), error.description(), {L10n::Common::ok()}});
        return false;
    }
}

bool RecordingCoordinator::startRecordingWithoutMicrophone()
{
    if (!m_toolbarWindow)
        return false;
    d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Retrying recording without microphone"_s);
    // Stored: the microphone stays off for later recordings too.
    m_toolbarWindow->state().setCaptureMicrophone(false);
    return startRecording(u"microphone-retry"_s);
}

void RecordingCoordinator::showSaveLocationPermissionAlert()
{
    runAlert({L10n::Recording::saveLocationAccessRequiredTitle(), L10n::Recording::saveLocationAccessRequiredMessage(),
              {L10n::Common::ok()}});
}

// --- The recording screen

void RecordingCoordinator::didStartRecording(const QRectF& rect, const RecordingStartOptions& options)
{
    finishRecordingStartAttempt();
    // From now on the bar, the tray and the shortcuts end the recording, not Escape.
    removeEscapeMonitors();
    const bool dim = RecordingToolbarPreferences::dimNonSelectedArea(d.defaults);
    for (const auto& overlay : m_regionOverlayWindows) {
        overlay->setInteractionEnabled(false);
        overlay->setDimEnabled(dim);
    }
    m_overlays.setupAnnotationOverlay(rect, m_toolbarWindow.get());
    m_overlays.setupMouseEffects(rect, options.highlightClicks, options.highlightCursor);
    if (options.showKeystrokes)
        m_overlays.setupKeystrokeOverlay(rect);
    if (m_toolbarWindow)
        m_toolbarWindow->showRecordingBar(RecordingToolbarPreferences::hoverBarVisible(d.defaults));
    armSessionWatches(options.outputMode);
}

void RecordingCoordinator::armSessionWatches(RecordingOutputMode outputMode)
{
    const int limit = RecordingLimits::maxSeconds(outputMode);
    QPointer<RecordingCoordinator> self(this);
    auto reached = [self, limit](int seconds) {
        if (!self || seconds < limit || !self->m_limitConnection)
            return;
        disconnect(self->m_limitConnection);
        self->m_limitConnection = {};
        self->d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording reached its length limit"_s,
                           {{u"limitSec"_s, QString::number(limit)}});
        self->stopRecording();
    };
    m_limitConnection = connect(&d.recorder, &ScreenRecordingManager::elapsedSecondsChanged, this, reached);
    // The watch sees the current value first, then every change.
    reached(d.recorder.elapsedSeconds());

    d.recorder.setOnInterruption([self](const RecordingInterruption& interruption) {
        if (!self)
            return;
        self->m_pendingInterruption = interruption;
        self->stopRecording();
    });
}
