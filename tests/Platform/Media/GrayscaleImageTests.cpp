#include "Platform/Media/GrayscaleImage.h"

#include <QColorSpace>
#include <QImage>

#include <gtest/gtest.h>

#include <random>

namespace {

// Every pixel of `image` set from a fixed sequence of random colours (alpha included).
QImage noise(QImage image)
{
    std::mt19937 random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, image.format() == QImage::Format_Indexed8 ? random() % 256 : random());
    return image;
}

} // namespace

TEST(GrayscaleImage, EqualsQtsOwnConversionWhateverTheBands)
{
    QImage indexed(1200, 900, QImage::Format_Indexed8);
    indexed.setColorCount(256);
    for (int i = 0; i < 256; ++i)
        indexed.setColor(i, qRgb(i, 255 - i, (i * 7) % 256));
    QImage wideColour = noise(QImage(1500, 800, QImage::Format_RGB32));
    wideColour.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    QImage doubleSize = noise(QImage(1600, 900, QImage::Format_RGB32));
    doubleSize.setDevicePixelRatio(2);
    const struct {
        const char* name;
        QImage image;
    } cases[] = {
        {"one pixel", noise(QImage(1, 1, QImage::Format_RGB32))},
        {"a full screen", noise(QImage(1920, 1080, QImage::Format_RGB32))},
        {"fewer rows than bands", noise(QImage(300000, 3, QImage::Format_RGB32))},
        {"rows not a multiple of the bands", noise(QImage(1001, 1003, QImage::Format_RGB32))},
        {"translucent", noise(QImage(1280, 720, QImage::Format_ARGB32))},
        {"a colour table", noise(indexed)},
        {"a colour space of its own", wideColour},
        {"a pixel ratio of 2", doubleSize},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage gray = grayscaleCopy(c.image);
        EXPECT_EQ(gray.format(), QImage::Format_Grayscale8);
        const QImage expected = c.image.convertToFormat(QImage::Format_Grayscale8);
        EXPECT_EQ(gray, expected);
        EXPECT_EQ(gray.colorSpace(), expected.colorSpace());
        EXPECT_EQ(gray.devicePixelRatio(), expected.devicePixelRatio());
    }
    EXPECT_TRUE(grayscaleCopy(QImage()).isNull());
}
