#include "Services/WebPEncoder/WebPEncoderService.h"

#include "support/TestLogger.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <webp/decode.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The RGBA bytes libwebp decodes, as an image of unpremultiplied pixels.
QImage decode(const QByteArray& data)
{
    int width = 0, height = 0;
    uint8_t* rgba = WebPDecodeRGBA(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()), &width, &height);
    if (!rgba)
        return {};
    QImage image = QImage(rgba, width, height, QImage::Format_RGBA8888).copy();
    WebPFree(rgba);
    return image;
}

TEST(WebPEncoderService, OpaqueAndTransparentPixelsSurvive)
{
    TestLogger log;
    QImage opaque(40, 30, QImage::Format_RGB32);
    opaque.fill(QColor(30, 120, 200));
    const auto encoded = WebPEncoderService::encode(opaque, 0.85, log);
    ASSERT_TRUE(encoded);
    EXPECT_TRUE(encoded->startsWith("RIFF") && encoded->mid(8, 4) == "WEBP");
    const QImage back = decode(*encoded);
    ASSERT_EQ(back.size(), QSize(40, 30));
    for (int y = 0; y < back.height(); ++y) {
        for (int x = 0; x < back.width(); ++x)
            ASSERT_EQ(qAlpha(back.pixel(x, y)), 255) << x << "," << y;
    }
    EXPECT_NEAR(qBlue(back.pixel(20, 15)), 200, 6);

    // Left half fully transparent, right half red at half alpha.
    QImage mixed(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            mixed.setPixel(x, y, x < 16 ? qRgba(255, 255, 255, 0) : qRgba(255, 0, 0, 128));
    }
    const QImage mixedBack = decode(WebPEncoderService::encode(mixed, 0.85, log).value_or(QByteArray()));
    ASSERT_EQ(mixedBack.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(mixedBack.pixel(4, 16)), 0);
    const QRgb half = mixedBack.pixel(28, 16);
    EXPECT_EQ(qAlpha(half), 128);
    // A half-transparent pixel keeps its own colour; it does not darken towards black.
    EXPECT_NEAR(qRed(half), 255, 8);
    EXPECT_NEAR(qGreen(half), 0, 8);
    EXPECT_NEAR(qBlue(half), 0, 8);
}

TEST(WebPEncoderService, HalfTransparentColoursSurviveEveryInputFormat)
{
    TestLogger log;
    struct Case {
        const char* name;
        QImage::Format format;
        QRgb colour;
    };
    const Case cases[] = {
        {"straight red", QImage::Format_ARGB32, qRgba(255, 0, 0, 128)},
        {"premultiplied red", QImage::Format_ARGB32_Premultiplied, qRgba(255, 0, 0, 128)},
        {"RGBA premultiplied blue", QImage::Format_RGBA8888_Premultiplied, qRgba(20, 60, 230, 96)},
        {"straight grey, faint", QImage::Format_ARGB32, qRgba(200, 200, 200, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage source(24, 24, QImage::Format_ARGB32);
        source.fill(QColor::fromRgba(c.colour));
        const QImage back = decode(WebPEncoderService::encode(source.convertToFormat(c.format), 0.85, log).value_or(QByteArray()));
        ASSERT_EQ(back.size(), QSize(24, 24));
        const QRgb pixel = back.pixel(12, 12);
        // Lossy colour, alpha kept exactly (libwebp codes the alpha plane losslessly).
        EXPECT_EQ(qAlpha(pixel), qAlpha(c.colour));
        const int tolerance = qAlpha(c.colour) < 64 ? 20 : 10;
        EXPECT_NEAR(qRed(pixel), qRed(c.colour), tolerance);
        EXPECT_NEAR(qGreen(pixel), qGreen(c.colour), tolerance);
        EXPECT_NEAR(qBlue(pixel), qBlue(c.colour), tolerance);
    }
}

TEST(WebPEncoderService, QualityChangesTheEncoding)
{
    TestLogger log;
    QImage noisy(96, 96, QImage::Format_RGB32);
    std::srand(7);
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 96; ++x)
            noisy.setPixel(x, y, qRgb(std::rand() % 256, std::rand() % 256, std::rand() % 256));
    }
    const auto low = WebPEncoderService::encode(noisy, 0.0, log);
    const auto mid = WebPEncoderService::encode(noisy, 0.85, log);
    const auto high = WebPEncoderService::encode(noisy, 1.0, log);
    ASSERT_TRUE(low && mid && high);
    EXPECT_LT(low->size(), mid->size());
    EXPECT_LT(mid->size(), high->size());
}

TEST(WebPEncoderService, WriteFailuresLeaveNoFile)
{
    TestLogger log;
    TempHome home;
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::green);

    const QString written = home.path() + u"/out.webp"_s;
    ASSERT_TRUE(WebPEncoderService::write(image, written, 0.85, log));
    EXPECT_EQ(decode([&] { QFile f(written); f.open(QIODevice::ReadOnly); return f.readAll(); }()).size(), QSize(8, 8));

    const QString missing = home.path() + u"/no/such/folder/out.webp"_s;
    EXPECT_FALSE(WebPEncoderService::write(image, missing, 0.85, log));
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_FALSE(log.lines().filter(u"WebP file write failed"_s).isEmpty());

    // An image that cannot be encoded keeps the earlier file as it was.
    const QByteArray before = [&] { QFile f(written); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    EXPECT_FALSE(WebPEncoderService::write(QImage(), written, 0.85, log));
    QFile after(written);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
    const QStringList lines = log.lines();
    EXPECT_FALSE(lines.filter(u"WebP: failed to create bitmap context"_s).isEmpty());
    EXPECT_FALSE(lines.filter(u"WebP: failed to encode data"_s).isEmpty());
}

} // namespace
