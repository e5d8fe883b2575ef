#pragma once

#include "Platform/Media/MediaSamples.h"
#include "Platform/Media/MovieWriter.h"
#include "Services/Recording/RecordingSystemError.h"

#include <QMap>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class DiagnosticLogger;
class QObject;

// The writer of one recording, reused for every recording of the engine (reset() between them).
//
// It starts the movie's timeline at the first screen frame taken while capturing, moves every
// later sample back by the time spent paused, keeps sound from starting before the picture, drops
// what the writer cannot take, counts what happened, logs each kind of trouble once a recording
// and tells the engine once when the writer has failed: at the append that fails, or as soon as the
// writer fails on its own thread (from that thread), or at the first sample that meets it failed.
//
// Threads: the append calls come from the capture threads (screen, system audio, microphone, at
// the same time); everything else from the GUI thread. One lock guards every field and is held
// only to read and update them: appends to the writer, log calls and callbacks run outside it.
// The appends never block longer than the writer's own queueing and never fail.
class RecordingSession {
public:
    // The counters of the current recording, read in one locked step.
    struct VideoWriteStats {
        int64_t videoFramesReceived = 0;             // frames that reached a writing writer
        int64_t videoFramesAppended = 0;             // frames the writer took
        int64_t videoFramesDroppedBackpressure = 0;  // frames dropped because its queue was full
        int64_t videoFramesFailedAppend = 0;         // frames refused (by the writer, or stamped out of order)
        int64_t microphoneSamplesReceived = 0;       // microphone blocks that passed the timeline checks
        int64_t microphoneSamplesAppended = 0;       // microphone blocks the writer took
        bool operator==(const VideoWriteStats&) const = default;
    };

    // Called on the capture thread that saw the failure.
    using WriterFailureHandler = std::function<void(const std::optional<RecordingSystemError>& error)>;

    explicit RecordingSession(DiagnosticLogger& logger);
    // Waits for a finish still running.
    ~RecordingSession();

    RecordingSession(const RecordingSession&) = delete;
    RecordingSession& operator=(const RecordingSession&) = delete;

    // A writer's failure as the engine passes it on (the domains map one to one).
    static RecordingSystemError systemError(const MediaDeviceError& error);
    // The writer's status as logged: "unknown", "writing", "completed", "failed", "cancelled".
    static QString writerStatusLabel(MovieWriter::Status status);
    // A four-character code as text when all four bytes are printable ASCII, else in decimal.
    static QString fourCC(uint32_t code);

    std::shared_ptr<MovieWriter> assetWriter() const;
    void setAssetWriter(std::shared_ptr<MovieWriter> writer);
    void setVideoInput(bool added);
    // The writer's audio track for system audio, and for the microphone; none: not recorded.
    void setAudioInput(std::optional<int> track);
    void setMicrophoneInput(std::optional<int> track);
    bool isCapturing() const;
    void setIsCapturing(bool capturing);
    void setSessionStarted(bool started);

    // The output size frames should have; clears the one-time mismatch log.
    void configureExpectedVideoDimensions(int width, int height);
    // The frame rate asked of the stream: after a pause the first frame is placed one frame after
    // the last one before it, so the file has neither a gap nor a short frame there.
    void configureExpectedFrameRate(int framesPerSecond);
    // Called once, on the screen thread, when the first frame starts the movie's timeline.
    void setOnFirstVideoFrame(std::function<void()> callback);
    void setOnWriterFailure(WriterFailureHandler callback);
    // The total paused time so far, subtracted from every later sample's stamp.
    void setAccumulatedPauseOffset(int64_t nanoseconds);

    void appendVideoSample(ScreenFrame&& frame);
    void appendAudioSample(AudioBlock&& block);
    void appendMicrophoneSample(AudioBlock&& block);

    // The writer takes no further sample; what it has queued is still written.
    void finishInputs();
    // Finishes the file off the GUI thread and logs the outcome; `done` then runs on the thread
    // that created this session (queued), also when there is nothing to finish.
    void finishWriting(std::function<void()> done);
    // Stops the writer as it is; deletes nothing.
    void cancelWriting();

    VideoWriteStats videoWriteStats() const;
    // Back to the state of a new session (writer, tracks, flags, callbacks, counters).
    void reset();

private:
    enum class AudioRole { systemAudio, microphone };

    // Sound held while the first frame has not come, at most this long of it: more than the 2 s a
    // sound server may hand over at once.
    static constexpr int64_t kHeldAudioNs = 2'500'000'000;

    void appendAudio(AudioBlock&& block, AudioRole role);
    // Outside the lock, once the first frame has set `first`.
    void writeAudio(MovieWriter& writer, int track, AudioBlock&& block, int64_t offset, int64_t first, AudioRole role);
    void logAudioSampleFormatIfNeeded(const AudioBlock& block, AudioRole role);
    void logWriterIssue(const QString& message, const MovieWriter* writer, QMap<QString, QString> context);
    void reportWriterFailureIfNeeded(const MovieWriter& writer);
    // A sample met a writer that failed since the last append (it encodes on its own thread):
    // logged as that append's failure, once, and reported.
    void noteFailedWriter(const MovieWriter& writer, bool RecordingSession::*logFlag, const QString& message,
                          int64_t adjusted);
    void resetLocked();

    DiagnosticLogger& m_logger;
    std::unique_ptr<QObject> m_context;  // lives on the creating thread; finishWriting's done runs there
    std::thread m_finisher;

    mutable std::mutex m_lock;
    std::shared_ptr<MovieWriter> m_writer;
    bool m_videoInput = false;
    std::optional<int> m_audioTrack;
    std::optional<int> m_microphoneTrack;
    bool m_sessionStarted = false;
    bool m_isCapturing = false;
    std::optional<int64_t> m_firstTimestamp;  // adjusted stamp of the first written frame
    int64_t m_pauseOffset = 0;
    std::optional<int64_t> m_lastVideoTimestamp;
    std::optional<int64_t> m_lastAudioTimestamp;
    std::optional<int64_t> m_lastMicrophoneTimestamp;
    std::vector<AudioBlock> m_pendingAudioBlocks;
    std::vector<AudioBlock> m_pendingMicrophoneBlocks;
    std::function<void()> m_onFirstVideoFrame;
    WriterFailureHandler m_onWriterFailure;
    bool m_didReportWriterFailure = false;
    VideoWriteStats m_stats;
    std::optional<int> m_expectedVideoWidth;
    std::optional<int> m_expectedVideoHeight;
    int64_t m_framePeriodNs = 0;
    bool m_alignAfterPause = false;  // a new pause offset waits for the next frame
    bool m_didLogMissingPixelBuffer = false;
    bool m_didLogFrameDimensionMismatch = false;
    bool m_didLogVideoAppendFailure = false;
    bool m_didLogAudioAppendFailure = false;
    bool m_didLogMicrophoneAppendFailure = false;
    bool m_didLogSystemAudioSampleFormat = false;
    bool m_didLogMicrophoneAudioSampleFormat = false;
    bool m_didLogVideoTimestampOrder = false;
};
