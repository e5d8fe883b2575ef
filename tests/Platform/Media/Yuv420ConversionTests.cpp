#include "Platform/Media/Yuv420Conversion.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

struct Yuv420Picture {
    int width, height;
    std::vector<uint8_t> y, u, v;

    Yuv420Picture(const QImage& image)
        : width(image.width()), height(image.height()), y(size_t(width * height)),
          u(size_t((width + 1) / 2 * ((height + 1) / 2))), v(u.size())
    {
        const int chromaWidth = (width + 1) / 2;
        convertBgrxToYuv420Bt709(image.constBits(), int(image.bytesPerLine()), width, height,
                                 {y.data(), width, u.data(), chromaWidth, v.data(), chromaWidth});
    }
};

} // namespace

TEST(Yuv420Conversion, GivesTheLimitedRangeCodesOfBt709)
{
    const struct {
        QColor colour;
        std::array<int, 3> yuv;
    } cases[] = {
        {Qt::black, {16, 128, 128}}, {Qt::white, {235, 128, 128}}, {QColor(255, 0, 0), {63, 102, 240}},
        {QColor(0, 255, 0), {173, 42, 26}}, {QColor(0, 0, 255), {32, 240, 118}}, {QColor(128, 128, 128), {126, 128, 128}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour.name().toStdString());
        QImage image(4, 2, QImage::Format_RGB32);
        image.fill(c.colour);
        const Yuv420Picture picture(image);
        EXPECT_NEAR(picture.y[0], c.yuv[0], 1);
        EXPECT_NEAR(picture.u[0], c.yuv[1], 1);
        EXPECT_NEAR(picture.v[0], c.yuv[2], 1);
    }
}

TEST(Yuv420Conversion, ChromaIsTheMeanOfEachBlockAlsoAtOddEdges)
{
    // 3 × 3: the left block mixes white and black half and half; the right column and the bottom
    // row are blocks of one or two pixels of their own.
    QImage image(3, 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    image.setPixel(0, 0, qRgb(255, 255, 255));
    image.setPixel(1, 1, qRgb(255, 255, 255));
    image.setPixel(2, 0, qRgb(0, 0, 255));
    image.setPixel(2, 1, qRgb(0, 0, 255));
    image.setPixel(0, 2, qRgb(255, 0, 0));
    image.setPixel(1, 2, qRgb(255, 0, 0));
    const Yuv420Picture picture(image);
    EXPECT_EQ(picture.y[0], 235);
    EXPECT_EQ(picture.y[1], 16);
    EXPECT_EQ(picture.y[4], 235);
    EXPECT_EQ(picture.y[8], 16);
    EXPECT_EQ(picture.u[0], 128);            // grey on average
    EXPECT_NEAR(picture.u[1], 240, 1);       // blue
    EXPECT_NEAR(picture.v[2], 240, 1);       // red
    EXPECT_NEAR(picture.u[3], 128, 1);       // black
}
