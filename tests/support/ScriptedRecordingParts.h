#pragma once

#include "Platform/Core/UserDefaults.h"
#include "Services/ScreenRecording/RecordingAudioLevelMeter.h"
#include "Services/ScreenRecording/RecordingEngineParts.h"
#include "support/TestLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <functional>
#include <optional>

// A recording engine's parts for tests of what drives the engine: every step succeeds unless a
// test says otherwise, the content load can be held until the test lets it go, and the writer's
// file is real (a copy of `movieSource` when set, else a few bytes that play as nothing). Calls are
// noted in `calls`; the engine's clock moves by `nowNs`. GUI thread.
class ScriptedRecordingParts final : public RecordingEngineParts {
public:
    explicit ScriptedRecordingParts(TestLogger& log) : m_log(log) {}

    RecordingAudioLevelMeter* audioLevelMeter() override { return &meter; }

    TestLogger& m_log;
    UserDefaults userDefaults{QString()};
    QStringList calls;
    int64_t nowNs = 1'000'000'000;
    // A real meter, fed by the test.
    RecordingAudioLevelMeter meter;

    // Outcomes.
    std::optional<RecordingSystemError> contentError;
    std::optional<RecordingFailure> writerError;
    std::optional<RecordingSystemError> captureError;
    // The load waits until releaseContent().
    bool holdContent = false;
    std::function<void()> heldContent;
    // The writer's file: a copy of this one, or none at all when `writesFile` is false.
    QString movieSource;
    bool writesFile = true;
    // Why the save folder does not take the finished file; none: it does.
    std::optional<RecordingSystemError> saveFolderRefuses;

    // What the engine asked for.
    RecordingCaptureSettings settings;
    QString writerPath;
    int fps = 0;
    std::vector<uint32_t> exceptedWindows;
    std::function<void(const RecordingInterruption&)> interruptionReport;

    // Lets a held content load answer.
    void releaseContent()
    {
        if (auto answer = std::exchange(heldContent, nullptr))
            answer();
    }
    // The running capture is interrupted.
    void interrupt(RecordingInterruption interruption)
    {
        if (interruptionReport)
            interruptionReport(interruption);
    }

