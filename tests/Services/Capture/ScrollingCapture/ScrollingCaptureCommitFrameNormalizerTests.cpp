#include "Services/Capture/ScrollingCapture/ScrollingCaptureCommitFrameNormalizer.h"

#include <gtest/gtest.h>

#include <QColor>

#include <limits>

namespace {

QImage filledFrame(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    image.fill(QColor(200, 40, 90));
    return image;
}

}  // namespace

TEST(ScrollingCaptureCommitFrameNormalizer, BringsFramesToTheSessionPixelSizeOrRefusesThem)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        QSize input;
        QSizeF logical;
        double sourceScale;
        double minimumScale;
        std::optional<QSize> output;
    } cases[] = {
        {"already at size", {100, 50}, {50, 25}, 2, 1, QSize(100, 50)},
        {"scaled up to the minimum output scale", {50, 25}, {50, 25}, 1, 2, QSize(100, 50)},
        {"sides rounded half away from zero", {101, 51}, {50.25, 25.5}, 2, 1, QSize(101, 51)},
        {"at least one pixel", {1, 1}, {0.2, 0.2}, 1, 1, QSize(1, 1)},
        {"a wrong size without scaling up is refused", {100, 50}, {50, 25}, 1, 1, std::nullopt},
        {"a scale just above the source is no scaling up", {20000, 1}, {20000, 1}, 1, 1.00005, std::nullopt},
        {"a scale 0.0002 above the source scales up", {20000, 1}, {20000, 1}, 1, 1.0002, QSize(20004, 1)},
        {"scaling up redraws whatever the input size", {200, 100}, {50, 25}, 1, 2, QSize(100, 50)},
        {"zero width", {100, 50}, {0, 25}, 2, 1, std::nullopt},
        {"negative height", {100, 50}, {50, -25}, 2, 1, std::nullopt},
        {"no finite width", {100, 50}, {nan, 25}, 2, 1, std::nullopt},
        {"no scale", {100, 50}, {50, 25}, 0, 0, std::nullopt},
        {"no finite source scale", {100, 50}, {50, 25}, nan, 2, std::nullopt},
        {"no finite minimum scale counts the source", {100, 50}, {50, 25}, 2, nan, QSize(100, 50)},
        {"an empty image", {0, 0}, {50, 25}, 1, 2, std::nullopt},
        {"beyond any image size", {100, 50}, {1e300, 25}, 2, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        const QImage input = c.input.isEmpty() ? QImage() : filledFrame(c.input.width(), c.input.height());
        const std::optional<QImage> output =
            ScrollingCaptureCommitFrameNormalizer::normalize(input, c.logical, c.sourceScale, c.minimumScale);
        ASSERT_EQ(output.has_value(), c.output.has_value()) << c.name;
        if (output) {
            EXPECT_EQ(output->size(), *c.output) << c.name;
        }
    }
}

TEST(ScrollingCaptureCommitFrameNormalizer, KeepsAnImageOfTheRightSizeAndScalesUpInItsOwnFormat)
{
    const QImage atSize = filledFrame(100, 50);
    EXPECT_EQ(ScrollingCaptureCommitFrameNormalizer::normalize(atSize, {50, 25}, 2, 1)->cacheKey(), atSize.cacheKey())
        << "the same image, not a copy";

    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
        const std::optional<QImage> up =
            ScrollingCaptureCommitFrameNormalizer::normalize(filledFrame(50, 25, format), {50, 25}, 1, 2);
        ASSERT_TRUE(up) << format;
        EXPECT_EQ(up->format(), format);
        EXPECT_EQ(up->pixelColor(60, 30), QColor(200, 40, 90)) << format;
    }
}
