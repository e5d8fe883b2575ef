// A recording the program does not get to stop by its button: a kill leaves the file in its
// processing folder, which the next start finishes into the save folder with its history row; a
// termination request stops the recording and saves it before the program ends. The recording is
// made by a child process of this program through the wired engine on the X server.
#include "App/TerminationSignalWatcher.h"
#include "App/Wiring/RecordingWiring.h"

#include "Features/Recording/RecordingCoordinator.h"
#include "Features/Recording/Result/RecordingResultController.h"
#include "Platform/Media/MovieWriter.h"
#include "Platform/Media/VideoFrameReader.h"
#include "Platform/PlatformServices.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/ScreenRecording/RecordingOutputFinalizer.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/MediaAnalysis/GIFConverter.h"
#include "Services/MediaAnalysis/InterruptedGIFConversions.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "Shared/Localization/Texts/Recording.h"
#include "support/MovieBoxes.h"
#include "support/ProcessSignal.h"
#include "support/QuietRecordingSettings.h"
#include "support/Session.h"
#include "support/ShownToast.h"
#include "support/TestVideos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QUuid>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kChildSaveFolder = "DZ_INTERRUPTED_CHILD_SAVE_FOLDER";
constexpr const char* kChildProcessingFolder = "DZ_INTERRUPTED_CHILD_PROCESSING_FOLDER";
constexpr const char* kChildPause = "DZ_INTERRUPTED_CHILD_PAUSE";
constexpr const char* kChildAwaitsTermination = "DZ_INTERRUPTED_CHILD_AWAITS_TERMINATION";
constexpr int kRecordedSeconds = 2;

// A child of this program running `test` (RecordingChild.Records unless named) with
// `environment`; it says "recording" once it has recorded kRecordedSeconds (a conversion child
// says it once its GIF is being written).
class RecordingChild {
public:
    explicit RecordingChild(const QMap<QString, QString>& environment, const QString& test = u"RecordingChild.Records"_s)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (auto it = environment.begin(); it != environment.end(); ++it)
            env.insert(it.key(), it.value());
        env.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
        // The child runs its one test whichever shard of this program the parent is.
        env.remove(u"GTEST_TOTAL_SHARDS"_s);
        env.remove(u"GTEST_SHARD_INDEX"_s);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter="_s + test});
    }
    ~RecordingChild()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    bool waitUntilRecording()
    {
        return m_process.waitForStarted() && QTest::qWaitFor([&] {
            m_output += m_process.readAllStandardOutput();
            return m_output.contains("recording\n") || m_process.state() == QProcess::NotRunning;
        }, 120000) && m_output.contains("recording\n");
    }
    void signal(int number) { signalProcess(m_process, number); }
    bool waitForEnd() { return m_process.waitForFinished(60000); }
    QProcess& process() { return m_process; }
    QString output()
    {
        m_output += m_process.readAllStandardOutput();
        return QString::fromLocal8Bit(m_output) + QString::fromLocal8Bit(m_process.readAllStandardError()).right(4000);
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

double movieSeconds(const QString& path)
{
    const std::optional<MovieFileFacts> facts = ffmpegMovieFileProbe().probe(path);
    return facts && facts->durationSeconds ? *facts->durationSeconds : 0;
}

}  // namespace

// The child: records the area into the folders it was given (its own plan's processing folder
// when none is given), pauses when asked, then waits to be killed or, when asked, ends on a
// termination request as the program does.
TEST(RecordingChild, Records)
{
    const QString saveFolder = qEnvironmentVariable(kChildSaveFolder);
    if (saveFolder.isEmpty())
        GTEST_SKIP() << "runs only as the child of the interrupted recording tests";
    const QuietRecordingSettings quiet(UserDefaults::shared());
    installRecordingWiring();
    ScreenRecordingManager& engine = ScreenRecordingManager::shared();
    RecordingRequest request;
    request.rect = QRectF(40, 40, 320, 240);
    request.saveDirectory = saveFolder;
    request.fileName = u"take"_s;
    request.processingDirectory = qEnvironmentVariable(kChildProcessingFolder);
    if (request.processingDirectory->isEmpty()) {
        const auto plan = TempCaptureManager::shared().makeRecordingSavePlan(saveFolder);
        ASSERT_TRUE(plan);
        request.processingDirectory = plan->processingDirectory;
    }
    std::optional<std::expected<void, RecordingFailure>> prepared, started;
    engine.prepareRecording(request, [&](auto result) { prepared = std::move(result); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return prepared.has_value(); }, 10000));
    ASSERT_TRUE(*prepared) << prepared->error().description().toStdString();
    engine.startRecording([&](auto result) { started = std::move(result); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.has_value(); }, 10000));
    ASSERT_TRUE(*started) << started->error().description().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.elapsedSeconds() >= kRecordedSeconds; }, 20000));
    if (qEnvironmentVariableIsSet(kChildPause)) {
        engine.pauseRecording();
        ASSERT_EQ(engine.state(), RecordingState::paused);
    }

    const bool awaitsTermination = qEnvironmentVariableIsSet(kChildAwaitsTermination);
    TerminationSignalWatcher watcher;
    bool ended = false;
    QObject::connect(&watcher, &TerminationSignalWatcher::terminationRequested, &watcher,
                     [&] { endAfterRecordingStops([&] { ended = true; }); });
    QTextStream(stdout) << "recording" << Qt::endl;
    if (!awaitsTermination) {
        ASSERT_FALSE(QTest::qWaitFor([] { return false; }, 120000));
        FAIL() << "not killed";
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 30000));
    // The program ends with the recording stopped, saved and in the history.
    EXPECT_EQ(engine.state(), RecordingState::idle);
    EXPECT_TRUE(CaptureHistoryStore::shared().hasRecord(QDir(saveFolder).filePath(u"take.mp4"_s)));
}

