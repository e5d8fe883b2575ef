#include "Features/Annotate/State/AnnotateImageLoading.h"

#include "Features/Annotate/State/ImageFileResolution.h"
#include "Services/Clipboard/TiffEncoder.h"
#include "Services/WebPEncoder/WebPEncoderService.h"

#include "support/CountingFileAccess.h"
#include "support/TestLogger.h"
#include "support/UnopenableImageFiles.h"

#include <gtest/gtest.h>

#include <libheif/heif.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

enum class Format { png, jpeg, tiff, webp, heic };

const char* name(Format f)
{
    switch (f) {
    case Format::png: return "PNG";
    case Format::jpeg: return "JPEG";
    case Format::tiff: return "TIFF";
    case Format::webp: return "WebP";
    case Format::heic: return "HEIC";
    }
    return "?";
}

QImage picture(int width = 200, int height = 100)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(10, 120, 200));
    return image;
}

void appendLE(QByteArray& out, quint32 value, int length)
{
    for (int i = 0; i < length; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}
void appendBE(QByteArray& out, quint32 value, int length)
{
    for (int i = length - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// A TIFF header with one directory of X/Y resolution (rationals n/d) and a resolution unit.
QByteArray exifBlock(quint32 xn, quint32 xd, quint32 yn, quint32 yd, std::optional<quint32> unit, bool bigEndian = false)
{
    const auto put = [&](QByteArray& out, quint32 v, int n) { bigEndian ? appendBE(out, v, n) : appendLE(out, v, n); };
    QByteArray t = bigEndian ? QByteArray("MM\0*", 4) : QByteArray("II*\0", 4);
    put(t, 8, 4);
    const quint32 entries = unit ? 3 : 2;
    const quint32 values = 8 + 2 + entries * 12 + 4;
    put(t, entries, 2);
    const auto entry = [&](quint32 tag, quint32 type, quint32 value) {
        put(t, tag, 2), put(t, type, 2), put(t, 1, 4);
        if (type == 3)
            put(t, value, 2), put(t, 0, 2);
        else
            put(t, value, 4);
    };
    entry(282, 5, values);
    entry(283, 5, values + 8);
    if (unit)
        entry(296, 3, *unit);
    put(t, 0, 4);
    put(t, xn, 4), put(t, xd, 4), put(t, yn, 4), put(t, yd, 4);
    return t;
}

// A resolution in dots per inch, or none for a file that records none.
using Dpi = std::optional<QSizeF>;

QByteArray withoutPngChunk(QByteArray png, const char* type)
{
    const qsizetype at = png.indexOf(type);
    if (at < 4)
        return png;
    const quint32 length = (quint32(uchar(png[at - 4])) << 24) | (quint32(uchar(png[at - 3])) << 16)
                           | (quint32(uchar(png[at - 2])) << 8) | quint32(uchar(png[at - 1]));
    png.remove(at - 4, 12 + qsizetype(length));
    return png;
}

QByteArray qtEncoded(const QImage& image, const char* format, Dpi dpi)
{
    QImage tagged = image;
    if (dpi) {
        tagged.setDotsPerMeterX(int(std::lround(dpi->width() / 0.0254)));
        tagged.setDotsPerMeterY(int(std::lround(dpi->height() / 0.0254)));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(tagged)) << writer.errorString().toStdString();
    return bytes;
}

// The simple WebP file made extended, with an EXIF chunk behind its picture.
QByteArray webpWithExif(const QByteArray& simple, const QByteArray& exif, QSize size)
{
    QByteArray body = "WEBP";
    body += "VP8X";
    appendLE(body, 10, 4);
    appendLE(body, 0x08, 4);  // flags (EXIF) and three reserved bytes
    appendLE(body, quint32(size.width() - 1), 3);
    appendLE(body, quint32(size.height() - 1), 3);
    body += simple.mid(12);
    body += "EXIF";
    appendLE(body, quint32(exif.size()), 4);
    body += exif;
    if (exif.size() % 2)
        body.append('\0');
    QByteArray riff = "RIFF";
    appendLE(riff, quint32(body.size()), 4);
    return riff + body;
}

// HEIC through libheif's encoder; none when this machine has no HEVC encoder.
std::optional<QByteArray> heicEncoded(const QImage& source, const std::optional<QByteArray>& exif)
{
    heif_init(nullptr);
    if (!heif_have_encoder_for_format(heif_compression_HEVC))
        return std::nullopt;
    heif_context* ctx = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = nullptr;
    std::optional<QByteArray> result;
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    if (heif_context_get_encoder_for_format(ctx, heif_compression_HEVC, &encoder).code == heif_error_Ok
        && heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image).code
               == heif_error_Ok
        && heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8).code == heif_error_Ok) {
        int stride = 0;
        uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        for (int y = 0; y < rgb.height(); ++y)
            std::memcpy(plane + y * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
        heif_encoder_set_lossy_quality(encoder, 80);
        heif_image_handle* handle = nullptr;
        if (heif_context_encode_image(ctx, image, encoder, nullptr, &handle).code == heif_error_Ok) {
            bool ok = true;
            if (exif)
                ok = heif_context_add_exif_metadata(ctx, handle, exif->constData(), int(exif->size())).code == heif_error_Ok;
            heif_image_handle_release(handle);
            QByteArray bytes;
            heif_writer writer{1, [](heif_context*, const void* data, size_t size, void* out) {
                                   static_cast<QByteArray*>(out)->append(static_cast<const char*>(data), qsizetype(size));
                                   return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
                               }};
            if (ok && heif_context_write(ctx, &writer, &bytes).code == heif_error_Ok)
                result = bytes;
        }
    }
    if (image)
        heif_image_release(image);
    if (encoder)
        heif_encoder_release(encoder);
    heif_context_free(ctx);
    return result;
}

QByteArray tiffExif(Dpi dpi)
{
    return exifBlock(quint32(std::lround(dpi->width() * 100)), 100, quint32(std::lround(dpi->height() * 100)), 100, 2);
}

// The file of `format` with its resolution; none when it cannot be made here.
std::optional<QByteArray> encoded(Format format, Dpi dpi, TestLogger& log)
{
    const QImage image = picture();
    switch (format) {
    case Format::png: {
        const QByteArray png = qtEncoded(image, "png", dpi ? dpi : QSizeF(72, 72));
        return dpi ? png : withoutPngChunk(png, "pHYs");
    }
    case Format::jpeg: {
        QByteArray jpeg = qtEncoded(image, "jpeg", dpi ? dpi : QSizeF(72, 72));
        if (!dpi)
            jpeg[13] = 0;  // JFIF density unit: aspect ratio only
        return jpeg;
    }
    case Format::tiff:
        if (!dpi)
            return qtEncoded(image, "tiff", std::nullopt);  // Qt's writer: the image's own (72) density
        return TiffEncoder::encode(image, std::max(dpi->width(), dpi->height()));
    case Format::webp: {
        const std::optional<QByteArray> simple = WebPEncoderService::encode(image, 0.9, log.logger());
        if (!simple)
            return std::nullopt;
        return dpi ? webpWithExif(*simple, tiffExif(dpi), image.size()) : *simple;
    }
    case Format::heic:
        return heicEncoded(image, dpi ? std::optional(tiffExif(dpi)) : std::nullopt);
    }
    return std::nullopt;
}

struct ImageLoadingTest : testing::Test {
    QTemporaryDir dir;
    CountingFileAccess fileAccess;
    TestLogger log;

    QString write(const QString& fileName, const QByteArray& bytes)
    {
        const QString path = dir.filePath(fileName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
};

TEST_F(ImageLoadingTest, OpensEachFormatAtItsDensity)
{
    const std::optional<double> noScreen;
    const struct {
        Format format;
        Dpi dpi;
        std::optional<double> screenScale;
        QSizeF points;
    } cases[] = {
        // 200 × 100 pixels.
        {Format::png, QSizeF(72, 72), 2, {200, 100}},
        {Format::png, QSizeF(144, 144), 1, {100, 50}},
        {Format::png, QSizeF(216, 216), 1, {200 / 3.0, 100 / 3.0}},
        {Format::png, QSizeF(144, 72), 1, {100, 50}},  // the larger resolution wins
        {Format::png, QSizeF(96, 96), 2, {150, 75}},
        {Format::png, QSizeF(36, 36), 2, {200, 100}},  // below 72: never enlarged
        {Format::png, std::nullopt, 2, {100, 50}},
        {Format::png, std::nullopt, noScreen, {100, 50}},
        {Format::png, std::nullopt, 1, {200, 100}},
        {Format::png, std::nullopt, 3, {200 / 3.0, 100 / 3.0}},
        {Format::jpeg, QSizeF(72, 72), 2, {200, 100}},
        {Format::jpeg, QSizeF(144, 144), 1, {100, 50}},
        {Format::jpeg, std::nullopt, 2, {100, 50}},
        {Format::jpeg, std::nullopt, 1, {200, 100}},
        {Format::tiff, QSizeF(72, 72), 2, {200, 100}},
        {Format::tiff, QSizeF(144, 144), 1, {100, 50}},
        {Format::tiff, QSizeF(216, 216), 1, {200 / 3.0, 100 / 3.0}},
        {Format::webp, std::nullopt, 2, {100, 50}},  // as our captures write it: no resolution
        {Format::webp, std::nullopt, 1, {200, 100}},
        {Format::webp, QSizeF(144, 144), 1, {100, 50}},
        {Format::webp, QSizeF(72, 72), 2, {200, 100}},
        {Format::heic, QSizeF(144, 144), 1, {100, 50}},
        {Format::heic, std::nullopt, 2, {100, 50}},
        {Format::heic, std::nullopt, 1, {200, 100}},
    };
    int skippedHeic = 0;
    for (const auto& c : cases) {
        const QString what = u"%1 at %2 dpi, screen %3"_s.arg(QString::fromLatin1(name(c.format)),
                                                              c.dpi ? u"%1×%2"_s.arg(c.dpi->width()).arg(c.dpi->height()) : u"no"_s,
                                                              c.screenScale ? QString::number(*c.screenScale) : u"none"_s);
        SCOPED_TRACE(what.toStdString());
        const std::optional<QByteArray> bytes = encoded(c.format, c.dpi, log);
        if (!bytes) {
            ASSERT_EQ(c.format, Format::heic) << "only HEIC may lack an encoder";
            ++skippedHeic;
            continue;
        }
        const QString path = write(u"image-%1"_s.arg(fileAccess.begun), *bytes);
        const QImage image = AnnotateImageLoading::loadImageWithCorrectScale(path, fileAccess, c.screenScale);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(200, 100));
        EXPECT_NEAR(image.deviceIndependentSize().width(), c.points.width(), 1e-6);
        EXPECT_NEAR(image.deviceIndependentSize().height(), c.points.height(), 1e-6);
        EXPECT_EQ(image.pixelColor(100, 50).blue() > 150, true) << "decoded pixels";
    }
    if (skippedHeic)
        std::printf("[  SKIPPED ] %d HEIC rows: libheif has no HEVC encoder on this machine\n", skippedHeic);
    EXPECT_EQ(fileAccess.begun, fileAccess.stopped);
}

TEST_F(ImageLoadingTest, DensityFactorOfRecordedResolutions)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        QByteArray bytes;
        double factor;  // NaN: none
    } cases[] = {
        {"inches", exifBlock(144, 1, 144, 1, 2), 2},
        {"unit absent: inches", exifBlock(216, 1, 216, 1, std::nullopt), 3},
        {"big endian", exifBlock(288, 2, 72, 1, 2, true), 2},
        {"centimetres", exifBlock(1134, 20, 1134, 20, 3), 56.7 * 2.54 / 72},
        {"no absolute unit", exifBlock(144, 1, 144, 1, 1), nan},
        {"zero", exifBlock(0, 1, 144, 1, 2), nan},
        {"0/0", exifBlock(0, 0, 0, 0, 2), nan},
        {"n/0", exifBlock(144, 0, 144, 0, 2), nan},
        {"odd: 1 dpi", exifBlock(1, 1, 1, 1, 2), 1 / 72.0},
        {"odd: 300 dpi", exifBlock(300, 1, 300, 1, 2), 300 / 72.0},
        {"truncated directory", exifBlock(144, 1, 144, 1, 2).left(20), nan},
        {"rational outside the block", exifBlock(144, 1, 144, 1, 2).left(40), nan},
        {"not an image", "garbage that is no image file", nan},
        {"empty", QByteArray(), nan},
        {"PNG signature alone", QByteArray("\x89PNG\r\n\x1a\n"), nan},
        {"JPEG start alone", QByteArray("\xFF\xD8\xFF\xE0\x00"), nan},
        {"PNG chunk longer than the file", QByteArray("\x89PNG\r\n\x1a\n\x7f\xff\xff\xffpHYs", 16), nan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<double> factor = AnnotateImageLoading::densityScaleFactor(c.bytes);
        if (std::isnan(c.factor)) {
            EXPECT_FALSE(factor) << factor.value_or(-1);
        } else {
            ASSERT_TRUE(factor);
            EXPECT_NEAR(*factor, c.factor, 1e-9);
        }
    }
    // Pixels per metre round-trip to the whole DPI they were written for.
    for (const double dpi : {72.0, 144.0, 216.0, 96.0, 300.0}) {
        const std::optional<QSizeF> read = ImageFileResolution::dotsPerInch(qtEncoded(picture(4, 4), "png", QSizeF(dpi, dpi)));
        ASSERT_TRUE(read) << dpi;
        EXPECT_EQ(read->width(), dpi);
    }
}

TEST(AnnotateImageLoading, LogicalSizeOnlyForPicturesSizedAtOnePointAPixel)
{
    const struct {
        const char* what;
        QSize pixels;
        double devicePixelRatio;  // the current point size is pixels / this
        double factor;
        std::optional<QSizeF> expected;
    } cases[] = {
        {"pixel size, factor 2", {2000, 1000}, 1, 2, QSizeF(1000, 500)},
        {"pixel size, factor 3", {300, 150}, 1, 3, QSizeF(100, 50)},
        {"factor exactly 1", {2000, 1000}, 1, 1, std::nullopt},
        {"factor below 1", {2000, 1000}, 1, 0.5, std::nullopt},
        {"factor not a number", {2000, 1000}, 1, std::nan(""), std::nullopt},
        {"already logical", {2000, 1000}, 2, 2, std::nullopt},
        {"within half a point of logical", {2001, 1001}, 2, 2, std::nullopt},
        {"neither pixel nor logical size", {2000, 1000}, 1.5, 2, std::nullopt},
        {"logical within half a point of the pixel size", {10, 10}, 1, 1.04, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QImage image(c.pixels, QImage::Format_RGB32);
        image.setDevicePixelRatio(c.devicePixelRatio);
        EXPECT_EQ(AnnotateImageLoading::normalizedRetinaLogicalSizeIfNeeded(image, c.factor), c.expected);
    }
    EXPECT_FALSE(AnnotateImageLoading::normalizedRetinaLogicalSizeIfNeeded(QImage(), 2)) << "no pixels";
}

TEST_F(ImageLoadingTest, UnreadableFilesGiveNothingAndAlwaysEndTheirAccess)
{
    const QString missing = dir.filePath(u"missing.png"_s);
    const QString notAnImage = write(u"notes.png"_s, "this is text, not a picture");
    const QString truncated = write(u"cut.png"_s, qtEncoded(picture(), "png", QSizeF(144, 144)).left(60));
    for (const QString& path : {missing, notAnImage, truncated}) {
        SCOPED_TRACE(path.toStdString());
        const int before = fileAccess.begun;
        EXPECT_TRUE(AnnotateImageLoading::loadImageWithCorrectScale(path, fileAccess, 2).isNull());
        EXPECT_EQ(fileAccess.begun, before + 1) << "read once, under access";
        EXPECT_EQ(fileAccess.stopped, fileAccess.begun);
    }
    EXPECT_FALSE(AnnotateImageLoading::readImageData(missing, fileAccess));
    EXPECT_FALSE(AnnotateImageLoading::fileDensityScaleFactor(missing, fileAccess));
    EXPECT_EQ(AnnotateImageLoading::fileDensityScaleFactor(truncated, fileAccess), 2.0) << "the header alone suffices";
    EXPECT_EQ(fileAccess.stopped, fileAccess.begun);
}

// The editor's opening of a file refuses each file it cannot open with a reason, before decoding
// a picture over the pixel cap and before reading a byte of anything but a regular file.
TEST(AnnotateImageLoading, OpeningAFileRefusesWhatItCannotOpenAndSaysWhy)
{
    using Kind = AnnotateImageOpenError::Kind;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const UnopenableImageFile& file : writeUnopenableImageFiles(dir.path())) {
        SCOPED_TRACE(file.name.toStdString());
        const auto opened = AnnotateImageLoading::openImageFile(file.path, 1.0);
        ASSERT_FALSE(opened.has_value());
        EXPECT_EQ(opened.error().fileName, file.name);
        EXPECT_EQ(opened.error().message(), u"“"_s + file.name + u"” could not be opened."_s);
        EXPECT_TRUE(opened.error().reason().contains(file.reasonPart)) << opened.error().reason().toStdString();
        EXPECT_TRUE(file.unchanged());
    }

    QFile large(dir.filePath(u"large.png"_s));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize(AnnotateImageLoading::maxOpenedFileBytes + 1));
    large.close();
    const auto tooLarge = AnnotateImageLoading::openImageFile(large.fileName(), 1.0);
    ASSERT_FALSE(tooLarge.has_value());
    EXPECT_EQ(tooLarge.error().kind, Kind::fileNotRead);
    EXPECT_TRUE(tooLarge.error().reason().contains(u"more than the 512"_s)) << tooLarge.error().reason().toStdString();

    const auto pixels = AnnotateImageLoading::openImageFile(dir.filePath(u"black-16000.png"_s), 1.0);
    ASSERT_FALSE(pixels.has_value());
    EXPECT_EQ(pixels.error().kind, Kind::tooManyPixels);
    EXPECT_TRUE(pixels.error().reason().contains(u"pixels (256 megapixels); the editor opens pictures of up to 200 megapixels."_s))
        << pixels.error().reason().toStdString();
}

// A picture within the caps opens with its bytes, at the density its file records.
TEST(AnnotateImageLoading, OpeningAFileGivesThePictureAndItsBytes)
{
    QTemporaryDir dir;
    const QByteArray bytes = wholeBlackPng(12000, 16000);  // 192 megapixels: within the cap
    QFile file(dir.filePath(u"tall.png"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const auto opened = AnnotateImageLoading::openImageFile(file.fileName(), 2.0);
    ASSERT_TRUE(opened.has_value()) << opened.error().reason().toStdString();
    EXPECT_EQ(opened->bytes, bytes);
    EXPECT_EQ(opened->image.size(), QSize(12000, 16000));
    EXPECT_EQ(opened->image.deviceIndependentSize(), QSizeF(6000, 8000));
}

TEST(AnnotateImageLoading, AcceptsWebPWhereverImagesAreOpened)
{
    EXPECT_EQ(AnnotateImageLoading::acceptedImageMimeTypes(),
              (QStringList{u"image/png"_s, u"image/jpeg"_s, u"image/webp"_s, u"image/gif"_s, u"image/tiff"_s, u"image/heic"_s}));
    EXPECT_TRUE(AnnotateImageLoading::acceptedImageFilePatterns().contains(u"*.webp"_s));
    const struct {
        QString path;
        bool accepted;
    } cases[] = {
        {u"/a/shot.webp"_s, true}, {u"/a/SHOT.WEBP"_s, true}, {u"b.jpeg"_s, true}, {u"b.jpg"_s, true},
        {u"c.tif"_s, true},        {u"c.heic"_s, true},       {u"d.txt"_s, false}, {u"webp"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnnotateImageLoading::isAcceptedImageFile(c.path), c.accepted) << c.path.toStdString();
}

} // namespace
