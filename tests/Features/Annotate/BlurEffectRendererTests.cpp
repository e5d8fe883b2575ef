#include "Features/Annotate/Services/BlurEffectRenderer.h"

#include "support/YUpCanvas.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr QRgb kBackground = qRgb(10, 200, 10);

// A canvas over the test's background colour.
struct BlurCanvas : YUpCanvas {
    explicit BlurCanvas(QSize size, QRgb background = kBackground, qreal dpr = 1) : YUpCanvas(size, background, dpr) {}
    using YUpCanvas::YUpCanvas;
    QRgb at(int x, int y) const { return pixelAt(x, y); }
};

QImage uniformImage(QSize size, QColor colour, QImage::Format format, qreal dpr = 1)
{
    QImage image(size * dpr, QImage::Format_ARGB32);
    image.fill(colour);
    image = image.convertToFormat(format);
    image.setDevicePixelRatio(dpr);
    return image;
}

QImage noiseSource(QSize size, quint32 seed = 7, qreal dpr = 1)
{
    QImage image(size * dpr, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
    image.setDevicePixelRatio(dpr);
    return image;
}

bool nearRgb(QRgb a, QRgb b, int tolerance = 1)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance && std::abs(qBlue(a) - qBlue(b)) <= tolerance
        && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

// Pixels (y-up, whole) of the canvas inside and outside `region` that break `inside`/`outside`.
struct Breaks {
    int inside = 0, outside = 0;
};
Breaks countBreaks(const BlurCanvas& canvas, const QRect& region, const std::function<bool(QRgb, int, int)>& inside,
    const std::function<bool(QRgb, int, int)>& outside)
{
    Breaks breaks;
    for (int y = 0; y < canvas.image.height(); ++y)
        for (int x = 0; x < canvas.image.width(); ++x) {
            const QRgb pixel = canvas.at(x, y);
            if (region.contains(x, y))
                breaks.inside += inside(pixel, x, y) ? 0 : 1;
            else
                breaks.outside += outside(pixel, x, y) ? 0 : 1;
        }
    return breaks;
}

QRgb over(QColor top, QRgb bottom)
{
    const qreal a = top.alphaF();
    const auto mix = [&](qreal t, int b) { return qRound(t * 255 * a + b * (1 - a)); };
    return qRgb(mix(top.redF(), qRed(bottom)), mix(top.greenF(), qGreen(bottom)), mix(top.blueF(), qBlue(bottom)));
}

const QRgb kFallback = over(QColor::fromRgbF(0.5, 0.5, 0.5, 0.7), kBackground);

using Draw = std::function<void(QPainter&, const QImage&, const QSizeF&, const QRectF&, const QRectF&, BlurRenderQuality)>;

struct ImageLook {
    const char* name;
    Draw draw;
};

const ImageLook kImageLooks[] = {
    {"gaussian",
        [](QPainter& p, const QImage& image, const QSizeF& size, const QRectF& s, const QRectF& d, BlurRenderQuality q) {
            BlurEffectRenderer::drawGaussianRegion(p, image, size, s, d, 12, q);
        }},
    {"pixelated",
        [](QPainter& p, const QImage& image, const QSizeF& size, const QRectF& s, const QRectF& d, BlurRenderQuality) {
            BlurEffectRenderer::drawPixelatedRegion(p, image, size, s, d, 8);
        }},
    {"hexagonal",
        [](QPainter& p, const QImage& image, const QSizeF& size, const QRectF& s, const QRectF& d, BlurRenderQuality q) {
            BlurEffectRenderer::drawHexagonalRegion(p, image, size, s, d, 11, q);
        }},
};

} // namespace

