#include "Services/ScreenRecording/ScreenRecordingManager.h"

#include "Platform/Core/UserDefaults.h"
#include "Platform/Media/MediaSamples.h"
#include "Services/ScreenRecording/RecordingEngineParts.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "support/TestLogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

// The engine's parts as a test sets them: outcomes chosen per test, calls noted in order, time
// moved by hand. Files are real, in the test's temporary folder.
class ScriptedRecordingParts final : public RecordingEngineParts {
public:
    explicit ScriptedRecordingParts(TestLogger& log) : m_log(log) {}

    TestLogger& m_log;
    UserDefaults userDefaults{QString()};
    QStringList calls;
    int64_t nowNs = 1'000'000'000;

    ScreenRecordingPermissionStatus checkAnswer = ScreenRecordingPermissionStatus::granted();
    ScreenRecordingPermissionStatus requestAnswer = ScreenRecordingPermissionStatus::granted();
    std::optional<RecordingSystemError> contentError;
    bool hasDisplay = true;
    std::optional<RecordingError> geometryError;
    std::optional<RecordingFailure> writerError;
    std::optional<RecordingFailure> streamError;
    WriterStart writerStart{true, 1, std::nullopt};
    std::optional<RecordingSystemError> captureError;
    bool writesFile = true;  // the writer creates its file when started
    std::function<void()> heldContent;  // when set, the content load waits for the test
    bool holdContent = false;
    int trackerSamples = 0;
    bool makesTracker = true;
    std::optional<QString> audioSourceCopy;
    std::optional<RecordingMetadataStoreError> metadataError;
    bool playable = true;  // the final file decodes
    std::optional<RecordingMetadata> savedMetadata;
    std::function<void()> firstFrameHook;
    std::optional<int64_t> pauseOffset;
    QString writerPath;
    bool streamExists = false, microphone = false, tracker = false;

