#include "Platform/Media/VideoFrameReader.h"

#include "Platform/Media/MovieWriter.h"
#include "support/MovieBoxes.h"
#include "support/TestVideos.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QProcess>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
bool isBlue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60; }

// Runs ffmpeg quietly over `arguments`; true when it succeeded.
bool ffmpeg(const QStringList& arguments)
{
    return QProcess::execute(u"ffmpeg"_s, QStringList{u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s}
                                              + arguments)
           == 0;
}

// A numbered clip: 160 × 32, H.264 at 30 frames a second (a key frame every 30, two B-frames
// between references),
// frame n showing n in binary, bit k as the 16 pixels wide column k, white for 1, black for 0.
constexpr int kCounterFps = 30;
constexpr int kCounterFrames = 300;
bool writeNumberedVideo(const QString& path, const QStringList& extra = {})
{
    return ffmpeg(QStringList{u"-f"_s, u"lavfi"_s, u"-i"_s,
                              u"color=black:s=160x32:r=30:d=10,format=yuv420p,"
                              u"geq=lum='if(mod(floor(N/pow(2\\,floor(X/16)))\\,2)\\,235\\,16)':cb=128:cr=128"_s,
                              u"-c:v"_s, u"libx264"_s, u"-preset"_s, u"veryfast"_s, u"-g"_s, u"30"_s, u"-sc_threshold"_s, u"0"_s,
                              u"-bf"_s, u"2"_s, u"-x264-params"_s, u"b-adapt=0"_s, u"-crf"_s, u"18"_s}
                  + extra + QStringList{path});
}

// The number a frame of a numbered clip shows, at any scale; -1 when a column is neither black nor white.
int numberShown(const QImage& frame)
{
    int number = 0;
    for (int bit = 0; bit < 10; ++bit) {
        const int gray = qGray(frame.pixel(int((bit * 16 + 8) * frame.width() / 160.0), frame.height() / 2));
        if (gray > 60 && gray < 195)
            return -1;
        number |= (gray >= 195 ? 1 : 0) << bit;
    }
    return number;
}

// The frame of the numbered clip shown at `seconds`: the one whose span holds it, the last past the end.
int frameShownAt(double seconds)
{
    return std::clamp(int(std::floor(seconds * kCounterFps + 1e-6)), 0, kCounterFrames - 1);
}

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

// Facts from the header and index: the container's length, the picture as shown (display matrix
// and sample aspect ratio applied), the video's bit rate and the sound tracks' ids.
TEST_F(VideoFrameReaderTest, FactsOfAFile)
{
    ASSERT_TRUE(writeNumberedVideo(path(u"numbered.mp4"_s)));
    ASSERT_TRUE(TestVideos::writeSplitColourVideo(path(u"rotated.mp4"_s), 64, 32, 25, 90));
    ASSERT_TRUE(ffmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, u"color=red:s=64x32:r=25:d=1,setsar=2"_s, u"-c:v"_s, u"mpeg4"_s,
                        path(u"wide-pixels.mp4"_s)}));
    ASSERT_TRUE(ffmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, u"color=black:s=64x48:r=10:d=2"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                        u"sine=frequency=440:duration=2"_s, u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=frequency=660:duration=2"_s,
                        u"-map"_s, u"0"_s, u"-map"_s, u"1"_s, u"-map"_s, u"2"_s, u"-c:v"_s, u"libx264"_s, u"-c:a"_s, u"aac"_s,
                        path(u"two-tracks.mp4"_s)}));
    ASSERT_TRUE(TestVideos::writeAudioOnly(path(u"tone.mp4"_s), 1.5));
    const struct {
        QString file;
        double duration;
        std::optional<QSize> displaySize;
        bool hasBitRate;
        std::vector<int> audioTrackIDs;
    } cases[] = {
        {u"numbered.mp4"_s, 10.0, QSize(160, 32), true, {}},
        {u"rotated.mp4"_s, 1.0, QSize(32, 64), true, {}},
        {u"wide-pixels.mp4"_s, 1.0, QSize(128, 32), true, {}},
        {u"two-tracks.mp4"_s, 2.0, QSize(64, 48), true, {2, 3}},
        {u"tone.mp4"_s, 1.5, std::nullopt, false, {1}},
    };
    for (const auto& c : cases) {
        const auto facts = reader.readFacts(path(c.file));
        ASSERT_TRUE(facts.has_value()) << c.file.toStdString() << ": " << facts.error().description().toStdString();
        EXPECT_NEAR(facts->durationSeconds, c.duration, 0.05) << c.file.toStdString();
        EXPECT_EQ(facts->displaySize, c.displaySize) << c.file.toStdString();
        EXPECT_EQ(facts->videoBitRate.has_value(), c.hasBitRate) << c.file.toStdString();
        EXPECT_EQ(facts->audioTrackIDs, c.audioTrackIDs) << c.file.toStdString();
    }
    // The video's own rate: below what the whole file takes a second, not far below it for a
    // file of video alone.
    const auto numbered = reader.readFacts(path(u"numbered.mp4"_s));
    ASSERT_TRUE(numbered.has_value() && numbered->videoBitRate);
    const double fileRate = QFileInfo(path(u"numbered.mp4"_s)).size() * 8 / 10.0;
    EXPECT_LE(*numbered->videoBitRate, fileRate);
    EXPECT_GE(*numbered->videoBitRate, fileRate * 0.5);
}

