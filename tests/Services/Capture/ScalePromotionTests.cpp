#include "Services/Capture/ScalePromotion.h"

#include <gtest/gtest.h>

#include <QColorSpace>

#include <cstring>

namespace {

QImage stripes(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    auto* first = reinterpret_cast<QRgb*>(image.scanLine(0));
    for (int x = 0; x < width; ++x)
        first[x] = (x / 4) % 2 ? qRgb(40, 40, 40) : qRgb(220, 220, 220);
    for (int y = 1; y < height; ++y)
        std::memcpy(image.scanLine(y), first, size_t(width) * 4);
    return image;
}

TEST(ScalePromotion, PromotesOnlyWhenTheScaleGrows)
{
    const QImage image = stripes(100, 50);

    const PromotedImage kept = imageByPromotingScaleIfNeeded(image, QSizeF(50, 25), 2.0, 1.0);
    EXPECT_EQ(kept.scaleFactor, 2.0);
    EXPECT_EQ(kept.image.cacheKey(), image.cacheKey());

    const PromotedImage almost = imageByPromotingScaleIfNeeded(image, QSizeF(50, 25), 1.99995, 2.0);
    EXPECT_EQ(almost.scaleFactor, 1.99995);
    EXPECT_EQ(almost.image.cacheKey(), image.cacheKey());

    // Already the target size: the source scale stays.
    const PromotedImage sized = imageByPromotingScaleIfNeeded(image, QSizeF(50, 25), 1.0, 2.0);
    EXPECT_EQ(sized.scaleFactor, 1.0);
    EXPECT_EQ(sized.image.cacheKey(), image.cacheKey());

    const PromotedImage promoted = imageByPromotingScaleIfNeeded(image, QSizeF(100, 50), 1.0, 2.0);
    EXPECT_EQ(promoted.scaleFactor, 2.0);
    EXPECT_EQ(promoted.image.size(), QSize(200, 100));

    // Sizes round half away from zero and never drop below one pixel.
    EXPECT_EQ(imageByPromotingScaleIfNeeded(image, QSizeF(10.25, 0.1), 1.0, 2.0).image.size(), QSize(21, 1));
}

TEST(ScalePromotion, PromotedImagesAreSharpened)
{
    // A flat image stays flat: the kernel's weights add up to its divisor.
    QImage flat(30, 20, QImage::Format_ARGB32_Premultiplied);
    flat.fill(qRgb(90, 150, 210));
    const QImage flatPromoted = imageByPromotingScaleIfNeeded(flat, QSizeF(30, 20), 1.0, 2.0).image;
    for (const QPoint p : {QPoint(0, 0), QPoint(59, 39), QPoint(30, 20)})
        EXPECT_EQ(flatPromoted.pixel(p), qRgb(90, 150, 210));

    // An edge overshoots: the light side gets lighter than anything in the source.
    const QImage edged = imageByPromotingScaleIfNeeded(stripes(64, 8), QSizeF(64, 8), 1.0, 2.0).image;
    int brightest = 0;
    for (int x = 0; x < edged.width(); ++x)
        brightest = std::max(brightest, qRed(edged.pixel(x, 8)));
    EXPECT_GT(brightest, 220);
}

TEST(ScalePromotion, KernelValuesAndEdges)
{
    QImage dot(5, 5, QImage::Format_ARGB32_Premultiplied);
    dot.fill(qRgb(60, 60, 60));
    dot.setPixel(2, 2, qRgb(120, 120, 120));
    const QImage sharp = sharpenPromotedImageIfUseful(dot);
    EXPECT_EQ(sharp.pixel(2, 2), qRgb(160, 160, 160));  // (10·120 − 4·60) / 6
    EXPECT_EQ(sharp.pixel(2, 1), qRgb(50, 50, 50));     // (10·60 − 3·60 − 120) / 6
    EXPECT_EQ(sharp.pixel(0, 0), qRgb(60, 60, 60));     // edges repeat outward
    EXPECT_EQ(sharp.pixel(1, 1), qRgb(60, 60, 60));

    // Translucent colour never exceeds its alpha.
    QImage glass(3, 3, QImage::Format_ARGB32_Premultiplied);
    glass.fill(qRgba(0, 0, 0, 0));
    glass.setPixel(1, 1, qPremultiply(qRgba(255, 255, 255, 128)));
    const QRgb centre = sharpenPromotedImageIfUseful(glass).pixel(1, 1);
    EXPECT_LE(qRed(centre), qAlpha(centre));
}

TEST(ScalePromotion, SharpeningGate)
{
    const QImage limit = stripes(4000, 3000);
    EXPECT_NE(sharpenPromotedImageIfUseful(limit).cacheKey(), limit.cacheKey());
    const QImage over = stripes(4001, 3000);
    EXPECT_EQ(sharpenPromotedImageIfUseful(over).cacheKey(), over.cacheKey());
    EXPECT_TRUE(sharpenPromotedImageIfUseful(QImage()).isNull());
}

TEST(ScalePromotion, FailedResamplingKeepsTheInput)
{
    const QImage image = stripes(8, 8);
    // Rows too long for any image buffer: both paths fail.
    const PromotedImage result = imageByPromotingScaleIfNeeded(image, QSizeF(300000000, 1), 1.0, 2.0);
    EXPECT_EQ(result.scaleFactor, 1.0);
    EXPECT_EQ(result.image.cacheKey(), image.cacheKey());
}

TEST(ScalePromotion, ColourSpaceFromTheName)
{
    QImage image = stripes(10, 10);
    image.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
    EXPECT_EQ(imageByPromotingScaleIfNeeded(image, QSizeF(10, 10), 1.0, 2.0, QStringLiteral("DisplayP3")).image.colorSpace(),
              QColorSpace(QColorSpace::DisplayP3));
    EXPECT_EQ(imageByPromotingScaleIfNeeded(image, QSizeF(10, 10), 1.0, 2.0, QStringLiteral("unknown")).image.colorSpace(),
              QColorSpace(QColorSpace::AdobeRgb));
    EXPECT_EQ(imageByPromotingScaleIfNeeded(stripes(10, 10), QSizeF(10, 10), 1.0, 2.0).image.colorSpace(),
              QColorSpace(QColorSpace::SRgb));
}

} // namespace