    DiagnosticLogger& logger() override { return m_log; }
    UserDefaults& defaults() override { return userDefaults; }
    QDateTime now() override { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 1)); }
    int64_t monotonicNowNs() override { return nowNs; }
    ScopedAccess beginAccessing(const QString& folder) override
    {
        calls << u"beginAccessing"_s;
        return ScopedAccess(folder, folder, true, [this](const QString&) { calls << u"stopAccessing"_s; });
    }
    void checkScreenPermission(std::function<void(ScreenRecordingPermissionStatus)> done) override { done(checkAnswer); }
    void requestScreenPermission(std::function<void(ScreenRecordingPermissionStatus)> done) override
    {
        calls << u"requestPermission"_s;
        done(requestAnswer);
    }
    void loadShareableContent(std::function<void(std::expected<void, RecordingSystemError>)> done) override
    {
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
    RecordingTargetDisplay chooseDisplay(const QRectF&) override
    {
        return RecordingTargetDisplay{hasDisplay ? std::optional<uint32_t>(7) : std::nullopt, 7, 1.0};
    }
    int contentDisplayCount() override { return hasDisplay ? 1 : 0; }
    int screenCount() override { return 1; }
    std::expected<CaptureGeometry, RecordingError> resolveGeometry(const RecordingTargetDisplay&, const QRectF& rect) override
    {
        if (geometryError)
            return std::unexpected(*geometryError);
        return CaptureGeometry{QRectF(QPointF(0, 0), rect.size()), rect, int(rect.width()), int(rect.height())};
    }
    std::expected<void, RecordingFailure> setupWriter(const QString& outputPath, int, int, VideoFormat, VideoQuality, int, bool,
                                                     bool) override
    {
        calls << u"setupWriter"_s;
        writerPath = outputPath;
        if (writerError)
            return std::unexpected(*writerError);
        return {};
    }
    std::expected<void, RecordingFailure> setupStream(const RecordingTargetDisplay&, const CaptureGeometry&,
                                                     const RecordingCaptureSettings&, int) override
    {
        calls << u"setupStream"_s;
        streamExists = true;
        if (streamError)
            return std::unexpected(*streamError);
        return {};
    }
    void createMicrophone(const std::optional<QString>&) override { microphone = true; }
    bool createMouseTracker(const QRectF&, int) override { return tracker = makesTracker; }
    void setSessionStarted(bool) override {}
    WriterStart startWriting() override
    {
        calls << u"startWriting"_s;
        if (writesFile) {
            QFile file(writerPath);
            file.open(QIODevice::WriteOnly);
            file.write("movie");
        }
        return writerStart;
    }
    void setCapturing(bool capturing) override { calls << (capturing ? u"capture on"_s : u"capture off"_s); }
    void setOnFirstVideoFrame(std::function<void()> hook) override { firstFrameHook = std::move(hook); }
    void setAccumulatedPauseOffset(int64_t ns) override { pauseOffset = ns; }
    void finishWriting(std::function<void()> done) override
    {
        calls << u"finishWriting"_s;
        done();
    }
    void cancelWriting() override { calls << u"cancelWriting"_s; }
    void resetWriter() override {}
    void logFrameDiagnostics(const std::optional<QString>&, std::function<void()> done) override { done(); }
    bool hasStream() override { return streamExists; }
    void startCapture(std::function<void(std::expected<void, RecordingSystemError>)> done) override
    {
        calls << u"startCapture"_s;
        if (captureError)
            done(std::unexpected(*captureError));
        else
            done({});
    }
    void teardownStream(std::function<void()> done) override
    {
        if (streamExists)
            calls << u"teardownStream"_s;
        streamExists = false;
        done();
    }
    void addRuntimeExcludedWindow(uint32_t) override { calls << u"updateContentFilter"_s; }
    void removeRuntimeExcludedWindow(uint32_t) override { calls << u"updateContentFilter"_s; }
    void addExceptedWindow(uint32_t) override { calls << u"updateContentFilter"_s; }
    void resetContentFilter() override {}
    void beginRecording(const RecordingCaptureSettings&) override {}
    bool hasMicrophone() override { return microphone; }
    void startMicrophone() override { calls << u"startMicrophone"_s; }
    void stopMicrophone() override { calls << u"stopMicrophone"_s; }
    void releaseMicrophone() override { microphone = false; }
    bool hasMouseTracker() override { return tracker; }
    void startMouseTracker() override { calls << u"startMouseTracker"_s; }
    void pauseMouseTracker() override {}
    void resumeMouseTracker() override {}
    std::vector<RecordedMouseSample> stopMouseTracker() override { return std::vector<RecordedMouseSample>(size_t(trackerSamples)); }
    void resetMouseTracker() override {}
    void releaseMouseTracker() override { tracker = false; }
    int mouseTrackerSamplesPerSecond() override { return 60; }
    std::optional<RecordingMouseTrackingDiagnostics> mouseTrackingDiagnostics() override { return std::nullopt; }
    void freezeLevelMeter() override {}
    void unfreezeLevelMeter() override {}
    void resetLevelMeter() override {}
    void armInterruptionMonitoring(std::function<void(const RecordingInterruption&)>) override { calls << u"arm"_s; }
    void disarmInterruptionMonitoring() override {}
    void checkRecordingHealth() override { calls << u"health"_s; }
    void normalizeAudio(const std::optional<QString>& writerURL, std::function<void(RecordingAudioNormalizationResult)> done) override
    {
        done({writerURL, audioSourceCopy});
    }
    void storeAudioSource(const std::optional<QString>& copy, std::function<void(std::optional<QString>)> done) override
    {
        done(copy);
    }
    void audioSourceTracks(const std::optional<QString>& stored, const std::vector<RecordingAudioSourceTrackRole>& roles,
                           std::function<void(std::vector<RecordingAudioSourceTrack>)> done) override
    {
        std::vector<RecordingAudioSourceTrack> tracks;
        if (stored)
            for (size_t i = 0; i < roles.size(); ++i)
                tracks.push_back({int(i) + 2, roles[i]});
        done(tracks);
    }
    void deleteStoredAudioSource(const std::optional<QString>& stored) override
    {
        if (stored)
            calls << u"deleteStoredAudioSource"_s;
    }
    void finalizeOutput(const std::optional<QString>& writerURL, const std::optional<QString>& finalURL, const QString&,
                        const std::optional<QString>&, std::function<void(FinalizedOutput)> done) override
    {
        if (!writerURL || !QFile::exists(*writerURL))
            return done({});
        if (*writerURL != *finalURL && !QFile::rename(*writerURL, *finalURL))
            return done({writerURL, false, true});
        done({finalURL, false, false});
    }
    void checkPlayable(const QString&, std::function<void(bool)> done) override
    {
        calls << u"checkPlayable"_s;
        done(playable);
    }
    void saveMetadata(const RecordingMetadata& metadata, const QString&,
                      std::function<void(std::expected<void, RecordingMetadataStoreError>)> done) override
    {
        calls << u"saveMetadata"_s;
        savedMetadata = metadata;
        if (metadataError)
            return done(std::unexpected(*metadataError));
        done({});
    }
    void cleanupProcessingDirectory(const QString& folder, bool preserve, const std::optional<QString>&) override
    {
        calls << u"removeProcessingDirectory"_s;
        if (!preserve)
            QDir(folder).removeRecursively();
    }
};

