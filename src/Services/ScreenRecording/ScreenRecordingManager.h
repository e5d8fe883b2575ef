#pragma once

#include "Services/Capture/CaptureContext.h"
#include "Services/ScreenRecording/RecordingEngineParts.h"
#include "Services/ScreenRecording/RecordingProcessingLock.h"
#include "Services/ScreenRecording/RecordingState.h"
#include "Services/Capture/WindowCaptureTarget.h"
#include "Services/FileAccess/ScopedAccess.h"
#include "Services/Recording/RecordingError.h"
#include "Services/Recording/RecordingFailure.h"
#include "Services/Recording/VideoFormat.h"
#include "Services/Recording/VideoQuality.h"

#include <QObject>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <vector>


// What a recording is asked to be: the area, its settings and where its file goes.
struct RecordingRequest {
    QRectF rect;  // global points, bottom-left origin; used when no window is recorded
    std::optional<WindowCaptureTarget> windowTarget;
    VideoFormat format = VideoFormat::mp4;
    VideoQuality quality = VideoQuality::high;
    int fps = 30;
    bool captureSystemAudio = true;
    bool captureMicrophone = false;
    std::optional<QString> microphoneDeviceID;  // none: the default source
    bool showCursor = true;
    QString saveDirectory;
    std::optional<QString> processingDirectory;  // none: the writer writes into the save folder
    std::optional<QString> fileName;             // none: the recording file-name template
    bool excludeDesktopIcons = false;
    bool excludeDesktopWidgets = false;
    bool excludeOwnApplication = true;
    std::vector<uint32_t> excludedWindowIDs;
    CaptureContext context;
};

// What a stop kept.
struct RecordingStopResult {
    std::optional<QString> file;  // none: the stop was ignored or no file came out
    // The save folder did not take the file, which is kept where `file` says: why, in the file
    // system's words (a full disk, a read-only folder).
    std::optional<RecordingSystemError> notSavedError;
};

// The recording engine: records a display area or a window into a movie file with system audio
// and the microphone, pauses without gaps and saves the file by the naming template.
//
// GUI thread only. The asynchronous operations take a continuation that runs on the GUI thread.
// Frames and sound arrive on the devices' own threads and go straight to the movie writer; they
// never touch the engine's members.
class ScreenRecordingManager : public QObject {
    Q_OBJECT
public:
    // `parts` holds the devices, the writer and the file steps (App's wiring makes the real one);
    // none gives an engine whose recordings fail at preparation, saying what is missing.
    explicit ScreenRecordingManager(std::unique_ptr<RecordingEngineParts> parts = {}, QObject* parent = nullptr);
    ~ScreenRecordingManager() override;

    // The process's engine (App's wiring builds it).
    static ScreenRecordingManager& shared();

    RecordingState state() const { return m_state; }
    // Whole seconds recorded, pauses left out.
    int elapsedSeconds() const { return m_elapsedSeconds; }
    // The last failure of a preparation or start; cleared when the next preparation begins.
    const std::optional<RecordingError>& error() const { return m_error; }
    // `elapsedSeconds` as "mm:ss", minutes not folded into hours.
    QString formattedDuration() const;
    bool isRecording() const { return m_state == RecordingState::recording; }
    bool isPaused() const { return m_state == RecordingState::paused; }
    // The level of the sound being recorded, lives as long as the engine; none when its parts
    // have no meter.
    RecordingAudioLevelMeter* audioLevelMeter() const { return m_parts ? m_parts->audioLevelMeter() : nullptr; }

    using Done = std::function<void(std::expected<void, RecordingFailure> result)>;

    // From idle to a prepared, not yet started recording (state preparing).
    void prepareRecording(RecordingRequest request, Done done);
    // From preparing to recording.
    void startRecording(Done done);
    void pauseRecording();
    void resumeRecording();
    // Pauses while recording, resumes while paused; nothing in other states.
    void togglePause();
    // Keeps the recording: the final file, or none when the call was ignored or no file came out.
    void stopRecording(std::function<void(std::optional<QString> finalFile)> done);
    // The same, with where the file went when its save folder could not take it.
    void stopRecording(std::function<void(RecordingStopResult result)> done);
    // Throws the recording away; from any state but idle back to idle.
    void cancelRecording(std::function<void()> done = {});

    // Hides one window from the recording, or shows it again; ignored while idle.
    void addRuntimeExcludedWindow(uint32_t windowID);
    void removeRuntimeExcludedWindow(uint32_t windowID);
    // Keeps one of our own windows in the video while our windows are hidden.
    void addExceptedWindow(uint32_t windowID);
    // Our windows that leave the screen as the recording starts (the countdown, the hidden record
    // panel): the first frame of the next start waits until they are gone from the screen.
    void holdFirstFrameUntilGone(std::vector<uint32_t> windowIDs);

