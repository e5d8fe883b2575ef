#pragma once

#include "Platform/Audio/AudioCaptureStream.h"
#include "Platform/Audio/AudioSourceList.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class DiagnosticLogger;
class SerialQueue;

// The microphone of one recording: a capture stream of the sound server on the source that the
// stored device id names (RecordingMicrophoneDeviceProvider::captureDevice), which stays on that
// source, so that unplugging the microphone ends it instead of moving it elsewhere.
//
// start() and stop() return at once; they and the whole set-up run one after another on the
// capturer's session queue. A set-up that fails is logged and the capturer is not running, so
// the recording goes on without the microphone and a later start() tries again. Blocks reach the
// sample handler on the stream's thread, unchanged; the end of the stream without stop() reaches
// the disconnection handler once, on that thread as well.
class MicrophoneAudioCapturer {
public:
    // The recording engine's: append to the recording's microphone track and feed the level meter.
    using SampleHandler = std::function<void(const AudioBlock& block)>;
    // The recorded microphone went away.
    using DisconnectionHandler = std::function<void()>;
    // The sound server's sources and its default source; none when no server answers. Runs on
    // the session queue and may block for a while.
    using SourceListing = std::function<std::optional<AudioSourceSnapshot>()>;

    struct Dependencies {
        AudioCaptureStreamFactory& streams;
        SourceListing sources;
        DiagnosticLogger& logger;
    };
    // The PulseAudio server's sources, within RecordingMicrophoneDeviceProvider::discoveryTimeout.
    static SourceListing pulseAudioSources();

    // `preferredDeviceID` is the stored one; it is normalised here (absent, empty and
    // "system-default" mean the default microphone).
    MicrophoneAudioCapturer(const std::optional<QString>& preferredDeviceID, Dependencies dependencies);
    // Stops the stream; no handler runs afterwards.
    ~MicrophoneAudioCapturer();

    MicrophoneAudioCapturer(const MicrophoneAudioCapturer&) = delete;
    MicrophoneAudioCapturer& operator=(const MicrophoneAudioCapturer&) = delete;

    const std::optional<QString>& preferredDeviceID() const { return m_preferredDeviceID; }

    // Any thread; an empty handler drops what arrives.
    void setSampleHandler(SampleHandler handler);
    void setDisconnectionHandler(DisconnectionHandler handler);

    // Sets up and starts the stream, unless it runs already.
    void start();
    // Stops it, when it runs.
    void stop();
    // Waits until the starts and stops asked for so far are done; false when `timeout` passed
    // first.
    bool drain(std::chrono::milliseconds timeout);
    // Whether the stream runs (after a drain(): whether the starts so far set it up).
    bool isRunning() const { return m_isRunning; }

private:
    struct Handlers;

    void startOnQueue();
    void stopOnQueue();
    void resetCaptureState();

    std::optional<QString> m_preferredDeviceID;
    Dependencies m_dependencies;
    std::shared_ptr<Handlers> m_handlers;
    // Written on the session queue only.
    std::atomic<bool> m_isRunning{false};
    std::unique_ptr<AudioCaptureStream> m_stream;
    std::atomic<bool> m_closing{false};
    std::unique_ptr<SerialQueue> m_sessionQueue;  // last: gone before what its tasks use
};
