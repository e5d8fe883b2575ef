#include "Features/QuickAccess/ThumbnailScaling.h"

#include <QColorSpace>

#include <gtest/gtest.h>

namespace {

QImage filled(QSize size, double devicePixelRatio = 1.0)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkCyan);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

}  // namespace

// Sizes in points; the image itself (the same data) whenever it already fits.
TEST(ThumbnailScaling, FitsTheLongerSideAndNeverEnlarges)
{
    const struct {
        QSize pixels;
        double maxSize;
        QSize expected;
        bool same;
    } cases[] = {
        {{100, 50}, 200, {100, 50}, true},   {{150, 100}, 200, {150, 100}, true}, {{200, 200}, 200, {200, 200}, true},
        {{400, 100}, 200, {200, 50}, false}, {{300, 300}, 200, {200, 200}, false}, {{400, 1000}, 200, {80, 200}, false},
        {{1000, 500}, 200, {200, 100}, false},
    };
    for (const auto& c : cases) {
        const QImage source = filled(c.pixels);
        for (const QImage& scaled : {scaleThumbnail(source, c.maxSize), cgScaleThumbnail(source, c.maxSize)}) {
            EXPECT_EQ(thumbnailPointSize(scaled).toSize(), c.expected) << c.pixels.width() << "x" << c.pixels.height();
            EXPECT_EQ(scaled.cacheKey() == source.cacheKey(), c.same) << c.pixels.width() << "x" << c.pixels.height();
        }
    }
}

TEST(ThumbnailScaling, ImagesWithoutSizeComeBackThemselves)
{
    const QImage none;
    EXPECT_TRUE(scaleThumbnail(none, 200).isNull());
    EXPECT_TRUE(cgScaleThumbnail(none, 200).isNull());
}

TEST(ThumbnailScaling, DrawingScaleSetsThePixelDensity)
{
    const QImage scaled = scaleThumbnail(filled({1000, 500}), 200, 2.0);
    EXPECT_EQ(scaled.size(), QSize(400, 200));
    EXPECT_EQ(thumbnailPointSize(scaled), QSizeF(200, 100));
    // A high-density source is measured in points: 800 x 400 pixels at 2 are 400 x 200 points.
    const QImage retina = scaleThumbnail(filled({800, 400}, 2.0), 200, 1.0);
    EXPECT_EQ(retina.size(), QSize(200, 100));
}

// The bitmap variant keeps one pixel per point and drops each side's fraction: 1000 x 333 fits as
// 200 x 66.6 points, a 200 x 66 bitmap in sRGB.
TEST(ThumbnailScaling, BitmapScalingDropsFractions)
{
    const QImage scaled = cgScaleThumbnail(filled({1000, 333}), 200);
    EXPECT_EQ(scaled.size(), QSize(200, 66));
    EXPECT_EQ(scaled.devicePixelRatio(), 1.0);
    EXPECT_EQ(scaled.format(), QImage::Format_RGBA8888_Premultiplied);
    EXPECT_EQ(scaled.colorSpace(), QColorSpace(QColorSpace::SRgb));
    EXPECT_EQ(QColor(scaled.pixel(100, 33)), QColor(Qt::darkCyan));
}

// A picture read from a file (one point per pixel) counts in screen pixels on a high-density
// screen: 2880 x 1800 on a 2x screen is 1440 x 900 points and fits as 200 x 125.
TEST(ThumbnailScaling, NormalizesFilePicturesToTheScreenScale)
{
    const QImage file = filled({2880, 1800});
    EXPECT_EQ(thumbnailPointSize(normalizedToScreenScale(file, 2.0)), QSizeF(1440, 900));
    EXPECT_EQ(thumbnailPointSize(normalizedToScreenScale(file, 1.0)), QSizeF(2880, 1800));
    EXPECT_EQ(thumbnailPointSize(normalizedToScreenScale(filled({100, 100}, 3.0), 2.0)), QSizeF(100.0 / 3, 100.0 / 3));
    const QImage thumbnail = scaleThumbnail(normalizedToScreenScale(file, 2.0), 200, 2.0);
    EXPECT_EQ(thumbnailPointSize(thumbnail), QSizeF(200, 125));
    EXPECT_EQ(thumbnail.size(), QSize(400, 250));
}
