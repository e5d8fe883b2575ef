#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Clipboard/ClipboardImageCodec.h"

#include "Services/Clipboard/ClipboardTempFiles.h"
#include "Services/Clipboard/ClipboardTestSupport.h"
#include "Services/WebPEncoder/WebPEncoderService.h"

#include "Platform/Core/AppPaths.h"
#include "Platform/Core/UserDefaults.h"

#include "support/CutOutPicture.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QImage testImage(int w = 8, int h = 6)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 10));
    image.setPixelColor(0, 0, QColor(0, 0, 255));
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

const QMimeData* clipboardData() { return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard); }

QString captures() { return AppPaths::shared().applicationSupport() + u"/Captures"_s; }

struct ClipboardHelperTest : testing::Test {
    QTemporaryDir dir;
    TestLogger testLog;
    UserDefaults defaults{QString()};
    OpenFileAccess fileAccess;
    // Whether something other than the clipboard uses a file; nothing by default.
    std::function<bool(const QString&)> inUse;
    ClipboardTempFiles tempFiles{captures(), [this](const QString& path) { return inUse && inUse(path); }};
    ClipboardHelper helper{testLog, defaults, fileAccess, tempFiles};

    void SetUp() override { QGuiApplication::clipboard()->clear(); }
    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
};

// Each kind of file copy: which representations the clipboard then holds.
TEST_F(ClipboardHelperTest, ImageFileCopiesCarryTheFileURLItsOwnBytesAndATiff)
{
    const QImage image = testImage();
    QByteArray webp = *WebPEncoderService::encode(image, 0.9, testLog);
    const struct {
        QString name;
        QByteArray bytes;
        std::optional<QString> ownType;
        bool decodes;
    } cases[] = {
        {u"shot.png"_s, encoded(image, "png"), u"image/png"_s, true},
        {u"shot.JPG"_s, encoded(image, "jpeg"), u"image/jpeg"_s, true},
        {u"shot.webp"_s, webp, u"image/webp"_s, true},
        {u"shot.heic"_s, "not really heic", u"image/heif"_s, false},
        {u"notes.dat"_s, "plain bytes", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QUrl url = QUrl::fromLocalFile(writeFile(c.name, c.bytes));
        helper.copyImage(url);
        const QMimeData* data = clipboardData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->urls(), QList<QUrl>{url});
        EXPECT_EQ(data->data(u"x-special/gnome-copied-files"_s), "copy\n" + url.toEncoded());
        if (c.ownType) {
            EXPECT_EQ(data->data(*c.ownType), c.bytes);
        }
        EXPECT_EQ(data->hasFormat(u"image/tiff"_s), c.decodes);
        if (c.decodes) {
            const auto tags = readTiffTags(data->data(u"image/tiff"_s));
            ASSERT_TRUE(tags);
            EXPECT_EQ((*tags)[tiffWidth], 8);
            EXPECT_EQ((*tags)[tiffHeight], 6);
        }
        // A complete write, so the file is referenced, also when it did not decode.
        EXPECT_TRUE(ClipboardHelper::isReferencedByGeneralPasteboard(url));
    }
    const QStringList log = testLog.lines();
    EXPECT_TRUE(log.filter(u"Image decode failed, file/data-only"_s).filter(u"notes.dat"_s).size() >= 1);
}

TEST_F(ClipboardHelperTest, RenderedImageGoesThroughAClipboardFileOfTheChosenFormat)
{
    const struct {
        std::optional<ImageFormat> format;
        QString setting;
        QString extension;
        QString type;
    } cases[] = {
        {ImageFormat::jpeg(0.5), {}, u"jpg"_s, u"image/jpeg"_s},
        {ImageFormat::webp(), {}, u"webp"_s, u"image/webp"_s},
        {std::nullopt, {}, u"png"_s, u"image/png"_s},
        {std::nullopt, u"jpeg"_s, u"jpg"_s, u"image/jpeg"_s},
        {std::nullopt, u"bmp"_s, u"png"_s, u"image/png"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension.toStdString() + " setting " + c.setting.toStdString());
        if (c.setting.isEmpty())
            defaults.remove(u"dadevoviza.format"_s);
        else
            defaults.set(u"dadevoviza.format"_s, c.setting);
        QImage image = testImage(20, 10);
        image.setDevicePixelRatio(2);
        helper.copyImage(image, c.format);
        const QMimeData* data = clipboardData();
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(data->urls().size(), 1);
        const QString path = data->urls().front().toLocalFile();
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith(u"DidoRazozavoru_clipboard_"_s));
        EXPECT_EQ(QFileInfo(path).suffix(), c.extension);
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(captures()).absoluteFilePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The same bytes go to the file and to the clipboard.
        EXPECT_EQ(data->data(c.type), file.readAll());
        const auto tags = readTiffTags(data->data(u"image/tiff"_s));
        ASSERT_TRUE(tags);
        EXPECT_EQ((*tags)[tiffXResolution], 144);
        EXPECT_TRUE(ClipboardHelper::isReferencedByGeneralPasteboard(data->urls().front()));
    }
}