// A movie header whose time scale is 0 gives no length (FFmpeg would read its 10,000 units as
// seconds): the tracks' length stands, with the index before the media data and after it.
TEST_F(VideoFrameReaderTest, AMovieHeaderWithoutTimeScaleTakesTheTracksLength)
{
    const struct {
        QString file;
        QStringList extra;
    } cases[] = {{u"index-last.mp4"_s, {}}, {u"index-first.mp4"_s, {u"-movflags"_s, u"+faststart"_s}}};
    for (const auto& c : cases) {
        const QString file = path(c.file);
        ASSERT_TRUE(writeNumberedVideo(file, c.extra));
        ASSERT_TRUE(zeroMovieHeaderTimescale(file)) << c.file.toStdString();
        const auto facts = reader.readFacts(file);
        ASSERT_TRUE(facts.has_value()) << c.file.toStdString() << ": " << facts.error().description().toStdString();
        EXPECT_NEAR(facts->durationSeconds, 10.0, 0.05) << c.file.toStdString();
        const VideoFrameRead first = reader.readFirstFrame(file, QSize(160, 32));
        ASSERT_TRUE(first.durationSeconds.has_value()) << c.file.toStdString();
        EXPECT_NEAR(*first.durationSeconds, 10.0, 0.05) << c.file.toStdString();
        const auto probed = ffmpegMovieFileProbe().probe(file);
        ASSERT_TRUE(probed && probed->durationSeconds) << c.file.toStdString();
        EXPECT_NEAR(*probed->durationSeconds, 10.0, 0.05) << c.file.toStdString();
    }
}

