#include "Services/ScreenRecording/ScreenRecordingManager.h"

#include "Services/Capture/CaptureOutputKind.h"
#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/ScreenRecording/RecordingEngineParts.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Recording/RecordingInterruption.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Extensions/RawValueTable.h"
#include "Shared/Localization/Texts/Recording.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <cerrno>
#include <cmath>

using namespace Qt::StringLiterals;

std::optional<RecordingState> recordingStateFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kRecordingStates, &RecordingStateInfo::state, raw);
}

namespace {

constexpr auto kRecordingLog = DiagnosticLogCategory::recording;

QString lastComponent(const std::optional<QString>& path)
{
    return path ? QFileInfo(*path).fileName() : u"nil"_s;
}

QString truncatedSize(const QSizeF& size)
{
    return u"%1x%2"_s.arg(qint64(std::trunc(size.width()))).arg(qint64(std::trunc(size.height())));
}

QString twoDecimals(double value)
{
    return QString::asprintf("%.2f", value);
}

// The folder and any missing parents; an existing folder is no failure.
std::expected<void, RecordingSystemError> makeFolder(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return {};
    if (info.exists())
        return std::unexpected(RecordingSystemError::fromErrno(EEXIST));
    if (!QDir().mkpath(path)) {
        const int code = errno != 0 ? errno : EACCES;
        return std::unexpected(RecordingSystemError::fromErrno(code));
    }
    return {};
}

}  // namespace

// A stop in progress: the values each step hands to the next.
struct ScreenRecordingManager::StopRun {
    std::function<void(RecordingStopResult)> done;
    // The file's save folder did not take it: why.
    std::optional<RecordingSystemError> notSaved;
    uint64_t generation = 0;
    std::vector<RecordedMouseSample> samples;
    std::optional<QString> writerURL;
    RecordingAudioNormalizationResult normalized;
    std::optional<QString> storedAudioSource;
    std::optional<QString> finalURL;
};

ScreenRecordingManager::ScreenRecordingManager(std::unique_ptr<RecordingEngineParts> parts, QObject* parent)
    : QObject(parent), m_parts(std::move(parts))
{
    if (m_parts)
        m_parts->attach(*this);
}

ScreenRecordingManager::~ScreenRecordingManager() = default;

ScreenRecordingManager& ScreenRecordingManager::shared()
{
    return ProcessWiring<&ScreenRecordingManager::shared>::make();
}

QString ScreenRecordingManager::formattedDuration() const
{
    return QString::asprintf("%02d:%02d", m_elapsedSeconds / 60, m_elapsedSeconds % 60);
}

