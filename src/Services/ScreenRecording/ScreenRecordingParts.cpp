#include "Services/ScreenRecording/ScreenRecordingParts.h"

#include "Platform/Core/Clock.h"
#include "Platform/Media/MovieWriter.h"
#include "Platform/ScreenGrabber.h"
#include "Services/Capture/RecordingCaptureGeometry.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Services/Recording/RecordingAssetWriterSetup.h"
#include "Services/Recording/RecordingFrameDiagnostics.h"
#include "Services/Recording/RecordingMicrophoneDeviceProvider.h"

#include <QFile>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The screens as the desktop lists them now; empty when they cannot be read.
ScreenTopology currentScreens(ScreenTopologySource* source)
{
    if (!source)
        return {};
    auto topology = source->currentTopology();
    return topology ? std::move(*topology) : ScreenTopology();
}

}  // namespace

ScreenRecordingParts::ScreenRecordingParts(Dependencies dependencies)
    : m_deps(std::move(dependencies)),
      m_session(m_deps.logger),
      m_meter(),
      m_filter(RecordingContentFilter::Dependencies{m_deps.capture.shareableContentCache(), m_deps.desktopIcons, m_deps.logger,
                                                    m_deps.ownProcessId,
                                                    [topology = m_deps.topology] { return currentScreens(topology.get()); }},
               RecordingContentFilter::Engine{
                   [this] { return m_engine ? m_engine->state() : RecordingState::idle; },
                   [this] { return m_stream.hasStream(); },
                   [this](const AreaFrameFilter& filter) { m_stream.applyFilter(filter); },
                   [this] { return m_engine ? m_engine->recordingRect() : QRectF(); },
               }),
      m_stream(RecordingCaptureStream::Dependencies{*m_deps.frames, m_deps.sound, m_filter, m_deps.logger}),
      m_health(RecordingHealthMonitor::Dependencies{
          .logger = m_deps.logger,
          .isRecordingOrPaused = [this] { return m_engine && isPauseResumeEligible(m_engine->state()); },
          .elapsedSeconds = [this] { return m_engine ? m_engine->elapsedSeconds() : 0; },
          .outputFilePath = [this] { return m_outputPath.value_or(QString()); },
          .setOnWriterFailure = [this](RecordingHealthMonitor::WriterFailureHook hook) { m_session.setOnWriterFailure(std::move(hook)); },
          .currentWriterFailure = [this]() -> std::optional<RecordingHealthMonitor::WriterFailure> {
              const auto writer = m_session.assetWriter();
              if (!writer || writer->status() != MovieWriter::Status::failed)
                  return std::nullopt;
              const auto error = writer->error();
              return RecordingHealthMonitor::WriterFailure{error ? std::optional(RecordingSession::systemError(*error)) : std::nullopt};
          },
      }),
      m_finalizer(m_deps.tempCaptures, m_deps.logger),
      m_audioSources(m_deps.metadata, m_deps.logger)
{
    m_stream.setOutputs(RecordingCaptureStream::Outputs{
        .video = [this](ScreenFrame&& frame) { m_session.appendVideoSample(std::move(frame)); },
        .systemAudio = [this](AudioBlock&& block) { m_session.appendAudioSample(std::move(block)); },
        .systemAudioLevel = [this](const AudioBlock& block) { m_meter.ingest(block, AudioLevelSource::system); },
    });
    m_stream.setOnStoppedWithError(m_health.streamStopObserver());
}

ScreenRecordingParts::~ScreenRecordingParts()
{
    m_microphone.reset();
    m_stream.teardownStream();
    m_session.cancelWriting();
    releaseWriterFile();
}

void ScreenRecordingParts::releaseWriterFile()
{
    if (m_writerFile >= 0)
        ::close(std::exchange(m_writerFile, -1));
}

void ScreenRecordingParts::resetWriter()
{
    m_session.reset();
    releaseWriterFile();
}

void ScreenRecordingParts::attach(const ScreenRecordingManager& engine)
{
    m_engine = &engine;
}

QDateTime ScreenRecordingParts::now()
{
    return m_deps.clock.now();
}

int64_t ScreenRecordingParts::monotonicNowNs()
{
    return m_deps.monotonicNow ? m_deps.monotonicNow() : MediaClock::nowNanoseconds();
}

ScopedAccess ScreenRecordingParts::beginAccessing(const QString& folder)
{
    return m_deps.files.beginAccessingURL(folder);
}

