#include "Services/Capture/ImageSaver.h"


#include "Platform/Core/Clock.h"

#include "support/CutOutPicture.h"
#include "support/MountedFolder.h"
#include "support/TestLogger.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSignalSpy>
#include <QTest>

#include <webp/decode.h>

#include <cerrno>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Four flat quadrants, so lossy formats keep recognisable colours away from the edges.
QImage quadrants(int width = 64, int height = 48)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2;
            const bool bottom = y >= height / 2;
            image.setPixel(x, y, right ? (bottom ? 0xff2040c0 : 0xffe01010) : (bottom ? 0xff10c020 : 0xfff0f0f0));
        }
    }
    return image;
}

bool closeTo(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

void expectQuadrants(const QImage& read, int tolerance)
{
    const QImage expected = quadrants(read.width(), read.height());
    for (const QPoint p : {QPoint(8, 8), QPoint(56, 8), QPoint(8, 40), QPoint(56, 40)})
        EXPECT_TRUE(closeTo(read.pixel(p), expected.pixel(p), tolerance))
            << p.x() << "," << p.y() << " " << std::hex << read.pixel(p);
}

struct ImageSaverTest : testing::Test {
    TempHome home;
    ManualClock clock{QDateTime(QDate(2026, 1, 15), QTime(9, 30, 12))};
    TestLogger log;
    ImageSaver saver{clock, log};
    QString folder = home.path() + u"/Pictures"_s;

    ImageSaver::Result save(const QImage& image, ImageFormat format, std::optional<QString> name = std::nullopt,
                            std::optional<double> scale = std::nullopt)
    {
        return saver.saveImageNow(image, folder, name, format, scale, {});
    }

    ImageSaver::Result saveAsync(const QImage& image, ImageFormat format, std::optional<QString> name)
    {
        std::optional<ImageSaver::Result> out;
        saver.saveImage(ImageSaveRequest{.image = image,
                                         .saveDirectory = folder,
                                         .fileName = name,
                                         .format = format},
                        [&](ImageSaver::Result r) { out = std::move(r); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return out.has_value(); }, 10000));
        return out.value_or(std::unexpected(CaptureError::cancelled()));
    }

    QStringList entries(const QString& dir) const
    {
        return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

TEST_F(ImageSaverTest, PngCarriesResolutionAndPixels)
{
    const struct { std::optional<double> scale; int dotsPerMeter; } cases[] = {
        {std::nullopt, 2835}, {0.5, 2835}, {1.0, 2835}, {2.0, 5669}, {3.0, 8504},
    };
    for (const auto& c : cases) {
        const auto saved = save(quadrants(), ImageFormat::png(), u"shot"_s, c.scale);
        ASSERT_TRUE(saved) << saved.error().description();
        QImageReader reader(*saved);
        EXPECT_EQ(reader.format(), "png");
        const QImage read = reader.read();
        EXPECT_EQ(read.size(), QSize(64, 48));
        EXPECT_EQ(read.dotsPerMeterX(), c.dotsPerMeter) << c.scale.value_or(-1);
        EXPECT_EQ(read.dotsPerMeterY(), c.dotsPerMeter);
        expectQuadrants(read, 0);
    }
}

TEST_F(ImageSaverTest, JpegCarriesDensityAndQuality)
{
    const auto fine = save(quadrants(640, 480), ImageFormat::jpeg(0.9), u"fine"_s, 2.0);
    const auto coarse = save(quadrants(640, 480), ImageFormat::jpeg(0.2), u"coarse"_s, 2.0);
    ASSERT_TRUE(fine && coarse);
    EXPECT_TRUE(fine->endsWith(u"/fine.jpg"_s));
    QImageReader reader(*fine);
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage read = reader.read();
    // JFIF keeps whole dots per inch: 144.
    EXPECT_EQ(std::lround(read.dotsPerMeterX() * 0.0254), 144);
    EXPECT_EQ(std::lround(read.dotsPerMeterY() * 0.0254), 144);
    expectQuadrants(read.scaled(64, 48), 12);
    EXPECT_GT(QFileInfo(*fine).size(), QFileInfo(*coarse).size());
}

// JPEG keeps no transparency: a cut-out is written over white, by the capture's save and by the
// encoding that export, save as, drags and uploads share.
TEST_F(ImageSaverTest, ACutOutIsWrittenAsJpegOverWhite)
{
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage cutOut = CutOutPicture::make(ratio);
        const auto saved = save(cutOut, ImageFormat::jpeg(0.9), u"cut-%1"_s.arg(ratio), ratio);
        ASSERT_TRUE(saved) << saved.error().description();
        const QString fromFile = CutOutPicture::flattenedFaults(QImage(*saved, "jpeg"));
        EXPECT_EQ(fromFile, QString()) << fromFile.toStdString();

        QByteArray bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_FALSE(ImageSaver::encode(cutOut, ImageFormat::jpeg(0.9), ImageSaver::imageDestinationProperties(ImageFormat::jpeg(0.9), ratio),
                                        buffer, log));
        const QString encoded = CutOutPicture::flattenedFaults(QImage::fromData(bytes, "jpeg"));
        EXPECT_EQ(encoded, QString()) << encoded.toStdString();
    }
}

TEST_F(ImageSaverTest, WebPDecodesToTheSamePixels)
{
    const auto saved = save(quadrants(), ImageFormat::webp(), u"shot"_s, 2.0);
    ASSERT_TRUE(saved) << saved.error().description();
    EXPECT_TRUE(saved->endsWith(u"/shot.webp"_s));
    QFile file(*saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    int width = 0, height = 0;
    uint8_t* rgba = WebPDecodeRGBA(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()), &width, &height);
    ASSERT_NE(rgba, nullptr);
    const QImage decoded = QImage(rgba, width, height, QImage::Format_RGBA8888).copy();
    WebPFree(rgba);
    EXPECT_EQ(decoded.size(), QSize(64, 48));
    expectQuadrants(decoded, 12);
}

TEST_F(ImageSaverTest, NamesNeverClash)
{
    // Existing files push the counter on.
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile(folder + u"/shot.png"_s).open(QIODevice::WriteOnly);
    auto second = save(quadrants(), ImageFormat::png(), u"shot"_s);
    ASSERT_TRUE(second);
    EXPECT_EQ(QFileInfo(*second).fileName(), u"shot_2.png"_s);
    auto third = save(quadrants(), ImageFormat::png(), u"shot"_s);
    ASSERT_TRUE(third);
    EXPECT_EQ(QFileInfo(*third).fileName(), u"shot_3.png"_s);

    // Saves of the same second in flight together each get a file of their own.
    std::vector<std::optional<ImageSaver::Result>> results(6);
    for (auto& slot : results) {
        saver.saveImage(ImageSaveRequest{.image = quadrants(800, 600), .saveDirectory = folder},
                        [&slot](ImageSaver::Result r) { slot = std::move(r); });
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::ranges::all_of(results, [](auto& r) { return r.has_value(); }); }, 20000));
    QSet<QString> paths;
    for (const auto& r : results) {
        ASSERT_TRUE(*r) << r->error().description();
        paths.insert(**r);
        EXPECT_EQ(QImageReader(**r).read().size(), QSize(800, 600)) << **r;
    }
    EXPECT_EQ(paths.size(), 6);
    EXPECT_TRUE(paths.contains(folder + u"/dadevoviza-20260115-093012.png"_s));
    EXPECT_TRUE(paths.contains(folder + u"/dadevoviza-20260115-093012_6.png"_s));
    // No temporary file is left behind.
    for (const QString& name : entries(folder))
        EXPECT_FALSE(name.startsWith(u'.')) << name;
}