void ScreenRecordingManager::setState(RecordingState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void ScreenRecordingManager::setElapsedSeconds(int seconds)
{
    if (m_elapsedSeconds == seconds)
        return;
    m_elapsedSeconds = seconds;
    emit elapsedSecondsChanged(seconds);
}

void ScreenRecordingManager::publishError(std::optional<RecordingError> error)
{
    m_error = std::move(error);
    emit errorChanged();
}

int64_t ScreenRecordingManager::nowNs() const
{
    return m_parts->monotonicNowNs();
}

// --- Preparation

void ScreenRecordingManager::prepareRecording(RecordingRequest request, Done done)
{
    if (!m_parts) {
        // An engine made without its parts records nothing; it says so instead of pretending.
        done(std::unexpected(RecordingError::setupFailed(L10n::Recording::failedToStartWriting())));
        return;
    }
    DiagnosticLogger& log = m_parts->logger();
    if (m_state != RecordingState::idle) {
        log.log(DiagnosticLogLevel::debug, kRecordingLog, u"prepareRecording blocked: recorder busy"_s,
                {{u"state"_s, toRaw(m_state)}});
        done(std::unexpected(RecordingError::alreadyActive()));
        return;
    }
    setState(RecordingState::preparing);
    publishError(std::nullopt);
    m_parts->setSessionStarted(false);

    log.log(DiagnosticLogLevel::info, kRecordingLog, u"Recording prepare started"_s,
            {
                {u"rect"_s, truncatedSize(request.rect.size())},
                {u"origin"_s, u"%1,%2"_s.arg(qint64(std::trunc(request.rect.x()))).arg(qint64(std::trunc(request.rect.y())))},
                {u"windowTarget"_s, request.windowTarget ? QString::number(request.windowTarget->windowID) : u"none"_s},
                {u"format"_s, toRaw(request.format)},
                {u"quality"_s, toRaw(request.quality)},
                {u"fps"_s, request.fps},
                {u"systemAudio"_s, request.captureSystemAudio},
                {u"microphone"_s, request.captureMicrophone},
                {u"showCursor"_s, request.showCursor},
                {u"excludeOwnApp"_s, request.excludeOwnApplication},
                {u"excludeDesktopIcons"_s, request.excludeDesktopIcons},
                {u"excludeDesktopWidgets"_s, request.excludeDesktopWidgets},
                {u"microphoneDevice"_s, request.microphoneDeviceID.value_or(u"system-default"_s)},
                {u"excludedWindows"_s, qint64(QSet<uint32_t>(request.excludedWindowIDs.begin(), request.excludedWindowIDs.end()).size())},
                {u"saveDirectory"_s, QFileInfo(request.saveDirectory).fileName()},
                {u"processingDirectory"_s,
                 request.processingDirectory ? QFileInfo(*request.processingDirectory).fileName() : u"same-as-final"_s},
            });

    m_videoFormat = request.format;
    m_videoQuality = request.quality;
    m_fps = request.fps;
    m_captureSystemAudio = request.captureSystemAudio;
    m_captureMicrophone = request.captureMicrophone;
    m_microphoneDeviceID = request.microphoneDeviceID;
    m_showCursorInRecording = request.showCursor;
    m_excludeOwnApplicationFromCapture = request.excludeOwnApplication;
    m_excludeDesktopIconsFromCapture = request.excludeDesktopIcons;
    m_excludeDesktopWidgetsFromCapture = request.excludeDesktopWidgets;
    m_captureWindowTarget = request.windowTarget;
    m_excludedWindowIDs = QSet<uint32_t>(request.excludedWindowIDs.begin(), request.excludedWindowIDs.end());
    m_exceptedWindowIDs.clear();
    m_parts->beginRecording(captureSettings());

    const uint64_t generation = m_generation;
    QPointer<ScreenRecordingManager> self(this);
    // A continuation whose attempt was cancelled in the meantime ends with `cancelled`.
    auto stillCurrent = [self, generation](Done& done) {
        if (self && self->m_generation == generation && self->m_state == RecordingState::preparing)
            return true;
        done(std::unexpected(RecordingError::cancelled()));
        return false;
    };

    auto afterPermission = [self, stillCurrent, request = std::move(request),
                            done = std::move(done)](ScreenRecordingPermissionStatus status) mutable {
        if (!stillCurrent(done))
            return;
        ScreenRecordingManager& engine = *self;
        DiagnosticLogger& log = engine.m_parts->logger();
        switch (status.kind()) {
        case ScreenRecordingPermissionStatus::Kind::granted:
            break;
        case ScreenRecordingPermissionStatus::Kind::notGranted:
            log.log(DiagnosticLogLevel::warning, kRecordingLog, u"Recording permission denied"_s);
            engine.setState(RecordingState::idle);
            engine.publishError(RecordingError::permissionDenied());
            done(std::unexpected(RecordingError::permissionDenied()));
            return;
        case ScreenRecordingPermissionStatus::Kind::grantedButUnavailableDueToAppIdentity:
            log.log(DiagnosticLogLevel::warning, kRecordingLog, u"Recording permission unavailable for app identity"_s,
                    {{u"reason"_s, status.reason()}});
            engine.setState(RecordingState::idle);
            engine.publishError(RecordingError::setupFailed(RecordingError::Subject::display, status.reason()));
            done(std::unexpected(RecordingError::setupFailed(RecordingError::Subject::display, status.reason())));
            return;
        }
        engine.m_parts->loadShareableContent(
            [self, stillCurrent, request = std::move(request),
             done = std::move(done)](std::expected<void, RecordingSystemError> loaded) mutable {
                if (!stillCurrent(done))
                    return;
                if (!loaded) {
                    self->m_parts->logger().logError(kRecordingLog, loaded.error(),
                                                     u"Failed to load shareable content for recording"_s);
                    const RecordingError error =
                        RecordingError::setupFailed(L10n::Recording::shareableContentLoadFailed(loaded.error().description()));
                    self->setState(RecordingState::idle);
                    self->publishError(error);
                    done(std::unexpected(error));
                    return;
                }
                self->continuePreparation(std::move(request), std::move(done));
            });
    };

    m_parts->checkScreenPermission(
        [self, stillCurrent, afterPermission = std::move(afterPermission)](ScreenRecordingPermissionStatus status) mutable {
            if (!self)
                return;
            if (status.kind() != ScreenRecordingPermissionStatus::Kind::notGranted) {
                afterPermission(status);
                return;
            }
            self->m_parts->requestScreenPermission(std::move(afterPermission));
        });
}

void ScreenRecordingManager::continuePreparation(RecordingRequest request, Done done)
{
    DiagnosticLogger& log = m_parts->logger();

    // Display, scale and geometry.
    const QRectF requested = request.windowTarget ? request.windowTarget->frame : request.rect;
    const RecordingTargetDisplay chosen = m_parts->chooseDisplay(requested);
    const RecordingTargetDisplay* display = &chosen;
    if (!chosen.displayID) {
        log.log(DiagnosticLogLevel::error, kRecordingLog, u"Recording display resolution failed"_s,
                {{u"targetDisplayID"_s, qint64(chosen.targetDisplayID)},
                 {u"availableDisplays"_s, m_parts->contentDisplayCount()},
                 {u"screens"_s, m_parts->screenCount()}});
        setState(RecordingState::idle);
        publishError(RecordingError::noDisplayFound());
        done(std::unexpected(RecordingError::noDisplayFound()));
        return;
    }
    const auto geometry = m_parts->resolveGeometry(*display, requested);
    if (!geometry) {
        log.logError(kRecordingLog, geometry.error(), u"Recording geometry resolution failed"_s,
                     {{u"displayID"_s, qint64(*display->displayID)},
                      {u"scaleFactor"_s, twoDecimals(display->scaleFactor)},
                      {u"requestedRect"_s, truncatedSize(requested.size())}});
        cleanup();
        done(std::unexpected(geometry.error()));
        return;
    }
    m_recordingRect = geometry->globalRect;
    const QRectF& source = geometry->sourceRect;
    log.log(DiagnosticLogLevel::debug, kRecordingLog, u"Recording geometry resolved"_s,
            {{u"displayID"_s, qint64(*display->displayID)},
             {u"sourceRect"_s, QString::asprintf("%.2f,%.2f %.2fx%.2f", source.x(), source.y(), source.width(), source.height())},
             {u"outputSize"_s, u"%1x%2"_s.arg(geometry->outputWidth).arg(geometry->outputHeight)}});

    // Base name: the given name, else the template, else "recording-" and the date.
    const QDateTime date = m_parts->now();
    QString baseName;
    if (request.fileName)
        baseName = CaptureOutputNaming::sanitizeBaseName(*request.fileName);
    if (baseName.isEmpty()) {
        const QString templateText = CaptureOutputNaming::resolvedTemplate(CaptureOutputKind::recording, m_parts->defaults());
        baseName = CaptureOutputNaming::sanitizeBaseName(
            CaptureOutputNaming::parseTemplate(templateText, CaptureOutputKind::recording, date, request.context));
    }
    if (baseName.isEmpty())
        baseName = u"recording-"_s + CaptureOutputNaming::format(date, u"yyyyMMdd-HHmmss");

    // Folder access, then the folders.
    if (m_exportDirectoryAccess)
        m_exportDirectoryAccess->stop();
    m_exportDirectoryAccess = m_parts->beginAccessing(request.saveDirectory);
    const QString saveFolder = m_exportDirectoryAccess->url();
    const QString writerFolder = request.processingDirectory.value_or(saveFolder);
    m_recordingProcessingDirectory = request.processingDirectory;
    if (m_recordingProcessingDirectory)
        m_processingLock = RecordingProcessingLock::take(*m_recordingProcessingDirectory, RecordingProcessingLock::Mode::shared);

    for (const QString& folder : {saveFolder, writerFolder}) {
        if (auto made = makeFolder(folder); !made) {
            folderFailure(u"Failed to create recording save directory"_s, made.error(), done);
            return;
        }
    }
    const QString extension = fileExtension(m_videoFormat).toString();
    m_finalOutputURL = CaptureOutputNaming::makeUniqueFileURL(saveFolder, baseName, extension);
    if (auto made = makeFolder(QFileInfo(*m_finalOutputURL).absolutePath()); !made) {
        folderFailure(u"Failed to create recording output subdirectory"_s, made.error(), done);
        return;
    }
    const QString writerBaseName = QFileInfo(*m_finalOutputURL).completeBaseName();
    m_outputURL = CaptureOutputNaming::makeUniqueFileURL(writerFolder, writerBaseName, extension);
    log.log(DiagnosticLogLevel::debug, kRecordingLog, u"Recording output file prepared"_s,
            {{u"file"_s, lastComponent(m_finalOutputURL)},
             {u"writerFile"_s, lastComponent(m_outputURL)},
             {u"processingDirectory"_s, QFileInfo(writerFolder).fileName()}});

    // Stream and sound first, so that the writer gets a track only for a source that delivers and
    // the sound servers have started up by the first frame; then the writer.
    auto ready = m_parts->setupStream(*display, *geometry, captureSettings(), m_fps);
    if (ready) {
        if (m_captureMicrophone)
            m_parts->createMicrophone(m_microphoneDeviceID);
        takeSoundSources();
        ready = m_parts->setupWriter(*m_outputURL, geometry->outputWidth, geometry->outputHeight, m_videoFormat, m_videoQuality,
                                     m_fps, m_captureSystemAudio, m_captureMicrophone);
    }
    if (!ready) {
        log.logError(kRecordingLog, ready.error(), u"Recording preparation failed"_s, {{u"stage"_s, u"writer-or-stream"_s}});
        // The stream may exist already: the clean-up tears it down with everything else.
        m_parts->cancelWriting();
        QPointer<ScreenRecordingManager> self(this);
        m_parts->teardownStream([self, error = ready.error(), done = std::move(done)] {
            if (self) {
                self->removeWriterFile();
                self->cleanup();
            }
            done(std::unexpected(error));
        });
        return;
    }

    m_parts->createMouseTracker(m_recordingRect, m_fps);

    log.log(DiagnosticLogLevel::info, kRecordingLog, u"Recording prepare completed"_s,
            {{u"file"_s, lastComponent(m_finalOutputURL)},
             {u"outputSize"_s, u"%1x%2"_s.arg(geometry->outputWidth).arg(geometry->outputHeight)}});
    done({});
}

void ScreenRecordingManager::takeSoundSources()
{
    // A source that cannot be had is left out: the recording goes on with the picture and the rest.
    const RecordingSoundSources sources = m_parts->soundSources();
    const auto leaveOut = [this](bool& capture, bool delivers, const std::optional<RecordingSystemError>& error,
                                 const QString& source) {
        if (!capture || delivers)
            return;
        capture = false;
        m_parts->logger().log(DiagnosticLogLevel::warning, kRecordingLog, u"Recording without an unavailable sound source"_s,
                              {{u"source"_s, source}, {u"error"_s, error ? error->description() : u"none"_s}});
    };
    leaveOut(m_captureSystemAudio, sources.systemAudio, sources.systemAudioError, u"systemAudio"_s);
    leaveOut(m_captureMicrophone, sources.microphone, sources.microphoneError, u"microphone"_s);
}

void ScreenRecordingManager::folderFailure(const QString& message, const RecordingSystemError& error, Done& done)
{
    m_parts->logger().logError(kRecordingLog, error, message);
    cleanupRecordingProcessingDirectoryIfNeeded();
    if (m_exportDirectoryAccess) {
        m_exportDirectoryAccess->stop();
        m_exportDirectoryAccess.reset();
    }
    setState(RecordingState::idle);
    const RecordingError failure = RecordingError::writeFailed(RecordingError::Subject::disk, error);
    publishError(failure);
    done(std::unexpected(failure));
}

// --- Start

void ScreenRecordingManager::startRecording(Done done)
{
    if (m_state != RecordingState::preparing || !m_parts) {
        if (m_parts)
            m_parts->logger().log(DiagnosticLogLevel::debug, kRecordingLog, u"startRecording blocked: recorder not prepared"_s,
                                  {{u"state"_s, toRaw(m_state)}});
        done(std::unexpected(RecordingError::alreadyActive()));
        return;
    }
    DiagnosticLogger& log = m_parts->logger();
    log.log(DiagnosticLogLevel::debug, kRecordingLog, u"Recording writer start requested"_s);

    const RecordingEngineParts::WriterStart writer = m_parts->startWriting();
    QPointer<ScreenRecordingManager> self(this);
    if (!writer.writing) {
        if (writer.error)
            log.logError(kRecordingLog, *writer.error, u"Recording writer failed to start"_s);
        else
            log.log(DiagnosticLogLevel::error, kRecordingLog, u"Recording writer failed to start"_s,
                    {{u"writerStatus"_s, writer.status}});
        const RecordingError error =
            writer.error ? RecordingError::setupFailed(RecordingError::Subject::disk, *writer.error)
                         : RecordingError::setupFailed(L10n::Recording::failedToStartWriting());
        publishError(error);
        // Nothing of the prepared recording stays behind: a cancel that follows finds the engine idle.
        m_parts->cancelWriting();
        m_parts->teardownStream([self, error, done = std::move(done)] {
            if (self) {
                self->removeWriterFile();
                self->cleanup();
            }
            done(std::unexpected(error));
        });
        return;
    }

    m_parts->setCapturing(true);
    m_parts->setOnFirstVideoFrame([self] {
        QMetaObject::invokeMethod(
            qApp,
            [self] {
                if (self && self->m_parts && self->m_parts->hasMouseTracker())
                    self->m_parts->startMouseTracker();
            },
            Qt::QueuedConnection);
    });

    const uint64_t generation = m_generation;
    auto started = [self, generation, done = std::move(done)](std::expected<void, RecordingSystemError> capture) mutable {
        if (!self || self->m_generation != generation || self->m_state != RecordingState::preparing) {
            done(std::unexpected(RecordingError::cancelled()));
            return;
        }
        ScreenRecordingManager& engine = *self;
        DiagnosticLogger& log = engine.m_parts->logger();
        if (!capture) {
            engine.m_parts->setCapturing(false);
            engine.m_parts->setOnFirstVideoFrame({});
            // The stream carries the sound sources too; their server's failures name the sound.
            const RecordingError::Subject subject = capture.error().domainKind() == RecordingSystemError::Domain::pulseAudio
                                                        ? RecordingError::Subject::sound
                                                        : RecordingError::Subject::display;
            const RecordingError error = RecordingError::setupFailed(subject, capture.error());
            // The user declining to share the screen in the desktop's dialog is no failure.
            if (error.kind() == RecordingError::Kind::cancelled)
                log.log(DiagnosticLogLevel::info, kRecordingLog, u"Stream capture not started: "_s + capture.error().description());
            else
                log.logError(kRecordingLog, capture.error(), u"Failed to start stream capture"_s);
            engine.publishError(error);
            engine.m_parts->teardownStream([self, error, done = std::move(done)] {
                if (self) {
                    self->m_parts->cancelWriting();
                    self->removeWriterFile();
                    self->cleanup();
                }
                done(std::unexpected(error));
            });
            return;
        }
        if (engine.m_parts->hasMicrophone())
            engine.m_parts->startMicrophone();
        engine.setState(RecordingState::recording);
        log.log(DiagnosticLogLevel::info, kRecordingLog, u"Recording started"_s,
                {{u"rect"_s, truncatedSize(engine.m_recordingRect.size())},
                 {u"fps"_s, engine.m_fps},
                 {u"format"_s, toRaw(engine.m_videoFormat)},
                 {u"systemAudio"_s, engine.m_captureSystemAudio},
                 {u"microphone"_s, engine.m_captureMicrophone},
                 {u"microphoneDevice"_s, engine.m_microphoneDeviceID.value_or(u"system-default"_s)}});
        engine.m_startNs = engine.nowNs();
        engine.setElapsedSeconds(0);
        engine.m_pausedNs = 0;
        engine.startTimer();
        engine.m_parts->armInterruptionMonitoring([self](const RecordingInterruption& interruption) {
            if (self && self->m_onInterruption)
                self->m_onInterruption(interruption);
        });
        done({});
    };
    if (m_parts->hasStream())
        m_parts->startCapture(std::move(started));
    else
        started({});
}

void ScreenRecordingManager::setOnInterruption(std::function<void(const RecordingInterruption&)> handler)
{
    m_onInterruption = std::move(handler);
}

// --- Pause and the clock

void ScreenRecordingManager::pauseRecording()
{
    if (!m_parts)
        return;
    if (m_state != RecordingState::recording) {
        m_parts->logger().log(DiagnosticLogLevel::debug, kRecordingLog, u"pauseRecording ignored"_s, {{u"state"_s, toRaw(m_state)}});
        return;
    }
    m_parts->setCapturing(false);
    if (m_parts->hasMouseTracker())
        m_parts->pauseMouseTracker();
    m_parts->freezeLevelMeter();
    m_pauseStartNs = nowNs();
    setState(RecordingState::paused);
    m_parts->logger().log(DiagnosticLogLevel::info, kRecordingLog, u"Recording paused"_s);
}

void ScreenRecordingManager::resumeRecording()
{
    if (!m_parts)
        return;
    if (m_state != RecordingState::paused || !m_pauseStartNs) {
        m_parts->logger().log(DiagnosticLogLevel::debug, kRecordingLog, u"resumeRecording ignored"_s, {{u"state"_s, toRaw(m_state)}});
        return;
    }
    m_pausedNs += std::max<int64_t>(0, nowNs() - *m_pauseStartNs);
    m_pauseStartNs.reset();
    // Microseconds, as the writer's offset is kept.
    m_parts->setAccumulatedPauseOffset(m_pausedNs / 1000 * 1000);
    m_parts->setCapturing(true);
    if (m_parts->hasMouseTracker())
        m_parts->resumeMouseTracker();
    m_parts->unfreezeLevelMeter();
    setState(RecordingState::recording);
    m_parts->logger().log(DiagnosticLogLevel::info, kRecordingLog, u"Recording resumed"_s,
                          {{u"pauseOffsetSeconds"_s, QString::asprintf("%.3f", double(m_pausedNs) / 1e9)}});
}

void ScreenRecordingManager::togglePause()
{
    if (m_state == RecordingState::recording)
        pauseRecording();
    else if (m_state == RecordingState::paused)
        resumeRecording();
}

void ScreenRecordingManager::startTimer()
{
    m_timer = std::make_unique<QTimer>();
    m_timer->setInterval(1000);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer.get(), &QTimer::timeout, this, &ScreenRecordingManager::updateElapsedTime);
    m_timer->start();
}

