#include "Features/Recording/RecordingAfterCaptureHandOff.h"

#include "Platform/VideoFrameReader.h"
#include "Services/MediaAnalysis/GIFConverter.h"
#include "support/TestLogger.h"
#include "support/TestVideos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A hand-off over the real GIF converter, noting what reached the after-capture actions.
struct HandOffRig {
    TestLogger log;
    QTemporaryDir dir;
    GIFConverter converter{{.reader = &VideoFrameReader::ffmpeg(), .logger = &log.logger()}};
    QStringList handled;
    QStringList toasts;
    int finished = 0;

    std::unique_ptr<RecordingAfterCaptureHandOff> make(const QString& video, RecordingOutputMode mode)
    {
        RecordingAfterCaptureHandOff::Dependencies d{
            .handleCapture =
                [this](const QString& path, std::function<void()> done) {
                    handled << path;
                    done();
                },
            .gifConverter = converter,
            .logger = log.logger(),
            .showToast = [this](const QString& message, AppToastStyle, double) { toasts << message; },
        };
        return std::make_unique<RecordingAfterCaptureHandOff>(std::move(d), video, mode, [this] { ++finished; });
    }
    QString video(const QString& name)
    {
        const QString path = dir.filePath(name);
        return TestVideos::writeSplitColourVideo(path, 64, 48, 10) ? path : QString();
    }
};

}  // namespace

TEST(RecordingAfterCaptureHandOff, AVideoGoesOnAsItIs)
{
    HandOffRig r;
    const QString video = r.video(u"clip.mp4"_s);
    ASSERT_FALSE(video.isEmpty());
    auto handOff = r.make(video, RecordingOutputMode::video);
    handOff->show();
    EXPECT_EQ(r.handled, QStringList{video});
    EXPECT_EQ(r.finished, 1);
    handOff->close();
    EXPECT_EQ(r.finished, 1) << "finished once";
    EXPECT_TRUE(QFileInfo::exists(video));
}

TEST(RecordingAfterCaptureHandOff, AGIFReplacesItsVideoAndAFailedOneKeepsTheVideo)
{
    HandOffRig r;
    const QString video = r.video(u"clip.mp4"_s);
    ASSERT_FALSE(video.isEmpty());
    auto handOff = r.make(video, RecordingOutputMode::gif);
    handOff->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.finished == 1; }, 20000));
    EXPECT_EQ(r.handled, QStringList{r.dir.filePath(u"clip.gif"_s)});
    EXPECT_TRUE(QFileInfo::exists(r.dir.filePath(u"clip.gif"_s)));
    EXPECT_FALSE(QFileInfo::exists(video)) << "the GIF is the recording";
    EXPECT_TRUE(r.toasts.isEmpty());

    // A video the converter cannot read stays and goes on in the GIF's place, with a toast.
    const QString broken = r.dir.filePath(u"broken.mp4"_s);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("movie");
    file.close();
    auto failing = r.make(broken, RecordingOutputMode::gif);
    failing->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.finished == 2; }, 20000));
    EXPECT_EQ(r.handled.last(), broken);
    EXPECT_TRUE(QFileInfo::exists(broken));
    EXPECT_EQ(r.toasts.size(), 1);
    EXPECT_EQ(r.log.lines().filter(u"GIF conversion failed"_s).size(), 1);
}

TEST(RecordingAfterCaptureHandOff, ClosedWhileConvertingItHandsNothingOn)
{
    HandOffRig r;
    const QString video = r.video(u"clip.mp4"_s);
    ASSERT_FALSE(video.isEmpty());
    auto handOff = r.make(video, RecordingOutputMode::gif);
    handOff->show();
    handOff->close();
    EXPECT_EQ(r.finished, 1);
    handOff.reset();  // waits for the converter's queue
    QCoreApplication::processEvents();
    EXPECT_TRUE(r.handled.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(video)) << "a closed hand-off deletes nothing";
}