class ScreenRecordingManagerTest : public ::testing::Test {
protected:
    ScreenRecordingManagerTest() { renew(); }

    // A new engine over new parts.
    void renew()
    {
        engine.reset();
        auto owned = std::make_unique<ScriptedRecordingParts>(log);
        parts = owned.get();
        engine = std::make_unique<ScreenRecordingManager>(std::move(owned));
    }

    RecordingRequest request()
    {
        RecordingRequest r;
        r.rect = QRectF(10.7, 20.2, 1440.7, 900.2);
        r.saveDirectory = dir.filePath(u"Movies"_s);
        r.processingDirectory = dir.filePath(u"RecordingProcessing/one"_s);
        r.fileName = u"clip"_s;
        return r;
    }

    std::expected<void, RecordingFailure> prepare(RecordingRequest r)
    {
        std::optional<std::expected<void, RecordingFailure>> result;
        engine->prepareRecording(std::move(r), [&](auto outcome) { result = std::move(outcome); });
        EXPECT_TRUE(result.has_value());
        return result.value_or(std::unexpected(RecordingError::cancelled()));
    }
    std::expected<void, RecordingFailure> prepare() { return prepare(request()); }
    std::expected<void, RecordingFailure> start()
    {
        std::optional<std::expected<void, RecordingFailure>> result;
        engine->startRecording([&](auto outcome) { result = std::move(outcome); });
        EXPECT_TRUE(result.has_value());
        return result.value_or(std::unexpected(RecordingError::cancelled()));
    }
    std::optional<QString> stop()
    {
        bool called = false;
        std::optional<QString> file;
        engine->stopRecording([&](std::optional<QString> f) {
            called = true;
            file = std::move(f);
        });
        EXPECT_TRUE(called);
        return file;
    }
    void cancel()
    {
        bool called = false;
        engine->cancelRecording([&] { called = true; });
        EXPECT_TRUE(called);
    }
    qsizetype logged(const QString& text) { return log.lines().filter(text).size(); }

    QTemporaryDir dir;
    TestLogger log;
    ScriptedRecordingParts* parts = nullptr;
    std::unique_ptr<ScreenRecordingManager> engine;
};

std::optional<RecordingError::Kind> kindOf(const std::expected<void, RecordingFailure>& result)
{
    if (result || !result.error().recordingError())
        return std::nullopt;
    return result.error().recordingError()->kind();
}

TEST(ScreenRecordingManagerValues, NewEngineAndDurationText)
{
    ScreenRecordingManager engine;
    EXPECT_EQ(engine.state(), RecordingState::idle);
    EXPECT_EQ(engine.elapsedSeconds(), 0);
    EXPECT_FALSE(engine.error());
    EXPECT_EQ(engine.videoFormat(), VideoFormat::mp4);
    EXPECT_EQ(engine.videoQuality(), VideoQuality::high);
    EXPECT_EQ(engine.fps(), 30);
    EXPECT_TRUE(engine.capturesSystemAudio());
    EXPECT_FALSE(engine.capturesMicrophone());
    EXPECT_TRUE(engine.showsCursor());
    EXPECT_TRUE(engine.excludesOwnApplication());
    EXPECT_FALSE(engine.excludesDesktopIcons());
    EXPECT_FALSE(engine.excludesDesktopWidgets());
    EXPECT_EQ(engine.formattedDuration(), u"00:00"_s);
}

