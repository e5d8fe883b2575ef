#include "Features/QuickAccess/ThumbnailGenerator.h"

#include "Features/QuickAccess/ThumbnailScaling.h"
#include "Platform/Media/VideoFrameReader.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "support/QtMessageCapture.h"
#include "support/TestVideos.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Counts the accesses begun and ended.
class CountingFileAccess : public SandboxFileAccessing {
public:
    QString resolvedExportDirectoryURL() override { return {}; }
    ScopedAccess beginAccessingURL(const QString& path) override
    {
        ++*begun;
        return ScopedAccess(path, path, true, [stopped = stopped](const QString&) { ++*stopped; });
    }
    std::shared_ptr<int> begun = std::make_shared<int>(0);
    std::shared_ptr<int> stopped = std::make_shared<int>(0);
};

const QString kGeneratorCategory = u"dezavovuru.ThumbnailGenerator"_s;

class ThumbnailGeneratorTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QString writeImage(const QString& name, QSize size, const char* format)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString file = path(name);
        EXPECT_TRUE(image.save(file, format));
        return file;
    }

    ThumbnailGenerator generator(double screenScale = 1.0)
    {
        return ThumbnailGenerator({
            .fileAccess = &access,
            .videoReader = &VideoFrameReader::ffmpeg(),
            .screenScale = [screenScale] { return screenScale; },
            .sleep = [this](std::chrono::milliseconds delay) {
                sleeps.push_back(delay);
                if (onSleep)
                    onSleep();
            },
        });
    }

    ThumbnailResult generate(const ThumbnailGenerator& g, const QString& file, double maxSize = 200)
    {
        std::optional<ThumbnailResult> result;
        QEventLoop loop;
        QObject context;
        g.generate(file, maxSize, &context, [&](ThumbnailResult r) {
            result = std::move(r);
            loop.quit();
        });
        QTimer::singleShot(30s, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_TRUE(result.has_value()) << "no answer for " << file;
        return result.value_or(ThumbnailResult{});
    }

    CountingFileAccess access;
    std::vector<std::chrono::milliseconds> sleeps;
    std::function<void()> onSleep;

private:
    QTemporaryDir m_dir;
};

}  // namespace

TEST(ThumbnailGeneratorVideoFiles, RecognisedByExtension)
{
    const struct {
        const char16_t* path;
        bool video;
    } cases[] = {
        {u"/a/clip.mov", true}, {u"/a/CLIP.MOV", true}, {u"/a/clip.mp4", true}, {u"/a/clip.M4v", true},
        {u"/a/clip.mkv", false}, {u"/a/clip", false},   {u"/a/shot.png", false}, {u"/a/mp4", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ThumbnailGenerator::isVideoFile(QString::fromUtf16(c.path)), c.video) << QString::fromUtf16(c.path);
}

TEST_F(ThumbnailGeneratorTest, PicturesFitWithoutEnlarging)
{
    const ThumbnailGenerator g = generator();
    const struct {
        const char16_t* name;
        const char* format;
        QSize pixels;
        QSize expected;
    } cases[] = {
        {u"small.png", "PNG", {100, 50}, {100, 50}},   {u"wide.png", "PNG", {400, 100}, {200, 50}},
        {u"square.jpg", "JPEG", {300, 300}, {200, 200}}, {u"tall.jpeg", "JPEG", {400, 1000}, {80, 200}},
    };
    for (const auto& c : cases) {
        const ThumbnailResult result = generate(g, writeImage(QString::fromUtf16(c.name), c.pixels, c.format));
        ASSERT_TRUE(result.image.has_value()) << QString::fromUtf16(c.name);
        EXPECT_EQ(thumbnailPointSize(*result.image).toSize(), c.expected) << QString::fromUtf16(c.name);
        EXPECT_FALSE(result.duration.has_value()) << QString::fromUtf16(c.name);
        EXPECT_NEAR(qGreen(result.image->pixel(result.image->width() / 2, result.image->height() / 2)), 128, 8);
    }
    EXPECT_TRUE(sleeps.empty());
    EXPECT_EQ(*access.begun, 4);
    EXPECT_EQ(*access.stopped, 4);
}

TEST_F(ThumbnailGeneratorTest, PicturesOnAHighDensityScreen)
{
    const ThumbnailResult result = generate(generator(2.0), writeImage(u"retina.png"_s, {2880, 1800}, "PNG"));
    ASSERT_TRUE(result.image.has_value());
    EXPECT_EQ(thumbnailPointSize(*result.image), QSizeF(200, 125));
    EXPECT_EQ(result.image->size(), QSize(400, 250));
}

TEST_F(ThumbnailGeneratorTest, VideosShowTheirFirstFrameAndLength)
{
    ASSERT_TRUE(TestVideos::available()) << "the ffmpeg command is needed (scripts/packages-test.txt)";
    const QString plain = path(u"clip.mp4"_s);
    const QString rotated = path(u"portrait.MOV"_s);
    const QString large = path(u"large.m4v"_s);
    ASSERT_TRUE(TestVideos::writeSplitColourVideo(plain, 64, 32, 50));
    ASSERT_TRUE(TestVideos::writeSplitColourVideo(rotated, 640, 320, 5, 90));
    ASSERT_TRUE(TestVideos::writeSplitColourVideo(large, 1280, 720, 5));
    const ThumbnailGenerator g = generator();

    const ThumbnailResult small = generate(g, plain);
    ASSERT_TRUE(small.image.has_value());
    EXPECT_EQ(thumbnailPointSize(*small.image), QSizeF(64, 32));
    ASSERT_TRUE(small.duration.has_value());
    EXPECT_NEAR(*small.duration, 2.0, 0.05);

    // Upright: the recorded rotation stands the picture on its side, then it fits 200 points.
    const ThumbnailResult portrait = generate(g, rotated);
    ASSERT_TRUE(portrait.image.has_value());
    EXPECT_EQ(thumbnailPointSize(*portrait.image), QSizeF(100, 200));
    EXPECT_GT(qBlue(portrait.image->pixel(50, 20)), 200);
    EXPECT_GT(qRed(portrait.image->pixel(50, 180)), 200);

    const ThumbnailResult wide = generate(g, large);
    ASSERT_TRUE(wide.image.has_value());
    EXPECT_EQ(thumbnailPointSize(*wide.image), QSizeF(200, 113));
}

TEST_F(ThumbnailGeneratorTest, BrokenFilesGiveNoImageAndLogErrors)
{
    const QString picture = path(u"broken.png"_s);
    const QString video = path(u"broken.mp4"_s);
    for (const QString& file : {picture, video}) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("not an image or video at all");
    }
    const ThumbnailGenerator g = generator();
    {
        QtMessageCapture log(kGeneratorCategory);
        const ThumbnailResult result = generate(g, picture);
        EXPECT_FALSE(result.image.has_value());
        EXPECT_FALSE(result.duration.has_value());
        EXPECT_EQ(log.messages(), (QStringList{
                                      u"critical: NSImage load failed on attempt 1: broken.png"_s,
                                      u"critical: NSImage load failed on attempt 2: broken.png"_s,
                                      u"critical: NSImage load failed on attempt 3: broken.png"_s,
                                      u"critical: Thumbnail generation failed after 3 attempts: broken.png"_s,
                                  }));
        EXPECT_EQ(sleeps, (std::vector{100ms, 300ms}));
    }
    {
        QtMessageCapture log(kGeneratorCategory);
        const ThumbnailResult result = generate(g, video);
        EXPECT_FALSE(result.image.has_value());
        EXPECT_FALSE(result.duration.has_value());
        ASSERT_EQ(log.messages().size(), 1);
        EXPECT_TRUE(log.messages()[0].startsWith(u"critical: Failed to generate video thumbnail: The video file could not be opened."_s))
            << log.messages()[0];
    }
    EXPECT_EQ(*access.stopped, *access.begun);
}

