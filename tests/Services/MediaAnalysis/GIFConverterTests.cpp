#include "Services/MediaAnalysis/GIFConverter.h"
#include "Services/MediaAnalysis/InterruptedGIFConversions.h"

#include "Platform/Media/VideoFrameReader.h"

#include "support/TestLogger.h"
#include "support/TestVideos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;
using Code = GIFConversionError::Code;

namespace {

class GIFConverterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TestVideos::available()) << "the ffmpeg command is needed (scripts/packages-test.txt)";
        ASSERT_TRUE(m_dir.isValid());
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    QString clip(int width = 64, int height = 32)
    {
        const QString file = path(u"clip.mp4"_s);
        EXPECT_TRUE(TestVideos::writeSplitColourVideo(file, width, height, 25));
        return file;
    }
    // A run on this thread whose cancellation is asked for at the `n`th look.
    std::expected<QString, GIFConversionError> convertCancelledAt(const QString& video, int n)
    {
        int looks = 0;
        return converter.convertNow(video, {}, {}, [&] { return ++looks >= n; });
    }

    TestLogger log;
    GIFConverter converter{{.reader = &VideoFrameReader::ffmpeg(), .logger = &log.logger()}};

private:
    QTemporaryDir m_dir;
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(GIFConverterOutputSize, ScaledDownToTheWidth)
{
    const struct { QSize natural; double maxWidth; QSize expected; } cases[] = {
        {{1920, 1080}, 960, {960, 540}}, {{640, 480}, 960, {640, 480}}, {{1000, 3}, 960, {960, 3}},
        {{1920, 1080}, 0, {1, 1}},       {{1920, 1080}, -5, {1, 1}},    {{333, 100}, 111, {111, 33}},
        {{3, 1}, 1, {1, 1}},             {{640, 480}, std::nan(""), {640, 480}},
        {{640, 480}, INFINITY, {640, 480}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GIFConverter::outputSize(c.natural, c.maxWidth), c.expected) << c.natural.width() << " at " << c.maxWidth;
}

// 25 decoded frames a second on the default 15 fps grid: a frame for each of the 15 grid points
// and the last frame shown one interval past the end, 1.07 s in all.
TEST_F(GIFConverterTest, ConvertsAOneSecondClipWithProgressOnTheGuiThread)
{
    const QString video = clip();
    std::vector<double> progress;
    bool progressOffGuiThread = false;
    std::optional<std::expected<QString, GIFConversionError>> result;
    const auto job = converter.convert(
        video, {},
        [&](double value) {
            progressOffGuiThread |= QThread::currentThread() != qApp->thread();
            progress.push_back(value);
        },
        [&](std::expected<QString, GIFConversionError> r) { result = std::move(r); }, nullptr);
    while (!result)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    ASSERT_TRUE(result->has_value()) << result->error().description().toStdString();
    EXPECT_EQ(**result, path(u"clip.gif"_s));
    EXPECT_EQ(files(), (QStringList{u"clip.gif"_s, u"clip.mp4"_s}));
    EXPECT_EQ(TestVideos::probe(**result, u"stream=nb_read_frames"_s), u"16"_s);
    EXPECT_EQ(TestVideos::probe(**result, u"stream=width,height"_s), u"64\n32"_s);
    EXPECT_NEAR(TestVideos::probe(**result, u"format=duration"_s).toDouble(), 1.07, 0.005);

    QImageReader first(**result, "gif");
    const QImage frame = first.read();
    EXPECT_GT(qRed(frame.pixel(8, 16)), 200);
    EXPECT_GT(qBlue(frame.pixel(56, 16)), 200);

    EXPECT_FALSE(progressOffGuiThread);
    ASSERT_GE(progress.size(), 2u);
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LE(progress[progress.size() - 2], 0.98);

    const QStringList lines = log.lines();
    const auto has = [&](const QString& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(text); });
    };
    EXPECT_TRUE(has(u"GIF conversion pipeline started"_s)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(has(u"GIF conversion completed"_s)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(has(u"clip.mp4"_s) && has(u"16"_s) && has(u"64x32"_s)) << lines.join(u'\n').toStdString();
}

TEST_F(GIFConverterTest, LargeVideoIsScaledToTheMaximumWidth)
{
    const auto result = converter.convertNow(clip(1280, 720), {}, {}, {});
    ASSERT_TRUE(result.has_value()) << result.error().description().toStdString();
    EXPECT_EQ(TestVideos::probe(*result, u"stream=width,height"_s), u"960\n540"_s);
}

TEST_F(GIFConverterTest, CancelledRunLeavesNoFile)
{
    for (const int at : {1, 4, 12}) {  // by the 12th look several frames are being encoded
        const auto result = convertCancelledAt(clip(), at);
        ASSERT_FALSE(result.has_value()) << at;
        EXPECT_EQ(result.error().code, Code::cancelled);
        EXPECT_FALSE(result.error().description().isEmpty());
        EXPECT_EQ(files(), QStringList{u"clip.mp4"_s}) << at;
    }
}

// Every frame of the frame-counter clip has its own grey, so a frame out of place changes the file.
TEST_F(GIFConverterTest, EncodingThreadsDoNotChangeTheFile)
{
    const QString video = path(u"counter.mp4"_s);
    ASSERT_TRUE(TestVideos::writeFrameCounterVideo(video));
    const auto convertWith = [&](int threads) {
        const GIFConverter converter({.reader = &VideoFrameReader::ffmpeg(), .logger = &log.logger(), .encodeThreads = threads});
        const auto result = converter.convertNow(video, {}, {}, {});
        EXPECT_TRUE(result.has_value()) << threads << ": " << result.error().description().toStdString();
        return result ? readAll(*result) : QByteArray();
    };
    const QByteArray oneThread = convertWith(1);
    ASSERT_FALSE(oneThread.isEmpty());
    EXPECT_EQ(TestVideos::probe(path(u"counter.gif"_s), u"stream=nb_read_frames"_s), u"20"_s);
    for (const int threads : {0, 3})
        EXPECT_TRUE(convertWith(threads) == oneThread) << threads;
}

// The first frame's encoding waits until the next two frames' are done; the file still has it
// first.
TEST_F(GIFConverterTest, FramesAreWrittenInOrderWhenLaterOnesAreEncodedFirst)
{
    const QString video = path(u"counter.mp4"_s);
    ASSERT_TRUE(TestVideos::writeFrameCounterVideo(video));
    struct Gate {
        std::mutex mutex;
        std::condition_variable laterEncoded;
        int laterFrames = 0;
        bool firstWaitedInVain = false;
    };
    const auto gate = std::make_shared<Gate>();
    const GIFConverter::Remapper remapper = [gate](const GIFPalette& palette, const QImage& image) {
        if (TestVideos::frameCounterIndex(image.pixel(0, 0)) == 0) {
            std::unique_lock lock(gate->mutex);
            if (!gate->laterEncoded.wait_for(lock, std::chrono::seconds(20), [&] { return gate->laterFrames >= 2; }))
                gate->firstWaitedInVain = true;
            return remapToGIFPalette(palette, image);
        }
        auto encoded = remapToGIFPalette(palette, image);
        const std::lock_guard lock(gate->mutex);
        ++gate->laterFrames;
        gate->laterEncoded.notify_all();
        return encoded;
    };
    const GIFConverter gated({.reader = &VideoFrameReader::ffmpeg(), .logger = &log.logger(), .encodeThreads = 2, .remapper = remapper});
    const auto inOrder = gated.convertNow(video, {}, {}, {});
    ASSERT_TRUE(inOrder.has_value()) << inOrder.error().description().toStdString();
    EXPECT_FALSE(gate->firstWaitedInVain);

    const GIFConverter oneThread({.reader = &VideoFrameReader::ffmpeg(), .logger = &log.logger(), .encodeThreads = 1});
    const auto expected = oneThread.convertNow(video, {}, {}, {});
    ASSERT_TRUE(expected.has_value()) << expected.error().description().toStdString();
    EXPECT_TRUE(readAll(*inOrder) == readAll(*expected));
}

// In the binary counter only the blocks of the bits that flip change from one frame to the next:
// each later frame is stored as the columns of those blocks, and the frames still show the counter.
TEST_F(GIFConverterTest, LaterFramesStoreOnlyTheRectangleThatChanged)
{
    const QString video = path(u"binary.mp4"_s);
    const QSize size(320, 48);  // blocks 32 pixels wide
    const int frameCount = 16;  // at the GIF's 15 frames a second
    ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(video, frameCount, 15, size));
    const auto result = converter.convertNow(video, {}, {}, {});
    ASSERT_TRUE(result.has_value()) << result.error().description().toStdString();

    // The frames as shown, each against the counter it reads as, and the same frames written
    // whole, one palette each, as GIFs were written before.
    const QString whole = path(u"whole.gif"_s);
    auto writer = StreamingGIFWriter::open(whole, size.width(), size.height(), 0);
    ASSERT_TRUE(writer.has_value());
    std::vector<int> counters;
    QImageReader reader(*result, "gif");
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
        frame = frame.convertToFormat(QImage::Format_RGB32);
        const int n = TestVideos::binaryCounterIndex(frame);
        EXPECT_EQ(n, int(counters.size()));
        int worst = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                worst = std::max(worst, std::abs(qGray(frame.pixel(x, y)) - ((n >> (x / 32)) & 1 ? 255 : 0)));
        EXPECT_LE(worst, 24) << counters.size();
        counters.push_back(n);
        ASSERT_TRUE((*writer)->append(frame, 7).has_value());
    }
    ASSERT_TRUE((*writer)->finish().has_value());
    ASSERT_GE(counters.size(), size_t(frameCount));

    int error = 0;
    const std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif(
        DGifOpenFileName(QFile::encodeName(*result).constData(), &error), [](GifFileType* g) { DGifCloseFile(g, nullptr); });
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(DGifSlurp(gif.get()), GIF_OK);
    ASSERT_EQ(size_t(gif->ImageCount), counters.size());
    qint64 storedPixels = 0;
    for (size_t i = 0; i < counters.size(); ++i) {
        const GifImageDesc& desc = gif->SavedImages[i].ImageDesc;
        storedPixels += qint64(desc.Width) * desc.Height;
        EXPECT_EQ(desc.Left, 0) << i;
        EXPECT_EQ(desc.Top, 0) << i;
        const unsigned flipped = i == 0 ? 1023u : unsigned(counters[i] ^ counters[i - 1]);
        if (flipped == 0) {  // nothing changed
            EXPECT_EQ(desc.Width * desc.Height, 1) << i;
            continue;
        }
        const int blocks = std::bit_width(flipped);  // up to the highest bit that flips
        EXPECT_LE(desc.Width, blocks * 32) << i;
        EXPECT_GT(desc.Width, (blocks - 1) * 32) << i;
        EXPECT_EQ(desc.Height, size.height()) << i;
    }
    EXPECT_LT(storedPixels * 2, qint64(counters.size()) * size.width() * size.height());
    EXPECT_LT(QFileInfo(*result).size(), QFileInfo(whole).size());
}

