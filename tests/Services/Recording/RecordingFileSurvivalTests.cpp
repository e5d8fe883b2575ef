// A recording's file plays whatever ends it: a volume that fills up under the writer, a stop with
// no room left for the plain copy, a kill of the recording process, and a microphone that never
// delivers. Written through the writer setup, the session writer and the real FFmpeg writer; read
// back with ffprobe and the program's own probe.

#include "Platform/Media/PlayableMovieRewrite.h"
#include "Services/Recording/RecordingAssetWriterSetup.h"
#include "Services/Recording/RecordingSession.h"

#include "support/FinishRecordingSession.h"
#include "support/MountedFolder.h"
#include "support/MovieBoxes.h"
#include "support/ProcessSignal.h"
#include "support/TestLogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

constexpr int64_t kSurvivalSecond = 1'000'000'000;
constexpr int kSurvivalFps = 30;
// What a recording that ends without a stop may lose: the fragment being gathered (a quarter of a
// second) and the frames x264 holds for its look-ahead.
constexpr double kSurvivalLoss = 1.0;
// What a disk that fills up loses besides: the fragment it could not hold (a quarter of a second)
// and the writer's queue (a second of frames), taken before the failure was known.
constexpr double kFullVolumeLoss = kSurvivalLoss + 0.25 + 1.0;
constexpr const char* kSurvivalChildVariable = "DZ_RECORDING_KILL_CHILD_FILE";

// ffprobe's length of the file in seconds, and the video frames it decodes; none when it cannot
// read the file, with what it said then in `said`.
struct SurvivalProbe {
    double seconds = 0;
    int decodedFrames = 0;
};
std::optional<SurvivalProbe> survivalProbed(const QString& path, QString* said = nullptr)
{
    QProcess process;
    process.start(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-count_frames"_s, u"-select_streams"_s, u"v:0"_s, u"-show_entries"_s,
                                 u"format=duration:stream=nb_read_frames"_s, u"-of"_s, u"json"_s, path});
    const bool finished = process.waitForFinished(60000);
    if (said)
        *said = u"exit %1, %2 bytes: "_s.arg(finished ? QString::number(process.exitCode()) : u"none (timed out)"_s)
                    .arg(QFileInfo(path).size())
              + QString::fromLocal8Bit(process.readAllStandardError()).left(2000);
    if (!finished || process.exitCode() != 0)
        return std::nullopt;
    const QJsonObject probe = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    const QString duration = probe.value(u"format"_s).toObject().value(u"duration"_s).toString();
    const auto streams = probe.value(u"streams"_s).toArray();
    if (duration.isEmpty() || streams.isEmpty())
        return std::nullopt;
    return SurvivalProbe{duration.toDouble(), streams.first().toObject().value(u"nb_read_frames"_s).toString().toInt()};
}

// Noise does not compress: every frame costs the encoder's rate cap.
QImage survivalNoise(QSize size)
{
    QImage noise(size, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), noise.width());
    return noise;
}

class RecordingFileSurvivalTest : public ::testing::Test {
protected:
    // Sets the writer up for `request` and starts it.
    std::shared_ptr<MovieWriter> begin(const RecordingWriterRequest& request)
    {
        EXPECT_TRUE(setupAssetWriter(session, *writers, log, request));
        auto writer = session.assetWriter();
        if (!writer)
            return nullptr;
        writer->startWriting();
        EXPECT_EQ(writer->status(), MovieWriter::Status::writing);
        session.setIsCapturing(true);
        return writer;
    }

    // Appends frame `index` at the recording's rate once the writer has room; false when the
    // writer stopped taking frames.
    bool appendFrame(MovieWriter& writer, const QImage& image, int index)
    {
        if (!QTest::qWaitFor([&] { return writer.isReadyForVideo() || writer.status() != MovieWriter::Status::writing; }))
            return false;
        if (writer.status() != MovieWriter::Status::writing)
            return false;
        session.appendVideoSample(ScreenFrame{image, 100 * kSurvivalSecond + index * kSurvivalSecond / kSurvivalFps});
        return true;
    }

    void finish() { finishRecordingSession(session); }

    TestLogger log;
    RecordingSession session{log};
    std::unique_ptr<MovieWriterFactory> writers = ffmpegMovieWriters();
};

}  // namespace