TEST_F(ImageSaverTest, BaseNamesStayInsideTheFolder)
{
    const struct { std::optional<QString> name; QString relative; } cases[] = {
        {std::nullopt, u"dadevoviza-20260115-093012.png"_s},
        {u"  "_s, u"dadevoviza-20260115-093012_2.png"_s},
        {u"../../escape"_s, u"escape.png"_s},
        {u"/abs/./path"_s, u"abs/path.png"_s},
        {u"nested/deeper/shot"_s, u"nested/deeper/shot.png"_s},
        {u"tab\tname"_s, u"tabname.png"_s},
    };
    for (const auto& c : cases) {
        const auto saved = save(quadrants(), ImageFormat::png(), c.name);
        ASSERT_TRUE(saved) << saved.error().description();
        EXPECT_EQ(*saved, folder + u'/' + c.relative) << c.name.value_or(u"(none)"_s);
    }
    EXPECT_FALSE(QFileInfo::exists(home.path() + u"/escape.png"_s));

    ImageSaver blank(clock, log, [](const auto&, const auto&, const auto&) { return u"/../"_s; });
    const auto fallback = blank.saveImageNow(quadrants(), folder + u"/b"_s, std::nullopt, ImageFormat::png(), {}, {});
    ASSERT_TRUE(fallback);
    EXPECT_EQ(QFileInfo(*fallback).fileName(), u"dadevoviza-20260115-093012.png"_s);
}

