#pragma once

#include "Platform/AreaFrameStream.h"
#include "Platform/Audio/AudioCaptureStream.h"
#include "Services/Capture/RecordingCaptureGeometry.h"
#include "Services/Capture/ShareableContent.h"
#include "Services/Recording/RecordingFailure.h"
#include "Services/Recording/RecordingSystemError.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>
#include <optional>

class DiagnosticLogger;
class RecordingContentFilter;

// A lower-level device error as the recording engine keeps it.
RecordingSystemError recordingSystemError(const MediaDeviceError& error);

// The recording's capture stream (the engine's stream member): frames of the recorded area and,
// when asked, the system audio of the default output's monitor. Set up configured but idle at
// the end of preparation, started by the engine's start, taken down by start's failure path,
// stop and cancel. setupStream, startCapture, teardownStream and applyFilter run on the GUI thread.
//
// Samples are routed on the streams' own threads, straight to the engine's outputs: frames to
// `video`, system audio to `systemAudioLevel` and then `systemAudio`. Nothing is routed before
// startCapture or once teardown has begun.
class RecordingCaptureStream : public QObject {
    Q_OBJECT

public:
    struct Outputs {
        std::function<void(ScreenFrame&&)> video;
        std::function<void(AudioBlock&&)> systemAudio;
        std::function<void(const AudioBlock&)> systemAudioLevel;
    };

    struct Dependencies {
        AreaFrameStreamFactory& frames;
        // Empty: system audio is not available.
        std::shared_ptr<AudioCaptureStreamFactory> audio;
        RecordingContentFilter& filter;
        DiagnosticLogger& logger;
    };

    struct Settings {
        int framesPerSecond = 30;
        bool showCursor = true;
    };

    // The name of the system audio source.
    static constexpr QStringView systemAudioSource = u"@DEFAULT_MONITOR@";

    explicit RecordingCaptureStream(Dependencies dependencies, QObject* parent = nullptr);
    ~RecordingCaptureStream() override;

    // Set before setupStream; read by the stream threads while capturing.
    void setOutputs(Outputs outputs);
    // Called on the GUI thread, once per stream, when the frames or the system audio end without
    // teardown; the engine classifies it (RecordingInterruption::forStreamError).
    void setOnStoppedWithError(std::function<void(const RecordingSystemError&)> handler) { m_onStopped = std::move(handler); }

    // Builds the filter from `content`, opens the frame stream without starting it and logs
    // "Stream configuration". The system audio stream is connected and started here already (its
    // blocks are dropped until startCapture); when the sound server cannot give it, the failure is
    // logged and the stream records without it (systemAudioError). A stream still there is taken
    // down first.
    std::expected<void, RecordingFailure> setupStream(const DisplayInfo& display, const CaptureGeometry& geometry,
                                                      bool captureSystemAudio, bool captureMicrophone, const ShareableContent& content,
                                                      Settings settings);
    // Our windows leaving the screen as the recording starts: the first frame of the next
    // startCapture waits until they are gone (AreaFrameStream::holdFirstFrameUntilGone).
    void holdFirstFrameUntilGone(std::vector<uint32_t> windows) { m_leavingWindows = std::move(windows); }
    // Starts the frames and routes the system audio from then on; on a failure nothing keeps
    // running.
    std::expected<void, RecordingSystemError> startCapture();
    using Started = std::function<void(std::expected<void, RecordingSystemError>)>;
    // The same, with the outcome through `started`, once, on the GUI thread: at once, or for a
    // stream whose source is granted later (AreaFrameStream::startsWhenGranted) once it is granted
    // or gives its first frame, or with the error it ends with before that (then not reported as a
    // stop). A teardown before then ends the wait with a failure.
    void startCapture(Started started);
    // Stops routing, stops and joins both streams, forgets them. Never fails.
    void teardownStream();

    bool hasStream() const { return m_frames != nullptr; }
    // Whether the set-up stream delivers system audio; why not when it was asked for and failed.
    bool hasSystemAudio() const { return m_audio != nullptr; }
    const std::optional<RecordingSystemError>& systemAudioError() const { return m_systemAudioError; }
    // Hands a filter to the running stream; nothing without one.
    void applyFilter(const AreaFrameFilter& filter);
    AreaFrameStreamStatistics frameStatistics() const;

private:
    void connectSystemAudio();
    std::function<void(const MediaDeviceError&)> endHandler();
    void streamEnded(const MediaDeviceError& error);

    Dependencies m_deps;
    std::shared_ptr<const Outputs> m_outputs = std::make_shared<Outputs>();
    std::function<void(const RecordingSystemError&)> m_onStopped;
    std::unique_ptr<AreaFrameStream> m_frames;
    std::unique_ptr<AudioCaptureStream> m_audio;
    std::optional<RecordingSystemError> m_systemAudioError;
    std::vector<uint32_t> m_leavingWindows;
    // Shared with the stream threads of the current stream.
    struct Routing {
        std::atomic<bool> capturing{false};
        std::atomic<bool> endReported{false};
        // The start waiting for the stream's first frame or its end, and the stream it goes
        // back to (the stream threads are joined before it goes).
        std::mutex startMutex;
        Started pendingStart;
        QObject* owner = nullptr;
        // Hands the waiting start its outcome on the GUI thread while the owner lasts; false
        // when none waits.
        bool finishStart(std::expected<void, RecordingSystemError> outcome);
    };
    std::shared_ptr<Routing> m_routing;
};
