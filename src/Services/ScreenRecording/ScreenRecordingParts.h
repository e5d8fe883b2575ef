#pragma once

#include "Services/ScreenRecording/RecordingAudioLevelMeter.h"
#include "Services/ScreenRecording/RecordingCaptureStream.h"
#include "Services/ScreenRecording/RecordingContentFilter.h"
#include "Services/ScreenRecording/RecordingEngineParts.h"
#include "Services/ScreenRecording/RecordingOutputFinalizer.h"
#include "Services/Recording/MicrophoneAudioCapturer.h"
#include "Services/Recording/RecordingAudioSourceStorage.h"
#include "Services/Recording/RecordingHealthMonitor.h"
#include "Services/Recording/RecordingMouseTracker.h"
#include "Services/Recording/RecordingSession.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class DesktopIconManager;
class MovieFileProbe;
class MovieWriterFactory;
class SandboxFileAccessing;
class ScreenCaptureManager;
class ScreenTopologySource;
class TempCaptureManager;

// The engine's real parts: the X11 frame stream and PulseAudio sound behind the capture stream,
// the FFmpeg movie writer behind the session writer, the microphone, the pointer track, the health
// watch, the level meter and the steps after a stop, with the record saved in the metadata store.
class ScreenRecordingParts final : public RecordingEngineParts {
public:
    struct Dependencies {
        DiagnosticLogger& logger;
        UserDefaults& defaults;
        Clock& clock;
        ScreenCaptureManager& capture;  // permission and the content cache
        SandboxFileAccessing& files;
        const TempCaptureManager& tempCaptures;
        const DesktopIconManager& desktopIcons;
        std::shared_ptr<ScreenTopologySource> topology;
        std::shared_ptr<AreaFrameStreamFactory> frames;
        // Empty: neither system audio nor a microphone can be recorded.
        std::shared_ptr<AudioCaptureStreamFactory> sound;
        MicrophoneAudioCapturer::SourceListing microphoneSources;
        std::shared_ptr<MovieWriterFactory> writers;
        const MovieFileProbe& movieProbe;
        RecordingMetadataStore& metadata;
        int32_t ownProcessId = 0;
        std::function<int64_t()> monotonicNow;
        // The pointer track's clock, pointer and move monitor; empty members take the tracker's
        // defaults (the monotonic clock and Qt's pointer, no monitor).
        RecordingMouseTracker::Dependencies mouseTracking = {};
    };

    explicit ScreenRecordingParts(Dependencies dependencies);
    ~ScreenRecordingParts() override;

    // Microphone and system-audio level for the in-recording bar.
    RecordingAudioLevelMeter& levelMeter() { return m_meter; }
    RecordingAudioLevelMeter* audioLevelMeter() override { return &m_meter; }
    RecordingSession& session() { return m_session; }
    RecordingCaptureStream& captureStream() { return m_stream; }

    void attach(const ScreenRecordingManager& engine) override;
    DiagnosticLogger& logger() override { return m_deps.logger; }
    UserDefaults& defaults() override { return m_deps.defaults; }
    QDateTime now() override;
    int64_t monotonicNowNs() override;

    ScopedAccess beginAccessing(const QString& folder) override;
    void checkScreenPermission(std::function<void(ScreenRecordingPermissionStatus)> done) override;
    void requestScreenPermission(std::function<void(ScreenRecordingPermissionStatus)> done) override;
    void beginRecording(const RecordingCaptureSettings& settings) override;
    void loadShareableContent(std::function<void(std::expected<void, RecordingSystemError>)> done) override;
    RecordingTargetDisplay chooseDisplay(const QRectF& requestedRect) override;
    int contentDisplayCount() override;
    int screenCount() override;
    std::expected<CaptureGeometry, RecordingError> resolveGeometry(const RecordingTargetDisplay& display, const QRectF& rect) override;
    std::expected<void, RecordingFailure> setupWriter(const QString& outputPath, int width, int height, VideoFormat format,
                                                     VideoQuality quality, int fps, bool captureSystemAudio,
                                                     bool captureMicrophone) override;
    std::expected<void, RecordingFailure> setupStream(const RecordingTargetDisplay& display, const CaptureGeometry& geometry,
                                                     const RecordingCaptureSettings& settings, int fps) override;
    void createMicrophone(const std::optional<QString>& deviceID) override;
    RecordingSoundSources soundSources() override;
    bool createMouseTracker(const QRectF& recordingRect, int fps) override;

    void setSessionStarted(bool started) override { m_session.setSessionStarted(started); }
    WriterStart startWriting() override;
    void setCapturing(bool capturing) override { m_session.setIsCapturing(capturing); }
    void setOnFirstVideoFrame(std::function<void()> hook) override { m_session.setOnFirstVideoFrame(std::move(hook)); }
    void setAccumulatedPauseOffset(int64_t nanoseconds) override { m_session.setAccumulatedPauseOffset(nanoseconds); }
    void finishWriting(std::function<void()> done) override;
    void cancelWriting() override { m_session.cancelWriting(); }
    void resetWriter() override;
    void logFrameDiagnostics(const std::optional<QString>& outputURL, std::function<void()> done) override;