TEST_F(ScreenRecordingManagerTest, CallsOutOfTurnChangeNothing)
{
    EXPECT_EQ(kindOf(start()), RecordingError::Kind::alreadyActive);
    EXPECT_EQ(logged(u"startRecording blocked: recorder not prepared {state=idle}"_s), 1);
    EXPECT_EQ(stop(), std::nullopt);
    cancel();
    EXPECT_EQ(logged(u"cancelRecording ignored: recorder idle"_s), 1);

    ASSERT_TRUE(prepare());
    EXPECT_EQ(kindOf(prepare()), RecordingError::Kind::alreadyActive);
    EXPECT_EQ(logged(u"prepareRecording blocked: recorder busy {state=preparing}"_s), 1);
    EXPECT_EQ(stop(), std::nullopt);
    EXPECT_EQ(logged(u"stopRecording ignored {state=preparing}"_s), 1);
    engine->pauseRecording();
    EXPECT_EQ(logged(u"pauseRecording ignored {state=preparing}"_s), 1);
    EXPECT_EQ(engine->state(), RecordingState::preparing);
    EXPECT_FALSE(engine->error());
}

TEST_F(ScreenRecordingManagerTest, PreparationNamesTheFilesAndLogsTheRequest)
{
    QDir().mkpath(dir.filePath(u"Movies"_s));
    QFile taken(dir.filePath(u"Movies/clip.mp4"_s));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    ASSERT_TRUE(prepare());
    EXPECT_EQ(engine->finalOutputURL(), dir.filePath(u"Movies/clip_2.mp4"_s));
    EXPECT_EQ(engine->outputURL(), dir.filePath(u"RecordingProcessing/one/clip_2.mp4"_s));
    EXPECT_EQ(logged(u"rect=1440x900"_s), 1);
    EXPECT_EQ(logged(u"origin=10,20"_s), 1);
    EXPECT_EQ(logged(u"processingDirectory=one"_s), 2);  // the request and the files
    cancel();

    // No processing folder: the writer writes the final file itself; a template's folders are
    // made in the save folder and the writer file carries only the last part.
    RecordingRequest inSaveFolder = request();
    inSaveFolder.processingDirectory.reset();
    inSaveFolder.fileName = u"takes/demo"_s;
    ASSERT_TRUE(prepare(inSaveFolder));
    EXPECT_EQ(engine->finalOutputURL(), dir.filePath(u"Movies/takes/demo.mp4"_s));
    EXPECT_EQ(engine->outputURL(), dir.filePath(u"Movies/demo.mp4"_s));
    EXPECT_TRUE(QFileInfo(dir.filePath(u"Movies/takes"_s)).isDir());
    EXPECT_EQ(logged(u"processingDirectory=same-as-final"_s), 1);
    cancel();

    // Nothing usable in the name or the template: "recording-" and the date.
    RecordingRequest unnamed = request();
    unnamed.fileName = u"/../"_s;
    parts->userDefaults.set(RecordingSettingKeys::fileNameTemplate, u"///");
    ASSERT_TRUE(prepare(unnamed));
    EXPECT_EQ(engine->finalOutputURL(), dir.filePath(u"Movies/recording-20260307-090501.mp4"_s));
}

