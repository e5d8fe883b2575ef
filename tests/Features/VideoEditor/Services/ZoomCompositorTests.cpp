#include "Features/VideoEditor/Services/ZoomCompositor.h"

#include "Common/VideoEditor/ExportSettings.h"
#include "Common/VideoEditor/VideoEditorExportLayout.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);

QImage solidImage(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// Red top left, green top right, blue bottom left, yellow bottom right.
QImage fourColourCard(QSize size)
{
    QImage image = solidImage(size, kRed);
    QPainter painter(&image);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    painter.fillRect(w, 0, size.width() - w, h, kGreen);
    painter.fillRect(0, h, w, size.height() - h, kBlue);
    painter.fillRect(w, h, size.width() - w, size.height() - h, kYellow);
    return image;
}

// Holds `level` at `centre` from 0.4 s to 9.6 s.
ZoomSegment manualZoom(double level, QPointF centre)
{
    return ZoomSegment(QUuid::createUuid(), 0, 10, level, centre, ZoomType::manual, 0.2, 0.2, true);
}

ZoomCompositorSettings settingsFor(QSizeF renderSize, BackgroundStyle style = BackgroundStyle::none(), double padding = 0)
{
    ZoomCompositorSettings settings;
    settings.renderSize = renderSize;
    settings.frameDuration = MediaTime {20, 600};
    settings.backgroundStyle = std::move(style);
    settings.backgroundPadding = padding;
    return settings;
}

int distance(QRgb pixel, const QColor& colour)
{
    return std::max({std::abs(qRed(pixel) - colour.red()), std::abs(qGreen(pixel) - colour.green()),
                     std::abs(qBlue(pixel) - colour.blue())});
}

} // namespace

TEST(ZoomCompositorTest, ZoomTwiceAtTheTopLeftCornerShowsOnlyTheTopLeftQuadrant)
{
    ZoomCompositorSettings settings = settingsFor({200, 200});
    settings.zooms = {manualZoom(2, {0, 0})};
    ZoomCompositor compositor(std::move(settings));
    const auto frame = compositor.renderFrame(fourColourCard({200, 200}), 5);
    ASSERT_TRUE(frame) << frame.error().description();
    ASSERT_EQ(frame->size(), QSize(200, 200));
    for (const QPoint p : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 199), QPoint(199, 199), QPoint(100, 100)})
        EXPECT_LE(distance(frame->pixel(p), kRed), 1) << p.x() << "," << p.y();
}

TEST(ZoomCompositorTest, AnAutomaticZoomFollowsItsCameraPathIntoTheBottomRightQuadrant)
{
    ZoomCompositorSettings settings = settingsFor({200, 200});
    ZoomSegment zoom(QUuid::createUuid(), 0, 10, 2, {0.5, 0.5}, ZoomType::auto_, 0.2, 0.2, true);
    settings.autoFocusPaths.insert(zoom.id(), {AutoFocusCameraSample {0, {0.5, 0.5}}, AutoFocusCameraSample {4, {1, 1}},
                                               AutoFocusCameraSample {10, {1, 1}}});
    settings.zooms = {zoom};
    ZoomCompositor compositor(std::move(settings));
    const auto frame = compositor.renderFrame(fourColourCard({200, 200}), 5);
    ASSERT_TRUE(frame) << frame.error().description();
    for (const QPoint p : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 199), QPoint(199, 199), QPoint(100, 100)})
        EXPECT_LE(distance(frame->pixel(p), kYellow), 1) << p.x() << "," << p.y();
}

TEST(ZoomCompositorTest, SaysWhichFramesItLeavesAlone)
{
    ZoomCompositorSettings plain = settingsFor({200, 200});
    plain.zooms = {manualZoom(2, {0.5, 0.5})};
    const ZoomCompositor zoomed(plain);
    ZoomCompositorSettings canvas = settingsFor({200, 200}, BackgroundStyle::solidColor(Qt::white), 10);
    const ZoomCompositor padded(canvas);
    EXPECT_FALSE(zoomed.passesThrough(5));   // held at 2x
    EXPECT_TRUE(zoomed.passesThrough(10.5)); // after the zoom has ramped out
    EXPECT_FALSE(padded.passesThrough(0));   // every frame is drawn on the canvas
}