// Killed while it records and while it is paused, the recording plays from its processing folder;
// the next start finishes it into the save folder as a plain file, with its history row and a
// toast that names it, and the processing folder goes.
TEST(InterruptedRecordingWiring, AKilledRecordingIsInTheSaveFolderAfterTheNextStart)
{
    DZ_REQUIRE_X11();
    installRecordingWiring();
    SandboxFileAccessManager& files = SandboxFileAccessManager::shared();
    files.ensureExportLocationInitialized();
    const QString saveFolder = files.resolvedExportDirectoryURL();
    QTemporaryDir elsewhere;  // where the child would have saved it: the start knows only its own save folder
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "killed while paused" : "killed while recording");
        const QString processing = TempCaptureManager::shared().recordingProcessingDirectory() + u'/'
                                   + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        ASSERT_TRUE(QDir().mkpath(processing));
        QMap<QString, QString> environment{{QString::fromLatin1(kChildSaveFolder), elsewhere.path()},
                                           {QString::fromLatin1(kChildProcessingFolder), processing}};
        if (paused)
            environment.insert(QString::fromLatin1(kChildPause), u"1"_s);
        RecordingChild child(environment);
        ASSERT_TRUE(child.waitUntilRecording()) << child.output().toStdString();
        child.signal(SIGKILL);
        ASSERT_TRUE(child.waitForEnd());
        EXPECT_EQ(child.process().exitStatus(), QProcess::CrashExit);
        ASSERT_TRUE(QFileInfo::exists(processing + u"/take.mp4"_s));

        const QString saved = RecordingOutputFinalizer::uniqueDestinationURL(QDir(saveFolder).filePath(u"take.mp4"_s));
        endAllToasts();  // the one of the round before, and those earlier tests left
        bool recovered = false;
        recoverInterruptedRecordings([&] { recovered = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return recovered; }, 60000));

        ASSERT_TRUE(QFileInfo::exists(saved)) << QDir(saveFolder).entryList().join(u' ').toStdString();
        EXPECT_FALSE(QFileInfo::exists(processing));
        EXPECT_TRUE(RecordingCoordinator::isPlayableRecording(ffmpegMovieFileProbe(), saved));
        // Everything but the fragment being gathered and what the encoder held at the kill.
        EXPECT_GT(movieSeconds(saved), kRecordedSeconds - 1.0);
        EXPECT_FALSE(movieTopLevelBoxes(saved).contains(u"moof"_s)) << movieTopLevelBoxes(saved).join(u',').toStdString();
        EXPECT_TRUE(CaptureHistoryStore::shared().hasRecord(saved));
        EXPECT_EQ(shownToastMessage(), L10n::Recording::interruptedRecordingSaved(QDir::toNativeSeparators(saved)));
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    }
}

// A termination request while recording ends the program only once the recording is stopped
// and its whole file is in the save folder.
TEST(InterruptedRecordingWiring, ATerminationRequestSavesTheRecordingFirst)
{
    DZ_REQUIRE_X11();
    QTemporaryDir save;
    RecordingChild child({{QString::fromLatin1(kChildSaveFolder), save.path()},
                          {QString::fromLatin1(kChildAwaitsTermination), u"1"_s}});
    ASSERT_TRUE(child.waitUntilRecording()) << child.output().toStdString();
    child.signal(SIGTERM);
    ASSERT_TRUE(child.waitForEnd());
    EXPECT_EQ(child.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.process().exitCode(), 0) << child.output().toStdString();

    const QString saved = save.filePath(u"take.mp4"_s);
    ASSERT_TRUE(QFileInfo::exists(saved)) << QDir(save.path()).entryList().join(u' ').toStdString();
    EXPECT_TRUE(RecordingCoordinator::isPlayableRecording(ffmpegMovieFileProbe(), saved));
    EXPECT_GE(movieSeconds(saved), kRecordedSeconds - 0.2);
    EXPECT_FALSE(movieTopLevelBoxes(saved).contains(u"moof"_s)) << movieTopLevelBoxes(saved).join(u',').toStdString();
}

namespace {

constexpr const char* kChildGIFVideo = "DZ_INTERRUPTED_CHILD_GIF_VIDEO";
constexpr const char* kChildConversions = "DZ_INTERRUPTED_CHILD_CONVERSIONS";

}  // namespace

