#include "Services/ScreenRecording/RecordingCaptureStream.h"

#include "Services/ScreenRecording/RecordingContentFilter.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QStringList>

using namespace Qt::StringLiterals;

RecordingSystemError recordingSystemError(const MediaDeviceError& error)
{
    RecordingSystemError::Domain domain = RecordingSystemError::Domain::other;
    switch (error.domain) {
    case MediaDeviceError::Domain::posix:
        domain = RecordingSystemError::Domain::posix;
        break;
    case MediaDeviceError::Domain::x11:
        domain = RecordingSystemError::Domain::x11;
        break;
    case MediaDeviceError::Domain::pulseAudio:
        domain = RecordingSystemError::Domain::pulseAudio;
        break;
    case MediaDeviceError::Domain::ffmpeg:
        domain = RecordingSystemError::Domain::ffmpeg;
        break;
    case MediaDeviceError::Domain::screenCast:
        domain = RecordingSystemError::Domain::screenCast;
        break;
    case MediaDeviceError::Domain::other:
        break;
    }
    RecordingSystemError mapped(domain, error.code, error.description);
    mapped.setUnsharedArea(error.unsharedArea);
    return mapped;
}

RecordingCaptureStream::RecordingCaptureStream(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
}

RecordingCaptureStream::~RecordingCaptureStream()
{
    teardownStream();
}

void RecordingCaptureStream::setOutputs(Outputs outputs)
{
    m_outputs = std::make_shared<const Outputs>(std::move(outputs));
}

std::expected<void, RecordingFailure> RecordingCaptureStream::setupStream(const DisplayInfo& display, const CaptureGeometry& geometry,
                                                                          bool captureSystemAudio, bool captureMicrophone,
                                                                          const ShareableContent& content, Settings settings)
{
    if (m_frames)
        teardownStream();
    const RecordingContentFilterValue filter = m_deps.filter.makeContentFilter(display, content);

    // The microphone has its own capture; the X server and the sound server ask no permission.
    AreaFrameStreamConfiguration configuration;
    configuration.sourcePixels = sourcePixelsOnDisplay(display, geometry.sourceRect);
    configuration.outputSize = QSize(geometry.outputWidth, geometry.outputHeight);
    configuration.framesPerSecond = settings.framesPerSecond;
    configuration.queueDepth = areaFrameQueueDepth(settings.framesPerSecond);
    configuration.showCursor = settings.showCursor;
    configuration.filter = filter.frameFilter(content);
    // The movie writer converts the colour to YUV and never reads the alpha byte.
    configuration.colourOnly = true;

    auto frames = m_deps.frames.open(configuration);
    if (!frames)
        return std::unexpected(RecordingFailure(recordingSystemError(frames.error())));
    m_frames = std::move(*frames);
    m_routing = std::make_shared<Routing>();
    m_routing->owner = this;
    m_systemAudioError.reset();
    if (captureSystemAudio)
        connectSystemAudio();

    QStringList outputTypes{u"screen"_s};
    if (m_audio)
        outputTypes.push_back(u"audio"_s);
    outputTypes.sort();
    const QRectF& s = geometry.sourceRect;
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Stream configuration"_s,
                      {{u"outputSize"_s, u"%1x%2"_s.arg(geometry.outputWidth).arg(geometry.outputHeight)},
                       {u"fps"_s, QString::number(settings.framesPerSecond)},
                       {u"captureResolutionMode"_s, u"best"_s},
                       {u"sourceRect"_s, QString::asprintf("%.2f,%.2f %.2fx%.2f", s.x(), s.y(), s.width(), s.height())},
                       {u"systemAudio"_s, captureSystemAudio},
                       {u"microphone"_s, captureMicrophone},
                       {u"outputTypes"_s, outputTypes.join(u'+')}});
    return {};
}

bool RecordingCaptureStream::Routing::finishStart(std::expected<void, RecordingSystemError> outcome)
{
    Started started;
    {
        std::lock_guard lock(startMutex);
        started = std::exchange(pendingStart, nullptr);
    }
    if (!started)
        return false;
    QMetaObject::invokeMethod(
        owner, [started = std::move(started), outcome = std::move(outcome)] { started(outcome); }, Qt::QueuedConnection);
    return true;
}

std::function<void(const MediaDeviceError&)> RecordingCaptureStream::endHandler()
{
    return [this, routing = m_routing](const MediaDeviceError& error) {
        // Once per stream, and not for the end teardown itself causes.
        if (!routing->capturing || routing->endReported.exchange(true))
            return;
        // Before its first frame the stream never got under way: its start failed.
        if (routing->finishStart(std::unexpected(recordingSystemError(error))))
            return;
        streamEnded(error);
    };
}