TEST(ZoomCompositorTest, AnUnzoomedFrameOfTheRenderSizePassesThroughUntouched)
{
    const struct {
        double level;
        bool passesThrough;
    } cases[] = {{1.0001, true}, {1.0002, false}};
    const QImage card = fourColourCard({200, 200});
    for (const auto& c : cases) {
        ZoomCompositorSettings settings = settingsFor({200, 200});
        settings.zooms = {manualZoom(c.level, {0.5, 0.5})};
        ZoomCompositor compositor(std::move(settings));
        const auto frame = compositor.renderFrame(card, 5);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->cacheKey() == card.cacheKey(), c.passesThrough) << c.level;
        EXPECT_EQ(frame->size(), card.size());
    }
    // A disabled zoom is dropped: nothing to do.
    ZoomCompositorSettings settings = settingsFor({200, 200});
    ZoomSegment disabled = manualZoom(2, {0, 0});
    disabled.isEnabled = false;
    settings.zooms = {disabled};
    ZoomCompositor compositor(std::move(settings));
    EXPECT_TRUE(compositor.zooms().isEmpty());
    EXPECT_EQ(compositor.renderFrame(card, 5)->cacheKey(), card.cacheKey());
}

TEST(ZoomCompositorTest, APortraitSourceSitsInTheMiddleOfThePaddedLandscapeCanvas)
{
    ExportSettings exportSettings;
    exportSettings.dimensionPreset = ExportDimensionPreset::custom;
    exportSettings.customWidth = 1920;
    exportSettings.customHeight = 1080;
    const QSizeF source(1080, 1920);
    ASSERT_EQ(exportSettings.exportSize(source), QSizeF(1920, 1080));
    const QRectF content = exportSettings.videoContentRect(source);
    ASSERT_EQ(content, QRectF(656.25, 0, 607.5, 1080));

    ZoomCompositor compositor(settingsFor(exportSettings.exportSize(source), BackgroundStyle::solidColor(kBlue), 40));
    EXPECT_EQ(compositor.paddedRenderSize(), QSizeF(2000, 1160));
    const auto frame = compositor.renderFrame(solidImage(source.toSize(), kGreen), 0);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->size(), QSize(2000, 1160));
    const QRectF shown = content.translated(40, 40);
    const int middle = 580;
    EXPECT_LE(distance(frame->pixel(int(shown.center().x()), middle), kGreen), 1);
    EXPECT_LE(distance(frame->pixel(int(shown.left()) + 2, 42), kGreen), 1);
    EXPECT_LE(distance(frame->pixel(int(shown.left()) - 2, middle), kBlue), 1); // transparent side
    EXPECT_LE(distance(frame->pixel(int(shown.right()) + 2, middle), kBlue), 1);
    EXPECT_LE(distance(frame->pixel(20, 20), kBlue), 1);   // padding
    EXPECT_LE(distance(frame->pixel(1000, 1150), kBlue), 1);

    // Without a background the padding is ignored.
    ZoomCompositor bare(settingsFor({1920, 1080}, BackgroundStyle::none(), 40));
    EXPECT_FALSE(bare.hasBackground());
    EXPECT_EQ(bare.renderFrame(solidImage(source.toSize(), kGreen), 0)->size(), QSize(1920, 1080));
}

