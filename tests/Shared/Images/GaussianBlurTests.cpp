#include "Shared/Images/GaussianBlur.h"
#include "Platform/Media/OpenCvImageProcessor.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// A hard-edged picture: a bright square and a line on a dark ground.
QImage edges()
{
    QImage image(320, 240, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(40, 30, 20));
    QPainter painter(&image);
    painter.fillRect(QRect(80, 60, 120, 100), QColor(200, 220, 240));
    painter.setPen(QPen(QColor(255, 0, 0), 3));
    painter.drawLine(0, 200, 319, 180);
    return image;
}

struct Difference {
    int largest = 0;
    double mean = 0; // per channel
};

Difference difference(const QImage& a, const QImage& b)
{
    Difference result;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int x = 0; x < a.width() * 4; ++x) {
            const int d = std::abs(int(p[x]) - int(q[x]));
            result.largest = std::max(result.largest, d);
            sum += d;
        }
    }
    result.mean = double(sum) / (double(a.width()) * a.height() * 4);
    return result;
}

TEST(GaussianBlur, StaysCloseToTheExactKernelAtEverySize)
{
    const OpenCvImageProcessor processor;
    const QImage source = edges();
    for (double sigma : {0.8, 2.5, 3.0, 7.5, 24.0}) {
        SCOPED_TRACE(sigma);
        QImage exact(source.size(), source.format()), ours(source.size(), source.format());
        ASSERT_TRUE(processor.gaussianBlur(PixelView::of(source), PixelView::of(exact), sigma, PixelBorder::replicate));
        ASSERT_TRUE(gaussianBlur(processor, PixelView::of(source), PixelView::of(ours), sigma, PixelBorder::replicate));
        const Difference d = difference(exact, ours);
        EXPECT_LE(d.largest, 8);
        EXPECT_LT(d.mean, 1.0);
    }
}

TEST(GaussianBlur, UniformStaysUniformInPlaceAndZeroCopies)
{
    const OpenCvImageProcessor processor;
    QImage image(70, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(250, 130, 12));
    const QImage before = image.copy();
    const PixelView pixels = PixelView::of(image);
    ASSERT_TRUE(gaussianBlur(processor, pixels, pixels, 12, PixelBorder::replicate));
    EXPECT_EQ(image, before);

    const QImage source = edges();
    QImage copy(source.size(), source.format());
    ASSERT_TRUE(gaussianBlur(processor, PixelView::of(source), PixelView::of(copy), 0, PixelBorder::replicate));
    EXPECT_EQ(copy, source);
}

} // namespace
