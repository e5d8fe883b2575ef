#include "Platform/VideoFrameReader.h"

#include "support/TestVideos.h"

#include <QFile>
#include <QTemporaryDir>

#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
bool isBlue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60; }

class VideoFrameReaderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(TestVideos::available()) << "the ffmpeg command is needed (scripts/packages-test.txt)"; }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    const VideoFrameReader& reader = VideoFrameReader::ffmpeg();

private:
    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(VideoFrameReaderTest, FirstFrameAndDurationOfAnMp4)
{
    const QString file = path(u"clip.mp4"_s);
    ASSERT_TRUE(TestVideos::writeSplitColourVideo(file, 64, 32, 25));
    const VideoFrameRead read = reader.readFirstFrame(file, QSize(400, 400));
    ASSERT_TRUE(read.durationSeconds.has_value()) << read.durationSeconds.error().description();
    EXPECT_NEAR(*read.durationSeconds, 1.0, 0.05);
    ASSERT_TRUE(read.firstFrame.has_value()) << read.firstFrame.error().description();
    const QImage& frame = *read.firstFrame;
    EXPECT_EQ(frame.size(), QSize(64, 32));  // never enlarged
    EXPECT_TRUE(isRed(frame.pixel(8, 16)));
    EXPECT_TRUE(isBlue(frame.pixel(56, 16)));
}

// A frame later in the video: the first at or after the time, the last one past the end.
TEST_F(VideoFrameReaderTest, FrameAtATime)
{
    const QString file = path(u"change.mp4"_s);
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(file, 0.6, 25));  // frames every 0.04 s, up to 0.96 s
    const struct {
        double seconds;
        bool blue;
    } cases[] = {{0.0, false}, {0.55, false}, {0.56, false}, {0.57, true}, {0.6, true}, {10.0, true}};
    for (const auto& c : cases) {
        const auto frame = reader.readFrame(file, c.seconds, QSize(416, 416));
        ASSERT_TRUE(frame.has_value()) << c.seconds << ": " << frame.error().description().toStdString();
        EXPECT_EQ(frame->size(), QSize(64, 32));
        EXPECT_TRUE(c.blue ? isBlue(frame->pixel(32, 16)) : isRed(frame->pixel(32, 16))) << c.seconds;
    }
    const QString missing = path(u"missing.mp4"_s);
    EXPECT_EQ(reader.readFrame(missing, 0.5, QSize(416, 416)).error().code, VideoFrameErrorCode::openFailed);
}

// The stream's display matrix turns the picture the way FFmpeg's own player shows it: this
// rotation brings the right (blue) half to the top.
TEST_F(VideoFrameReaderTest, DisplayMatrixRotationIsApplied)
{
    const QString file = path(u"rotated.mp4"_s);
    ASSERT_TRUE(TestVideos::writeSplitColourVideo(file, 64, 32, 5, 90));
    const VideoFrameRead read = reader.readFirstFrame(file, QSize(400, 400));
    ASSERT_TRUE(read.firstFrame.has_value()) << read.firstFrame.error().description();
    const QImage& frame = *read.firstFrame;
    EXPECT_EQ(frame.size(), QSize(32, 64));
    EXPECT_TRUE(isBlue(frame.pixel(16, 8)));
    EXPECT_TRUE(isRed(frame.pixel(16, 56)));
}

TEST_F(VideoFrameReaderTest, FrameIsDecodedWithinTheBound)
{
    const QString file = path(u"large.mp4"_s);
    ASSERT_TRUE(TestVideos::writeSplitColourVideo(file, 640, 320, 2));
    const struct {
        QSize bound;
        QSize expected;
    } cases[] = {{{400, 400}, {400, 200}}, {{100, 400}, {100, 50}}, {{1000, 1000}, {640, 320}}};
    for (const auto& c : cases) {
        const VideoFrameRead read = reader.readFirstFrame(file, c.bound);
        ASSERT_TRUE(read.firstFrame.has_value()) << read.firstFrame.error().description();
        EXPECT_EQ(read.firstFrame->size(), c.expected) << c.bound.width() << "x" << c.bound.height();
    }
}