TEST(ZoomCompositorTest, TheCornerRadiusScalesWithTheFittedPicture)
{
    // The radius is measured where the rounded corner crosses the picture's diagonal, at
    // r * (1 - 1/sqrt(2)) from the corner.
    const struct {
        QSize source;
        double expectedRadius;
    } cases[] = {{{1280, 720}, 20}, {{360, 720}, 10}};
    for (const auto& c : cases) {
        ZoomCompositorSettings settings = settingsFor({1280, 720}, BackgroundStyle::solidColor(Qt::black), 40);
        settings.cornerRadius = 20;
        ZoomCompositor compositor(std::move(settings));
        const auto frame = compositor.renderFrame(solidImage(c.source, Qt::white), 0);
        ASSERT_TRUE(frame);
        const QRectF fit = VideoEditorExportLayout::aspectFitRect(QSizeF(c.source), {1280, 720}).translated(40, 40);
        const QPoint corner = fit.topLeft().toPoint();
        double crossing = -1;
        for (int k = 0; k < 20 && crossing < 0; ++k) {
            const int v0 = qRed(frame->pixel(corner + QPoint(k, k)));
            const int v1 = qRed(frame->pixel(corner + QPoint(k + 1, k + 1)));
            if (v0 < 128 && v1 >= 128)
                crossing = k + 0.5 + (127.5 - v0) / double(v1 - v0);
        }
        ASSERT_GE(crossing, 0) << c.expectedRadius;
        EXPECT_NEAR(crossing / (1 - 1 / std::sqrt(2.0)), c.expectedRadius, 0.75);
        EXPECT_EQ(qRed(frame->pixel(fit.center().toPoint())), 255);
    }
}

TEST(ZoomCompositorTest, TheCanvasShadowFallsBelowThePicture)
{
    // A white picture on white: only the shadow is dark.
    const auto shadeAt = [](double intensity, QPoint p) {
        ZoomCompositorSettings settings = settingsFor({200, 200}, BackgroundStyle::solidColor(Qt::white), 40);
        settings.shadowIntensity = intensity;
        ZoomCompositor compositor(std::move(settings));
        const auto frame = compositor.renderFrame(solidImage({200, 200}, Qt::white), 0);
        return frame ? qRed(frame->pixel(p)) : -1;
    };
    const QPoint below(140, 245); // 5 px under the picture
    const QPoint above(140, 34);  // 5 px over it
    EXPECT_EQ(shadeAt(0, below), 255);
    const int belowShade = shadeAt(1, below);
    const int aboveShade = shadeAt(1, above);
    EXPECT_GT(belowShade, 127); // at most half black
    EXPECT_LT(belowShade, 200);
    EXPECT_GT(aboveShade, 235);
    EXPECT_GT(shadeAt(0.5, below), belowShade);
    EXPECT_EQ(shadeAt(1, QPoint(140, 140)), 255); // the picture covers its shadow
}

TEST(ZoomCompositorTest, AGradientRunsFromTheTopLeftToTheBottomRight)
{
    ZoomCompositor compositor(settingsFor({120, 120}, BackgroundStyle::gradient(GradientPreset::bluePurple), 40));
    const auto frame = compositor.renderFrame(solidImage({120, 120}, kGreen), 0);
    ASSERT_TRUE(frame);
    const std::array<QColor, 2> ends = colors(GradientPreset::bluePurple);
    EXPECT_LE(distance(frame->pixel(0, 0), ends[0]), 4);
    EXPECT_LE(distance(frame->pixel(199, 199), ends[1]), 4);
    EXPECT_LE(distance(frame->pixel(199, 0), QColor::fromRgb(frame->pixel(0, 199))), 2);
}