void ScreenRecordingManager::stopTimer()
{
    m_timer.reset();
}

void ScreenRecordingManager::updateElapsedTime()
{
    if (!m_startNs || m_state != RecordingState::recording)
        return;
    const int64_t recorded = nowNs() - *m_startNs - m_pausedNs;
    setElapsedSeconds(int(std::max<int64_t>(0, recorded) / 1'000'000'000));
    m_parts->checkRecordingHealth();
}

// --- Exclusions

// The filter decides and logs; the engine keeps the sets of a prepared or running recording.
void ScreenRecordingManager::addRuntimeExcludedWindow(uint32_t windowID)
{
    if (!m_parts)
        return;
    if (m_state != RecordingState::idle) {
        m_excludedWindowIDs.insert(windowID);
        m_exceptedWindowIDs.remove(windowID);
    }
    m_parts->addRuntimeExcludedWindow(windowID);
}

void ScreenRecordingManager::removeRuntimeExcludedWindow(uint32_t windowID)
{
    if (!m_parts)
        return;
    if (m_state != RecordingState::idle)
        m_excludedWindowIDs.remove(windowID);
    m_parts->removeRuntimeExcludedWindow(windowID);
}

void ScreenRecordingManager::addExceptedWindow(uint32_t windowID)
{
    if (!m_parts)
        return;
    if (m_state != RecordingState::idle)
        m_exceptedWindowIDs.insert(windowID);
    m_parts->addExceptedWindow(windowID);
}

void ScreenRecordingManager::holdFirstFrameUntilGone(std::vector<uint32_t> windowIDs)
{
    if (m_parts)
        m_parts->holdFirstFrameUntilGone(std::move(windowIDs));
}

RecordingCaptureSettings ScreenRecordingManager::captureSettings() const
{
    RecordingCaptureSettings settings;
    settings.captureSystemAudio = m_captureSystemAudio;
    settings.captureMicrophone = m_captureMicrophone;
    settings.showCursor = m_showCursorInRecording;
    settings.excludeOwnApplication = m_excludeOwnApplicationFromCapture;
    settings.excludeDesktopIcons = m_excludeDesktopIconsFromCapture;
    settings.excludeDesktopWidgets = m_excludeDesktopWidgetsFromCapture;
    if (m_captureWindowTarget)
        settings.windowTargetID = m_captureWindowTarget->windowID;
    settings.excludedWindowIDs = m_excludedWindowIDs;
    settings.exceptedWindowIDs = m_exceptedWindowIDs;
    return settings;
}

// --- Stop and cancel

void ScreenRecordingManager::stopRecording(std::function<void(std::optional<QString>)> done)
{
    stopRecording([done = std::move(done)](RecordingStopResult result) { done(std::move(result.file)); });
}

void ScreenRecordingManager::stopRecording(std::function<void(RecordingStopResult)> done)
{
    if (!m_parts || !isPauseResumeEligible(m_state)) {
        if (m_parts)
            m_parts->logger().log(DiagnosticLogLevel::debug, kRecordingLog, u"stopRecording ignored"_s, {{u"state"_s, toRaw(m_state)}});
        done(RecordingStopResult{});
        return;
    }
    DiagnosticLogger& log = m_parts->logger();
    log.log(DiagnosticLogLevel::info, kRecordingLog, u"Recording stop requested"_s,
            {{u"state"_s, toRaw(m_state)}, {u"elapsedSeconds"_s, m_elapsedSeconds}, {u"outputFile"_s, lastComponent(m_outputURL)}});
    m_parts->setCapturing(false);
    m_parts->setOnFirstVideoFrame({});
    setState(RecordingState::stopping);
    stopTimer();

    auto run = std::make_shared<StopRun>();
    run->done = std::move(done);
    run->generation = m_generation;
    QPointer<ScreenRecordingManager> self(this);
    // Each step goes on only while this stop is still the engine's business: a cancel during the
    // stop has cleaned up already.
    auto current = [self, run] { return self && self->m_generation == run->generation && self->m_state == RecordingState::stopping; };
    auto abandon = [run] {
        if (run->done)
            std::exchange(run->done, nullptr)(RecordingStopResult{});
    };

    m_parts->teardownStream([self, run, current, abandon] {
        if (!current())
            return abandon();
        ScreenRecordingManager& engine = *self;
        if (engine.m_parts->hasMicrophone())
            engine.m_parts->stopMicrophone();
        engine.m_parts->finishWriting([self, run, current, abandon] {
            if (!current())
                return abandon();
            ScreenRecordingManager& engine = *self;
            if (engine.m_parts->hasMouseTracker())
                run->samples = engine.m_parts->stopMouseTracker();
            run->writerURL = engine.m_outputURL;
            engine.m_parts->logFrameDiagnostics(run->writerURL, [self, run, current, abandon] {
                if (!current())
                    return abandon();
                self->m_parts->normalizeAudio(run->writerURL, [self, run, current, abandon](RecordingAudioNormalizationResult result) {
                    if (!current())
                        return abandon();
                    run->normalized = std::move(result);
                    self->finishStop(run);
                });
            });
        });
    });
}

void ScreenRecordingManager::finishStop(std::shared_ptr<StopRun> run)
{
    QPointer<ScreenRecordingManager> self(this);
    auto current = [self, run] { return self && self->m_generation == run->generation && self->m_state == RecordingState::stopping; };
    // The audio source goes first: its temporary copy lives in the processing folder that the
    // final move deletes.
    m_parts->storeAudioSource(run->normalized.audioSourceURL, [self, run, current](std::optional<QString> stored) {
        run->storedAudioSource = std::move(stored);
        if (!current()) {
            if (self)
                self->m_parts->deleteStoredAudioSource(run->storedAudioSource);
            std::exchange(run->done, nullptr)(RecordingStopResult{});
            return;
        }
        ScreenRecordingManager& engine = *self;
        const QString saveFolder = engine.m_exportDirectoryAccess ? engine.m_exportDirectoryAccess->url() : QString();
        engine.m_parts->finalizeOutput(
            run->normalized.outputURL, engine.m_finalOutputURL, saveFolder, engine.m_recordingProcessingDirectory,
            [self, run, current](RecordingEngineParts::FinalizedOutput finalized) {
                if (!current()) {
                    std::exchange(run->done, nullptr)(RecordingStopResult{finalized.url, finalized.notSavedError});
                    return;
                }
                ScreenRecordingManager& engine = *self;
                run->finalURL = finalized.url;
                run->notSaved = finalized.notSavedError;
                engine.m_outputURL = run->finalURL;
                if (finalized.processingDirectoryHandled) {
                    engine.m_recordingProcessingDirectory.reset();
                    engine.m_shouldPreserveProcessingOutputOnCleanup = false;
                }
                if (finalized.preserveProcessingOutput)
                    engine.m_shouldPreserveProcessingOutputOnCleanup = true;
                engine.saveStopMetadata(run);
            });
    });
}

void ScreenRecordingManager::saveStopMetadata(std::shared_ptr<StopRun> run)
{
    DiagnosticLogger& log = m_parts->logger();
    if (!run->finalURL) {
        m_parts->deleteStoredAudioSource(run->storedAudioSource);
        log.log(DiagnosticLogLevel::error, kRecordingLog, u"Recording stopped without output URL"_s);
        cleanup();
        std::exchange(run->done, nullptr)(RecordingStopResult{});
        return;
    }
    const std::vector<RecordingAudioSourceTrackRole> roles =
        run->storedAudioSource ? recordingAudioSourceTrackRoles(m_captureSystemAudio, m_captureMicrophone)
                               : std::vector<RecordingAudioSourceTrackRole>{};
    QPointer<ScreenRecordingManager> self(this);
    m_parts->audioSourceTracks(run->storedAudioSource, roles, [self, run, roles](std::vector<RecordingAudioSourceTrack> tracks) {
        if (!self || self->m_generation != run->generation || self->m_state != RecordingState::stopping) {
            std::exchange(run->done, nullptr)(RecordingStopResult{run->finalURL, run->notSaved});
            return;
        }
        ScreenRecordingManager& engine = *self;
        DiagnosticLogger& log = engine.m_parts->logger();
        const int sampleCount = int(run->samples.size());
        if (sampleCount < 2 && !run->storedAudioSource) {
            log.log(DiagnosticLogLevel::debug, kRecordingLog, u"Recording metadata skipped"_s, {{u"samples"_s, sampleCount}});
            engine.completeStop(run);
            return;
        }
        // A record is kept only for a file that plays.
        engine.m_parts->checkPlayable(*run->finalURL, [self, run, tracks, roles](bool playable) {
            if (!self || self->m_generation != run->generation || self->m_state != RecordingState::stopping) {
                std::exchange(run->done, nullptr)(RecordingStopResult{run->finalURL, run->notSaved});
                return;
            }
            ScreenRecordingManager& engine = *self;
            if (!playable) {
                engine.m_parts->logger().log(DiagnosticLogLevel::error, kRecordingLog,
                                             u"Recording metadata skipped: the recording does not play"_s,
                                             {{u"file"_s, lastComponent(run->finalURL)}});
                engine.m_parts->deleteStoredAudioSource(run->storedAudioSource);
                engine.completeStop(run);
                return;
            }
            engine.saveCheckedStopMetadata(run, roles, tracks);
        });
    });
}

void ScreenRecordingManager::saveCheckedStopMetadata(std::shared_ptr<StopRun> run, std::vector<RecordingAudioSourceTrackRole> roles,
                                                     std::vector<RecordingAudioSourceTrack> tracks)
{
    QPointer<ScreenRecordingManager> self(this);
    const int sampleCount = int(run->samples.size());
    RecordingMetadata metadata;
    metadata.version = RecordingMetadata::currentVersion;
    metadata.coordinateSpace = RecordingCoordinateSpace::topLeftNormalized;
    metadata.captureSize = m_recordingRect.size();
    metadata.samplesPerSecond = m_parts->hasMouseTracker() ? m_parts->mouseTrackerSamplesPerSecond() : m_fps;
    metadata.mouseSamples = run->samples;
    metadata.audioSourceURL = run->storedAudioSource;
    metadata.audioSourceTrackRoles = roles;
    metadata.audioSourceTracks = tracks;
    m_parts->saveMetadata(metadata, *run->finalURL,
                          [self, run, roles, tracks, sampleCount](std::expected<void, RecordingMetadataStoreError> saved) {
        if (!self || self->m_generation != run->generation || self->m_state != RecordingState::stopping) {
            std::exchange(run->done, nullptr)(RecordingStopResult{run->finalURL, run->notSaved});
            return;
        }
        ScreenRecordingManager& engine = *self;
        DiagnosticLogger& log = engine.m_parts->logger();
        if (saved) {
            QStringList roleNames, trackIDs;
            for (const auto role : roles)
                roleNames << toRaw(role).toString();
            for (const auto& track : tracks)
                trackIDs << u"%1:%2"_s.arg(track.trackID).arg(toRaw(track.role));
            log.log(DiagnosticLogLevel::info, kRecordingLog, u"Recording metadata saved"_s,
                    {{u"file"_s, lastComponent(run->finalURL)},
                     {u"samples"_s, sampleCount},
                     {u"hasEditorAudioSource"_s, run->storedAudioSource.has_value()},
                     {u"editorAudioSourceRoles"_s, roleNames.join(u',')},
                     {u"editorAudioSourceTrackIDs"_s, trackIDs.join(u',')}});
        } else {
            log.logError(kRecordingLog, saved.error(), u"Failed to save recording metadata"_s);
            engine.m_parts->deleteStoredAudioSource(run->storedAudioSource);
        }
        engine.completeStop(run);
    });
}

void ScreenRecordingManager::completeStop(std::shared_ptr<StopRun> run)
{
    DiagnosticLogger& log = m_parts->logger();
    if (m_parts->hasMouseTracker()) {
        if (const auto diagnostics = m_parts->mouseTrackingDiagnostics()) {
            log.log(DiagnosticLogLevel::info, kRecordingLog, u"Mouse tracking diagnostics"_s,
                    {{u"samples"_s, diagnostics->sampleCount},
                     {u"durationSeconds"_s, QString::asprintf("%.3f", diagnostics->duration)},
                     {u"effectiveSamplesPerSecond"_s, twoDecimals(diagnostics->effectiveSamplesPerSecond)},
                     {u"averageIntervalMs"_s, twoDecimals(diagnostics->averageIntervalMs)},
                     {u"p95IntervalMs"_s, twoDecimals(diagnostics->p95IntervalMs)}});
        }
    }
    log.log(DiagnosticLogLevel::info, kRecordingLog,
            u"Recording stopped: %1 (%2s)"_s.arg(lastComponent(run->finalURL)).arg(m_elapsedSeconds));
    cleanup();
    std::exchange(run->done, nullptr)(RecordingStopResult{run->finalURL, run->notSaved});
}

void ScreenRecordingManager::cancelRecording(std::function<void()> done)
{
    if (!m_parts || m_state == RecordingState::idle) {
        if (m_parts)
            m_parts->logger().log(DiagnosticLogLevel::debug, kRecordingLog, u"cancelRecording ignored: recorder idle"_s);
        if (done)
            done();
        return;
    }
    m_parts->logger().log(DiagnosticLogLevel::info, kRecordingLog, u"Recording cancel requested"_s,
                          {{u"state"_s, toRaw(m_state)}, {u"outputFile"_s, lastComponent(m_outputURL)}});
    stopTimer();
    // A preparation, start or stop still under way sees the generation moved on and ends.
    const uint64_t generation = ++m_generation;
    QPointer<ScreenRecordingManager> self(this);
    m_parts->teardownStream([self, generation, done = std::move(done)] {
        if (!self || self->m_generation != generation) {
            if (done)
                done();
            return;
        }
        ScreenRecordingManager& engine = *self;
        if (engine.m_parts->hasMicrophone())
            engine.m_parts->stopMicrophone();
        engine.m_parts->setOnFirstVideoFrame({});
        engine.m_parts->cancelWriting();
        if (engine.m_parts->hasMouseTracker())
            engine.m_parts->resetMouseTracker();
        engine.m_parts->logger().log(DiagnosticLogLevel::info, kRecordingLog, u"Recording cancelled"_s);
        engine.removeWriterFile();
        engine.cleanup();
        if (done)
            done();
    });
}

void ScreenRecordingManager::removeWriterFile()
{
    if (!m_outputURL)
        return;
    DiagnosticLogger& log = m_parts->logger();
    const QString file = QFileInfo(*m_outputURL).fileName();
    if (!QFileInfo::exists(*m_outputURL)) {
        log.log(DiagnosticLogLevel::debug, kRecordingLog, u"Cancelled recording output was not created"_s, {{u"file"_s, file}});
        return;
    }
    if (QFile::remove(*m_outputURL))
        log.log(DiagnosticLogLevel::debug, kRecordingLog, u"Cancelled recording output removed"_s, {{u"file"_s, file}});
    else
        log.logError(kRecordingLog, RecordingSystemError::fromErrno(errno != 0 ? errno : EACCES),
                     u"Failed to remove cancelled recording output"_s, {{u"file"_s, file}});
}

// --- Clean-up

void ScreenRecordingManager::cleanupRecordingProcessingDirectoryIfNeeded()
{
    if (m_recordingProcessingDirectory)
        m_parts->cleanupProcessingDirectory(*m_recordingProcessingDirectory, m_shouldPreserveProcessingOutputOnCleanup, m_outputURL);
    m_recordingProcessingDirectory.reset();
    m_processingLock.reset();
    m_shouldPreserveProcessingOutputOnCleanup = false;
}

void ScreenRecordingManager::cleanup()
{
    ++m_generation;
    stopTimer();
    m_startNs.reset();
    m_pauseStartNs.reset();
    m_pausedNs = 0;
    if (m_exportDirectoryAccess) {
        m_exportDirectoryAccess->stop();
        m_exportDirectoryAccess.reset();
    }
    m_excludedWindowIDs.clear();
    m_exceptedWindowIDs.clear();
    m_captureWindowTarget.reset();
    m_parts->resetContentFilter();
    m_parts->setOnFirstVideoFrame({});
    m_microphoneDeviceID.reset();
    m_showCursorInRecording = true;
    m_excludeOwnApplicationFromCapture = true;
    m_excludeDesktopIconsFromCapture = false;
    m_excludeDesktopWidgetsFromCapture = false;
    m_parts->releaseMouseTracker();
    m_parts->releaseMicrophone();
    m_parts->disarmInterruptionMonitoring();
    m_parts->resetLevelMeter();
    m_parts->resetWriter();
    cleanupRecordingProcessingDirectoryIfNeeded();
    m_finalOutputURL.reset();
    m_outputURL.reset();
    setState(RecordingState::idle);
    setElapsedSeconds(0);
}