TEST_F(ScreenRecordingManagerTest, PreparationFailuresEndIdleWithThePublishedError)
{
    struct Case {
        const char* name;
        std::function<void(ScriptedRecordingParts&, RecordingRequest&)> arrange;
        std::optional<RecordingError::Kind> thrown;
        std::optional<RecordingError::Kind> published;
        QString entry;
        QString description = {};  // the published error's, where given
    };
    const Case cases[] = {
        {"denied after one request",
         [](auto& p, auto&) { p.checkAnswer = p.requestAnswer = ScreenRecordingPermissionStatus::notGranted(); },
         RecordingError::Kind::permissionDenied, RecordingError::Kind::permissionDenied, u"Recording permission denied"_s},
        {"unavailable for the identity",
         [](auto& p, auto&) { p.checkAnswer = ScreenRecordingPermissionStatus::grantedButUnavailableDueToAppIdentity(u"moved"_s); },
         RecordingError::Kind::setupFailed, RecordingError::Kind::setupFailed,
         u"Recording permission unavailable for app identity {reason=moved}"_s},
        {"content", [](auto& p, auto&) { p.contentError = RecordingSystemError(RecordingSystemError::Domain::x11, 2, u"gone"_s); },
         RecordingError::Kind::setupFailed, RecordingError::Kind::setupFailed, u"Failed to load shareable content for recording: gone"_s,
         u"Setup failed: The screen content to record could not be loaded: gone"_s},
        {"no display", [](auto& p, auto&) { p.hasDisplay = false; }, RecordingError::Kind::noDisplayFound,
         RecordingError::Kind::noDisplayFound, u"Recording display resolution failed"_s},
        {"geometry", [](auto& p, auto&) { p.geometryError = RecordingError::setupFailed(u"outside"_s); },
         RecordingError::Kind::setupFailed, std::nullopt, u"Recording geometry resolution failed"_s},
        {"save folder", [this](auto&, auto& r) {
             QFile blocker(dir.filePath(u"file"_s));
             blocker.open(QIODevice::WriteOnly);
             r.saveDirectory = dir.filePath(u"file/Movies"_s);
         },
         RecordingError::Kind::writeFailed, RecordingError::Kind::writeFailed, u"Failed to create recording save directory"_s},
        {"writer", [](auto& p, auto&) { p.writerError = RecordingError::setupFailed(u"no encoder"_s); },
         RecordingError::Kind::setupFailed, std::nullopt, u"Recording preparation failed"_s},
        {"stream", [](auto& p, auto&) { p.streamError = RecordingSystemError(RecordingSystemError::Domain::x11, 11, u"shm"_s); },
         std::nullopt, std::nullopt, u"Recording preparation failed: shm {code=11, domain=x11, stage=writer-or-stream}"_s},
    };
    for (const Case& c : cases) {
        renew();
        RecordingRequest r = request();
        c.arrange(*parts, r);
        const auto result = prepare(r);
        EXPECT_FALSE(result) << c.name;
        EXPECT_EQ(kindOf(result), c.thrown) << c.name;
        EXPECT_EQ(engine->state(), RecordingState::idle) << c.name;
        EXPECT_EQ(engine->error() ? std::optional(engine->error()->kind()) : std::nullopt, c.published) << c.name;
        EXPECT_EQ(logged(c.entry), 1) << c.name << " " << log.lines().join(u'\n').toStdString();
        if (!c.description.isEmpty() && engine->error()) {
            EXPECT_EQ(engine->error()->description(), c.description) << c.name;
        }
        EXPECT_FALSE(parts->hasStream()) << c.name;  // a stream made before the failure is gone too
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"RecordingProcessing/one"_s))) << c.name;
    }
}

TEST_F(ScreenRecordingManagerTest, StartThatFailsLeavesNothingBehind)
{
    struct Case {
        const char* name;
        std::function<void(ScriptedRecordingParts&)> arrange;
        QString message;
        QString entry;
        QString alert;
    };
    const Case cases[] = {
        {"writer without error", [](auto& p) { p.writerStart = {false, 3, std::nullopt}; }, u"Failed to start writing"_s,
         u"Recording writer failed to start {writerStatus=3}"_s,
         u"Setup failed: Failed to start writing"_s},
        {"writer with ENOSPC",
         [](auto& p) {
             p.writerStart = {false, 3, RecordingSystemError(RecordingSystemError::Domain::ffmpeg, -ENOSPC, u"No space left on device"_s)};
         },
         u"No space left on device"_s, u"Recording writer failed to start: No space left on device"_s,
         u"The recording could not be written: the disk is full. Free some space or choose another folder in Settings. "
         u"(No space left on device)"_s},
        {"stream", [](auto& p) { p.captureError = RecordingSystemError(RecordingSystemError::Domain::x11, 1, u"refused"_s); },
         u"refused"_s, u"Failed to start stream capture: refused"_s,
         u"The screen could not be captured. Check that you are in a graphical session and try again. (refused)"_s},
    };
    for (const Case& c : cases) {
        renew();
        c.arrange(*parts);
        ASSERT_TRUE(prepare()) << c.name;
        const QString writerFile = *engine->outputURL();
        const auto result = start();
        ASSERT_EQ(kindOf(result), RecordingError::Kind::setupFailed) << c.name;
        EXPECT_EQ(result.error().recordingError()->message(), c.message) << c.name;
        EXPECT_EQ(engine->error()->message(), c.message) << c.name;
        EXPECT_EQ(engine->error()->description(), c.alert) << c.name;
        EXPECT_EQ(logged(c.entry), 1) << c.name;
        EXPECT_EQ(engine->state(), RecordingState::idle) << c.name;
        EXPECT_TRUE(parts->calls.contains(u"teardownStream"_s)) << c.name;
        EXPECT_TRUE(parts->calls.contains(u"cancelWriting"_s)) << c.name;
        EXPECT_TRUE(parts->calls.contains(u"stopAccessing"_s)) << c.name;
        EXPECT_FALSE(parts->hasMicrophone() || parts->hasMouseTracker()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(writerFile)) << c.name;
        EXPECT_FALSE(engine->outputURL()) << c.name;
        EXPECT_FALSE(engine->hasTimer()) << c.name;
    }
}

