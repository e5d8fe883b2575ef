#include "Features/Annotate/Services/AnnotateImageRotation.h"

#include <QColorSpace>
#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace AnnotateImageRotation;

namespace {

// Every pixel a different colour.
QImage numbered(QSize pixels, double dpr, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(pixels, QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            image.setPixel(x, y, qRgba(x * 7 % 256, y * 11 % 256, (x + y * pixels.width()) % 256, 255));
    image = image.convertToFormat(format);
    image.setDevicePixelRatio(dpr);
    return image;
}

// The pixel under a point given in y-up image points.
QRgb pixelAtPoint(const QImage& image, QPointF point)
{
    const double s = image.devicePixelRatio();
    return image.pixel(int(std::floor(point.x() * s)), image.height() - 1 - int(std::floor(point.y() * s)));
}

bool almostEqual(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9; }
bool almostEqual(const QRectF& a, const QRectF& b)
{
    return almostEqual(a.topLeft(), b.topLeft()) && std::abs(a.width() - b.width()) < 1e-9 && std::abs(a.height() - b.height()) < 1e-9;
}

}  // namespace

TEST(AnnotateImageRotation, PixelsLandWhereTheTurnedPointsSay)
{
    const struct { QSize pixels; double dpr; } cases[] = {{{7, 3}, 1}, {{5, 2}, 2}, {{1, 4}, 1}, {{1, 1}, 3}, {{6, 9}, 1.5}};
    for (const auto& c : cases) {
        for (const bool clockwise : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.pixels.width() << "x" << c.pixels.height() << " @" << c.dpr
                                            << (clockwise ? " clockwise" : " counterclockwise"));
            const QImage image = numbered(c.pixels, c.dpr);
            const auto turned = rotated90(image, clockwise);
            ASSERT_TRUE(turned);
            ASSERT_EQ(turned->size(), c.pixels.transposed());
            EXPECT_EQ(turned->devicePixelRatio(), c.dpr);
            const QSizeF oldSize = image.deviceIndependentSize();
            EXPECT_EQ(turned->deviceIndependentSize(), oldSize.transposed());
            // The centre of every old pixel, carried by the point geometry, lands on the same colour.
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QPointF centre((x + 0.5) / c.dpr, (image.height() - y - 0.5) / c.dpr);
                    ASSERT_EQ(pixelAtPoint(*turned, rotatePoint(centre, oldSize, clockwise)), image.pixel(x, y)) << x << "," << y;
                }
            }
        }
    }
}

TEST(AnnotateImageRotation, ClockwiseMovesTheTopLeftPixelToTheTopRight)
{
    const QImage image = numbered({4, 2}, 1);
    const auto cw = rotated90(image, true);
    const auto ccw = rotated90(image, false);
    ASSERT_TRUE(cw && ccw);
    EXPECT_EQ(cw->pixel(1, 0), image.pixel(0, 0));
    EXPECT_EQ(cw->pixel(0, 3), image.pixel(3, 1));
    EXPECT_EQ(ccw->pixel(0, 3), image.pixel(0, 0));
    EXPECT_EQ(ccw->pixel(1, 0), image.pixel(3, 1));
}

TEST(AnnotateImageRotation, KeepsDensityColourSpaceAndFormat)
{
    QImage retina(2880, 1800, QImage::Format_ARGB32_Premultiplied);
    retina.fill(Qt::darkCyan);
    retina.setDevicePixelRatio(2);
    retina.setColorSpace(QColorSpace::DisplayP3);
    const auto turned = rotated90(retina, true);
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->size(), QSize(1800, 2880));
    EXPECT_EQ(turned->deviceIndependentSize(), QSizeF(900, 1440));
    EXPECT_EQ(turned->colorSpace(), QColorSpace(QColorSpace::DisplayP3));
    EXPECT_EQ(retina.size(), QSize(2880, 1800));  // the source is untouched

    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGBA8888_Premultiplied,
                                        QImage::Format_Grayscale8, QImage::Format_RGBA64}) {
        const auto t = rotated90(numbered({5, 3}, 1, format), false);
        ASSERT_TRUE(t) << format;
        EXPECT_EQ(t->format(), format);
        EXPECT_EQ(t->size(), QSize(3, 5)) << format;
    }
    EXPECT_FALSE(rotated90(QImage(), true));
}

TEST(AnnotateImageRotation, FourTurnsOrATurnAndItsReverseGiveBackTheImage)
{
    const QImage image = numbered({9, 4}, 2);
    for (const bool clockwise : {true, false}) {
        QImage current = image;
        for (int turn = 0; turn < 4; ++turn) {
            const auto next = rotated90(current, clockwise);
            ASSERT_TRUE(next);
            current = *next;
        }
        EXPECT_EQ(current, image);
        EXPECT_EQ(current.deviceIndependentSize(), image.deviceIndependentSize());
        const auto there = rotated90(image, clockwise);
        ASSERT_TRUE(there);
        const auto back = rotated90(*there, !clockwise);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, image);
    }
}