// A volume that fills up while recording fails the writer; the stop after it keeps a file that
// plays up to what was written. A stop on a volume that still has room for the last fragment but
// not for the plain copy finishes the fragmented file, which plays whole.
TEST_F(RecordingFileSurvivalTest, AFullOrNearlyFullVolumeLeavesAFileThatPlays)
{
    struct Case {
        const char* name;
        QString volume;
        int stopAfterBytes;  // 0: record until the disk is full
    };
    for (const Case& c : {Case{"1 MiB, filled up", u"1m"_s, 0}, Case{"4 MiB, filled up", u"4m"_s, 0},
                          Case{"4 MiB, stopped nearly full", u"4m"_s, 2'400'000}}) {
        SCOPED_TRACE(c.name);
        const MountedFolder volume(c.volume);
        DZ_REQUIRE_MOUNTED(volume);
        const QString file = volume.path(u"take.mp4"_s);
        session.reset();
        const auto writer = begin({.outputPath = file, .format = VideoFormat::mp4, .quality = VideoQuality::medium,
                                   .fps = kSurvivalFps, .width = 640, .height = 360});
        ASSERT_TRUE(writer);
        int appended = 0;
        while (appended < 100 * kSurvivalFps && appendFrame(*writer, survivalNoise(QSize(640, 360)), appended)) {
            ++appended;
            if (c.stopAfterBytes && QFileInfo(file).size() >= c.stopAfterBytes)
                break;
        }
        const double recorded = double(appended) / kSurvivalFps;
        ASSERT_GT(recorded, 1.0);
        finish();
        if (c.stopAfterBytes) {
            EXPECT_EQ(writer->status(), MovieWriter::Status::completed)
                << writer->error().value_or(MediaDeviceError{}).description.toStdString();
            EXPECT_TRUE(movieTopLevelBoxes(file).contains(u"moof"_s)) << movieTopLevelBoxes(file).join(u',').toStdString();
        } else {
            EXPECT_EQ(writer->status(), MovieWriter::Status::failed);
        }
        EXPECT_EQ(QDir(volume.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"take.mp4"_s});

        QString said;
        const auto probed = survivalProbed(file, &said);
        ASSERT_TRUE(probed) << "the file does not play: ffprobe " << said.toStdString() << "; boxes "
                            << movieTopLevelBoxes(file).join(u',').toStdString();
        // A full disk loses the fragment it could not write and what the encoder still held.
        EXPECT_NEAR(probed->seconds, recorded, c.stopAfterBytes ? 1.5 / kSurvivalFps : kFullVolumeLoss) << "recorded " << recorded;
        // The fragment the disk cut short may list frames it could not hold.
        EXPECT_GE(probed->decodedFrames, int((probed->seconds - 0.6) * kSurvivalFps));
        EXPECT_TRUE(ffmpegMovieFileProbe().decodesVideoFrame(file));
    }
}

// A fragmented recording cut inside a fragment's header, as a disk that fills up part way through
// a write leaves it, plays up to the fragment before once trimmed.
TEST_F(RecordingFileSurvivalTest, ARecordingCutInAFragmentsHeaderPlaysOnceTrimmed)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"take.mp4"_s);
    const auto writer = begin({.outputPath = file, .format = VideoFormat::mp4, .quality = VideoQuality::medium,
                               .fps = kSurvivalFps, .width = 320, .height = 240});
    ASSERT_TRUE(writer);
    for (int i = 0; i < 3 * kSurvivalFps; ++i)
        ASSERT_TRUE(appendFrame(*writer, survivalNoise(QSize(320, 240)), i));
    ASSERT_TRUE(QTest::qWaitFor([&] { return movieTopLevelBoxes(file).count(u"moof"_s) >= 4; }, 60000));

    // The file as it lies on the disk while the recording goes on.
    QFile recorded(file);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    const QByteArray bytes = recorded.readAll();
    recorded.close();
    finish();
    // The start of the last fragment's header, then 30 bytes into it.
    qsizetype lastFragment = -1;
    for (const MovieTopLevelBox& box : movieTopLevelBoxList(bytes))
        if (box.type == u"moof"_s)
            lastFragment = box.offset;
    ASSERT_GT(lastFragment, 0);
    const QString cut = dir.filePath(u"cut.mp4"_s);
    QFile out(cut);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes.left(lastFragment + 30));
    out.close();

    EXPECT_TRUE(trimMovieToWholeFragments(cut));
    EXPECT_EQ(QFileInfo(cut).size(), lastFragment);
    QString said;
    const auto probed = survivalProbed(cut, &said);
    ASSERT_TRUE(probed) << "the trimmed file does not play: ffprobe " << said.toStdString();
    EXPECT_GT(probed->seconds, 0.5);
    EXPECT_TRUE(ffmpegMovieFileProbe().decodesVideoFrame(cut));
}