// Exact frames, from one open: every frame asked for in the middle of its span (shuffled, so
// the reader seeks back and forth) and at its start, the end and past it; a picture larger than
// 1080p too (decoded on several threads).
TEST_F(VideoFrameReaderTest, FramesShownAtTimes)
{
    ASSERT_TRUE(writeNumberedVideo(path(u"numbered.mp4"_s)));
    ASSERT_TRUE(writeNumberedVideo(path(u"large.mp4"_s), {u"-vf"_s, u"scale=2560:832:flags=neighbor,setsar=1"_s}));
    std::vector<double> times;
    for (int n = 0; n < kCounterFrames; ++n)
        times.push_back((n + 0.5) / kCounterFps);
    std::vector<double> shuffled = times;
    for (size_t i = 0; i < shuffled.size(); ++i)
        std::swap(shuffled[i], shuffled[(i * 7919 + 13) % shuffled.size()]);
    // Frame starts, the frames just before each key frame (shown before it, decoded after it),
    // a time asked twice, the end and past it.
    std::vector<double> edges{0.0, 1.0, 29.0 / 30, 59.99 / 30, 2.0, 2.0, 5.0 + 1.0 / 60, 9.99, 10.0, 25.0};
    const struct {
        QString file;
        QSize size;  // within 80 × 80
    } clips[] = {{u"numbered.mp4"_s, QSize(80, 16)}, {u"large.mp4"_s, QSize(80, 26)}};
    for (const auto& clip : clips) {
        for (const auto* list : {&times, &shuffled, &edges}) {
            const auto frames = reader.readFrames(path(clip.file), *list, 0, QSize(80, 80));
            ASSERT_TRUE(frames.has_value()) << frames.error().description().toStdString();
            ASSERT_EQ(frames->size(), list->size());
            for (size_t i = 0; i < list->size(); ++i) {
                const double t = (*list)[i];
                ASSERT_TRUE((*frames)[i].has_value()) << clip.file.toStdString() << " " << t;
                EXPECT_EQ((*frames)[i]->size(), clip.size) << t;
                EXPECT_EQ((*frames)[i]->format(), QImage::Format_RGB32) << t;
                EXPECT_EQ(numberShown(*(*frames)[i]), frameShownAt(t)) << clip.file.toStdString() << " " << t;
            }
        }
    }
    const auto none = reader.readFrames(path(u"numbered.mp4"_s), {}, 0, QSize(80, 80));
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

// With a tolerance, the first frame on the way within it stands for the time; never one further off.
TEST_F(VideoFrameReaderTest, ToleranceLetsANearbyFrameStand)
{
    const QString file = path(u"numbered.mp4"_s);
    ASSERT_TRUE(writeNumberedVideo(file));
    const double tolerance = 1.0 / 20;
    // 1.04 s follows the frame at 1 s, which lies within the tolerance: it stands for 1.04 too.
    const std::vector<double> times{1.0, 1.04, 3.5, 4.98, 6.0 - 1.0 / 90, 9.5, 12.0};
    const auto frames = reader.readFrames(file, times, tolerance, QSize(160, 160));
    ASSERT_TRUE(frames.has_value()) << frames.error().description().toStdString();
    std::vector<int> numbers;
    for (size_t i = 0; i < times.size(); ++i) {
        ASSERT_TRUE((*frames)[i].has_value()) << times[i];
        const int number = numberShown(*(*frames)[i]);
        numbers.push_back(number);
        if (times[i] < 10) {
            EXPECT_LE(std::abs(number / double(kCounterFps) - times[i]), tolerance + 1e-6) << times[i];
        }
    }
    EXPECT_EQ(numbers[0], 30);
    EXPECT_EQ(numbers[1], 30);
    EXPECT_EQ(numbers.back(), kCounterFrames - 1);
}

// The display matrix applies to every frame read: the rotated clip's right (blue) half on top.
TEST_F(VideoFrameReaderTest, FramesAtTimesAreUpright)
{
    const QString file = path(u"rotated.mp4"_s);
    ASSERT_TRUE(TestVideos::writeSplitColourVideo(file, 64, 32, 25, 90));
    const std::vector<double> times{0.0, 0.5, 0.99};
    const auto frames = reader.readFrames(file, times, 0, QSize(16, 400));
    ASSERT_TRUE(frames.has_value()) << frames.error().description().toStdString();
    for (size_t i = 0; i < times.size(); ++i) {
        ASSERT_TRUE((*frames)[i].has_value()) << times[i];
        const QImage& frame = *(*frames)[i];
        EXPECT_EQ(frame.size(), QSize(16, 32)) << times[i];
        EXPECT_TRUE(isBlue(frame.pixel(8, 4))) << times[i];
        EXPECT_TRUE(isRed(frame.pixel(8, 28))) << times[i];
    }
}

// Cancelling stops the reading between frames: what was read is kept, the rest is none.
TEST_F(VideoFrameReaderTest, CancellingKeepsWhatWasRead)
{
    const QString file = path(u"numbered.mp4"_s);
    ASSERT_TRUE(writeNumberedVideo(file));
    const std::vector<double> times{9.5, 1.5, 3.5, 5.5, 7.5};
    int asked = 0;
    const auto frames = reader.readFrames(file, times, 0, QSize(80, 80), [&] { return ++asked > 40; });
    ASSERT_TRUE(frames.has_value()) << frames.error().description().toStdString();
    // In time order, a run of frames and then nothing.
    const size_t order[] = {1, 2, 3, 4, 0};
    size_t read = 0;
    while (read < std::size(order) && (*frames)[order[read]].has_value()) {
        EXPECT_EQ(numberShown(*(*frames)[order[read]]), frameShownAt(times[order[read]]));
        ++read;
    }
    EXPECT_GE(read, 1u);
    EXPECT_LT(read, std::size(order));
    for (size_t i = read; i < std::size(order); ++i)
        EXPECT_FALSE((*frames)[order[i]].has_value()) << times[order[i]];

    const auto cancelledAtOnce = reader.readFrames(file, times, 0, QSize(80, 80), [] { return true; });
    ASSERT_TRUE(cancelledAtOnce.has_value());
    EXPECT_EQ(cancelledAtOnce->size(), times.size());
    EXPECT_TRUE(std::none_of(cancelledAtOnce->begin(), cancelledAtOnce->end(), [](const auto& f) { return f.has_value(); }));
}

// A file cut short after its index: frames the cut took are none, the ones before it still come.
TEST_F(VideoFrameReaderTest, FramesLostToACutAreNone)
{
    const QString file = path(u"cut.mp4"_s);
    ASSERT_TRUE(writeNumberedVideo(file, {u"-movflags"_s, u"+faststart"_s, u"-crf"_s, u"0"_s}));
    QFile cut(file);
    const qint64 size = cut.size();
    ASSERT_TRUE(cut.resize(size / 2));
    const std::vector<double> times{0.5, 9.5};
    const auto frames = reader.readFrames(file, times, 0, QSize(80, 80));
    ASSERT_TRUE(frames.has_value()) << frames.error().description().toStdString();
    ASSERT_TRUE((*frames)[0].has_value());
    EXPECT_EQ(numberShown(*(*frames)[0]), frameShownAt(0.5));
    EXPECT_FALSE((*frames)[1].has_value());
}

TEST_F(VideoFrameReaderTest, FactsAndFramesOfUnreadableFiles)
{
    const QString real = path(u"real.mp4"_s);
    ASSERT_TRUE(TestVideos::writeSplitColourVideo(real, 64, 32, 5));
    const QString concatList = path(u"concat.mov"_s);
    QFile concat(concatList);
    ASSERT_TRUE(concat.open(QIODevice::WriteOnly));
    concat.write("ffconcat version 1.0\nfile '" + real.toUtf8() + "'\n");
    concat.close();
    const QString garbage = path(u"garbage.mp4"_s);
    QFile out(garbage);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(4096, '\x5a'));
    out.close();
    const QString fifo = path(u"fifo.mp4"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);  // opening it would wait for a writer
    ASSERT_TRUE(TestVideos::writeAudioOnly(path(u"tone.mp4"_s)));
    const std::vector<double> times{0.0};
    const struct {
        QString file;
        VideoFrameErrorCode framesError;
    } cases[] = {
        {concatList, VideoFrameErrorCode::openFailed},
        {garbage, VideoFrameErrorCode::openFailed},
        {fifo, VideoFrameErrorCode::openFailed},
        {path(u"missing.mp4"_s), VideoFrameErrorCode::openFailed},
        {u"http://127.0.0.1:9/clip.mp4"_s, VideoFrameErrorCode::openFailed},
        {path(u"tone.mp4"_s), VideoFrameErrorCode::noVideoStream},
    };
    for (const auto& c : cases) {
        const auto frames = reader.readFrames(c.file, times, 0, QSize(80, 80));
        ASSERT_FALSE(frames.has_value()) << c.file.toStdString();
        EXPECT_EQ(frames.error().code, c.framesError) << c.file.toStdString();
        if (c.framesError == VideoFrameErrorCode::openFailed) {
            const auto facts = reader.readFacts(c.file);
            ASSERT_FALSE(facts.has_value()) << c.file.toStdString();
            EXPECT_EQ(facts.error().code, VideoFrameErrorCode::openFailed) << c.file.toStdString();
        }
    }

    FFmpegLibraryNames noCodecs = FFmpegLibraryNames::builtAgainst();
    noCodecs.avcodec = "libavcodec-not-installed.so.0";
    const std::unique_ptr<VideoFrameReader> missing = VideoFrameReader::ffmpeg(noCodecs);
    EXPECT_EQ(missing->readFacts(real).error().code, VideoFrameErrorCode::notInstalled);
    EXPECT_EQ(missing->readFrames(real, times, 0, QSize(80, 80)).error().code, VideoFrameErrorCode::notInstalled);
}