TEST(AnnotateImageRotation, PointsAndRectanglesOfA300By200Image)
{
    const QSizeF size(300, 200);
    const struct { QPointF point; bool clockwise; QPointF expected; } points[] = {
        {{0, 0}, true, {0, 300}},    {{300, 0}, true, {0, 0}},      {{0, 200}, true, {200, 300}}, {{300, 200}, true, {200, 0}},
        {{0, 0}, false, {200, 0}},   {{300, 0}, false, {200, 300}}, {{0, 200}, false, {0, 0}},    {{10, 20}, false, {180, 10}},
    };
    for (const auto& c : points)
        EXPECT_EQ(rotatePoint(c.point, size, c.clockwise), c.expected) << c.point.x() << "," << c.point.y() << " " << c.clockwise;

    const struct { QRectF rect; bool clockwise; QRectF expected; } rects[] = {
        {{10, 20, 30, 40}, true, {20, 260, 40, 30}},
        {{10, 20, 30, 40}, false, {140, 10, 40, 30}},
        {{40, 60, -30, -40}, true, {20, 260, 40, 30}},  // standardised first
        {{40, 60, -30, -40}, false, {140, 10, 40, 30}},
        {{0, 0, 300, 200}, true, {0, 0, 200, 300}},
        {{5, 5, 0, 10}, true, {5, 295, 10, 0}},
    };
    for (const auto& c : rects)
        EXPECT_EQ(rotateRect(c.rect, size, c.clockwise), c.expected) << c.clockwise;
}

TEST(AnnotateImageRotation, RotateRectSpansTheTurnedCorners)
{
    const QSizeF size(300, 200);
    for (const QRectF rect : {QRectF(10, 20, 30, 40), QRectF(250, 0, 50, 200), QRectF(100, 150, -60, -100)}) {
        for (const bool clockwise : {true, false}) {
            const QRectF s = rect.normalized();
            const std::array corners{s.topLeft(), s.topRight(), s.bottomLeft(), s.bottomRight()};
            double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
            for (const QPointF corner : corners) {
                const QPointF p = rotatePoint(corner, size, clockwise);
                x0 = std::min(x0, p.x()), y0 = std::min(y0, p.y()), x1 = std::max(x1, p.x()), y1 = std::max(y1, p.y());
            }
            EXPECT_EQ(rotateRect(rect, size, clockwise), QRectF(x0, y0, x1 - x0, y1 - y0)) << clockwise;
        }
    }
}

TEST(AnnotateImageRotation, LayoutRectanglesKeepTheirSizeAndTurnTheirCentre)
{
    const QSizeF size(300, 200);
    const struct { QRectF rect; bool clockwise; QRectF expected; } cases[] = {
        {{50, 60, 100, 20}, true, {20, 190, 100, 20}},   // centre (100, 70) → (70, 200)
        {{50, 60, 100, 20}, false, {80, 90, 100, 20}},   // centre (100, 70) → (130, 100)
        {{150, 80, -100, -20}, true, {20, 190, 100, 20}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rotateLayoutRectPreservingSize(c.rect, size, c.clockwise), c.expected) << c.clockwise;
}

TEST(AnnotateImageRotation, TurningBackOrFourTimesRestoresGeometry)
{
    const QSizeF size(300, 200);
    const QPointF point(12.5, 170.25);
    const QRectF rect(10.5, 20, 30, 40.75);
    for (const bool clockwise : {true, false}) {
        const QSizeF turned = size.transposed();
        EXPECT_TRUE(almostEqual(rotatePoint(rotatePoint(point, size, clockwise), turned, !clockwise), point));
        EXPECT_TRUE(almostEqual(rotateRect(rotateRect(rect, size, clockwise), turned, !clockwise), rect));
        EXPECT_TRUE(almostEqual(rotateLayoutRectPreservingSize(rotateLayoutRectPreservingSize(rect, size, clockwise), turned, !clockwise),
                         rect));

        QPointF p = point;
        QRectF r = rect;
        QRectF layout = rect;
        QSizeF current = size;
        for (int turn = 0; turn < 4; ++turn) {
            p = rotatePoint(p, current, clockwise);
            r = rotateRect(r, current, clockwise);
            layout = rotateLayoutRectPreservingSize(layout, current, clockwise);
            current.transpose();
        }
        EXPECT_TRUE(almostEqual(p, point));
        EXPECT_TRUE(almostEqual(r, rect));
        EXPECT_TRUE(almostEqual(layout, rect));
    }
}