// Over a still background that is dithered, a square moving 2 pixels a frame: each later frame
// stores no more than the square's old and new places, and the frames show the square moving.
TEST_F(GIFConverterTest, PixelsThatStayTheSameKeepTheirColour)
{
    const QString video = path(u"square.mp4"_s);
    const QSize size(192, 108);
    const int frameCount = 15;  // at the GIF's 15 frames a second
    ASSERT_TRUE(TestVideos::writeMovingSquareVideo(video, frameCount, 15, size));
    const auto result = converter.convertNow(video, {}, {}, {});
    ASSERT_TRUE(result.has_value()) << result.error().description().toStdString();

    int error = 0;
    const std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif(
        DGifOpenFileName(QFile::encodeName(*result).constData(), &error), [](GifFileType* g) { DGifCloseFile(g, nullptr); });
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(DGifSlurp(gif.get()), GIF_OK);
    ASSERT_EQ(gif->ImageCount, frameCount);
    for (int i = 1; i < frameCount; ++i) {
        const GifImageDesc& desc = gif->SavedImages[i].ImageDesc;
        const QRect trail(8 + 2 * (i - 1), 8, 14, 12);  // the square before and after
        EXPECT_TRUE(trail.contains(QRect(desc.Left, desc.Top, desc.Width, desc.Height)))
            << i << ": " << desc.Left << "," << desc.Top << " " << desc.Width << "x" << desc.Height;
    }

    QImageReader reader(*result, "gif");
    for (int i = 0; i < frameCount; ++i) {
        const QImage frame = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(frame.isNull()) << i;
        int darkest = 255;
        for (int y = 8; y < 20; ++y)
            for (int x = 8 + 2 * i; x < 20 + 2 * i; ++x)
                darkest = std::min(darkest, qGray(frame.pixel(x, y)));
        EXPECT_GE(darkest, 230) << i;
        if (i > 0)  // the column the square has just left
            EXPECT_LT(qGray(frame.pixel(8 + 2 * (i - 1), 14)), 200) << i;
    }
}