    // Called at most once a recording, on the GUI thread, when capture, the writer, the disk or the
    // microphone fails while recording. Set after a start, cleared when the session ends.
    void setOnInterruption(std::function<void(const RecordingInterruption&)> handler);

    // The prepared recording's values, for the views and the tests.
    QRectF recordingRect() const { return m_recordingRect; }
    VideoFormat videoFormat() const { return m_videoFormat; }
    VideoQuality videoQuality() const { return m_videoQuality; }
    int fps() const { return m_fps; }
    bool capturesSystemAudio() const { return m_captureSystemAudio; }
    bool capturesMicrophone() const { return m_captureMicrophone; }
    const std::optional<QString>& microphoneDeviceID() const { return m_microphoneDeviceID; }
    bool showsCursor() const { return m_showCursorInRecording; }
    bool excludesOwnApplication() const { return m_excludeOwnApplicationFromCapture; }
    bool excludesDesktopIcons() const { return m_excludeDesktopIconsFromCapture; }
    bool excludesDesktopWidgets() const { return m_excludeDesktopWidgetsFromCapture; }
    const QSet<uint32_t>& excludedWindowIDs() const { return m_excludedWindowIDs; }
    const QSet<uint32_t>& exceptedWindowIDs() const { return m_exceptedWindowIDs; }
    const std::optional<WindowCaptureTarget>& windowTarget() const { return m_captureWindowTarget; }
    const std::optional<QString>& outputURL() const { return m_outputURL; }
    const std::optional<QString>& finalOutputURL() const { return m_finalOutputURL; }
    bool hasTimer() const { return m_timer != nullptr; }

    // One tick of the recording clock (the timer calls it each second).
    void updateElapsedTime();

signals:
    void stateChanged(RecordingState state);
    void elapsedSecondsChanged(int seconds);
    void errorChanged();

private:
    struct StopRun;

    void setState(RecordingState state);
    void setElapsedSeconds(int seconds);
    void publishError(std::optional<RecordingError> error);
    void failPreparation(const RecordingFailure& failure, bool publish, Done& done);
    void continuePreparation(RecordingRequest request, Done done);
    // Turns off the sources the parts could not connect (logged).
    void takeSoundSources();
    void folderFailure(const QString& message, const RecordingSystemError& error, Done& done);
    void startTimer();
    void stopTimer();
    int64_t nowNs() const;
    void finishStop(std::shared_ptr<StopRun> run);
    void saveStopMetadata(std::shared_ptr<StopRun> run);
    void saveCheckedStopMetadata(std::shared_ptr<StopRun> run, std::vector<RecordingAudioSourceTrackRole> roles,
                                 std::vector<RecordingAudioSourceTrack> tracks);
    // The last step of a stop: the pointer track's numbers logged, back to idle, the file handed on.
    void completeStop(std::shared_ptr<StopRun> run);
    RecordingCaptureSettings captureSettings() const;
    // Deletes the writer's file of an attempt that is thrown away.
    void removeWriterFile();
    // Back to idle after any recording attempt.
    void cleanup();
    void cleanupRecordingProcessingDirectoryIfNeeded();

    std::unique_ptr<RecordingEngineParts> m_parts;
    std::function<void(const RecordingInterruption&)> m_onInterruption;

    RecordingState m_state = RecordingState::idle;
    int m_elapsedSeconds = 0;
    std::optional<RecordingError> m_error;

    std::unique_ptr<QTimer> m_timer;
    std::optional<int64_t> m_startNs;  // monotonic: the wall clock may move while recording
    int64_t m_pausedNs = 0;
    std::optional<int64_t> m_pauseStartNs;

    QRectF m_recordingRect;
    VideoFormat m_videoFormat = VideoFormat::mp4;
    VideoQuality m_videoQuality = VideoQuality::high;
    int m_fps = 30;
    bool m_captureSystemAudio = true;
    bool m_captureMicrophone = false;
    std::optional<QString> m_microphoneDeviceID;
    bool m_showCursorInRecording = true;
    bool m_excludeOwnApplicationFromCapture = true;
    bool m_excludeDesktopIconsFromCapture = false;
    bool m_excludeDesktopWidgetsFromCapture = false;
    std::optional<WindowCaptureTarget> m_captureWindowTarget;
    QSet<uint32_t> m_excludedWindowIDs;
    QSet<uint32_t> m_exceptedWindowIDs;
    std::optional<QString> m_outputURL;
    std::optional<QString> m_finalOutputURL;
    std::optional<QString> m_recordingProcessingDirectory;
    // Held from the preparation to the folder's clean-up: the start-up recovery of another copy
    // leaves the folder alone meanwhile.
    std::optional<RecordingProcessingLock> m_processingLock;
    bool m_shouldPreserveProcessingOutputOnCleanup = false;
    std::optional<ScopedAccess> m_exportDirectoryAccess;
    // Bumped by every cleanup: continuations of an earlier attempt see it moved on and stop.
    uint64_t m_generation = 0;
};