// The user declining to share the screen in the desktop's dialog ends the start as a cancel, with
// nothing left behind and no error in the log.
TEST_F(ScreenRecordingManagerTest, AStreamTheUserDeclinesIsACancelNotAnError)
{
    parts->captureError = RecordingSystemError(RecordingSystemError::Domain::screenCast, int(ScreenCastEnd::cancelled),
                                               u"Screen sharing was cancelled in the desktop's dialog."_s);
    ASSERT_TRUE(prepare());
    const QString writerFile = *engine->outputURL();
    const auto result = start();
    ASSERT_EQ(kindOf(result), RecordingError::Kind::cancelled);
    EXPECT_EQ(log.lines().filter(u"Stream capture not started: Screen sharing was cancelled in the desktop's dialog."_s).filter(u"[INF]"_s).size(), 1);
    EXPECT_EQ(logged(u"Failed to start stream capture"_s), 0);
    EXPECT_EQ(log.lines().filter(u"[ERR]"_s).size(), 0);
    EXPECT_EQ(engine->state(), RecordingState::idle);
    EXPECT_TRUE(parts->calls.contains(u"teardownStream"_s));
    EXPECT_FALSE(QFileInfo::exists(writerFile));
}

TEST_F(ScreenRecordingManagerTest, PausesAreLeftOutOfTheClockAndTheWriterOffset)
{
    ASSERT_TRUE(prepare());
    ASSERT_TRUE(start());
    EXPECT_EQ(engine->state(), RecordingState::recording);
    EXPECT_TRUE(engine->hasTimer());
    EXPECT_EQ(parts->calls.mid(parts->calls.indexOf(u"startWriting"_s)),
              (QStringList{u"startWriting"_s, u"capture on"_s, u"startCapture"_s, u"arm"_s}));
    const int64_t s = 1'000'000'000;
    const int64_t t0 = parts->nowNs;

    parts->nowNs = t0 + 10'400'000'000;
    engine->pauseRecording();
    EXPECT_EQ(engine->state(), RecordingState::paused);
    parts->nowNs = t0 + 14 * s;
    engine->updateElapsedTime();
    EXPECT_EQ(engine->elapsedSeconds(), 0);  // stands still while paused
    parts->nowNs = t0 + 15 * s;
    engine->resumeRecording();
    EXPECT_EQ(parts->pauseOffset, 4'600'000'000);
    EXPECT_EQ(logged(u"Recording resumed {pauseOffsetSeconds=4.600}"_s), 1);
    parts->nowNs = t0 + 20 * s;
    engine->updateElapsedTime();
    EXPECT_EQ(engine->elapsedSeconds(), 15);
    EXPECT_EQ(engine->formattedDuration(), u"00:15"_s);

    engine->togglePause();
    parts->nowNs += 2 * s;
    engine->togglePause();
    EXPECT_EQ(parts->pauseOffset, 6'600'000'000);  // the sum of every pause
    EXPECT_EQ(logged(u"Recording resumed {pauseOffsetSeconds=6.600}"_s), 1);
    engine->resumeRecording();
    EXPECT_EQ(logged(u"resumeRecording ignored {state=recording}"_s), 1);
}

TEST(ScreenRecordingManagerValues, DurationTextKeepsMinutesPastAnHour)
{
    const std::pair<int, QString> cases[] = {{0, u"00:00"_s}, {59, u"00:59"_s}, {61, u"01:01"_s}, {3600, u"60:00"_s}, {6000, u"100:00"_s}};
    for (const auto& [seconds, text] : cases) {
        TestLogger log;
        auto owned = std::make_unique<ScriptedRecordingParts>(log);
        ScriptedRecordingParts* parts = owned.get();
        QTemporaryDir dir;
        ScreenRecordingManager engine(std::move(owned));
        RecordingRequest r;
        r.rect = QRectF(0, 0, 100, 100);
        r.saveDirectory = dir.path();
        bool ok = false;
        engine.prepareRecording(r, [&](auto result) { ok = bool(result); });
        ASSERT_TRUE(ok);
        engine.startRecording([&](auto result) { ok = bool(result); });
        ASSERT_TRUE(ok);
        parts->nowNs += int64_t(seconds) * 1'000'000'000 + 999'000'000;
        engine.updateElapsedTime();
        EXPECT_EQ(engine.formattedDuration(), text) << seconds;
    }
}

TEST_F(ScreenRecordingManagerTest, FirstFrameStartsThePointerTrack)
{
    ASSERT_TRUE(prepare());
    ASSERT_TRUE(start());
    EXPECT_FALSE(parts->calls.contains(u"startMouseTracker"_s));
    ASSERT_TRUE(parts->firstFrameHook);
    parts->firstFrameHook();
    QCoreApplication::processEvents();
    EXPECT_TRUE(parts->calls.contains(u"startMouseTracker"_s));
}

TEST_F(ScreenRecordingManagerTest, StopMovesTheFileAndStoresMetadataOnlyWhenThereIsSome)
{
    struct Case {
        const char* name;
        int samples;
        std::optional<QString> audioSource;
        std::optional<RecordingMetadataStoreError> saveError;
        QString entry;
        bool deletesCopy;
        bool playable = true;
    };
    const Case cases[] = {
        {"nothing to store", 1, std::nullopt, std::nullopt, u"Recording metadata skipped {samples=1}"_s, false},
        {"pointer track", 5, std::nullopt, std::nullopt,
         u"Recording metadata saved {editorAudioSourceRoles=, editorAudioSourceTrackIDs=, file=clip.mp4, hasEditorAudioSource=false, samples=5}"_s,
         false},
        {"audio source", 0, u"/tmp/copy.mov"_s, std::nullopt,
         u"editorAudioSourceRoles=systemAudio, editorAudioSourceTrackIDs=2:systemAudio"_s, false},
        {"save fails", 5, u"/tmp/copy.mov"_s, RecordingMetadataStoreError::fileFailed(std::make_error_code(std::errc::no_space_on_device)),
         u"Failed to save recording metadata: The recording metadata store could not use its files: No space left on device"_s, true},
        {"file does not play", 5, u"/tmp/copy.mov"_s, std::nullopt,
         u"Recording metadata skipped: the recording does not play {file=clip.mp4}"_s, true, false},
    };
    for (const Case& c : cases) {
        renew();
        parts->trackerSamples = c.samples;
        parts->audioSourceCopy = c.audioSource;
        parts->metadataError = c.saveError;
        parts->playable = c.playable;
        QDir(dir.filePath(u"Movies"_s)).removeRecursively();
        ASSERT_TRUE(prepare()) << c.name;
        ASSERT_TRUE(start()) << c.name;
        const auto file = stop();
        EXPECT_EQ(file, dir.filePath(u"Movies/clip.mp4"_s)) << c.name;
        EXPECT_TRUE(QFileInfo::exists(*file)) << c.name;
        EXPECT_EQ(logged(c.entry), 1) << c.name << log.lines().join(u'\n').toStdString();
        EXPECT_EQ(parts->calls.contains(u"deleteStoredAudioSource"_s), c.deletesCopy) << c.name;
        EXPECT_EQ(parts->savedMetadata.has_value(), (c.samples >= 2 || c.audioSource.has_value()) && c.playable) << c.name;
        if (parts->savedMetadata) {
            EXPECT_EQ(parts->savedMetadata->version, 5) << c.name;
            EXPECT_EQ(parts->savedMetadata->samplesPerSecond, 60) << c.name;
            EXPECT_EQ(parts->savedMetadata->mouseSamples.size(), size_t(c.samples)) << c.name;
            EXPECT_FALSE(parts->savedMetadata->captureSize.isEmpty()) << c.name;
        }
        EXPECT_EQ(engine->state(), RecordingState::idle);
        EXPECT_FALSE(engine->outputURL());
        EXPECT_FALSE(engine->hasTimer());
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"RecordingProcessing/one"_s))) << c.name;
    }
    EXPECT_EQ(logged(u"Recording stopped: clip.mp4 (0s)"_s), std::size(cases));
}