// A picture whose sides are no multiple of the 16-pixel squares a changed frame is remapped in,
// with the square moving into the cut squares at its right edge: every frame shown is the
// video's frame, and what did not change stays as it was.
TEST_F(GIFConverterTest, FramesShowTheVideoWhenOnlySquaresAtTheEdgeChange)
{
    const QString video = path(u"edge.mp4"_s);
    const QSize size(62, 22);
    const int frameCount = 22;  // the square's right side reaches x = 62 in the last frame
    ASSERT_TRUE(TestVideos::writeMovingSquareVideo(video, frameCount, 15, size));
    const auto result = converter.convertNow(video, {}, {}, {});
    ASSERT_TRUE(result.has_value()) << result.error().description().toStdString();

    auto stream = VideoFrameReader::ffmpeg().openFrames(video);
    ASSERT_TRUE(stream.has_value());
    QImageReader reader(*result, "gif");
    QImage before;
    for (int i = 0; i < frameCount; ++i) {
        auto decoded = (*stream)->nextFrame();
        ASSERT_TRUE(decoded.has_value() && decoded->has_value()) << i;
        QImage source(size, QImage::Format_RGBX8888);
        ASSERT_TRUE((*stream)->render(**decoded, source)) << i;
        const QImage shown = reader.read().convertToFormat(QImage::Format_RGBX8888);
        ASSERT_EQ(shown.size(), size) << i;
        const QRect trail(8 + 2 * (i - 1), 8, 14, 12);  // the square before and after
        int worst = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = source.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
                if (i > 0 && !trail.contains(x, y))
                    EXPECT_EQ(shown.pixel(x, y), before.pixel(x, y)) << i << ": " << x << "," << y;
            }
        EXPECT_LE(worst, 48) << i;
        before = shown;
    }
}