TEST_F(ImageSaverTest, ResolverSeesTheNameDateAndContext)
{
    std::optional<QString> seenName;
    QDateTime seenDate;
    CaptureContext seenContext;
    ImageSaver custom(clock, log, [&](const auto& name, const QDateTime& date, const CaptureContext& context) {
        seenName = name;
        seenDate = date;
        seenContext = context;
        return u"from-template"_s;
    });
    const CaptureContext context{u"Editor"_s, u"notes.txt"_s};
    const auto saved = custom.saveImageNow(quadrants(), folder, u"given"_s, ImageFormat::png(), {}, context);
    ASSERT_TRUE(saved);
    EXPECT_EQ(QFileInfo(*saved).fileName(), u"from-template.png"_s);
    EXPECT_EQ(seenName, u"given"_s);
    EXPECT_EQ(seenDate, clock.now());
    EXPECT_EQ(seenContext, context);
}

TEST_F(ImageSaverTest, ASaveOffTheGuiThreadCompletesWithTheFileAndLogsIt)
{
    const auto saved = saveAsync(quadrants(), ImageFormat::png(), u"loud"_s);
    ASSERT_TRUE(saved) << saved.error().description().toStdString();
    EXPECT_EQ(*saved, folder + u"/loud.png"_s);
    EXPECT_EQ(QImage(*saved).convertToFormat(QImage::Format_RGB32), quadrants().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(log.lines().filter(u"Capture saved: loud.png"_s).size() == 1);
}

TEST_F(ImageSaverTest, FailuresAreSaveErrorsAndLeaveNoFiles)
{
    // A folder below a regular file cannot be made, even by root.
    const QString blocker = home.writeFile(u"blocker"_s, "x");
    const auto blocked = saver.saveImageNow(quadrants(), blocker + u"/sub"_s, u"shot"_s, ImageFormat::png(), {}, {});
    ASSERT_FALSE(blocked);
    EXPECT_EQ(blocked.error().kind(), CaptureError::Kind::saveFailed);
    EXPECT_TRUE(blocked.error().description().startsWith(u"Failed to save screenshot: Could not create the save folder: "_s))
        << blocked.error().description();

    const struct { ImageFormat format; QString text; } encoders[] = {
        {ImageFormat::webp(), u"Failed to save screenshot: WebP encoding failed"_s},
        {ImageFormat::png(), u"Failed to save screenshot: Failed to write the image to disk"_s},
        {ImageFormat::jpeg(0.9), u"Failed to save screenshot: Failed to write the image to disk"_s},
    };
    for (const auto& c : encoders) {
        const auto failed = saveAsync(QImage(), c.format, u"empty"_s);
        ASSERT_FALSE(failed);
        EXPECT_EQ(failed.error().description(), c.text);
        EXPECT_EQ(entries(folder), QStringList()) << c.text;
    }
    EXPECT_FALSE(log.lines().filter(u"Save failed: Failed to save screenshot: WebP encoding failed"_s).isEmpty());
}

// A disk that fills up part way through the file, in each format: the error gives the file
// system's reason and the save leaves nothing behind.
TEST_F(ImageSaverTest, AFullDiskFailureNamesTheFileSystemsReason)
{
    ImageSaver full(clock, log, {}, [](const QString&, qint64 offset, qint64 bytes) { return offset + bytes > 100 ? ENOSPC : 0; });
    for (const ImageFormat format : {ImageFormat::png(), ImageFormat::jpeg(0.9), ImageFormat::webp()}) {
        const auto failed = full.saveImageNow(quadrants(640, 480), folder, u"shot"_s, format, {}, {});
        ASSERT_FALSE(failed) << format.fileExtension().toString().toStdString();
        EXPECT_EQ(failed.error().description(), u"Failed to save screenshot: Failed to write the image to disk: No space left on device"_s);
        EXPECT_EQ(entries(folder), QStringList());
    }
}

// A save folder that exists but takes no new file (a real read-only mount, which stops root as
// well): the error gives the file system's reason and nothing is written.
TEST_F(ImageSaverTest, AReadOnlyFolderNamesTheFileSystemsReason)
{
    MountedFolder readOnly;
    ASSERT_TRUE(QDir().mkpath(readOnly.path(u"Shots"_s)));
    readOnly.makeReadOnly();
    DZ_REQUIRE_MOUNTED(readOnly);
    const auto failed = saver.saveImageNow(quadrants(), readOnly.path(u"Shots"_s), u"shot"_s, ImageFormat::png(), {}, {});
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().description(), u"Failed to save screenshot: Could not create the image destination: Read-only file system"_s);
    EXPECT_EQ(entries(readOnly.path(u"Shots"_s)), QStringList());
    EXPECT_EQ(log.lines().filter(u"Save failed: Failed to save screenshot: Could not create the image destination: Read-only file system"_s).size(), 1);
}