// Each look that reads the source keeps a uniform source uniform, at every quality and source
// format, and paints nothing outside its region.
TEST(BlurEffectRenderer, ImageLooksKeepAUniformSourceUniformInsideTheRegionOnly)
{
    const QColor colour(200, 80, 40);
    struct Case {
        QImage::Format format;
        qreal dpr;
        QSize size;
        QRect region;
        BlurRenderQuality quality;
    };
    const Case cases[] = {
        {QImage::Format_RGB32, 1, {120, 90}, {20, 15, 60, 40}, BlurRenderQuality::export_},
        {QImage::Format_ARGB32_Premultiplied, 1, {120, 90}, {0, 0, 60, 40}, BlurRenderQuality::settled},
        {QImage::Format_RGB888, 1, {120, 90}, {20, 15, 60, 40}, BlurRenderQuality::interactive},
        {QImage::Format_RGBA8888, 2, {120, 90}, {50, 40, 70, 50}, BlurRenderQuality::export_},
        // Big enough for the interactive and settled caps to shrink the sample.
        {QImage::Format_RGB32, 1, {1200, 900}, {100, 100, 1000, 700}, BlurRenderQuality::interactive},
        {QImage::Format_RGB32, 2, {700, 600}, {50, 50, 600, 500}, BlurRenderQuality::settled},
    };
    for (const Case& c : cases) {
        const QImage source = uniformImage(c.size, colour, c.format, c.dpr);
        for (const ImageLook& look : kImageLooks) {
            SCOPED_TRACE(testing::Message() << look.name << " format " << c.format << " dpr " << c.dpr << " quality " << int(c.quality) << " "
                                            << c.size.width() << "x" << c.size.height());
            BlurCanvas canvas(c.size);
            canvas.paint([&](QPainter& p) { look.draw(p, source, source.deviceIndependentSize(), QRectF(c.region), QRectF(c.region), c.quality); });
            const Breaks breaks = countBreaks(
                canvas, c.region, [&](QRgb px, int, int) { return nearRgb(px, colour.rgb()); }, [](QRgb px, int, int) { return px == kBackground; });
            EXPECT_EQ(breaks.inside, 0);
            EXPECT_EQ(breaks.outside, 0);
        }
    }
}

// Drawn over the source itself, as the renderer does, a look changes no pixel outside its region.
TEST(BlurEffectRenderer, ImageLooksLeaveThePixelsAroundTheRegionAlone)
{
    const QImage source = noiseSource({160, 120});
    const QRect region(30, 20, 90, 70);
    for (const ImageLook& look : kImageLooks) {
        SCOPED_TRACE(look.name);
        BlurCanvas canvas(source);
        canvas.paint([&](QPainter& p) { look.draw(p, source, source.size(), QRectF(region), QRectF(region), BlurRenderQuality::export_); });
        const Breaks breaks = countBreaks(
            canvas, region, [](QRgb, int, int) { return true; },
            [&](QRgb px, int x, int y) { return px == source.pixel(x, source.height() - 1 - y); });
        EXPECT_EQ(breaks.outside, 0);
        EXPECT_NE(canvas.image, source.convertToFormat(QImage::Format_ARGB32_Premultiplied)) << "nothing was drawn";
    }
}

// Pixelation at one bitmap pixel per cell copies the region's own pixels to the same place, which
// pins down the mapping between image points (y up), bitmap rows and the painter.
TEST(BlurEffectRenderer, OnePixelCellsCopyTheRegionInPlace)
{
    for (const qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        const QImage source = noiseSource({80, 60}, 11, dpr);
        const QRect region(10, 35, 40, 20);  // points, y up: near the top of the image
        BlurCanvas canvas(QSize(80, 60), kBackground, dpr);
        canvas.paint([&](QPainter& p) { BlurEffectRenderer::drawPixelatedRegion(p, source, QRectF(region), 1 / dpr); });
        const QRect pixels(region.topLeft() * dpr, region.size() * dpr);
        const Breaks breaks = countBreaks(
            canvas, pixels, [&](QRgb px, int x, int y) { return px == source.pixel(x, source.height() - 1 - y); },
            [](QRgb px, int, int) { return px == kBackground; });
        EXPECT_EQ(breaks.inside, 0);
        EXPECT_EQ(breaks.outside, 0);
    }
}

