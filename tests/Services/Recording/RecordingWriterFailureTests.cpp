// A movie writer that fails on its own thread tells the session at once, through the real FFmpeg
// writer on a volume that fills up, with no sample after the failure to meet it.
#include "Platform/Media/MovieWriter.h"
#include "Services/Recording/RecordingAssetWriterSetup.h"
#include "Services/Recording/RecordingInterruption.h"
#include "Services/Recording/RecordingSession.h"
#include "support/MountedFolder.h"
#include "support/TestLogger.h"

#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

constexpr int64_t kFailureSecond = 1'000'000'000;
constexpr int kFailureFps = 30;

QImage failureNoise(QSize size)
{
    QImage noise(size, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), noise.width());
    return noise;
}

}  // namespace

TEST(RecordingWriterFailure, AFailureOnTheWritersThreadIsToldWithoutAnotherSample)
{
    MountedFolder volume(u"2m"_s);
    DZ_REQUIRE_MOUNTED(volume);
    TestLogger log;
    RecordingSession session{log};
    const std::unique_ptr<MovieWriterFactory> writers = ffmpegMovieWriters();
    std::mutex mutex;
    std::optional<RecordingInterruption> told;
    std::thread::id toldOn;
    session.setOnWriterFailure([&](const std::optional<RecordingSystemError>& error) {
        std::lock_guard lock(mutex);
        told = RecordingInterruption::forWriterError(error);
        toldOn = std::this_thread::get_id();
    });
    ASSERT_TRUE(setupAssetWriter(session, *writers, log,
                                 {.outputPath = volume.path(u"take.mp4"_s), .format = VideoFormat::mp4,
                                  .quality = VideoQuality::medium, .fps = kFailureFps, .width = 320, .height = 240}));
    const std::shared_ptr<MovieWriter> writer = session.assetWriter();
    writer->startWriting();
    ASSERT_EQ(writer->status(), MovieWriter::Status::writing);
    session.setIsCapturing(true);

    // The disk fills up behind the writer's back. Frames go on only while the writer takes them:
    // none meets the writer once it has failed, so only the writer's own thread can tell.
    ASSERT_TRUE(volume.fill());
    const QImage noise = failureNoise(QSize(320, 240));
    for (int i = 0; i < 4 * kFailureFps; ++i) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return writer->isReadyForVideo() || writer->status() != MovieWriter::Status::writing; }));
        if (writer->status() != MovieWriter::Status::writing)
            break;
        session.appendVideoSample(ScreenFrame{noise, 100 * kFailureSecond + i * kFailureSecond / kFailureFps});
    }

    ASSERT_TRUE(QTest::qWaitFor([&] {
        std::lock_guard lock(mutex);
        return told.has_value();
    }, 20000));
    EXPECT_EQ(writer->status(), MovieWriter::Status::failed);
    std::lock_guard lock(mutex);
    EXPECT_EQ(told->kind(), RecordingInterruption::Kind::insufficientStorage);
    EXPECT_NE(toldOn, std::this_thread::get_id());
    session.cancelWriting();
    session.reset();
}