void ScreenRecordingParts::checkScreenPermission(std::function<void(ScreenRecordingPermissionStatus)> done)
{
    ScreenCaptureManager& capture = m_deps.capture;
    capture.checkPermission(false, [&capture, done = std::move(done)] { done(capture.permissionStatus()); });
}

void ScreenRecordingParts::requestScreenPermission(std::function<void(ScreenRecordingPermissionStatus)> done)
{
    ScreenCaptureManager& capture = m_deps.capture;
    capture.requestPermission([&capture, done = std::move(done)](bool) { done(capture.permissionStatus()); });
}

void ScreenRecordingParts::beginRecording(const RecordingCaptureSettings& settings)
{
    RecordingContentFilter::Settings filterSettings;
    filterSettings.excludeOwnApplication = settings.excludeOwnApplication;
    filterSettings.excludeDesktopIcons = settings.excludeDesktopIcons;
    filterSettings.excludeDesktopWidgets = settings.excludeDesktopWidgets;
    if (m_engine && settings.windowTargetID)
        filterSettings.windowTarget = m_engine->windowTarget();
    m_filter.setSettings(std::move(filterSettings));
    m_filter.beginRecording(std::vector<uint32_t>(settings.excludedWindowIDs.begin(), settings.excludedWindowIDs.end()));
    m_content.reset();
    m_display.reset();
    m_screens.reset();
}

void ScreenRecordingParts::loadShareableContent(std::function<void(std::expected<void, RecordingSystemError>)> done)
{
    m_filter.loadShareableContentForCurrentFilters()->then(&m_context, [this, done = std::move(done)](const ShareableContentResult& result) {
        if (!result) {
            done(std::unexpected(RecordingSystemError(RecordingSystemError::Domain::x11, int(result.error().code),
                                                      result.error().description())));
            return;
        }
        m_content = *result;
        done({});
    });
}

RecordingTargetDisplay ScreenRecordingParts::chooseDisplay(const QRectF& requestedRect)
{
    m_screens = currentScreens(m_deps.topology.get());
    const ShareableContent empty;
    const RecordingDisplayChoice choice = chooseRecordingDisplay(requestedRect, *m_screens, m_content ? *m_content : empty, m_deps.logger);
    m_display = choice.display;
    RecordingTargetDisplay target;
    if (choice.display)
        target.displayID = choice.display->id;
    target.targetDisplayID = choice.targetDisplayID;
    target.scaleFactor = choice.scaleFactor;
    return target;
}

int ScreenRecordingParts::contentDisplayCount()
{
    return m_content ? int(m_content->displays().size()) : 0;
}

int ScreenRecordingParts::screenCount()
{
    return m_screens ? int(m_screens->displays().size()) : 0;
}

std::expected<CaptureGeometry, RecordingError> ScreenRecordingParts::resolveGeometry(const RecordingTargetDisplay& display,
                                                                                   const QRectF& rect)
{
    if (!m_display || !m_screens)
        return std::unexpected(RecordingError::noDisplayFound());
    return resolveCaptureGeometry(*m_display, rect, display.scaleFactor, *m_screens, m_deps.logger);
}

std::expected<void, RecordingFailure> ScreenRecordingParts::setupWriter(const QString& outputPath, int width, int height,
                                                                       VideoFormat format, VideoQuality quality, int fps,
                                                                       bool captureSystemAudio, bool captureMicrophone)
{
    m_format = format;
    m_fps = fps;
    m_outputPath = outputPath;
    RecordingWriterRequest request;
    request.outputPath = outputPath;
    request.format = format;
    request.quality = quality;
    request.fps = fps;
    request.width = width;
    request.height = height;
    // A source that is not connected has nothing to give a track.
    request.captureSystemAudio = captureSystemAudio && m_stream.hasSystemAudio();
    request.captureMicrophone = captureMicrophone && m_microphone && m_microphone->isRunning();
    return setupAssetWriter(m_session, *m_deps.writers, m_deps.logger, request);
}

std::expected<void, RecordingFailure> ScreenRecordingParts::setupStream(const RecordingTargetDisplay&, const CaptureGeometry& geometry,
                                                                       const RecordingCaptureSettings& settings, int fps)
{
    if (!m_display || !m_content)
        return std::unexpected(RecordingError::noDisplayFound());
    return m_stream.setupStream(*m_display, geometry, settings.captureSystemAudio && m_deps.sound, settings.captureMicrophone,
                                *m_content, RecordingCaptureStream::Settings{fps, settings.showCursor});
}