TEST_F(ScreenRecordingManagerTest, StopWithoutAFileReturnsNothing)
{
    parts->writesFile = false;
    parts->audioSourceCopy = u"/tmp/copy.mov"_s;
    ASSERT_TRUE(prepare());
    ASSERT_TRUE(start());
    EXPECT_EQ(stop(), std::nullopt);
    EXPECT_EQ(logged(u"Recording stopped without output URL"_s), 1);
    EXPECT_TRUE(parts->calls.contains(u"deleteStoredAudioSource"_s));
    EXPECT_FALSE(parts->calls.contains(u"saveMetadata"_s));
    EXPECT_EQ(engine->state(), RecordingState::idle);
}

TEST_F(ScreenRecordingManagerTest, CancelDeletesTheWriterFileFromAnyState)
{
    // Prepared, never started: the writer made no file.
    ASSERT_TRUE(prepare());
    cancel();
    EXPECT_EQ(logged(u"Cancelled recording output was not created {file=clip.mp4}"_s), 1);
    EXPECT_TRUE(parts->calls.contains(u"teardownStream"_s));
    EXPECT_EQ(engine->state(), RecordingState::idle);

    ASSERT_TRUE(prepare());
    ASSERT_TRUE(start());
    const QString writerFile = *engine->outputURL();
    ASSERT_TRUE(QFileInfo::exists(writerFile));
    engine->pauseRecording();
    cancel();
    EXPECT_FALSE(QFileInfo::exists(writerFile));
    EXPECT_EQ(logged(u"Cancelled recording output removed {file=clip.mp4}"_s), 1);
    EXPECT_FALSE(engine->hasTimer());
    EXPECT_EQ(engine->elapsedSeconds(), 0);
}

