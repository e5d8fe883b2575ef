#pragma once

// A recording engine that records nothing: every step succeeds at once, time moves by hand and
// the level meter is a real one fed by the test. For the views and windows that show a running
// recording.

#include "Platform/UserDefaults.h"
#include "Services/Capture/RecordingAudioLevelMeter.h"
#include "Services/Capture/RecordingEngineParts.h"
#include "Services/Capture/ScreenRecordingManager.h"
#include "support/TestLogger.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

class ReadyRecordingParts final : public RecordingEngineParts {
public:
    explicit ReadyRecordingParts(TestLogger& log) : m_log(log) {}

    TestLogger& m_log;
    UserDefaults userDefaults{QString()};
    RecordingAudioLevelMeter meter;
    int64_t nowNs = 1'000'000'000;
    QString writerPath;
    bool stream = false;

    RecordingAudioLevelMeter* audioLevelMeter() override { return &meter; }
    DiagnosticLogger& logger() override { return m_log; }
    UserDefaults& defaults() override { return userDefaults; }
    QDateTime now() override { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 1)); }
    int64_t monotonicNowNs() override { return nowNs; }
    ScopedAccess beginAccessing(const QString& folder) override { return ScopedAccess(folder, folder, true, [](const QString&) {}); }
    void checkScreenPermission(std::function<void(ScreenRecordingPermissionStatus)> done) override
    {
        done(ScreenRecordingPermissionStatus::granted());
    }
    void requestScreenPermission(std::function<void(ScreenRecordingPermissionStatus)> done) override
    {
        done(ScreenRecordingPermissionStatus::granted());
    }
    void beginRecording(const RecordingCaptureSettings&) override {}
    void loadShareableContent(std::function<void(std::expected<void, RecordingSystemError>)> done) override { done({}); }
    RecordingTargetDisplay chooseDisplay(const QRectF&) override { return RecordingTargetDisplay{7, 7, 1.0}; }
    int contentDisplayCount() override { return 1; }
    int screenCount() override { return 1; }
    std::expected<CaptureGeometry, RecordingError> resolveGeometry(const RecordingTargetDisplay&, const QRectF& rect) override
    {
        return CaptureGeometry{QRectF(QPointF(0, 0), rect.size()), rect, int(rect.width()), int(rect.height())};
    }
    std::expected<void, RecordingFailure> setupWriter(const QString& outputPath, int, int, VideoFormat, VideoQuality, int, bool,
                                                     bool) override
    {
        writerPath = outputPath;
        return {};
    }
    std::expected<void, RecordingFailure> setupStream(const RecordingTargetDisplay&, const CaptureGeometry&,
                                                     const RecordingCaptureSettings&, int) override
    {
        stream = true;
        return {};
    }
    void createMicrophone(const std::optional<QString>&) override {}
    bool createMouseTracker(const QRectF&, int) override { return false; }
    void setSessionStarted(bool) override {}
    WriterStart startWriting() override
    {
        QFile file(writerPath);
        if (file.open(QIODevice::WriteOnly))
            file.write("movie");
        return WriterStart{true, 1, std::nullopt};
    }
    void setCapturing(bool) override {}
    void setOnFirstVideoFrame(std::function<void()>) override {}
    void setAccumulatedPauseOffset(int64_t) override {}
    void finishWriting(std::function<void()> done) override { done(); }
    void cancelWriting() override {}
    void resetWriter() override {}
    void logFrameDiagnostics(const std::optional<QString>&, std::function<void()> done) override { done(); }
    bool hasStream() override { return stream; }
    void startCapture(std::function<void(std::expected<void, RecordingSystemError>)> done) override { done({}); }
    void teardownStream(std::function<void()> done) override
    {
        stream = false;
        done();
    }
    void addRuntimeExcludedWindow(uint32_t) override {}
    void removeRuntimeExcludedWindow(uint32_t) override {}
    void addExceptedWindow(uint32_t) override {}
    void resetContentFilter() override {}
    bool hasMicrophone() override { return false; }
    void startMicrophone() override {}
    void stopMicrophone() override {}
    void releaseMicrophone() override {}
    bool hasMouseTracker() override { return false; }
    void startMouseTracker() override {}
    void pauseMouseTracker() override {}
    void resumeMouseTracker() override {}
    std::vector<RecordedMouseSample> stopMouseTracker() override { return {}; }
    void resetMouseTracker() override {}
    void releaseMouseTracker() override {}
    int mouseTrackerSamplesPerSecond() override { return 60; }
    std::optional<RecordingMouseTrackingDiagnostics> mouseTrackingDiagnostics() override { return std::nullopt; }
    void freezeLevelMeter() override { meter.freeze(); }
    void unfreezeLevelMeter() override { meter.unfreeze(); }
    void resetLevelMeter() override { meter.reset(); }
    void armInterruptionMonitoring(std::function<void(const RecordingInterruption&)>) override {}
    void disarmInterruptionMonitoring() override {}
    void checkRecordingHealth() override {}
    void normalizeAudio(const std::optional<QString>& writerURL, std::function<void(RecordingAudioNormalizationResult)> done) override
    {
        done({writerURL, std::nullopt});
    }
    void storeAudioSource(const std::optional<QString>& copy, std::function<void(std::optional<QString>)> done) override
    {
        done(copy);
    }
    void audioSourceTracks(const std::optional<QString>&, const std::vector<RecordingAudioSourceTrackRole>&,
                           std::function<void(std::vector<RecordingAudioSourceTrack>)> done) override
    {
        done({});
    }
    void deleteStoredAudioSource(const std::optional<QString>&) override {}
    void finalizeOutput(const std::optional<QString>& writerURL, const std::optional<QString>&, const QString&,
                        const std::optional<QString>&, std::function<void(FinalizedOutput)> done) override
    {
        done({writerURL, false, false});
    }
    void saveMetadata(const RecordingMetadata&, const QString&,
                      std::function<void(std::expected<void, RecordingMetadataStoreError>)> done) override
    {
        done({});
    }
    void cleanupProcessingDirectory(const QString&, bool, const std::optional<QString>&) override {}
};

// An engine over ready parts, recording once start() has run.
struct RunningRecorder {
    RunningRecorder()
    {
        auto owned = std::make_unique<ReadyRecordingParts>(log);
        parts = owned.get();
        engine = std::make_unique<ScreenRecordingManager>(std::move(owned));
    }

    bool start()
    {
        RecordingRequest request;
        request.rect = QRectF(100, 100, 640, 360);
        request.saveDirectory = dir.path();
        request.fileName = QStringLiteral("clip");
        bool prepared = false, started = false;
        engine->prepareRecording(request, [&](auto result) { prepared = result.has_value(); });
        if (prepared)
            engine->startRecording([&](auto result) { started = result.has_value(); });
        return started && engine->state() == RecordingState::recording;
    }
    // Moves the recording clock on by whole seconds and lets the engine see it.
    void advance(int seconds)
    {
        parts->nowNs += int64_t(seconds) * 1'000'000'000;
        engine->updateElapsedTime();
    }
    // A loud block through the meter, measured; its level reaches the GUI thread later.
    void loudSound()
    {
        AudioBlock block;
        block.samples.assign(4800, 0.5f);
        parts->meter.ingest(block, AudioLevelSource::microphone);
        parts->meter.drain(std::chrono::seconds(5));
    }

    QTemporaryDir dir;
    TestLogger log;
    ReadyRecordingParts* parts = nullptr;
    std::unique_ptr<ScreenRecordingManager> engine;
};