    DiagnosticLogger& logger() override { return m_log; }
    UserDefaults& defaults() override { return userDefaults; }
    QDateTime now() override { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 1)); }
    int64_t monotonicNowNs() override { return nowNs; }
    ScopedAccess beginAccessing(const QString& folder) override { return ScopedAccess(folder, folder, false); }
    void checkScreenPermission(std::function<void(ScreenRecordingPermissionStatus)> done) override
    {
        done(ScreenRecordingPermissionStatus::granted());
    }
    void requestScreenPermission(std::function<void(ScreenRecordingPermissionStatus)> done) override
    {
        done(ScreenRecordingPermissionStatus::granted());
    }
    void beginRecording(const RecordingCaptureSettings& s) override { settings = s; }
    void loadShareableContent(std::function<void(std::expected<void, RecordingSystemError>)> done) override
    {
        calls << QStringLiteral("loadContent");
        auto answer = [this, done] {
            if (contentError)
                done(std::unexpected(*contentError));
            else
                done({});
        };
        if (holdContent)
            heldContent = answer;
        else
            answer();
    }
    RecordingTargetDisplay chooseDisplay(const QRectF&) override { return RecordingTargetDisplay{7, 7, 1.0}; }
    int contentDisplayCount() override { return 1; }
    int screenCount() override { return 1; }
    std::expected<CaptureGeometry, RecordingError> resolveGeometry(const RecordingTargetDisplay&, const QRectF& rect) override
    {
        return CaptureGeometry{QRectF(QPointF(0, 0), rect.size()), rect, int(rect.width()), int(rect.height())};
    }
    std::expected<void, RecordingFailure> setupWriter(const QString& outputPath, int, int, VideoFormat, VideoQuality, int framesPerSecond,
                                                     bool, bool) override
    {
        calls << QStringLiteral("setupWriter");
        writerPath = outputPath;
        fps = framesPerSecond;
        if (writerError)
            return std::unexpected(*writerError);
        return {};
    }
    std::expected<void, RecordingFailure> setupStream(const RecordingTargetDisplay&, const CaptureGeometry&,
                                                     const RecordingCaptureSettings&, int) override
    {
        streamExists = true;
        return {};
    }
    void createMicrophone(const std::optional<QString>&) override { microphone = true; }
    bool createMouseTracker(const QRectF&, int) override { return false; }
    void setSessionStarted(bool) override {}
    WriterStart startWriting() override
    {
        calls << QStringLiteral("startWriting");
        if (writesFile) {
            QDir().mkpath(QFileInfo(writerPath).absolutePath());
            if (!movieSource.isEmpty()) {
                QFile::copy(movieSource, writerPath);
            } else {
                QFile file(writerPath);
                if (file.open(QIODevice::WriteOnly))
                    file.write("movie");
            }
        }
        return {true, 1, std::nullopt};
    }
    void setCapturing(bool) override {}
    void setOnFirstVideoFrame(std::function<void()>) override {}
    void setAccumulatedPauseOffset(int64_t) override {}
    void finishWriting(std::function<void()> done) override
    {
        calls << QStringLiteral("finishWriting");
        done();
    }
    void cancelWriting() override { calls << QStringLiteral("cancelWriting"); }
    void resetWriter() override {}
    void logFrameDiagnostics(const std::optional<QString>&, std::function<void()> done) override { done(); }
    bool hasStream() override { return streamExists; }
    void startCapture(std::function<void(std::expected<void, RecordingSystemError>)> done) override
    {
        calls << QStringLiteral("startCapture");
        if (captureError)
            done(std::unexpected(*captureError));
        else
            done({});
    }
    void teardownStream(std::function<void()> done) override
    {
        streamExists = false;
        done();
    }
    void addRuntimeExcludedWindow(uint32_t) override {}
    void removeRuntimeExcludedWindow(uint32_t) override {}
    void addExceptedWindow(uint32_t windowID) override { exceptedWindows.push_back(windowID); }
    void resetContentFilter() override {}
    bool hasMicrophone() override { return microphone; }
    void startMicrophone() override {}
    void stopMicrophone() override {}
    void releaseMicrophone() override { microphone = false; }
    bool hasMouseTracker() override { return false; }
    void startMouseTracker() override {}
    void pauseMouseTracker() override {}
    void resumeMouseTracker() override {}
    std::vector<RecordedMouseSample> stopMouseTracker() override { return {}; }
    void resetMouseTracker() override {}
    void releaseMouseTracker() override {}
    int mouseTrackerSamplesPerSecond() override { return 60; }
    std::optional<RecordingMouseTrackingDiagnostics> mouseTrackingDiagnostics() override { return std::nullopt; }
    void freezeLevelMeter() override {}
    void unfreezeLevelMeter() override {}
    void resetLevelMeter() override {}
    void armInterruptionMonitoring(std::function<void(const RecordingInterruption&)> report) override
    {
        interruptionReport = std::move(report);
    }
    void disarmInterruptionMonitoring() override { interruptionReport = nullptr; }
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
    void finalizeOutput(const std::optional<QString>& writerURL, const std::optional<QString>& finalURL, const QString&,
                        const std::optional<QString>&, std::function<void(FinalizedOutput)> done) override
    {
        if (!writerURL || !QFile::exists(*writerURL))
            return done({});
        // The save folder refuses the file: it stays where the writer wrote it.
        if (saveFolderRefuses)
            return done({writerURL, false, true, saveFolderRefuses});
        if (*writerURL != *finalURL && !QFile::rename(*writerURL, *finalURL))
            return done({writerURL, false, true});
        done({finalURL, false, false});
    }
    void checkPlayable(const QString&, std::function<void(bool)> done) override { done(true); }
    void saveMetadata(const RecordingMetadata&, const QString&,
                      std::function<void(std::expected<void, RecordingMetadataStoreError>)> done) override
    {
        done({});
    }
    void cleanupProcessingDirectory(const QString& folder, bool preserve, const std::optional<QString>&) override
    {
        if (!preserve)
            QDir(folder).removeRecursively();
    }

private:
    bool streamExists = false;
    bool microphone = false;
};