// The child: records into the file it was given and stays until it is killed.
TEST_F(RecordingFileSurvivalTest, KilledChildRecords)
{
    const QString file = qEnvironmentVariable(kSurvivalChildVariable);
    if (file.isEmpty())
        GTEST_SKIP() << "runs only as the child of the kill test";
    const auto writer = begin({.outputPath = file, .format = VideoFormat::mp4, .quality = VideoQuality::medium,
                               .fps = kSurvivalFps, .width = 320, .height = 240});
    ASSERT_TRUE(writer);
    for (int i = 0; i < 4 * kSurvivalFps; ++i)
        ASSERT_TRUE(appendFrame(*writer, survivalNoise(QSize(320, 240)), i));
    QTextStream(stdout) << "appended " << 4 * kSurvivalFps << Qt::endl;
    QTest::qWaitFor([] { return false; }, 120000);
}

// A recording process killed at once leaves a file that plays up to its last fragment.
TEST_F(RecordingFileSurvivalTest, AKilledRecordingPlaysUpToItsLastFragment)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"killed.mp4"_s);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kSurvivalChildVariable), file);
    // The child runs its one test whatever shard this process is.
    environment.remove(u"GTEST_SHARD_INDEX"_s);
    environment.remove(u"GTEST_TOTAL_SHARDS"_s);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=RecordingFileSurvivalTest.KilledChildRecords"_s});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray said;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        said += child.readAllStandardOutput();
        return said.contains("appended 120") || child.state() == QProcess::NotRunning;
    }, 120000)) << said.toStdString();
    ASSERT_TRUE(said.contains("appended 120")) << said.toStdString();
    // The child's writer encodes what it took; its fragments reach the disk without a stop, all
    // but the last one it gathers.
    const double taken = 4.0;
    QTest::qWaitFor([&] {
        const auto probed = survivalProbed(file);
        return probed && probed->seconds >= taken - kSurvivalLoss;
    }, 60000);
    ASSERT_TRUE(signalProcess(child, SIGKILL)) << "the child still runs";
    ASSERT_TRUE(child.waitForFinished());

    const auto probed = survivalProbed(file);
    ASSERT_TRUE(probed) << "the killed recording does not play";
    EXPECT_GE(probed->seconds, taken - kSurvivalLoss);
    EXPECT_LE(probed->seconds, taken + 0.05);
    EXPECT_GE(probed->decodedFrames, int((taken - kSurvivalLoss) * kSurvivalFps));
    EXPECT_TRUE(ffmpegMovieFileProbe().decodesVideoFrame(file));
}

// A microphone that never delivers holds nothing back: the video of the first seconds is on the
// disk, and plays, while the recording goes on.
TEST_F(RecordingFileSurvivalTest, ASilentMicrophoneHoldsNothingBack)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"silent.mp4"_s);
    const auto writer = begin({.outputPath = file, .format = VideoFormat::mp4, .quality = VideoQuality::medium,
                               .fps = kSurvivalFps, .width = 320, .height = 240, .captureMicrophone = true});
    ASSERT_TRUE(writer);
    for (int i = 0; i < 3 * kSurvivalFps; ++i)
        ASSERT_TRUE(appendFrame(*writer, survivalNoise(QSize(320, 240)), i));
    // Three seconds into the recording, without a stop, more than a second of it plays.
    QTest::qWaitFor([&] {
        const auto probed = survivalProbed(file);
        return probed && probed->seconds >= 1.0;
    }, 60000);
    const auto probed = survivalProbed(file);
    ASSERT_TRUE(probed) << "nothing of the recording is on the disk";
    EXPECT_GE(probed->seconds, 1.0);
    EXPECT_TRUE(ffmpegMovieFileProbe().decodesVideoFrame(file));
    finish();
    EXPECT_EQ(writer->status(), MovieWriter::Status::completed);
}