void ScreenRecordingParts::createMicrophone(const std::optional<QString>& deviceID)
{
    m_microphone.reset();
    m_microphoneError.reset();
    if (!m_deps.sound) {
        m_microphoneError = RecordingSystemError(RecordingSystemError::Domain::pulseAudio, 0, u"Sound capture is not available"_s);
        return;
    }
    m_microphone = std::make_unique<MicrophoneAudioCapturer>(
        deviceID, MicrophoneAudioCapturer::Dependencies{*m_deps.sound, m_deps.microphoneSources, m_deps.logger});
    m_microphone->setSampleHandler([this](const AudioBlock& block) {
        // Connected since the preparation: the meter counts from the capture's start, the session
        // keeps what the blocks' stamps place from the first frame on (a source that hands over
        // a second or two at once delivers the recording's first moments before the start).
        if (m_session.isCapturing())
            m_meter.ingest(block, AudioLevelSource::microphone);
        m_session.appendMicrophoneSample(AudioBlock(block));
    });
    m_microphone->setDisconnectionHandler(m_health.microphoneDisconnectionObserver());
    // Connected now, so that the server's start-up is over before the first frame.
    m_microphone->start();
    if (!m_microphone->drain(RecordingMicrophoneDeviceProvider::discoveryTimeout + std::chrono::seconds(6))
        || !m_microphone->isRunning()) {
        // The capturer logged why.
        m_microphone.reset();
        m_microphoneError = RecordingSystemError(RecordingSystemError::Domain::pulseAudio, 0, u"The microphone could not be connected"_s);
    }
}

RecordingSoundSources ScreenRecordingParts::soundSources()
{
    return RecordingSoundSources{m_stream.hasSystemAudio(), m_microphone && m_microphone->isRunning(), m_stream.systemAudioError(),
                                 m_microphoneError};
}

RecordingEngineParts::WriterStart ScreenRecordingParts::startWriting()
{
    const auto writer = m_session.assetWriter();
    if (!writer)
        return {false, -1, std::nullopt};
    writer->startWriting();
    const MovieWriter::Status status = writer->status();
    WriterStart start;
    start.writing = status == MovieWriter::Status::writing;
    // Held until the file is in its place: a processing folder removed while recording takes
    // only the file's name, and the finalizer reads the recording back through this.
    releaseWriterFile();
    if (start.writing && m_outputPath)
        m_writerFile = ::open(QFile::encodeName(*m_outputPath).constData(), O_RDONLY | O_CLOEXEC);
    start.status = int(status);
    if (!start.writing)
        if (const auto error = writer->error())
            start.error = RecordingSession::systemError(*error);
    return start;
}

void ScreenRecordingParts::finishWriting(std::function<void()> done)
{
    m_session.finishInputs();
    m_session.finishWriting(std::move(done));
}

void ScreenRecordingParts::logFrameDiagnostics(const std::optional<QString>& outputURL, std::function<void()> done)
{
    logRecordingFrameDiagnostics(m_deps.logger, m_deps.movieProbe, outputURL, m_session.videoWriteStats(), m_fps, &m_context,
                                 std::move(done));
}

void ScreenRecordingParts::startCapture(std::function<void(std::expected<void, RecordingSystemError>)> done)
{
    m_stream.startCapture(std::move(done));
}

void ScreenRecordingParts::teardownStream(std::function<void()> done)
{
    m_stream.teardownStream();
    done();
}

void ScreenRecordingParts::startMicrophone()
{
    if (m_microphone)
        m_microphone->start();
}

void ScreenRecordingParts::stopMicrophone()
{
    if (m_microphone)
        m_microphone->stop();
}

void ScreenRecordingParts::resetLevelMeter()
{
    m_meter.setMonitoring(false);
    m_meter.reset();
}

void ScreenRecordingParts::armInterruptionMonitoring(std::function<void(const RecordingInterruption&)> report)
{
    m_health.setOnInterruption([report = std::move(report)](RecordingInterruption interruption) { report(interruption); });
    m_health.arm(m_microphone != nullptr);
}

void ScreenRecordingParts::normalizeAudio(const std::optional<QString>& writerURL,
                                          std::function<void(RecordingAudioNormalizationResult)> done)
{
    normalizeRecordingAudioForCompatibilityIfNeeded(writerURL, m_format, m_deps.logger)
        .then(&m_context, [done = std::move(done)](RecordingAudioNormalizationResult result) { done(std::move(result)); });
}

void ScreenRecordingParts::storeAudioSource(const std::optional<QString>& temporaryCopy,
                                            std::function<void(std::optional<QString>)> done)
{
    m_audioSources.storeRecordingAudioSourceIfNeeded(temporaryCopy)
        .then(&m_context, [done = std::move(done)](std::optional<QString> stored) { done(std::move(stored)); });
}