TEST(BlurEffectRenderer, PixelationMakesCellsOfOneColour)
{
    const QImage source = noiseSource({100, 100});
    BlurCanvas canvas(QSize(100, 100));
    canvas.paint([&](QPainter& p) { BlurEffectRenderer::drawPixelatedRegion(p, source, QRectF(20, 20, 40, 40), 10); });
    for (int y = 20; y < 60; ++y)
        for (int x = 20; x < 60; ++x)
            ASSERT_EQ(canvas.at(x, y), canvas.at(20 + (x - 20) / 10 * 10, 20 + (y - 20) / 10 * 10)) << x << "," << y;
    EXPECT_NE(canvas.at(20, 20), canvas.at(30, 20));

    // A cell larger than the region: one colour, the region's average.
    BlurCanvas single(QSize(100, 100));
    single.paint([&](QPainter& p) { BlurEffectRenderer::drawPixelatedRegion(p, source, QRectF(20, 20, 30, 12), 46); });
    const Breaks breaks = countBreaks(
        single, QRect(20, 20, 30, 12), [&](QRgb px, int, int) { return px == single.at(20, 20); }, [](QRgb, int, int) { return true; });
    EXPECT_EQ(breaks.inside, 0);
}

TEST(BlurEffectRenderer, GaussianSmoothsAnEdgeAndHexagonsMakeAFewCells)
{
    QImage halves(100, 60, QImage::Format_RGB32);
    halves.fill(Qt::black);
    for (int y = 0; y < 60; ++y)
        for (int x = 50; x < 100; ++x)
            halves.setPixel(x, y, qRgb(255, 255, 255));
    BlurCanvas blurred(halves);
    blurred.paint([&](QPainter& p) { BlurEffectRenderer::drawGaussianRegion(p, halves, QRectF(20, 10, 60, 40), 12, BlurRenderQuality::export_); });
    int previous = -1;
    for (int x = 20; x < 80; ++x) {
        const int level = qRed(blurred.at(x, 30));
        EXPECT_GE(level, previous) << x;
        previous = level;
    }
    EXPECT_GT(qRed(blurred.at(49, 30)), 40);
    EXPECT_LT(qRed(blurred.at(50, 30)), 215);

    const QImage noise = noiseSource({120, 120});
    BlurCanvas mosaic(QSize(120, 120));
    mosaic.paint([&](QPainter& p) { BlurEffectRenderer::drawHexagonalRegion(p, noise, QRectF(20, 20, 60, 60), 12, BlurRenderQuality::export_); });
    QSet<QRgb> colours;
    for (int y = 20; y < 80; ++y)
        for (int x = 20; x < 80; ++x)
            colours.insert(mosaic.at(x, y));
    // About (60 / 12 + 1) × (60 / 10.4 + 1) hexagons meet the region.
    EXPECT_GT(colours.size(), 20);
    EXPECT_LT(colours.size(), 80);
}