TEST_F(VideoFrameReaderTest, UnreadableFilesGiveErrorsForBoth)
{
    const QString garbage = path(u"garbage.mp4"_s);
    QFile out(garbage);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(4096, '\x5a'));
    out.close();
    // A playlist in disguise must not make the reader open the file it names.
    const QString real = path(u"real.mp4"_s);
    ASSERT_TRUE(TestVideos::writeSplitColourVideo(real, 64, 32, 5));
    const QString playlist = path(u"playlist.mp4"_s);
    QFile list(playlist);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile://" + real.toUtf8() + "\n#EXT-X-ENDLIST\n");
    list.close();
    const QString concatList = path(u"concat.mov"_s);
    QFile concat(concatList);
    ASSERT_TRUE(concat.open(QIODevice::WriteOnly));
    concat.write("ffconcat version 1.0\nfile '" + real.toUtf8() + "'\n");
    concat.close();

    for (const QString& file : {garbage, playlist, concatList, path(u"missing.mp4"_s), path(u"empty dir/none.mov"_s)}) {
        const VideoFrameRead read = reader.readFirstFrame(file, QSize(400, 400));
        EXPECT_FALSE(read.firstFrame.has_value()) << file;
        EXPECT_FALSE(read.durationSeconds.has_value()) << file;
        if (!read.firstFrame) {
            EXPECT_EQ(read.firstFrame.error().code, VideoFrameErrorCode::openFailed) << file;
        }
    }
}

// The libraries are opened on the first read; one that is missing, or lacks a function the reader
// calls, turns every read into an error naming it instead of a crash.
TEST_F(VideoFrameReaderTest, MissingLibrariesGiveAnErrorForEveryRead)
{
    const QString file = path(u"clip.mp4"_s);
    ASSERT_TRUE(TestVideos::writeSplitColourVideo(file, 64, 32, 5));
    const FFmpegLibraryNames installed = FFmpegLibraryNames::builtAgainst();
    FFmpegLibraryNames noCodecs = installed;
    noCodecs.avcodec = "libavcodec-not-installed.so.0";
    FFmpegLibraryNames wrongLibrary = installed;
    wrongLibrary.avformat = installed.avutil;  // loads, but holds none of the demuxing functions
    const struct {
        FFmpegLibraryNames libraries;
        QString description;  // the whole text, or its start when the missing function follows
        bool whole;
    } cases[] = {
        {noCodecs, u"Video support is not installed: libavcodec-not-installed.so.0"_s, true},
        {wrongLibrary, u"Video support is not installed: %1 (av"_s.arg(QString::fromUtf8(installed.avutil)), false},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<VideoFrameReader> missing = VideoFrameReader::ffmpeg(c.libraries);
        for (int attempt = 0; attempt < 2; ++attempt) {
            const VideoFrameRead read = missing->readFirstFrame(file, QSize(400, 400));
            ASSERT_FALSE(read.firstFrame.has_value()) << c.description.toStdString();
            ASSERT_FALSE(read.durationSeconds.has_value()) << c.description.toStdString();
            EXPECT_EQ(read.firstFrame.error().code, VideoFrameErrorCode::notInstalled);
            const QString description = read.firstFrame.error().description();
            EXPECT_EQ(c.whole ? description : description.left(c.description.size()), c.description) << description.toStdString();
            EXPECT_EQ(read.durationSeconds.error(), read.firstFrame.error());
        }
    }
    // The libraries the reader was built against still serve a reader of their own.
    const VideoFrameRead read = VideoFrameReader::ffmpeg(installed)->readFirstFrame(file, QSize(400, 400));
    EXPECT_TRUE(read.firstFrame.has_value()) << read.firstFrame.error().description();
}

// Every frame in presentation order with its time, each kept while later ones are read and
// scaled on demand to any size.
TEST_F(VideoFrameReaderTest, FramesOfAStreamInOrder)
{
    const QString file = path(u"clip.mp4"_s);
    ASSERT_TRUE(TestVideos::writeSplitColourVideo(file, 64, 32, 25));
    auto opened = reader.openFrames(file);
    ASSERT_TRUE(opened.has_value()) << opened.error().description();
    VideoFrameStream& stream = **opened;
    EXPECT_EQ(stream.naturalSize(), QSize(64, 32));
    ASSERT_TRUE(stream.durationSeconds().has_value());
    EXPECT_NEAR(*stream.durationSeconds(), 1.0, 0.05);

    std::vector<DecodedVideoFrame> frames;
    for (;;) {
        auto next = stream.nextFrame();
        ASSERT_TRUE(next.has_value()) << next.error().description();
        if (!*next)
            break;
        frames.push_back(std::move(**next));
    }
    ASSERT_EQ(frames.size(), 25u);
    for (size_t n = 0; n < frames.size(); ++n)
        EXPECT_NEAR(frames[n].seconds() - frames[0].seconds(), n / 25.0, 1e-6) << n;
    EXPECT_FALSE(stream.nextFrame().value_or(std::nullopt).has_value()) << "the end stays the end";

    for (const QSize size : {QSize(32, 16), QSize(64, 32), QSize(10, 40)}) {
        QImage target(size, QImage::Format_RGBX8888);
        ASSERT_TRUE(stream.render(frames.front(), target)) << size.width();
        EXPECT_TRUE(isRed(target.pixel(1, size.height() / 2))) << size.width();
        EXPECT_TRUE(isBlue(target.pixel(size.width() - 2, size.height() / 2))) << size.width();
    }
    QImage wrongFormat(8, 8, QImage::Format_RGB32);
    EXPECT_FALSE(stream.render(frames.front(), wrongFormat));
}