// A WebP save that fails logs the WebP writer's own entry (category export) besides the save's,
// whether the encoder or the file failed; the other formats log none.
TEST_F(ImageSaverTest, WebPFailuresLogTheWebPWritersEntries)
{
    ImageSaver full(clock, log, {}, [](const QString&, qint64 offset, qint64 bytes) { return offset + bytes > 100 ? ENOSPC : 0; });
    struct Case { const char* name; ImageSaver* saver; QImage image; QString folder; QString shown; QString entry; };
    std::vector<Case> cases{
        {"encoder", &saver, QImage(), folder, u"Failed to save screenshot: WebP encoding failed"_s,
         u"WebP: failed to encode data"_s},
        {"full disk", &full, quadrants(640, 480), folder,
         u"Failed to save screenshot: Failed to write the image to disk: No space left on device"_s,
         u"WebP file write failed: No space left on device"_s},
    };
    MountedFolder readOnly;
    ASSERT_TRUE(QDir().mkpath(readOnly.path(u"Shots"_s)));
    readOnly.makeReadOnly();
    if (!readOnly.mountNotPermitted()) {
        ASSERT_TRUE(readOnly.isMounted()) << qPrintable(readOnly.error());
        cases.push_back({"read-only folder", &saver, quadrants(), readOnly.path(u"Shots"_s),
                         u"Failed to save screenshot: Could not create the image destination: Read-only file system"_s,
                         u"WebP file write failed: Read-only file system"_s});
    }
    for (const auto& c : cases) {
        const QStringList before = log.lines();
        const auto failed = c.saver->saveImageNow(c.image, c.folder, u"shot"_s, ImageFormat::webp(), {}, {});
        ASSERT_FALSE(failed) << c.name;
        EXPECT_EQ(failed.error().description(), c.shown) << c.name;
        EXPECT_EQ(entries(c.folder), QStringList()) << c.name;
        const QStringList lines = log.lines().mid(before.size());
        EXPECT_EQ(lines.filter(u"[ERR][EXPORT]"_s).filter(c.entry).size(), 1) << c.name << "\n"
            << lines.join(u'\n').toStdString();
        EXPECT_EQ(lines.filter(u"[ERR][CAPTURE]"_s).filter(u"Save failed: "_s + c.shown).size(), 1) << c.name;
    }

    const QStringList before = log.lines();
    ASSERT_FALSE(full.saveImageNow(quadrants(640, 480), folder, u"shot"_s, ImageFormat::png(), {}, {}));
    EXPECT_EQ(log.lines().mid(before.size()).filter(u"WebP"_s), QStringList());
}

