#include "Services/Capture/TransparentWindowFringe.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

QImage clear(int width, int height, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(width, height, format);
    image.fill(Qt::transparent);
    return image;
}

TEST(TransparentWindowFringe, AlphaOffsetTable)
{
    const struct { AlphaPlacement placement; PixelByteOrder order; int bpc, bpp; std::optional<int> offset; } cases[] = {
        {AlphaPlacement::last, PixelByteOrder::little32, 8, 32, 0},
        {AlphaPlacement::last, PixelByteOrder::defaultOrder, 8, 32, 3},
        {AlphaPlacement::first, PixelByteOrder::little32, 8, 32, 3},
        {AlphaPlacement::first, PixelByteOrder::defaultOrder, 8, 32, 0},
        {AlphaPlacement::none, PixelByteOrder::little32, 8, 32, std::nullopt},
        {AlphaPlacement::skipFirst, PixelByteOrder::little32, 8, 32, std::nullopt},
        {AlphaPlacement::skipLast, PixelByteOrder::defaultOrder, 8, 32, std::nullopt},
        {AlphaPlacement::only, PixelByteOrder::defaultOrder, 8, 32, std::nullopt},
        {AlphaPlacement::first, PixelByteOrder::little32, 16, 64, std::nullopt},
        {AlphaPlacement::last, PixelByteOrder::defaultOrder, 8, 24, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(alphaByteOffset(c.placement, c.order, c.bpc, c.bpp), c.offset) << int(c.placement) << int(c.order);

    // Qt's ARGB32 is the 32-bit little-endian alpha-first layout here: bytes B, G, R, A.
    EXPECT_EQ(alphaByteOffset(clear(1, 1)), 3);
    EXPECT_EQ(alphaByteOffset(clear(1, 1, QImage::Format_RGBA8888)), 3);
    EXPECT_EQ(alphaByteOffset(clear(1, 1, QImage::Format_RGB32)), std::nullopt);
    EXPECT_EQ(alphaByteOffset(clear(1, 1, QImage::Format_RGBA64)), std::nullopt);
}

TEST(TransparentWindowFringe, CropsToTheContentPixels)
{
    QImage image = clear(100, 80);
    image.setPixel(10, 5, qRgba(0, 0, 0, 2));
    image.setPixel(59, 44, qRgba(0, 0, 0, 2));
    image.setPixel(90, 70, qRgba(0, 0, 0, 1));  // at the threshold: transparent
    EXPECT_EQ(directTransparentFringeBounds(image, 1), QRect(10, 5, 50, 40));
    EXPECT_EQ(redrawTransparentFringeBounds(image, 1), QRect(10, 5, 50, 40));
    const FringeTrimResult trimmed = trimTransparentWindowFringe(image, 1);
    EXPECT_TRUE(trimmed.didTrim);
    EXPECT_EQ(trimmed.image.size(), QSize(50, 40));
    EXPECT_EQ(qAlpha(trimmed.image.pixel(0, 0)), 2);
    EXPECT_EQ(qAlpha(trimmed.image.pixel(49, 39)), 2);

    // A transparent hole inside the window leaves the bounds alone.
    QImage window = clear(60, 40);
    {
        QPainter p(&window);
        p.fillRect(QRect(5, 4, 50, 30), Qt::blue);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(QRect(15, 10, 20, 10), Qt::transparent);
    }
    EXPECT_EQ(trimTransparentWindowFringe(window, 1).image.size(), QSize(50, 30));

    // A layout the direct reader does not know goes through the redraw.
    QImage deep = window.convertToFormat(QImage::Format_RGBA64_Premultiplied);
    EXPECT_EQ(directTransparentFringeBounds(deep, 1), std::nullopt);
    EXPECT_EQ(redrawTransparentFringeBounds(deep, 1), QRect(5, 4, 50, 30));
    EXPECT_EQ(trimTransparentWindowFringe(deep, 1).image.size(), QSize(50, 30));
}

TEST(TransparentWindowFringe, NothingToTrimGivesTheSameImage)
{
    QImage faint = clear(20, 10);
    faint.setPixel(3, 3, qRgba(0, 0, 0, 1));
    QImage opaque(20, 10, QImage::Format_ARGB32_Premultiplied);
    opaque.fill(Qt::red);
    QImage noAlpha(20, 10, QImage::Format_RGB32);
    noAlpha.fill(Qt::red);
    QImage edges = clear(20, 10);
    for (const QPoint p : {QPoint(0, 4), QPoint(19, 5), QPoint(7, 0), QPoint(8, 9)})
        edges.setPixel(p, qRgba(255, 255, 255, 255));

    for (const QImage& image : {faint, opaque, noAlpha, edges, QImage()}) {
        const FringeTrimResult result = trimTransparentWindowFringe(image, 1);
        EXPECT_FALSE(result.didTrim);
        EXPECT_EQ(result.image.cacheKey(), image.cacheKey());
    }
    EXPECT_EQ(directTransparentFringeBounds(faint, 1), std::nullopt);
    EXPECT_EQ(redrawTransparentFringeBounds(faint, 1), std::nullopt);
}

TEST(TransparentWindowFringe, ScanRefusesBadLayouts)
{
    const uchar pixels[16] = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    EXPECT_EQ(scanTransparentFringeBounds(pixels, 2, 2, 8, 4, 3, 1), QRect(0, 0, 2, 2));
    EXPECT_EQ(scanTransparentFringeBounds(pixels, 2, 2, 8, 4, 4, 1), std::nullopt);
    EXPECT_EQ(scanTransparentFringeBounds(pixels, 0, 2, 8, 4, 3, 1), std::nullopt);
    EXPECT_EQ(scanTransparentFringeBounds(pixels, 2, 0, 8, 4, 3, 1), std::nullopt);
    EXPECT_EQ(scanTransparentFringeBounds(pixels, 2, 2, 8, 4, 0, 1), std::nullopt);  // the colour bytes are 0
}

} // namespace
