#pragma once

#include "Services/Capture/RecordingCaptureGeometry.h"
#include "Services/Capture/ScreenRecordingPermissionStatus.h"
#include "Services/FileAccess/ScopedAccess.h"
#include "Services/Recording/RecordingAudioCompatibilityExporter.h"
#include "Services/Recording/RecordingError.h"
#include "Services/Recording/RecordingFailure.h"
#include "Services/Recording/RecordingInterruption.h"
#include "Services/Recording/RecordingMetadata.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "Services/Recording/RecordingSystemError.h"
#include "Services/Recording/VideoFormat.h"
#include "Services/Recording/VideoQuality.h"

#include <QDateTime>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <vector>

class DiagnosticLogger;
class RecordingAudioLevelMeter;
class ScreenRecordingManager;
class UserDefaults;

// The display a recording is made on, as the display choice found it.
struct RecordingTargetDisplay {
    std::optional<uint32_t> displayID;  // the display taken from the loaded content; none without one
    uint32_t targetDisplayID = 0;       // the one the requested area pointed at
    double scaleFactor = 2.0;
};

// The settings of a prepared recording that the stream and its filter read.
struct RecordingCaptureSettings {
    bool captureSystemAudio = true;
    bool captureMicrophone = false;
    bool showCursor = true;
    bool excludeOwnApplication = true;
    bool excludeDesktopIcons = false;
    bool excludeDesktopWidgets = false;
    std::optional<uint32_t> windowTargetID;
    QSet<uint32_t> excludedWindowIDs;
    QSet<uint32_t> exceptedWindowIDs;
};

// The sound sources a prepared recording has: each asked for runs already (its blocks are dropped
// until the capture starts), or is missing with the reason.
struct RecordingSoundSources {
    bool systemAudio = true;
    bool microphone = true;
    std::optional<RecordingSystemError> systemAudioError;
    std::optional<RecordingSystemError> microphoneError;
};

// The pointer track's numbers, when it has at least two samples.
struct RecordingMouseTrackingDiagnostics {
    int sampleCount = 0;
    double duration = 0;
    double effectiveSamplesPerSecond = 0;
    double averageIntervalMs = 0;
    double p95IntervalMs = 0;
};

// Everything the recording engine drives: permission, content, the devices, the writer, the
// pointer track, the health watch and the steps after a stop. GUI thread only; continuations run
// on the GUI thread. App's wiring makes the real one; tests give a fake.
class RecordingEngineParts {
public:
    virtual ~RecordingEngineParts() = default;

    // The engine these parts serve, given once when it is made.
    virtual void attach(const ScreenRecordingManager& engine) { (void)engine; }

    virtual DiagnosticLogger& logger() = 0;
    // The level of the sound being recorded, for the in-recording bar; none when these parts
    // have no meter.
    virtual RecordingAudioLevelMeter* audioLevelMeter() { return nullptr; }
    virtual UserDefaults& defaults() = 0;
    virtual QDateTime now() = 0;
    // CLOCK_MONOTONIC in nanoseconds: the clock of the samples' stamps.
    virtual int64_t monotonicNowNs() = 0;

    // --- Preparation
    // Begins access to the save folder; the engine stops it at its clean-up.
    virtual ScopedAccess beginAccessing(const QString& folder) = 0;
    virtual void checkScreenPermission(std::function<void(ScreenRecordingPermissionStatus)> done) = 0;
    virtual void requestScreenPermission(std::function<void(ScreenRecordingPermissionStatus)> done) = 0;
    // The settings of the recording being prepared, before anything is loaded.
    virtual void beginRecording(const RecordingCaptureSettings& settings) = 0;
    // Loads the windows and displays once for this preparation.
    virtual void loadShareableContent(std::function<void(std::expected<void, RecordingSystemError>)> done) = 0;
    // The display of the loaded content the area lies on (else its first display). Logs
    // "Recording display resolved".
    virtual RecordingTargetDisplay chooseDisplay(const QRectF& requestedRect) = 0;
    virtual int contentDisplayCount() = 0;
    virtual int screenCount() = 0;
    virtual std::expected<CaptureGeometry, RecordingError> resolveGeometry(const RecordingTargetDisplay& display,
                                                                           const QRectF& rect) = 0;
    virtual std::expected<void, RecordingFailure> setupWriter(const QString& outputPath, int width, int height,
                                                             VideoFormat format, VideoQuality quality, int fps,
                                                             bool captureSystemAudio, bool captureMicrophone) = 0;
    virtual std::expected<void, RecordingFailure> setupStream(const RecordingTargetDisplay& display,
                                                             const CaptureGeometry& geometry,
                                                             const RecordingCaptureSettings& settings, int fps) = 0;
    // Creates the microphone and connects it (it runs from here on, unrecorded until the start).
    virtual void createMicrophone(const std::optional<QString>& deviceID) = 0;
    // After the stream and the microphone exist: which of the asked-for sources deliver. The writer
    // gets tracks for those only.
    virtual RecordingSoundSources soundSources() { return {}; }
    // The pointer track of the recorded area; false when there is none to make.
    virtual bool createMouseTracker(const QRectF& recordingRect, int fps) = 0;