    bool hasStream() override { return m_stream.hasStream(); }
    void holdFirstFrameUntilGone(std::vector<uint32_t> windows) override { m_stream.holdFirstFrameUntilGone(std::move(windows)); }
    void startCapture(std::function<void(std::expected<void, RecordingSystemError>)> done) override;
    void teardownStream(std::function<void()> done) override;
    void addRuntimeExcludedWindow(uint32_t windowID) override { m_filter.addRuntimeExcludedWindow(windowID); }
    void removeRuntimeExcludedWindow(uint32_t windowID) override { m_filter.removeRuntimeExcludedWindow(windowID); }
    void addExceptedWindow(uint32_t windowID) override { m_filter.addExceptedWindow(windowID); }
    void resetContentFilter() override { m_filter.reset(); }

    bool hasMicrophone() override { return m_microphone != nullptr; }
    void startMicrophone() override;
    void stopMicrophone() override;
    void releaseMicrophone() override { m_microphone.reset(); }
    bool hasMouseTracker() override { return m_mouseTracker != nullptr; }
    void startMouseTracker() override { m_mouseTracker->start(); }
    void pauseMouseTracker() override { m_mouseTracker->pause(); }
    void resumeMouseTracker() override { m_mouseTracker->resume(); }
    std::vector<RecordedMouseSample> stopMouseTracker() override;
    void resetMouseTracker() override { m_mouseTracker->reset(); }
    void releaseMouseTracker() override { m_mouseTracker.reset(); }
    int mouseTrackerSamplesPerSecond() override { return m_mouseTracker ? m_mouseTracker->samplesPerSecond() : m_fps; }
    std::optional<RecordingMouseTrackingDiagnostics> mouseTrackingDiagnostics() override;
    // This recording's pointer track, from the preparation to the clean-up.
    const RecordingMouseTracker* mouseTracker() const { return m_mouseTracker.get(); }
    void freezeLevelMeter() override { m_meter.freeze(); }
    void unfreezeLevelMeter() override { m_meter.unfreeze(); }
    void resetLevelMeter() override;

    void armInterruptionMonitoring(std::function<void(const RecordingInterruption&)> report) override;
    void disarmInterruptionMonitoring() override { m_health.disarm(); }
    void checkRecordingHealth() override { m_health.checkRecordingHealth(); }

    void normalizeAudio(const std::optional<QString>& writerURL,
                        std::function<void(RecordingAudioNormalizationResult)> done) override;
    void storeAudioSource(const std::optional<QString>& temporaryCopy, std::function<void(std::optional<QString>)> done) override;
    void audioSourceTracks(const std::optional<QString>& storedSource, const std::vector<RecordingAudioSourceTrackRole>& roles,
                           std::function<void(std::vector<RecordingAudioSourceTrack>)> done) override;
    void deleteStoredAudioSource(const std::optional<QString>& storedSource) override;
    void finalizeOutput(const std::optional<QString>& writerURL, const std::optional<QString>& finalOutputURL,
                        const QString& saveDirectory, const std::optional<QString>& processingDirectory,
                        std::function<void(FinalizedOutput)> done) override;
    void checkPlayable(const QString& videoPath, std::function<void(bool playable)> done) override;
    void saveMetadata(const RecordingMetadata& metadata, const QString& videoPath,
                      std::function<void(std::expected<void, RecordingMetadataStoreError>)> done) override;
    void cleanupProcessingDirectory(const QString& folder, bool preserveOutput, const std::optional<QString>& outputURL) override;

private:
    Dependencies m_deps;
    const ScreenRecordingManager* m_engine = nullptr;
    QObject m_context;  // continuations of worker passes come back to the GUI thread through it
    RecordingSession m_session;
    RecordingAudioLevelMeter m_meter;
    RecordingContentFilter m_filter;
    RecordingCaptureStream m_stream;
    RecordingHealthMonitor m_health;
    RecordingOutputFinalizer m_finalizer;
    RecordingAudioSourceStorage m_audioSources;
    std::unique_ptr<MicrophoneAudioCapturer> m_microphone;
    std::optional<RecordingSystemError> m_microphoneError;
    std::unique_ptr<RecordingMouseTracker> m_mouseTracker;
    // This preparation's content and the display chosen in it.
    std::shared_ptr<const ShareableContent> m_content;
    std::optional<ScreenTopology> m_screens;
    std::optional<DisplayInfo> m_display;
    VideoFormat m_format = VideoFormat::mp4;
    int m_fps = 30;
    std::optional<QString> m_outputPath;
    // A read-only descriptor of the writer's file from the start of writing to its final move.
    int m_writerFile = -1;

    void releaseWriterFile();
};
