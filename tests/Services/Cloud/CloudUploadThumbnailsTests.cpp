#include "Services/Cloud/CloudUploadThumbnails.h"

#include "Services/Cloud/CloudUploadRecord.h"

#include "Platform/Media/VideoFrameReader.h"

#include "support/TempHome.h"
#include "support/TestLogger.h"
#include "support/TestVideos.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A JPEG of `size`, its left half red and its right half blue; with `exifOrientation` an Exif
// block carrying that orientation tag right after the start marker.
QByteArray splitJpeg(QSize size, std::optional<quint16> exifOrientation = std::nullopt)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(QRect(0, 0, size.width() / 2, size.height()), Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(image);
    QByteArray jpeg = buffer.data();
    if (exifOrientation) {
        // APP1: "Exif\0\0", a big-endian TIFF header, one IFD with one SHORT entry (0x0112).
        QByteArray app1 = QByteArray::fromHex("FFE10022") + QByteArray("Exif\0\0", 6) + QByteArray::fromHex("4D4D002A00000008")
                        + QByteArray::fromHex("0001") + QByteArray::fromHex("011200030000000100") + char(*exifOrientation)
                        + QByteArray::fromHex("0000") + QByteArray::fromHex("00000000");
        jpeg.insert(2, app1);
    }
    return jpeg;
}

struct CloudUploadThumbnailsTest : testing::Test {
    TempHome home;
    TestLogger logger;
    QString folder = home.path() + u"/support/thumbnails"_s;
    CloudUploadThumbnails thumbnails{folder, logger, &VideoFrameReader::ffmpeg()};

    // Runs one preview and waits for its answer on the GUI thread.
    std::optional<bool> run(const QString& path, const QString& contentType, const QUuid& id)
    {
        std::optional<bool> written;
        if (!thumbnails.savePreview(path, contentType, id, [&](bool ok) { written = ok; }))
            return std::nullopt;
        EXPECT_TRUE(QTest::qWaitFor([&] { return written.has_value(); }, 10000));
        return written;
    }
    QString write(const QString& name, const QByteArray& bytes) const { return home.writeFile(name, bytes); }
};

TEST_F(CloudUploadThumbnailsTest, ImagesScaleUprightAndReplace)
{
    const QUuid id = QUuid::createUuid();
    const struct {
        const char* name;
        QByteArray bytes;
        QSize expected;
        bool redOnTop;  // the red half came out on top: the orientation was applied
    } cases[] = {
        {"photo.jpg", splitJpeg(QSize(4000, 3000)), QSize(400, 300), false},
        {"sideways.jpg", splitJpeg(QSize(800, 400), 6), QSize(200, 400), true},
        {"small.jpg", splitJpeg(QSize(120, 80)), QSize(120, 80), false},  // never enlarged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(run(write(QString::fromLatin1(c.name), c.bytes), u"image/jpeg"_s, id), true);
        // The same id each time: a later preview replaces the earlier one.
        const QImage preview(thumbnails.thumbnailPath(id));
        ASSERT_EQ(QDir(folder).entryList(QDir::Files), QStringList{cloudThumbnailFileName(id)});
        EXPECT_EQ(QImageReader(thumbnails.thumbnailPath(id)).format(), "jpeg");
        EXPECT_EQ(preview.size(), c.expected);
        const QColor top = preview.pixelColor(preview.width() / 4, 2);
        EXPECT_EQ(top.red() > 200 && top.blue() < 60, true);
        const QColor bottomRight = preview.pixelColor(preview.width() - 3, preview.height() - 3);
        EXPECT_EQ(bottomRight.blue() > 200 && bottomRight.red() < 60, true);
        if (c.redOnTop) {
            const QColor bottomLeft = preview.pixelColor(2, preview.height() - 3);
            EXPECT_GT(bottomLeft.blue(), 200);
        }
    }
}

TEST_F(CloudUploadThumbnailsTest, VideoGivesItsFirstFrame)
{
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    const QString video = home.path() + u"/clip.mp4"_s;
    ASSERT_TRUE(TestVideos::writeSplitColourVideo(video, 320, 240, 5));
    const QUuid id = QUuid::createUuid();
    ASSERT_EQ(run(video, u"video/mp4"_s, id), true);
    const QImage preview(thumbnails.thumbnailPath(id));
    EXPECT_EQ(preview.size(), QSize(200, 150));
    EXPECT_GT(preview.pixelColor(10, 75).red(), 180);
    EXPECT_GT(preview.pixelColor(190, 75).blue(), 180);
}

TEST_F(CloudUploadThumbnailsTest, UnreadableFilesGiveNoPreview)
{
    const struct {
        const char* name;
        std::optional<QByteArray> bytes;  // none: no such file
        const char* contentType;
        const char* logged;
    } cases[] = {
        {"garbage.png", QByteArray("not an image at all"), "image/png", "Cloud upload thumbnail skipped; image could not be loaded"},
        {"truncated.jpg", splitJpeg(QSize(64, 64)).left(40), "image/jpeg", "Cloud upload thumbnail skipped; image could not be loaded"},
        {"gone.png", std::nullopt, "image/png", "Cloud upload thumbnail skipped; image could not be loaded"},
        {"empty.png", QByteArray(), "image/png", "Cloud upload thumbnail skipped; image could not be loaded"},
        {"garbage.mp4", QByteArray("not a video"), "video/mp4", "Cloud upload video thumbnail extraction failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = c.bytes ? write(QString::fromLatin1(c.name), *c.bytes) : home.path() + u"/"_s + QLatin1StringView(c.name);
        const QUuid id = QUuid::createUuid();
        ASSERT_EQ(run(path, QString::fromLatin1(c.contentType), id), false);
        EXPECT_FALSE(QFileInfo::exists(thumbnails.thumbnailPath(id)));
        EXPECT_EQ(logger.lines().filter(QString::fromLatin1(c.logged)).filter(QString::fromLatin1(c.name)).size(), 1);
    }
    // Neither an image nor a video: nothing started, nothing logged.
    const int before = int(logger.lines().size());
    EXPECT_EQ(run(write(u"archive.zip"_s, "PK"), u"application/zip"_s, QUuid::createUuid()), std::nullopt);
    EXPECT_EQ(logger.lines().size(), before);
}

TEST_F(CloudUploadThumbnailsTest, CleanupRemovesOnlyAnExistingPreview)
{
    const QUuid id = QUuid::createUuid();
    const int before = int(logger.lines().size());
    thumbnails.cleanupThumbnail(id);  // never had one
    EXPECT_EQ(logger.lines().size(), before);
    ASSERT_EQ(run(write(u"a.jpg"_s, splitJpeg(QSize(40, 40))), u"image/jpeg"_s, id), true);
    thumbnails.cleanupThumbnail(id);
    EXPECT_FALSE(QFileInfo::exists(thumbnails.thumbnailPath(id)));
}

TEST(CloudUploadThumbnailsPaths, DefaultFolderIsInApplicationSupport)
{
    TempHome home;
    EXPECT_EQ(CloudUploadThumbnails::defaultThumbnailsDirectory(home.paths()),
              home.paths().applicationSupport() + u"/thumbnails"_s);
}

} // namespace
