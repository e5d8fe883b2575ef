// What ends a recording early: the first of the stream, writer, microphone and disk conditions,
// reported once per armed recording, and the health check on the recording clock's ticks.

#include "Services/Recording/RecordingHealthMonitor.h"

#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cerrno>
#include <mutex>

using namespace Qt::StringLiterals;
using Kind = RecordingInterruption::Kind;
using Domain = RecordingSystemError::Domain;

namespace {

// The engine and writer as the monitor sees them, and what it reported.
class RecordingHealthMonitorTest : public ::testing::Test {
protected:
    RecordingHealthMonitor::Dependencies dependencies()
    {
        return {
            .logger = log,
            .isRecordingOrPaused = [this] { return recordingOrPaused; },
            .elapsedSeconds = [this] { return elapsed; },
            .outputFilePath = [this] { return outputFile; },
            .setOnWriterFailure =
                [this](RecordingHealthMonitor::WriterFailureHook hook) {
                    std::lock_guard lock(writerLock);
                    writerHook = std::move(hook);
                },
            .currentWriterFailure =
                [this] {
                    std::lock_guard lock(writerLock);
                    return writerFailure;
                },
            .availableBytes =
                [this](const QString& folder) {
                    askedFolders.append(folder);
                    return available;
                },
        };
    }

    void SetUp() override
    {
        monitor.setOnInterruption([this](RecordingInterruption interruption) { reported.push_back(interruption.kind()); });
    }

    // The writer fails on a thread of its own, as when appending.
    void failWriter(std::optional<RecordingSystemError> error)
    {
        RecordingHealthMonitor::WriterFailureHook hook;
        {
            std::lock_guard lock(writerLock);
            hook = writerHook;
        }
        std::thread appending([&] {
            if (hook)
                hook(error);
        });
        appending.join();
        QCoreApplication::processEvents();
    }
    void disconnectMicrophone(const std::function<void()>& observer)
    {
        std::thread([&] { observer(); }).join();
        QCoreApplication::processEvents();
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            monitor.checkRecordingHealth();
    }
    QStringList interruptionLines() { return log.lines().filter(u"Recording interrupted"_s); }

    TestLogger log;
    bool recordingOrPaused = true;
    int elapsed = 12;
    QString outputFile = u"/recordings/RecordingProcessing/1/Recording.mp4"_s;
    std::mutex writerLock;
    RecordingHealthMonitor::WriterFailureHook writerHook;
    std::optional<RecordingHealthMonitor::WriterFailure> writerFailure;
    std::optional<qint64> available = qint64(10) << 30;
    QStringList askedFolders;
    RecordingHealthMonitor monitor{dependencies()};
    std::vector<Kind> reported;
};

} // namespace

TEST_F(RecordingHealthMonitorTest, OnlyTheFirstCauseOfARecordingIsReported)
{
    const RecordingSystemError full = RecordingSystemError::fromErrno(ENOSPC);
    const RecordingSystemError x11Lost{Domain::x11, 1, u"connection lost"_s};
    const struct {
        const char* what;
        std::function<void()> first;
        std::function<void()> second;
        Kind kind;
        QString logged;
    } cases[] = {
        {"a disk-full writer, then the microphone", [&] { failWriter(full); },
         [&] { disconnectMicrophone(monitor.microphoneDisconnectionObserver()); }, Kind::insufficientStorage,
         u"Recording interrupted {elapsedSeconds=12, interruption=insufficientStorage, reason=writer failure}"_s},
        {"a writer without an error, then the stream", [&] { failWriter(std::nullopt); },
         [&] {
             monitor.streamStopObserver()(x11Lost);
             QCoreApplication::processEvents();
         },
         Kind::captureFailed, u"interruption=captureFailed, reason=writer failure"_s},
        {"the microphone, then a writer", [&] { disconnectMicrophone(monitor.microphoneDisconnectionObserver()); },
         [&] { failWriter(full); }, Kind::deviceFailure, u"interruption=deviceFailure, reason=microphone disconnected"_s},
        {"the stream, then the microphone",
         [&] {
             std::thread([&] { monitor.streamStopObserver()(x11Lost); }).join();
             QCoreApplication::processEvents();
         },
         [&] { disconnectMicrophone(monitor.microphoneDisconnectionObserver()); }, Kind::deviceFailure,
         u"interruption=deviceFailure, reason=stream stopped"_s},
        {"a stream stopped by a full disk, then low space", [&] {
             monitor.streamStopObserver()(full);
             QCoreApplication::processEvents();
         },
         [&] {
             available = 1;
             ticks(5);
         },
         Kind::insufficientStorage, u"interruption=insufficientStorage, reason=stream stopped"_s},
    };
    for (const auto& c : cases) {
        reported.clear();
        available = qint64(10) << 30;
        monitor.arm(true);
        c.first();
        c.second();
        EXPECT_EQ(reported, std::vector<Kind>{c.kind}) << c.what;
        EXPECT_TRUE(monitor.didReportInterruption()) << c.what;
        const QStringList lines = interruptionLines();
        ASSERT_FALSE(lines.isEmpty()) << c.what;
        EXPECT_TRUE(lines.last().contains(c.logged)) << c.what << ": " << lines.last().toStdString();
        monitor.disarm();
    }
    EXPECT_EQ(interruptionLines().size(), qsizetype(std::size(cases))) << "one entry a recording";
}