TEST_F(GIFConverterTest, AnEarlierGIFSurvivesFailedAndSuccessfulRuns)
{
    const QString video = clip();
    const QString earlier = path(u"clip.gif"_s);
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("an earlier GIF");
    file.close();

    const auto cancelled = convertCancelledAt(video, 3);
    ASSERT_FALSE(cancelled.has_value());
    EXPECT_EQ(readAll(earlier), "an earlier GIF");
    EXPECT_EQ(files(), (QStringList{u"clip.gif"_s, u"clip.mp4"_s}));

    const auto converted = converter.convertNow(video, {}, {}, {});
    ASSERT_TRUE(converted.has_value()) << converted.error().description().toStdString();
    EXPECT_EQ(*converted, path(u"clip_2.gif"_s));
    EXPECT_EQ(readAll(earlier), "an earlier GIF");
    EXPECT_EQ(TestVideos::probe(*converted, u"stream=nb_read_frames"_s), u"16"_s);
    EXPECT_EQ(files(), (QStringList{u"clip.gif"_s, u"clip.mp4"_s, u"clip_2.gif"_s}));
}

TEST_F(GIFConverterTest, RefusedInputsWriteNothing)
{
    const QString concatList = path(u"list.mp4"_s);
    const QString video = clip();
    QFile list(concatList);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("ffconcat version 1.0\nfile clip.mp4\n");
    list.close();
    ASSERT_TRUE(TestVideos::writeAudioOnly(path(u"tone.mp4"_s)));

    GIFConverter::Options tooManyLoops;
    tooManyLoops.loopCount = 65536;
    const struct { const char* name; QString input; GIFConverter::Options options; Code code; } cases[] = {
        {"a web address", u"http://127.0.0.1:9/clip.mp4"_s, {}, Code::videoFailed},
        {"a concatenation list", concatList, {}, Code::videoFailed},
        {"a missing file", path(u"missing.mov"_s), {}, Code::videoFailed},
        {"audio only", path(u"tone.mp4"_s), {}, Code::invalidVideo},
        {"a loop count beyond 16 bits", video, tooManyLoops, Code::sizeOutOfRange},
    };
    for (const auto& c : cases) {
        const auto result = converter.convertNow(c.input, c.options, {}, {});
        ASSERT_FALSE(result.has_value()) << c.name;
        EXPECT_EQ(result.error().code, c.code) << c.name;
        EXPECT_FALSE(result.error().description().isEmpty()) << c.name;
        EXPECT_EQ(files(), (QStringList{u"clip.mp4"_s, u"list.mp4"_s, u"tone.mp4"_s})) << c.name;
    }
    const QStringList lines = log.lines();
    EXPECT_EQ(lines.filter(u"GIF conversion invalid video"_s).size(), 1) << lines.join(u'\n').toStdString();
}