// A file that appears 150 ms after the request is found by the third attempt.
TEST_F(ThumbnailGeneratorTest, LateFileIsFoundOnTheThirdAttempt)
{
    const QString late = path(u"late.png"_s);
    std::chrono::milliseconds waited{0};
    onSleep = [&] {
        waited = std::accumulate(sleeps.begin(), sleeps.end(), 0ms);
        if (waited >= 150ms) {
            QImage image(50, 40, QImage::Format_RGB32);
            image.fill(Qt::red);
            image.save(late, "PNG");
        }
    };
    QtMessageCapture log(kGeneratorCategory);
    const ThumbnailResult result = generate(generator(), late);
    ASSERT_TRUE(result.image.has_value());
    EXPECT_EQ(thumbnailPointSize(*result.image), QSizeF(50, 40));
    EXPECT_EQ(log.messages(), (QStringList{u"critical: File not found on attempt 1: late.png"_s,
                                           u"critical: File not found on attempt 2: late.png"_s}));
}

TEST(ThumbnailGeneratorPlaceholder, GreySquareWithADisc)
{
    const QImage placeholder = ThumbnailGenerator::placeholderThumbnail(200);
    EXPECT_EQ(placeholder.size(), QSize(200, 200));
    EXPECT_EQ(qAlpha(placeholder.pixel(0, 0)), 0);  // the rounded corner
    const int squareAlpha = qAlpha(placeholder.pixel(30, 100));
    EXPECT_NEAR(squareAlpha, 0.3 * 255, 2);
    // The disc: 80 points across the middle, from 60 to 140.
    for (const QPoint inside : {QPoint(100, 100), QPoint(62, 100), QPoint(100, 138)})
        EXPECT_GT(qAlpha(placeholder.pixel(inside)), squareAlpha + 50) << inside.x() << "," << inside.y();
    for (const QPoint outside : {QPoint(57, 100), QPoint(100, 143), QPoint(65, 65)})
        EXPECT_NEAR(qAlpha(placeholder.pixel(outside)), squareAlpha, 2) << outside.x() << "," << outside.y();
    EXPECT_GT(qRed(placeholder.pixel(100, 100)), 0);

    const QImage dense = ThumbnailGenerator::placeholderThumbnail(200, 2.0);
    EXPECT_EQ(dense.size(), QSize(400, 400));
    EXPECT_EQ(thumbnailPointSize(dense), QSizeF(200, 200));
}