TEST_F(RecordingHealthMonitorTest, ReportsOnlyWhileRecordingOrPaused)
{
    monitor.arm(false);
    recordingOrPaused = false;  // preparing, stopping or idle: a stream error caused by the stop itself
    monitor.reportInterruption(Kind::deviceFailure, RecordingInterruptionReason::streamStopped);
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(monitor.didReportInterruption()) << "a report that did nothing leaves room for a real one";

    recordingOrPaused = true;
    monitor.reportInterruption(Kind::stoppedBySystem, RecordingInterruptionReason::streamStopped);
    EXPECT_EQ(reported, std::vector<Kind>{Kind::stoppedBySystem});
}

TEST_F(RecordingHealthMonitorTest, WithoutAHandlerTheInterruptionIsOnlyLogged)
{
    monitor.setOnInterruption({});
    monitor.arm(false);
    monitor.reportInterruption(Kind::captureFailed, RecordingInterruptionReason::writerFailure);
    monitor.reportInterruption(Kind::deviceFailure, RecordingInterruptionReason::streamStopped);
    ASSERT_EQ(interruptionLines().size(), 1);
    EXPECT_TRUE(interruptionLines().front().contains(u"interruption=captureFailed"_s));
}

TEST_F(RecordingHealthMonitorTest, TheHealthCheckActsOnEveryFifthTick)
{
    const RecordingSystemError io = RecordingSystemError::fromErrno(EIO);
    const RecordingSystemError full = RecordingSystemError::fromErrno(ENOSPC);
    const struct {
        const char* what;
        int ticks;
        std::optional<RecordingHealthMonitor::WriterFailure> writer;
        std::optional<qint64> available;
        QString output;
        std::optional<Kind> kind;
        QString reason;
        bool asksDisk;
    } cases[] = {
        {"four ticks: nothing checked yet", 4, {}, 1, u"/r/a.mp4"_s, {}, {}, false},
        {"fifth tick, just under 200 MiB", 5, {}, RecordingHealthMonitor::lowDiskSpaceBytes - 1, u"/r/a.mp4"_s,
         Kind::insufficientStorage, u"low disk space"_s, true},
        {"fifth tick, exactly 200 MiB", 5, {}, RecordingHealthMonitor::lowDiskSpaceBytes, u"/r/a.mp4"_s, {}, {}, true},
        {"ninth tick acts no more than the fifth", 9, {}, RecordingHealthMonitor::lowDiskSpaceBytes, u"/r/a.mp4"_s, {}, {}, true},
        {"tenth tick, the disk filled since", 10, {}, 0, u"/r/a.mp4"_s, Kind::insufficientStorage, u"low disk space"_s, true},
        {"the space is unknown", 5, {}, std::nullopt, u"/r/a.mp4"_s, {}, {}, true},
        {"no output file", 5, {}, 0, u""_s, {}, {}, false},
        {"a failed writer comes before the disk", 5, RecordingHealthMonitor::WriterFailure{io}, 0, u"/r/a.mp4"_s,
         Kind::captureFailed, u"writer failed"_s, false},
        {"a writer failed on a full disk", 5, RecordingHealthMonitor::WriterFailure{full}, 0, u"/r/a.mp4"_s,
         Kind::insufficientStorage, u"writer failed"_s, false},
        {"a writer failed without an error", 5, RecordingHealthMonitor::WriterFailure{}, 0, u"/r/a.mp4"_s,
         Kind::captureFailed, u"writer failed"_s, false},
    };
    for (const auto& c : cases) {
        reported.clear();
        askedFolders.clear();
        writerFailure = c.writer;
        available = c.available;
        outputFile = c.output;
        monitor.arm(false);
        ticks(c.ticks);
        EXPECT_EQ(monitor.healthCheckTick(), c.ticks) << c.what;
        EXPECT_EQ(reported, c.kind ? std::vector<Kind>{*c.kind} : std::vector<Kind>{}) << c.what;
        if (c.kind) {
            EXPECT_TRUE(interruptionLines().last().contains(u"reason="_s + c.reason)) << c.what;
        }
        EXPECT_EQ(!askedFolders.isEmpty(), c.asksDisk) << c.what;
        if (c.asksDisk) {
            EXPECT_EQ(askedFolders.last(), u"/r"_s) << c.what << ": the output file's folder";
        }
        monitor.disarm();
    }
}