// Where the source rectangle leaves the image, the look covers only the part of the destination
// that maps to the image; wholly outside, or without a source, the destination gets the fallback.
TEST(BlurEffectRenderer, RegionsOutsideTheImage)
{
    const QImage source = uniformImage({100, 100}, QColor(200, 80, 40), QImage::Format_RGB32);
    for (const ImageLook& look : kImageLooks) {
        SCOPED_TRACE(look.name);
        BlurCanvas half(QSize(200, 100));
        half.paint([&](QPainter& p) { look.draw(p, source, source.size(), QRectF(-50, 20, 100, 40), QRectF(100, 20, 100, 40), BlurRenderQuality::export_); });
        const Breaks halfBreaks = countBreaks(
            half, QRect(150, 20, 50, 40), [](QRgb px, int, int) { return nearRgb(px, qRgb(200, 80, 40)); },
            [](QRgb px, int, int) { return px == kBackground; });
        EXPECT_EQ(halfBreaks.inside, 0);
        EXPECT_EQ(halfBreaks.outside, 0);

        BlurCanvas outside(QSize(200, 100));
        outside.paint([&](QPainter& p) { look.draw(p, source, source.size(), QRectF(150, 20, 40, 40), QRectF(10, 10, 40, 40), BlurRenderQuality::export_); });
        BlurCanvas missing(QSize(200, 100));
        missing.paint([&](QPainter& p) { look.draw(p, QImage(), QSizeF(100, 100), QRectF(10, 10, 40, 40), QRectF(10, 10, 40, 40), BlurRenderQuality::export_); });
        for (const BlurCanvas* canvas : {&outside, &missing}) {
            const Breaks breaks = countBreaks(
                *canvas, QRect(10, 10, 40, 40), [](QRgb px, int, int) { return nearRgb(px, kFallback); },
                [](QRgb px, int, int) { return px == kBackground; });
            EXPECT_EQ(breaks.inside, 0);
            EXPECT_EQ(breaks.outside, 0);
        }

        BlurCanvas empty(QSize(100, 100));
        empty.paint([&](QPainter& p) { look.draw(p, source, source.size(), QRectF(10, 10, 0, 40), QRectF(10, 10, 0, 40), BlurRenderQuality::export_); });
        EXPECT_EQ(empty.image, BlurCanvas(QSize(100, 100)).image) << "a region without area draws nothing";
    }
    // The image variants without a bitmap cover their region with the fallback as well.
    BlurCanvas noImage(QSize(100, 100));
    noImage.paint([](QPainter& p) { BlurEffectRenderer::drawPixelatedRegion(p, QImage(), QRectF(10, 10, 40, 40), 8); });
    EXPECT_TRUE(nearRgb(noImage.at(30, 30), kFallback));
}

TEST(BlurEffectRenderer, StickersHideTheSourceUnderPaperOfTheirOwn)
{
    struct Sticker {
        BlurType type;
        QColor paper;
    };
    const Sticker stickers[] = {
        {BlurType::crystallized, QColor::fromRgbF(0.92, 0.91, 0.98)},
        {BlurType::pointillism, QColor::fromRgbF(0.99, 0.94, 0.93)},
        {BlurType::halftone, QColor::fromRgbF(1, 0.97, 0.9)},
        {BlurType::tape, QColor::fromRgbF(0.98, 0.98, 0.96)},
        {BlurType::washi, QColor::fromRgbF(0.88, 0.95, 0.94)},
    };
    const QImage noise = noiseSource({160, 120});
    const QImage other = noiseSource({160, 120}, 99);
    const QRect region(40, 30, 80, 60);
    for (const Sticker& sticker : stickers) {
        SCOPED_TRACE(toRaw(sticker.type).toString().toStdString());
        BlurCanvas first(QSize(160, 120)), second(QSize(160, 120));
        first.paint([&](QPainter& p) { BlurEffectRenderer::drawRegion(p, sticker.type, noise, noise.size(), region, region, 20, BlurRenderQuality::export_); });
        second.paint([&](QPainter& p) { BlurEffectRenderer::drawRegion(p, sticker.type, other, other.size(), region, region, 20, BlurRenderQuality::export_); });
        EXPECT_EQ(first.image, second.image) << "a sticker does not depend on the source";

        // The paper shows inside the torn edges; the shadow reaches a few points beyond them, and
        // nothing further.
        int paperPixels = 0;
        for (int y = region.top() + 4; y < region.bottom() - 4; ++y)
            for (int x = region.left() + 6; x < region.right() - 6; ++x)
                paperPixels += nearRgb(first.at(x, y), sticker.paper.rgb(), 2) ? 1 : 0;
        EXPECT_GT(paperPixels, (region.width() - 12) * (region.height() - 8) / 8);
        const Breaks breaks = countBreaks(
            first, region.adjusted(-8, -8, 8, 8), [](QRgb, int, int) { return true; }, [](QRgb px, int, int) { return px == kBackground; });
        EXPECT_EQ(breaks.outside, 0);
    }
}