TEST_F(VideoFrameReaderTest, StreamsOpenOnlyLocalVideoFiles)
{
    const QString concatList = path(u"concat.mov"_s);
    const QString real = path(u"real.mp4"_s);
    ASSERT_TRUE(TestVideos::writeSplitColourVideo(real, 64, 32, 5));
    QFile concat(concatList);
    ASSERT_TRUE(concat.open(QIODevice::WriteOnly));
    concat.write("ffconcat version 1.0\nfile '" + real.toUtf8() + "'\n");
    concat.close();
    ASSERT_TRUE(TestVideos::writeAudioOnly(path(u"tone.mp4"_s)));
    const struct { QString file; VideoFrameErrorCode code; } cases[] = {
        {concatList, VideoFrameErrorCode::openFailed},
        {u"http://127.0.0.1:9/clip.mp4"_s, VideoFrameErrorCode::openFailed},
        {path(u"missing.mp4"_s), VideoFrameErrorCode::openFailed},
        {path(u"tone.mp4"_s), VideoFrameErrorCode::noVideoStream},
    };
    for (const auto& c : cases) {
        const auto opened = reader.openFrames(c.file);
        ASSERT_FALSE(opened.has_value()) << c.file;
        EXPECT_EQ(opened.error().code, c.code) << c.file;
    }
}

// Widths that are not a multiple of the scaler's vector width: the frame and every rendered frame
// keep to their images' memory (under the address sanitizer a write past a row ends the test).
TEST_F(VideoFrameReaderTest, SizesOffTheScalersVectorWidth)
{
    const QSize sizes[] = {QSize(202, 102), QSize(34, 18), QSize(118, 66)};
    for (const QSize size : sizes) {
        const QString file = path(u"odd-%1.mp4"_s.arg(size.width()));
        ASSERT_EQ(QProcess::execute(u"ffmpeg"_s, {u"-loglevel"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                                                  u"color=red:s=%1x%2:r=25,pad=%3:%2:0:0:blue"_s.arg(size.width() / 2)
                                                      .arg(size.height())
                                                      .arg(size.width()),
                                                  u"-frames:v"_s, u"3"_s, u"-c:v"_s, u"libx264"_s, u"-pix_fmt"_s, u"yuv420p"_s, file}),
                  0);
        const VideoFrameRead read = reader.readFirstFrame(file, QSize(400, 400));
        ASSERT_TRUE(read.firstFrame.has_value()) << read.firstFrame.error().description().toStdString();
        EXPECT_EQ(read.firstFrame->size(), size);
        EXPECT_TRUE(isRed(read.firstFrame->pixel(size.width() / 4, size.height() / 2))) << size.width();
        EXPECT_TRUE(isBlue(read.firstFrame->pixel(size.width() * 3 / 4, size.height() / 2))) << size.width();
        for (const QSize bound : {QSize(100, 100), QSize(61, 61), QSize(7, 7)}) {
            const VideoFrameRead smaller = reader.readFirstFrame(file, bound);
            ASSERT_TRUE(smaller.firstFrame.has_value());
            EXPECT_LE(smaller.firstFrame->width(), bound.width());
        }

        auto frames = reader.openFrames(file);
        ASSERT_TRUE(frames.has_value());
        auto frame = (*frames)->nextFrame();
        ASSERT_TRUE(frame.has_value() && frame->has_value());
        QImage target(QSize(size.width() - 1, size.height() - 1), QImage::Format_RGBX8888);
        ASSERT_TRUE((*frames)->render(**frame, target));
        EXPECT_TRUE(isBlue(target.pixel(target.width() * 3 / 4, target.height() / 2))) << size.width();
    }
}