TEST(ZoomCompositorTest, WallpapersFillTheCanvasAndAreCachedPerFileAndSize)
{
    // Four stripes of 100 px; filling 200 x 200 keeps the middle two only.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"wall.png"_s);
    QImage stripes(400, 100, QImage::Format_RGB32);
    {
        QPainter painter(&stripes);
        painter.fillRect(0, 0, 100, 100, kRed);
        painter.fillRect(100, 0, 100, 100, Qt::black);
        painter.fillRect(200, 0, 100, 100, Qt::white);
        painter.fillRect(300, 0, 100, 100, kGreen);
    }
    ASSERT_TRUE(stripes.save(path));
    const BackgroundURL url = BackgroundURL::fromLocalFile(path);
    // A small picture in a wide margin leaves the background in view.
    const QImage picture = solidImage({20, 20}, kYellow);

    ZoomCompositor wallpaper(settingsFor({20, 20}, BackgroundStyle::wallpaper(url), 90));
    ZoomCompositor blurred(settingsFor({20, 20}, BackgroundStyle::blurred(url), 90));
    const auto sharp = wallpaper.renderFrame(picture, 0);
    const auto soft = blurred.renderFrame(picture, 0);
    ASSERT_TRUE(sharp && soft);
    EXPECT_LE(distance(sharp->pixel(2, 50), Qt::black), 1);
    EXPECT_LE(distance(sharp->pixel(197, 50), Qt::white), 1);
    EXPECT_LE(distance(sharp->pixel(80, 50), Qt::black), 1);
    EXPECT_LE(distance(sharp->pixel(100, 100), kYellow), 1);
    // Sigma 20: one deviation from the edge, about a sixth of the way to white.
    EXPECT_GT(qRed(soft->pixel(80, 50)), 20);
    EXPECT_LT(qRed(soft->pixel(80, 50)), 80);
    EXPECT_GT(qRed(soft->pixel(100, 50)), 100);
    EXPECT_LT(qRed(soft->pixel(100, 50)), 160);
    EXPECT_EQ(qGreen(soft->pixel(80, 50)), qRed(soft->pixel(80, 50)));

    // Decoded once: the file may go, the frames keep their wallpaper; a new export finds none.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(wallpaper.renderFrame(picture, 1)->pixel(197, 50), sharp->pixel(197, 50));
    EXPECT_EQ(blurred.renderFrame(picture, 1)->pixel(80, 50), soft->pixel(80, 50));
    ZoomCompositor missing(settingsFor({20, 20}, BackgroundStyle::wallpaper(url), 90));
    EXPECT_LE(distance(missing.renderFrame(picture, 0)->pixel(197, 50), Qt::black), 1);
}

TEST(ZoomCompositorTest, ASizeThatCannotBeAllocatedIsAnError)
{
    const struct {
        QSizeF renderSize;
        double padding;
    } cases[] = {{{100000, 100000}, 0}, {{1920, 1080}, 1e9}, {{16384, 16384}, 0}, {{0, 1080}, 0}};
    for (const auto& c : cases) {
        ZoomCompositor compositor(settingsFor(c.renderSize, BackgroundStyle::solidColor(kBlue), c.padding));
        const auto frame = compositor.renderFrame(solidImage({64, 36}, kGreen), 0);
        ASSERT_FALSE(frame) << c.renderSize.width() << " + " << c.padding;
        EXPECT_EQ(frame.error(), ZoomCompositorError::compositionFailed());
        EXPECT_FALSE(frame.error().description().isEmpty());
    }
    EXPECT_EQ(ZoomCompositorError::trackMismatch(3, {1, 2}).description(),
              u"Track ID mismatch: expected 3, available: 1, 2. Please try re-exporting."_s);
}

TEST(ZoomCompositorTest, QueuedFramesArriveInOrderOnTheCompositorQueue)
{
    ZoomCompositor compositor(settingsFor({40, 40}, BackgroundStyle::solidColor(kBlue), 4));
    EXPECT_EQ(compositor.queueLabel(), u"com.vuro.dadevoviza.zoomcompositor"_s);
    std::mutex mutex;
    QList<int> order;
    for (int i = 0; i < 3; ++i) {
        compositor.render(solidImage({40 + i, 40}, kGreen), i, [&, i](ZoomCompositor::FrameResult frame) {
            std::lock_guard lock(mutex);
            order.append(frame && frame->size() == QSize(48, 48) ? i : -1);
        });
    }
    ASSERT_TRUE(compositor.drain(std::chrono::seconds(10)));
    std::lock_guard lock(mutex);
    EXPECT_EQ(order, QList<int>({0, 1, 2}));
}