void RecordingCaptureStream::connectSystemAudio()
{
    // Connected now and running until the teardown, so that the server's start-up (a null sink's
    // monitor holds back its first second or more) is over before the first frame; blocks are
    // dropped until the capture starts.
    std::unique_ptr<AudioCaptureStream> audio = m_deps.audio ? m_deps.audio->open({systemAudioSource.toString(), false}) : nullptr;
    std::expected<void, MediaDeviceError> started = std::unexpected(
        MediaDeviceError{MediaDeviceError::Domain::pulseAudio, 0, u"System audio capture is not available"_s});
    if (audio) {
        const std::shared_ptr<Routing> routing = m_routing;
        const std::shared_ptr<const Outputs> outputs = m_outputs;
        started = audio->start(
            [routing, outputs](AudioBlock&& block) {
                if (!routing->capturing)
                    return;
                // The meter reads the block before the writer takes it over.
                if (outputs->systemAudioLevel)
                    outputs->systemAudioLevel(block);
                if (outputs->systemAudio)
                    outputs->systemAudio(std::move(block));
            },
            endHandler());
    }
    if (started) {
        m_audio = std::move(audio);
        return;
    }
    m_systemAudioError = recordingSystemError(started.error());
    m_deps.logger.logError(DiagnosticLogCategory::recording, *m_systemAudioError,
                           u"System audio unavailable: recording without it"_s);
}

std::expected<void, RecordingSystemError> RecordingCaptureStream::startCapture()
{
    if (!m_frames)
        return {};
    const std::shared_ptr<Routing> routing = m_routing;
    const std::shared_ptr<const Outputs> outputs = m_outputs;
    auto ended = endHandler();
    routing->capturing = true;
    m_frames->holdFirstFrameUntilGone(std::exchange(m_leavingWindows, {}));
    auto started = m_frames->start(
        [routing, outputs](ScreenFrame&& frame) {
            if (!routing->capturing)
                return;
            routing->finishStart({});
            if (outputs->video)
                outputs->video(std::move(frame));
        },
        ended,
        [this, routing](AreaFrameStreamNotice notice) {
            if (notice == AreaFrameStreamNotice::sourceGranted)
                routing->finishStart({});
            else if (notice == AreaFrameStreamNotice::exclusionsUnavailable)
                m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                                  u"Recording window exclusions skipped: the screen source cannot leave windows out (X11 without a compositing manager, the Wayland portal)"_s);
            else if (notice == AreaFrameStreamNotice::leavingWindowsStillShown)
                m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                                  u"Recording started with own windows still on screen: the first frames may show them"_s);
        });
    if (!started) {
        routing->capturing = false;
        m_frames->stop();
        if (m_audio)
            m_audio->stop();
        return std::unexpected(recordingSystemError(started.error()));
    }
    return {};
}

void RecordingCaptureStream::startCapture(Started started)
{
    const bool waits = m_frames && m_frames->startsWhenGranted();
    if (waits) {
        std::lock_guard lock(m_routing->startMutex);
        m_routing->pendingStart = started;
    }
    auto outcome = startCapture();
    if (!outcome) {
        if (waits) {
            std::lock_guard lock(m_routing->startMutex);
            m_routing->pendingStart = nullptr;
        }
        started(std::move(outcome));
        return;
    }
    if (!waits)
        started({});
}

void RecordingCaptureStream::streamEnded(const MediaDeviceError& error)
{
    const RecordingSystemError systemError = recordingSystemError(error);
    m_deps.logger.logError(DiagnosticLogCategory::recording, systemError, u"Screen recording stream stopped unexpectedly"_s);
    QMetaObject::invokeMethod(
        this,
        [this, systemError] {
            if (m_onStopped)
                m_onStopped(systemError);
        },
        Qt::QueuedConnection);
}

void RecordingCaptureStream::teardownStream()
{
    if (m_routing) {
        m_routing->capturing = false;
        m_routing->finishStart(std::unexpected(
            RecordingSystemError(RecordingSystemError::Domain::other, 0, u"The capture was stopped before it began."_s)));
    }
    if (m_frames)
        m_frames->stop();
    if (m_audio)
        m_audio->stop();
    m_frames.reset();
    m_audio.reset();
    m_routing.reset();
    m_leavingWindows.clear();
}

void RecordingCaptureStream::applyFilter(const AreaFrameFilter& filter)
{
    if (m_frames)
        m_frames->setFilter(filter);
}

AreaFrameStreamStatistics RecordingCaptureStream::frameStatistics() const
{
    return m_frames ? m_frames->statistics() : AreaFrameStreamStatistics{};
}