TEST_F(RecordingHealthMonitorTest, AWriterThatFailedOnAFullDiskIsReportedOnceByItsHook)
{
    monitor.arm(false);
    failWriter(RecordingSystemError(Domain::ffmpeg, -ENOSPC, u"No space left on device"_s));
    writerFailure = RecordingHealthMonitor::WriterFailure{RecordingSystemError(Domain::ffmpeg, -ENOSPC, u"No space"_s)};
    ticks(5);
    EXPECT_EQ(reported, std::vector<Kind>{Kind::insufficientStorage});
    ASSERT_EQ(interruptionLines().size(), 1);
    EXPECT_TRUE(interruptionLines().front().contains(u"reason=writer failure"_s));
}

TEST_F(RecordingHealthMonitorTest, ArmingWatchesTheRecordingAndDisarmingLetsGo)
{
    const std::function<void()> microphone = monitor.microphoneDisconnectionObserver();
    disconnectMicrophone(microphone);
    EXPECT_TRUE(reported.empty()) << "not armed";

    monitor.arm(false);
    {
        std::lock_guard lock(writerLock);
        EXPECT_TRUE(writerHook) << "the writer's hook is installed";
    }
    disconnectMicrophone(microphone);
    EXPECT_TRUE(reported.empty()) << "a recording without the microphone does not watch it";
    ticks(3);

    // A hook the writer took before the disarming calls it late.
    RecordingHealthMonitor::WriterFailureHook late;
    {
        std::lock_guard lock(writerLock);
        late = writerHook;
    }
    monitor.disarm();
    {
        std::lock_guard lock(writerLock);
        EXPECT_FALSE(writerHook) << "the writer's hook is removed";
    }
    EXPECT_EQ(monitor.healthCheckTick(), 3) << "kept until the next arming";
    std::thread([&] { late(RecordingSystemError::fromErrno(EIO)); }).join();
    QCoreApplication::processEvents();
    disconnectMicrophone(microphone);
    EXPECT_TRUE(reported.empty()) << "nothing after the clean-up";

    monitor.arm(true);
    EXPECT_EQ(monitor.healthCheckTick(), 0);
    disconnectMicrophone(microphone);
    EXPECT_EQ(reported, std::vector<Kind>{Kind::deviceFailure});
    monitor.disarm();

    monitor.arm(true);
    EXPECT_FALSE(monitor.didReportInterruption()) << "a new recording may report again";
    disconnectMicrophone(microphone);
    EXPECT_EQ(reported, (std::vector<Kind>{Kind::deviceFailure, Kind::deviceFailure}));
}

TEST_F(RecordingHealthMonitorTest, ReportsThatArriveAfterTheMonitorIsGoneDoNothing)
{
    std::function<void()> microphone;
    RecordingHealthMonitor::WriterFailureHook hook;
    {
        RecordingHealthMonitor gone(dependencies());
        gone.setOnInterruption([this](RecordingInterruption i) { reported.push_back(i.kind()); });
        gone.arm(true);
        microphone = gone.microphoneDisconnectionObserver();
        std::lock_guard lock(writerLock);
        hook = writerHook;
        microphone();  // queued for the GUI thread, which runs it only after the monitor is gone
    }
    {
        std::lock_guard lock(writerLock);
        EXPECT_FALSE(writerHook) << "the destroyed monitor removed its hook";
    }
    hook(RecordingSystemError::fromErrno(EIO));
    microphone();
    QCoreApplication::processEvents();
    EXPECT_TRUE(reported.empty());
}

TEST(RecordingHealthMonitorStorage, AnswersForARealFolderAndNotForAMissingOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::optional<qint64> available = RecordingHealthMonitor::storageAvailableBytes(dir.path());
    ASSERT_TRUE(available);
    EXPECT_GT(*available, 0);
    EXPECT_FALSE(RecordingHealthMonitor::storageAvailableBytes(dir.filePath(u"missing/deeper"_s)));
}