// Clipboard files used to pile up: the previous one goes once nothing points at it any more.
TEST_F(ClipboardHelperTest, PreviousClipboardFileIsDeletedUnlessSomethingStillUsesIt)
{
    helper.copyImage(testImage(), ImageFormat::png());
    const QString first = clipboardData()->urls().front().toLocalFile();
    helper.copyImage(testImage(), ImageFormat::png());
    const QUrl second = clipboardData()->urls().front();
    EXPECT_NE(second.toLocalFile(), first);
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(second.toLocalFile()));
    EXPECT_TRUE(ClipboardHelper::isReferencedByGeneralPasteboard(second));

    // A history record or a card still shows the second one: it stays.
    inUse = [&](const QString& path) { return path == second.toLocalFile(); };
    helper.copyImage(testImage(), ImageFormat::png());
    EXPECT_TRUE(QFile::exists(second.toLocalFile()));
}

TEST_F(ClipboardHelperTest, ReferenceEndsWhenTheClipboardChangesAnyOtherWay)
{
    const QUrl png = QUrl::fromLocalFile(writeFile(u"a.png"_s, encoded(testImage(), "png")));
    const QUrl other = QUrl::fromLocalFile(writeFile(u"b.png"_s, encoded(testImage(), "png")));
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"someone else copies text", [] { QGuiApplication::clipboard()->setText(u"hello"_s); }},
        {"a bitmap copy", [this] {
             bool done = false;
             helper.copyBitmap(testImage(), 1, [&](bool) { done = true; });
             ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
         }},
        {"a copy of another file", [&] { helper.copyImage(other); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        helper.copyImage(png);
        ASSERT_TRUE(ClipboardHelper::isReferencedByGeneralPasteboard(png));
        // "." and ".." are compared away.
        EXPECT_TRUE(ClipboardHelper::isReferencedByGeneralPasteboard(
            QUrl::fromLocalFile(dir.path() + u"/./sub/../a.png"_s)));
        const qint64 before = ClipboardHelper::changeCount();
        c.change();
        EXPECT_GT(ClipboardHelper::changeCount(), before);
        EXPECT_FALSE(ClipboardHelper::isReferencedByGeneralPasteboard(png));
    }
}