// The child: the recording's result card of a GIF recording of the video it was given, with the
// conversion listing of its parent (the program's, in the parent's home) and a converter that
// holds at its first frame, its GIF file begun; then it waits to be killed or, on a termination
// request, ends as the program's quit does (the card closed for the quit, the held frame let go).
TEST(GIFConversionChild, Converts)
{
    const QString video = qEnvironmentVariable(kChildGIFVideo);
    if (video.isEmpty())
        GTEST_SKIP() << "runs only as the child of the interrupted GIF conversion tests";
    const InterruptedGIFConversions conversions(qEnvironmentVariable(kChildConversions));
    std::mutex mutex;
    std::condition_variable released;
    bool holding = true;
    std::atomic<int> frames = 0;
    const GIFConverter converter({.reader = &VideoFrameReader::ffmpeg(), .logger = &DiagnosticLogger::shared(), .encodeThreads = 1,
                                  .remapper = [&](const GIFPalette& palette, const QImage& image) {
                                      // The first frame (of a still clip the only one mapped whole).
                                      if (++frames == 1) {
                                          QTextStream(stdout) << "recording" << Qt::endl;
                                          std::unique_lock lock(mutex);
                                          released.wait(lock, [&] { return !holding; });
                                      }
                                      return remapToGIFPalette(palette, image);
                                  }});
    RecordingResultController result(
        {.handleCapture = {},
         .gifConverter = converter,
         .chooseDestination = {},
         .copyMediaFile = {},
         .openEditor = {},
         .metadata = RecordingMetadataStore::shared(),
         .showToast = {},
         .logger = DiagnosticLogger::shared(),
         .players = *PlatformServices::shared().mediaPlayers,
         .conversions = &conversions},
        video, RecordingOutputMode::gif, QRectF(40, 40, 320, 240), {});
    TerminationSignalWatcher watcher;
    bool ended = false;
    QObject::connect(&watcher, &TerminationSignalWatcher::terminationRequested, &watcher, [&] {
        {
            const std::lock_guard lock(mutex);
            holding = false;
        }
        released.notify_all();
        result.closeForQuit();
        ended = true;
    });
    result.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 120000)) << "not ended";
}

// A recording's GIF conversion cut by a kill or by a termination request (handled as Quit): the
// next start removes the partial GIF, gives the recorded video its history row and says that the
// conversion was cut short, naming the video.
TEST(InterruptedRecordingWiring, AGIFConversionCutShortKeepsTheVideoAtTheNextStart)
{
    DZ_REQUIRE_X11();
    ASSERT_TRUE(TestVideos::available());
    installRecordingWiring();
    SandboxFileAccessManager& files = SandboxFileAccessManager::shared();
    files.ensureExportLocationInitialized();
    const QString saveFolder = files.resolvedExportDirectoryURL();
    ASSERT_TRUE(QDir().mkpath(saveFolder));
    const QRegularExpression partial(u"^\\.gif-cut-[a-z]+\\.[A-Za-z0-9]{6}\\.gif\\.part$"_s);
    const auto partials = [&] {
        return QDir(saveFolder).entryList(QDir::Files | QDir::Hidden).filter(partial);
    };
    for (const int signal : {SIGKILL, SIGTERM}) {
        SCOPED_TRACE(signal == SIGKILL ? "killed" : "terminated");
        const QString video = QDir(saveFolder).filePath(signal == SIGKILL ? u"gif-cut-killed.mp4"_s : u"gif-cut-terminated.mp4"_s);
        ASSERT_TRUE(TestVideos::writeSplitColourVideo(video, 64, 48, 50));
        RecordingChild child({{QString::fromLatin1(kChildGIFVideo), video},
                              {QString::fromLatin1(kChildConversions), InterruptedGIFConversions::shared().folder()}},
                             u"GIFConversionChild.Converts"_s);
        ASSERT_TRUE(child.waitUntilRecording()) << child.output().toStdString();
        ASSERT_EQ(partials().size(), 1);
        child.signal(signal);
        ASSERT_TRUE(child.waitForEnd());
        EXPECT_EQ(child.process().exitStatus(), signal == SIGKILL ? QProcess::CrashExit : QProcess::NormalExit)
            << child.output().toStdString();
        EXPECT_EQ(partials().size(), signal == SIGKILL ? 1 : 0);
        ASSERT_FALSE(CaptureHistoryStore::shared().hasRecord(video));

        // The toast read below is the recovery's own, not one waiting from earlier.
        endAllToasts();
        bool recovered = false;
        recoverInterruptedGIFConversions([&] { recovered = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return recovered; }, 60000));
        EXPECT_TRUE(partials().isEmpty());
        EXPECT_TRUE(QFileInfo::exists(video));
        EXPECT_FALSE(QFileInfo::exists(QDir(saveFolder).filePath(QFileInfo(video).completeBaseName() + u".gif"_s)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return CaptureHistoryStore::shared().hasRecord(video); }));
        EXPECT_EQ(shownToastMessage(), L10n::Recording::gifConversionCutShort(QDir::toNativeSeparators(video)));
        QFile::remove(video);
    }
    endAllToasts();
}