TEST(ImageSaverStatic, DestinationProperties)
{
    const struct { ImageFormat format; std::optional<double> scale; ImageWriterProperties expected; } cases[] = {
        {ImageFormat::png(), std::nullopt, {72, 2835, std::nullopt}},
        {ImageFormat::png(), 0.5, {72, 2835, std::nullopt}},
        {ImageFormat::png(), 2, {144, 5669, std::nullopt}},
        {ImageFormat::png(), 3, {216, 8504, std::nullopt}},
        {ImageFormat::jpeg(0.9), 2, {144, std::nullopt, 0.9}},
        {ImageFormat::webp(), 2, {144, std::nullopt, std::nullopt}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImageSaver::imageDestinationProperties(c.format, c.scale), c.expected) << c.scale.value_or(-1);
}

TEST(ImageSaverStatic, VerificationWantsANonEmptyFile)
{
    TempHome home;
    const QString empty = home.writeFile(u"empty.png"_s, {});
    const QString full = home.writeFile(u"full.png"_s, "data");
    EXPECT_FALSE(ImageSaver::verifyFileWritten(empty, 3, 1));
    EXPECT_FALSE(ImageSaver::verifyFileWritten(home.path() + u"/missing.png"_s, 1, 1));
    EXPECT_FALSE(ImageSaver::verifyFileWritten(home.path(), 1, 1));  // a folder is no file
    EXPECT_TRUE(ImageSaver::verifyFileWritten(full, 3, 1));
    EXPECT_TRUE(ImageSaver::verifyFileWritten(full, 0, 1));  // at least one attempt
}

TEST(CaptureTypes, ErrorDescriptionsAndFormats)
{
    const struct { CaptureError error; QString text; } errors[] = {
        {CaptureError::unavailable(u"Install the program first"_s), u"Install the program first"_s},
        {CaptureError::captureFailed(u"no frame"_s), u"Capture failed: no frame"_s},
        {CaptureError::saveFailed(u"disk full"_s), u"Failed to save screenshot: disk full"_s},
        {CaptureError::permissionDenied(), u"Screen capture permission denied"_s},
        {CaptureError::noDisplayFound(), u"No display found to capture"_s},
        {CaptureError::cancelled(), u"Capture was cancelled"_s},
    };
    for (const auto& c : errors)
        EXPECT_EQ(c.error.description(), c.text);

    const struct { ImageFormat format; QStringView extension; QStringView type; } formats[] = {
        {ImageFormat::jpeg(0.9), u"jpg", u"public.jpeg"},
        {ImageFormat::png(), u"png", u"public.png"},
        {ImageFormat::webp(), u"webp", u"org.webmproject.webp"},
    };
    for (const auto& c : formats) {
        EXPECT_EQ(c.format.fileExtension(), c.extension);
        EXPECT_EQ(c.format.utType(), c.type);
    }
}

} // namespace