void ScreenRecordingParts::audioSourceTracks(const std::optional<QString>& storedSource,
                                             const std::vector<RecordingAudioSourceTrackRole>& roles,
                                             std::function<void(std::vector<RecordingAudioSourceTrack>)> done)
{
    m_audioSources.recordingAudioSourceTracks(storedSource, roles)
        .then(&m_context, [done = std::move(done)](std::vector<RecordingAudioSourceTrack> tracks) { done(std::move(tracks)); });
}

void ScreenRecordingParts::deleteStoredAudioSource(const std::optional<QString>& storedSource)
{
    m_audioSources.deleteStoredRecordingAudioSourceIfUnused(storedSource);
}

void ScreenRecordingParts::finalizeOutput(const std::optional<QString>& writerURL, const std::optional<QString>& finalOutputURL,
                                          const QString& saveDirectory, const std::optional<QString>& processingDirectory,
                                          std::function<void(FinalizedOutput)> done)
{
    RecordingOutputFinalizer::Request request{writerURL, finalOutputURL,
                                              saveDirectory.isEmpty() ? std::nullopt : std::optional(saveDirectory),
                                              processingDirectory,
                                              m_writerFile >= 0 ? ::fcntl(m_writerFile, F_DUPFD_CLOEXEC, 0) : -1};
    // A move to another volume copies the whole file: off the GUI thread. The worker has a
    // descriptor of its own, so a clean-up meanwhile cannot close it under the copy.
    QtConcurrent::run([finalizer = &m_finalizer, request] {
        auto outcome = finalizer->finalizeRecordingOutput(request);
        if (request.writerFileDescriptor >= 0)
            ::close(request.writerFileDescriptor);
        return outcome;
    })
        .then(&m_context, [this, done = std::move(done)](RecordingOutputFinalizer::Outcome outcome) {
            releaseWriterFile();
            std::optional<RecordingSystemError> notSaved;
            if (outcome.notSavedError)
                notSaved = RecordingSystemError::fromErrno(outcome.notSavedError->value());
            done(FinalizedOutput{outcome.finalURL, outcome.processingDirectoryHandled, outcome.shouldPreserveProcessingOutputOnCleanup,
                                 std::move(notSaved)});
        });
}

void ScreenRecordingParts::checkPlayable(const QString& videoPath, std::function<void(bool playable)> done)
{
    QtConcurrent::run([probe = &m_deps.movieProbe, videoPath] { return probe->decodesVideoFrame(videoPath); })
        .then(&m_context, [done = std::move(done)](bool playable) { done(playable); });
}

void ScreenRecordingParts::saveMetadata(const RecordingMetadata& metadata, const QString& videoPath,
                                        std::function<void(std::expected<void, RecordingMetadataStoreError>)> done)
{
    // A long track is megabytes of JSON, written and synced: off the GUI thread.
    QtConcurrent::run([store = &m_deps.metadata, metadata, videoPath] { return store->save(metadata, videoPath); })
        .then(&m_context, [done = std::move(done)](std::expected<void, RecordingMetadataStoreError> saved) { done(std::move(saved)); });
}

bool ScreenRecordingParts::createMouseTracker(const QRectF& recordingRect, int fps)
{
    m_mouseTracker = std::make_unique<RecordingMouseTracker>(recordingRect, fps, m_deps.mouseTracking);
    return true;
}

std::vector<RecordedMouseSample> ScreenRecordingParts::stopMouseTracker()
{
    return m_mouseTracker ? m_mouseTracker->stop() : std::vector<RecordedMouseSample>{};
}

std::optional<RecordingMouseTrackingDiagnostics> ScreenRecordingParts::mouseTrackingDiagnostics()
{
    if (!m_mouseTracker || !m_mouseTracker->diagnostics())
        return std::nullopt;
    const RecordingMouseTracker::TrackingDiagnostics& d = *m_mouseTracker->diagnostics();
    return RecordingMouseTrackingDiagnostics{d.sampleCount, d.duration, d.effectiveSamplesPerSecond, d.averageIntervalMs,
                                             d.p95IntervalMs};
}

void ScreenRecordingParts::cleanupProcessingDirectory(const QString& folder, bool preserveOutput,
                                                      const std::optional<QString>& outputURL)
{
    m_finalizer.cleanupRecordingProcessingDirectoryIfNeeded(folder, preserveOutput, outputURL);
}