TEST_F(ScreenRecordingManagerTest, CancelDuringPreparationEndsIt)
{
    parts->holdContent = true;
    std::optional<std::expected<void, RecordingFailure>> result;
    engine->prepareRecording(request(), [&](auto outcome) { result = std::move(outcome); });
    EXPECT_EQ(engine->state(), RecordingState::preparing);
    cancel();
    EXPECT_EQ(engine->state(), RecordingState::idle);
    parts->heldContent();
    ASSERT_TRUE(result);
    EXPECT_EQ(kindOf(*result), RecordingError::Kind::cancelled);
    EXPECT_EQ(engine->state(), RecordingState::idle);
    EXPECT_FALSE(parts->calls.contains(u"setupWriter"_s));
}

TEST_F(ScreenRecordingManagerTest, ExclusionsFollowTheRunningStream)
{
    engine->addRuntimeExcludedWindow(5);  // idle: kept nowhere
    EXPECT_TRUE(engine->excludedWindowIDs().isEmpty());
    RecordingRequest r = request();
    r.excludedWindowIDs = {3, 3, 4};
    ASSERT_TRUE(prepare(r));
    EXPECT_EQ(engine->excludedWindowIDs(), (QSet<uint32_t>{3, 4}));
    engine->addRuntimeExcludedWindow(5);
    engine->addExceptedWindow(9);
    engine->removeRuntimeExcludedWindow(3);
    EXPECT_EQ(engine->excludedWindowIDs(), (QSet<uint32_t>{4, 5}));
    EXPECT_EQ(engine->exceptedWindowIDs(), (QSet<uint32_t>{9}));
    EXPECT_EQ(parts->calls.count(u"updateContentFilter"_s), 4);  // the idle call too: the filter logs it
    cancel();
    EXPECT_TRUE(engine->excludedWindowIDs().isEmpty());
    EXPECT_TRUE(engine->exceptedWindowIDs().isEmpty());
}

}  // namespace