    // --- The writer
    virtual void setSessionStarted(bool started) = 0;
    struct WriterStart {
        bool writing = false;
        int status = -1;  // 0 unknown, 1 writing, 2 completed, 3 failed, 4 cancelled, -1 no writer
        std::optional<RecordingSystemError> error;
    };
    virtual WriterStart startWriting() = 0;
    virtual void setCapturing(bool capturing) = 0;
    // Called once, from a capture thread, when the first frame starts the movie's timeline.
    virtual void setOnFirstVideoFrame(std::function<void()> hook) = 0;
    virtual void setAccumulatedPauseOffset(int64_t nanoseconds) = 0;
    virtual void finishWriting(std::function<void()> done) = 0;
    virtual void cancelWriting() = 0;
    // Ready for the next recording.
    virtual void resetWriter() = 0;
    virtual void logFrameDiagnostics(const std::optional<QString>& outputURL, std::function<void()> done) = 0;

    // --- The stream
    virtual bool hasStream() = 0;
    // Our windows leaving the screen as the recording starts; the next startCapture's first frame
    // waits until they are gone.
    virtual void holdFirstFrameUntilGone(std::vector<uint32_t> windows) { (void)windows; }
    // `done` once the stream is under way, or with why it did not get there.
    virtual void startCapture(std::function<void(std::expected<void, RecordingSystemError>)> done) = 0;
    virtual void teardownStream(std::function<void()> done) = 0;
    // The window sets of the prepared or running recording; the stream's filter follows them.
    virtual void addRuntimeExcludedWindow(uint32_t windowID) = 0;
    virtual void removeRuntimeExcludedWindow(uint32_t windowID) = 0;
    virtual void addExceptedWindow(uint32_t windowID) = 0;
    // Clean-up: no window sets, no window target.
    virtual void resetContentFilter() = 0;

    // --- The microphone, the pointer and the meter
    virtual bool hasMicrophone() = 0;
    virtual void startMicrophone() = 0;
    virtual void stopMicrophone() = 0;
    virtual void releaseMicrophone() = 0;
    virtual bool hasMouseTracker() = 0;
    virtual void startMouseTracker() = 0;
    virtual void pauseMouseTracker() = 0;
    virtual void resumeMouseTracker() = 0;
    // Ends the track: its samples.
    virtual std::vector<RecordedMouseSample> stopMouseTracker() = 0;
    virtual void resetMouseTracker() = 0;
    virtual void releaseMouseTracker() = 0;
    virtual int mouseTrackerSamplesPerSecond() = 0;
    virtual std::optional<RecordingMouseTrackingDiagnostics> mouseTrackingDiagnostics() = 0;
    virtual void freezeLevelMeter() = 0;
    virtual void unfreezeLevelMeter() = 0;
    // Stops the meter's monitoring and clears it.
    virtual void resetLevelMeter() = 0;

    // --- Interruptions and health
    virtual void armInterruptionMonitoring(std::function<void(const RecordingInterruption&)> report) = 0;
    virtual void disarmInterruptionMonitoring() = 0;
    virtual void checkRecordingHealth() = 0;

    // --- After the writer finished
    virtual void normalizeAudio(const std::optional<QString>& writerURL,
                                std::function<void(RecordingAudioNormalizationResult)> done) = 0;
    virtual void storeAudioSource(const std::optional<QString>& temporaryCopy,
                                  std::function<void(std::optional<QString> stored)> done) = 0;
    virtual void audioSourceTracks(const std::optional<QString>& storedSource,
                                   const std::vector<RecordingAudioSourceTrackRole>& roles,
                                   std::function<void(std::vector<RecordingAudioSourceTrack>)> done) = 0;
    virtual void deleteStoredAudioSource(const std::optional<QString>& storedSource) = 0;
    struct FinalizedOutput {
        std::optional<QString> url;
        // The processing folder was dealt with (removed, or kept with the only copy).
        bool processingDirectoryHandled = false;
        // The file could go nowhere else: the processing folder must survive the clean-up.
        bool preserveProcessingOutput = false;
        // The file is not in its save folder but where `url` says: why the folder did not take it.
        std::optional<RecordingSystemError> notSavedError;
    };
    // The file moved into its save folder, or where the fallback left it; none without a file.
    // `done` runs on the GUI thread; the move itself may copy across volumes off it.
    virtual void finalizeOutput(const std::optional<QString>& writerURL, const std::optional<QString>& finalOutputURL,
                                const QString& saveDirectory, const std::optional<QString>& processingDirectory,
                                std::function<void(FinalizedOutput)> done) = 0;
    // Whether the final file opens and its video decodes to a picture; `done` runs on the GUI
    // thread (the file is read off it).
    virtual void checkPlayable(const QString& videoPath, std::function<void(bool playable)> done) = 0;
    // Stores the record of the final file; `done` runs on the GUI thread (the store's disk work
    // runs off it).
    virtual void saveMetadata(const RecordingMetadata& metadata, const QString& videoPath,
                              std::function<void(std::expected<void, RecordingMetadataStoreError>)> done) = 0;
    // Deletes a recording's processing folder (only one under the processing root), unless it is
    // to be kept and still holds `outputURL`.
    virtual void cleanupProcessingDirectory(const QString& folder, bool preserveOutput,
                                            const std::optional<QString>& outputURL) = 0;
};