TEST(BlurEffectRenderer, StickersTearDifferentlyAtOtherPlaces)
{
    BlurCanvas canvas(QSize(200, 60));
    canvas.paint([](QPainter& p) {
        BlurEffectRenderer::drawWashiRegion(p, QRectF(10, 10, 80, 40), 12);
        BlurEffectRenderer::drawWashiRegion(p, QRectF(110, 10, 80, 40), 12);
    });
    EXPECT_NE(canvas.image.copy(0, 0, 100, 60), canvas.image.copy(100, 0, 100, 60));

    // N = max(height / 8, 3) segments on each torn edge: the right edge's points lie right of the middle.
    const auto rightEdgePoints = [](const QRectF& r) {
        const QPainterPath path = BlurEffectRenderer::tornTapePath(r, 0);
        int count = 0;
        for (int i = 0; i < path.elementCount(); ++i)
            count += path.elementAt(i).x > r.center().x() && path.elementAt(i).y > r.top() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(rightEdgePoints(QRectF(0, 0, 100, 40)), 5);
    EXPECT_EQ(rightEdgePoints(QRectF(0, 0, 100, 10)), 3);
}

TEST(BlurEffectRenderer, SolidCoversTheRegionInBlack)
{
    BlurCanvas canvas(QSize(100, 100));
    canvas.paint([](QPainter& p) {
        BlurEffectRenderer::drawRegion(p, BlurType::solid, QImage(), QSizeF(), QRectF(10, 20, 30, 40), QRectF(10, 20, 30, 40), 1,
            BlurRenderQuality::export_);
    });
    const Breaks breaks = countBreaks(
        canvas, QRect(10, 20, 30, 40), [](QRgb px, int, int) { return px == qRgb(0, 0, 0); }, [](QRgb px, int, int) { return px == kBackground; });
    EXPECT_EQ(breaks.inside, 0);
    EXPECT_EQ(breaks.outside, 0);
}

TEST(BlurEffectRenderer, PreviewAndPlaceholderFrames)
{
    const QRgb white = qRgb(255, 255, 255);
    BlurCanvas preview(QSize(100, 100), white);
    preview.paint([](QPainter& p) { BlurEffectRenderer::drawBlurPreview(p, QRectF(20, 20, 60, 60), Qt::red); });
    EXPECT_TRUE(nearRgb(preview.at(50, 50), over(QColor::fromRgbF(0.5, 0.5, 0.5, 0.5), white), 2));
    // The bottom edge is dashed: red runs with gaps between them.
    int red = 0, gaps = 0;
    const auto isRed = [](QRgb px) { return qRed(px) > 200 && qGreen(px) < 60; };
    for (int x = 24; x < 76; ++x)
        (isRed(preview.at(x, 19)) || isRed(preview.at(x, 20)) ? red : gaps) += 1;
    EXPECT_GT(red, 25);
    EXPECT_GT(gaps, 15);

    BlurCanvas placeholder(QSize(100, 100), white);
    placeholder.paint([](QPainter& p) { BlurEffectRenderer::drawBlurPlaceholder(p, QRectF(20, 20, 60, 60)); });
    EXPECT_TRUE(nearRgb(placeholder.at(50, 50), preview.at(50, 50)));
    EXPECT_TRUE(nearRgb(placeholder.at(22, 19), qRgb(128, 128, 128), 2) || nearRgb(placeholder.at(22, 20), qRgb(128, 128, 128), 2));
}

TEST(BlurEffectRenderer, StrengthAndQualityRules)
{
    // Radius in pixels: at least 35 % of the shorter side and the scaled base, at most 90 % of the
    // longer side held within 24…120.
    struct RadiusCase {
        qreal base, scale;
        QSize pixels;
        qreal radius;
    };
    for (const RadiusCase& c : {RadiusCase{1, 1, {1000, 1000}, 120}, RadiusCase{88, 2, {1000, 1000}, 120}, RadiusCase{12, 2, {100, 20}, 24},
             RadiusCase{12, 1, {10, 10}, 12}, RadiusCase{40, 1, {10, 10}, 24}, RadiusCase{12, 1, {200, 100}, 35}})
        EXPECT_DOUBLE_EQ(BlurEffectRenderer::effectiveGaussianRadiusPixels(c.base, c.scale, c.pixels), c.radius)
            << c.base << " " << c.scale << " " << c.pixels.width() << "x" << c.pixels.height();

    struct FactorCase {
        qreal samplePixels;
        BlurRenderQuality quality;
        qreal factor;
    };
    for (const FactorCase& c : {FactorCase{4000000, BlurRenderQuality::interactive, std::sqrt(420000.0 / 4000000)},
             FactorCase{4000000, BlurRenderQuality::settled, std::sqrt(1600000.0 / 4000000)}, FactorCase{4000000, BlurRenderQuality::export_, 1},
             FactorCase{420000, BlurRenderQuality::interactive, 1}, FactorCase{1e12, BlurRenderQuality::settled, 0.05}})
        EXPECT_NEAR(BlurEffectRenderer::samplingFactor(c.samplePixels, c.quality), c.factor, 1e-9) << c.samplePixels << " " << int(c.quality);
    EXPECT_NEAR(BlurEffectRenderer::samplingFactor(4000000, BlurRenderQuality::interactive), 0.324, 0.001);

    EXPECT_DOUBLE_EQ(BlurEffectRenderer::hexagonalCellScalePixels(1, 0.1, 11), 2);
    EXPECT_DOUBLE_EQ(BlurEffectRenderer::hexagonalCellScalePixels(2, 1, 11), 22);
}

TEST(BlurEffectRenderer, RegionMapping)
{
    // A source half outside the image shrinks the destination in proportion; pixel rows count
    // from the bitmap's top.
    const auto mapping = BlurEffectRenderer::makeRegionMapping({100, 50}, {200, 100}, {-20, 30, 40, 40}, {0, 0, 80, 80});
    ASSERT_TRUE(mapping);
    EXPECT_EQ(mapping->sourceRegion, QRectF(0, 30, 20, 20));
    EXPECT_EQ(mapping->destRegion, QRectF(40, 0, 40, 40));
    EXPECT_EQ(mapping->pixelRegion, QRect(0, 0, 40, 40));
    EXPECT_FALSE(BlurEffectRenderer::makeRegionMapping({100, 50}, {200, 100}, {100, 0, 10, 10}, {0, 0, 10, 10}));
    EXPECT_FALSE(BlurEffectRenderer::makeRegionMapping({0, 50}, {200, 100}, {0, 0, 10, 10}, {0, 0, 10, 10}));
}

// A pattern step that is not above 0 would never leave the pattern's grid: the sticker is bare paper.
TEST(BlurEffectRenderer, StickersWithoutAPatternStepAreBarePaper)
{
    const QRgb paper = QColor::fromRgbF(0.88, 0.95, 0.94).rgb();
    for (const qreal step : {0.0, -4.0, std::nan("")}) {
        SCOPED_TRACE(step);
        BlurCanvas canvas(QSize(100, 80));
        canvas.paint([&](QPainter& p) { BlurEffectRenderer::drawWashiRegion(p, QRectF(10, 10, 80, 60), step); });
        const Breaks breaks = countBreaks(
            canvas, QRect(16, 14, 68, 52), [&](QRgb px, int, int) { return nearRgb(px, paper, 2); }, [](QRgb, int, int) { return true; });
        EXPECT_EQ(breaks.inside, 0);
    }
}