TEST_F(ClipboardHelperTest, MissingFilesAndEmptyListsLeaveTheClipboardAlone)
{
    QGuiApplication::clipboard()->setText(u"earlier"_s);
    const QUrl missing = QUrl::fromLocalFile(dir.filePath(u"gone.png"_s));
    helper.copyImage(missing);
    helper.copyMediaFile(QUrl::fromLocalFile(dir.filePath(u"gone.mp4"_s)));
    helper.copyFileURLs({});
    bool done = false;
    helper.copyImageOffMain(missing, [&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"earlier"_s);
    EXPECT_FALSE(ClipboardHelper::isReferencedByGeneralPasteboard(missing));
    const QStringList log = testLog.lines();
    EXPECT_FALSE(log.filter(u"File not found"_s).filter(u"gone.png"_s).isEmpty());
    EXPECT_FALSE(log.filter(u"Media file not found"_s).filter(u"gone.mp4"_s).isEmpty());
}

TEST_F(ClipboardHelperTest, MediaAndSeveralFilesGoAsFileURLs)
{
    const QUrl video = QUrl::fromLocalFile(writeFile(u"rec.mp4"_s, "video"));
    helper.copyMediaFile(video);
    const QMimeData* data = clipboardData();
    EXPECT_EQ(data->urls(), QList<QUrl>{video});
    EXPECT_EQ(data->text(), video.toLocalFile());
    EXPECT_EQ(data->data(u"x-special/gnome-copied-files"_s), "copy\n" + video.toEncoded());
    EXPECT_TRUE(ClipboardHelper::isReferencedByGeneralPasteboard(video));
    EXPECT_FALSE(testLog.lines().filter(u"Media file URL written to clipboard"_s).filter(u"readbackCount=1"_s).isEmpty())
        << testLog.lines().filter(u"Media file URL"_s).join(u'\n').toStdString();

    const QList<QUrl> urls{QUrl::fromLocalFile(writeFile(u"1.png"_s, "a")), QUrl::fromLocalFile(writeFile(u"2.png"_s, "b"))};
    helper.copyFileURLs(urls);
    data = clipboardData();
    EXPECT_EQ(data->urls(), urls);
    EXPECT_FALSE(data->hasFormat(u"image/png"_s));
    EXPECT_EQ(data->data(u"x-special/gnome-copied-files"_s), "copy\n" + urls[0].toEncoded() + '\n' + urls[1].toEncoded());
    EXPECT_TRUE(ClipboardHelper::isReferencedByGeneralPasteboard(urls[0]));
    EXPECT_TRUE(ClipboardHelper::isReferencedByGeneralPasteboard(urls[1]));
    EXPECT_FALSE(ClipboardHelper::isReferencedByGeneralPasteboard(video));
}

TEST_F(ClipboardHelperTest, OffMainCopyOfEachImageFileEndsOnTheClipboard)
{
    const QUrl png = QUrl::fromLocalFile(writeFile(u"edited.png"_s, encoded(testImage(5, 4), "png")));
    bool done = false;
    helper.copyImageOffMain(png, [&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    EXPECT_EQ(clipboardData()->urls(), QList<QUrl>{png});
    EXPECT_EQ((*readTiffTags(clipboardData()->data(u"image/tiff"_s)))[tiffWidth], 5);
}

TEST(ClipboardBitmapPayload, ResolutionFollowsTheScaleFactor)
{
    TestLogger log;
    const struct {
        double scale;
        double dpi;
        int pixelsPerMetre;
    } cases[] = {{0.5, 72, 2835}, {1, 72, 2835}, {2, 144, 5669}, {3, 216, 8504}, {std::nan(""), 72, 2835}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const auto payload = ClipboardHelper::bitmapPasteboardPayload(testImage(12, 7), c.scale, log);
        ASSERT_TRUE(payload);
        const QImage png = QImage::fromData(payload->png, "png");
        EXPECT_EQ(png.size(), QSize(12, 7));
        EXPECT_EQ(png.dotsPerMeterX(), c.pixelsPerMetre);
        EXPECT_EQ(png.dotsPerMeterY(), c.pixelsPerMetre);
        const auto tags = readTiffTags(payload->tiff());
        ASSERT_TRUE(tags);
        EXPECT_EQ((*tags)[tiffXResolution], c.dpi);
        EXPECT_EQ((*tags)[tiffYResolution], c.dpi);
        EXPECT_EQ((*tags)[tiffResolutionUnit], 2);
        EXPECT_EQ((*tags)[tiffWidth], 12);
    }
    EXPECT_FALSE(ClipboardHelper::bitmapPasteboardPayload(QImage(), 1, log));
}

TEST(ClipboardImageCodecPng, EveryPixelAndItsAlphaSurviveTheRoundTrip)
{
    TestLogger log;
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        SCOPED_TRACE(int(format));
        QImage image(37, 21, format);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, QColor(x * 7, y * 12, (x * y) % 256, 255 - (x + y) * 4));
        image.setDotsPerMeterX(5669);
        image.setDotsPerMeterY(5669);
        const auto png = ClipboardImageCodec::encodeTagged(image, u"png"_s, log);
        ASSERT_TRUE(png);
        const QImage decoded = QImage::fromData(*png, "png");
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(decoded.dotsPerMeterX(), 5669);
        EXPECT_EQ(decoded.hasAlphaChannel(), image.hasAlphaChannel());
    }
}

// A copy in JPEG lays a cut-out over white.
TEST(ClipboardImageCodecJpeg, ACutOutIsCopiedOverWhite)
{
    TestLogger log;
    for (const QString& extension : {u"jpg"_s, u"JPEG"_s}) {
        SCOPED_TRACE(extension.toStdString());
        const auto jpeg = ClipboardImageCodec::encode(CutOutPicture::make(2), extension, log);
        ASSERT_TRUE(jpeg);
        const QString faults = CutOutPicture::flattenedFaults(QImage::fromData(*jpeg, "jpeg"));
        EXPECT_EQ(faults, QString()) << faults.toStdString();
    }
}

TEST_F(ClipboardHelperTest, BitmapCopyHoldsPngAndTiffWithoutAFile)
{
    bool written = false;
    bool done = false;
    helper.copyBitmap(testImage(16, 9), 2, [&](bool ok) {
        written = ok;
        done = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    EXPECT_TRUE(written);
    const QMimeData* data = clipboardData();
    EXPECT_FALSE(data->hasUrls());
    EXPECT_EQ(QImage::fromData(data->data(u"image/png"_s), "png").size(), QSize(16, 9));
    EXPECT_EQ((*readTiffTags(data->data(u"image/tiff"_s)))[tiffXResolution], 144);
}

TEST(ClipboardHelperTypes, ImageTypeOfAnExtension)
{
    const struct {
        QString ext;
        std::optional<QString> type;
    } cases[] = {
        {u"png"_s, u"image/png"_s}, {u"JPEG"_s, u"image/jpeg"_s}, {u"jpg"_s, u"image/jpeg"_s},
        {u"webp"_s, u"image/webp"_s}, {u"tif"_s, u"image/tiff"_s}, {u"gif"_s, u"image/gif"_s},
        {u"txt"_s, std::nullopt}, {u"mp4"_s, std::nullopt}, {u""_s, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClipboardHelper::pasteboardImageType(c.ext), c.type) << c.ext.toStdString();
}

} // namespace
