#include "Services/Recording/MicrophoneAudioCapturer.h"

#include "Platform/Core/SerialQueue.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Recording/RecordingMicrophoneDeviceProvider.h"
#include "Services/Recording/RecordingSystemError.h"
#include "Services/Recording/RecordingToolbarPreferences.h"

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

RecordingSystemError microphoneSystemError(const MediaDeviceError& error)
{
    const auto domain = [&] {
        switch (error.domain) {
        case MediaDeviceError::Domain::posix:
            return RecordingSystemError::Domain::posix;
        case MediaDeviceError::Domain::x11:
            return RecordingSystemError::Domain::x11;
        case MediaDeviceError::Domain::pulseAudio:
            return RecordingSystemError::Domain::pulseAudio;
        case MediaDeviceError::Domain::ffmpeg:
            return RecordingSystemError::Domain::ffmpeg;
        case MediaDeviceError::Domain::screenCast:
            return RecordingSystemError::Domain::screenCast;
        case MediaDeviceError::Domain::other:
            break;
        }
        return RecordingSystemError::Domain::other;
    }();
    return RecordingSystemError(domain, error.code, error.description);
}

} // namespace

struct MicrophoneAudioCapturer::Handlers {
    std::mutex lock;
    SampleHandler onSample;
    DisconnectionHandler onDisconnected;
};

MicrophoneAudioCapturer::SourceListing MicrophoneAudioCapturer::pulseAudioSources()
{
    return [] { return AudioSourceList::pulseAudioServerSources(RecordingMicrophoneDeviceProvider::discoveryTimeout); };
}

MicrophoneAudioCapturer::MicrophoneAudioCapturer(const std::optional<QString>& preferredDeviceID, Dependencies dependencies)
    : m_preferredDeviceID(RecordingMicrophoneDeviceProvider::normalizedCaptureDeviceID(preferredDeviceID)),
      m_dependencies(std::move(dependencies)),
      m_handlers(std::make_shared<Handlers>()),
      m_sessionQueue(std::make_unique<SerialQueue>(u"com.vuro.dadevoviza.microphone.session"_s))
{
}

MicrophoneAudioCapturer::~MicrophoneAudioCapturer()
{
    // A start still queued does nothing; a stop still queued runs.
    m_closing = true;
    m_sessionQueue.reset();
    if (m_stream)
        m_stream->stop();
}

void MicrophoneAudioCapturer::setSampleHandler(SampleHandler handler)
{
    std::lock_guard lock(m_handlers->lock);
    m_handlers->onSample = std::move(handler);
}

void MicrophoneAudioCapturer::setDisconnectionHandler(DisconnectionHandler handler)
{
    std::lock_guard lock(m_handlers->lock);
    m_handlers->onDisconnected = std::move(handler);
}

void MicrophoneAudioCapturer::start()
{
    m_sessionQueue->async([this] {
        if (!m_closing)
            startOnQueue();
    });
}

void MicrophoneAudioCapturer::stop()
{
    m_sessionQueue->async([this] { stopOnQueue(); });
}

bool MicrophoneAudioCapturer::drain(std::chrono::milliseconds timeout)
{
    return m_sessionQueue->drain(timeout);
}

void MicrophoneAudioCapturer::startOnQueue()
{
    if (m_isRunning)
        return;
    m_isRunning = true;
    DiagnosticLogger& logger = m_dependencies.logger;

    const std::optional<AudioSourceSnapshot> server = m_dependencies.sources();
    if (!server) {
        logger.logError(DiagnosticLogCategory::recording,
                        RecordingSystemError(RecordingSystemError::Domain::other, 0, u"The sound server is not available"_s),
                        u"MicrophoneAudioCapturer: failed to create device input"_s);
        resetCaptureState();
        return;
    }
    const std::optional<AudioSource> device = RecordingMicrophoneDeviceProvider::captureDevice(m_preferredDeviceID, *server);
    if (!device) {
        logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                   u"MicrophoneAudioCapturer: no default audio device found"_s);
        resetCaptureState();
        return;
    }

    std::unique_ptr<AudioCaptureStream> stream = m_dependencies.streams.open({device->name, true});
    const auto deliver = [handlers = m_handlers](AudioBlock&& block) {
        if (block.frameCount() <= 0)
            return;
        std::lock_guard lock(handlers->lock);
        if (handlers->onSample)
            handlers->onSample(block);
    };
    const auto ended = [handlers = m_handlers](const MediaDeviceError&) {
        DisconnectionHandler handler;
        {
            std::lock_guard lock(handlers->lock);
            handler = handlers->onDisconnected;
        }
        if (handler)
            handler();
    };
    if (const auto started = stream->start(deliver, ended); !started) {
        logger.logError(DiagnosticLogCategory::recording, microphoneSystemError(started.error()),
                        u"MicrophoneAudioCapturer: failed to create device input"_s);
        resetCaptureState();
        return;
    }
    m_stream = std::move(stream);
    logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"MicrophoneAudioCapturer: session started"_s,
               {{u"deviceID"_s, m_preferredDeviceID.value_or(RecordingMicrophoneDeviceProvider::systemDefaultDeviceID.toString())},
                {u"device"_s, device->description.isEmpty() ? device->name : device->description}});
}

void MicrophoneAudioCapturer::stopOnQueue()
{
    if (!m_isRunning)
        return;
    m_isRunning = false;
    if (m_stream)
        m_stream->stop();
    m_stream.reset();
}

void MicrophoneAudioCapturer::resetCaptureState()
{
    m_isRunning = false;
    m_stream.reset();
}