// A conversion killed midway (a real SIGKILL while its frames are being written) leaves its
// hidden partial GIF and its listing; the next start's recovery removes that partial file and
// answers the video, which stays, and lists nothing more. The user's own hidden files beside it
// and another video's partial GIF stay.
TEST_F(GIFConverterTest, AConversionKilledMidwayIsRecoveredAtTheNextStart)
{
    const QString video = clip();
    const InterruptedGIFConversions conversions(path(u"journal"_s));
    const QStringList others{u".clip.notes.gif"_s, u".other.Ab12Cd.gif.part"_s};
    for (const QString& name : others) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's");
    }
    const QRegularExpression partialName(u"^\\.clip\\.[A-Za-z0-9]{6}\\.gif\\.part$"_s);
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            const auto listed = conversions.begin(video);
            int looks = 0;
            (void)converter.convertNow(video, {}, {}, [&] {
                // A few frames after the GIF's file was begun (the palette's pass comes first).
                if (listed && !files().filter(partialName).isEmpty() && ++looks == 4)
                    std::raise(SIGKILL);
                return false;
            });
            std::_Exit(1);
        },
        testing::KilledBySignal(SIGKILL), "");
    const QStringList partial = files().filter(partialName);
    ASSERT_EQ(partial.size(), 1) << files().join(u' ').toStdString();

    EXPECT_EQ(conversions.recover(), QStringList{video});
    EXPECT_EQ(files(), (QStringList{u".clip.notes.gif"_s, u".other.Ab12Cd.gif.part"_s, u"clip.mp4"_s}));
    EXPECT_TRUE(conversions.recover().isEmpty());
}
