#include "Features/Annotate/Components/AnnotateCanvasHostFixture.h"

#include "Features/Annotate/Components/AnnotateMockupTransformModifier.h"
#include "Features/Annotate/Components/DrawingCanvasView.h"
#include "Features/Annotate/Services/AnnotateExporter.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Channels within `tolerance` of each other.
::testing::AssertionResult colorsClose(QRgb a, QRgb b, int tolerance)
{
    const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                            std::abs(qAlpha(a) - qAlpha(b))});
    if (d <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << QColor::fromRgba(a).name(QColor::HexArgb).toStdString() << " vs "
                                         << QColor::fromRgba(b).name(QColor::HexArgb).toStdString();
}

// The host painted into an image, one pixel a point.
QImage shown(AnnotateCanvasHost& host)
{
    QImage image(host.view->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    host.view->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

TEST(AnnotateCanvasBackgroundLayers, ScreenShowsTheExportedGradientAndImageShadow)
{
    // Fit 1 at zoom 1: the screen's canvas is the exported image, pixel for pixel.
    AnnotateCanvasHost host({1000, 800}, QSize(400, 300));
    AnnotateState& s = *host.state;
    s.setAspectRatio(AspectRatioOption::free);
    s.setBackgroundStyle(BackgroundStyle::gradient(GradientPreset::bluePurple));
    s.setPadding(60);
    s.setShadowIntensity(0.8);
    host.settle();
    const std::optional<QImage> exported = AnnotateExporter::renderFinalImage(s, host.fixture.logger);
    ASSERT_TRUE(exported);
    const QImage exportedImage = exported->convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(exportedImage.size(), QSize(520, 420));
    const QImage screen = shown(host);
    const QPoint origin = host.view->backgroundRect().topLeft().toPoint();
    ASSERT_EQ(origin, QPoint(240, 190));
    // Corners of the gradient, the shadow under the image, the image itself.
    for (const QPoint p : {QPoint(3, 3), QPoint(516, 3), QPoint(3, 416), QPoint(516, 416), QPoint(260, 366), QPoint(260, 210)})
        EXPECT_TRUE(colorsClose(screen.pixel(origin + p), exportedImage.pixel(p), 3)) << p.x() << "," << p.y();
    EXPECT_FALSE(colorsClose(exportedImage.pixel(260, 366), exportedImage.pixel(260, 410), 3)) << "the shadow shows";
}

TEST(AnnotateCanvasBackgroundLayers, NoBackgroundMeansNoImageShadow)
{
    AnnotateCanvasHost host({1000, 800}, QSize(400, 300));
    host.state->setShadowIntensity(1);
    host.settle();
    const QImage screen = shown(host);
    const QRect image = host.view->imageGroupRect();
    EXPECT_EQ(qAlpha(screen.pixel(image.center().x(), image.bottom() + 8)), 0);
    EXPECT_EQ(screen.pixel(image.center()), qRgb(255, 255, 255));
}

TEST(AnnotateCanvasBackgroundLayers, BackgroundPictures)
{
    AnnotateCanvasHost host;
    AnnotateState& s = *host.state;
    AnnotateCanvasBackgroundLayers layers(s);
    QImage plain(40, 30, QImage::Format_ARGB32_Premultiplied);
    plain.fill(Qt::darkCyan);
    const BackgroundURL file = BackgroundURL::fromLocalFile(u"/nonexistent/wall.png"_s);

    // A picture not loaded yet draws nothing.
    s.setBackgroundStyle(BackgroundStyle::wallpaper(file));
    host.settle();
    EXPECT_FALSE(layers.backgroundPicture());

    s.setCachedBackgroundURL(file);
    s.setCachedBackgroundImage(plain);
    EXPECT_EQ(layers.backgroundPicture()->cacheKey(), plain.cacheKey()) << "wallpaper without the blurred look";

    // The blurred look with only the plain picture: blurred here, once.
    s.setIsBlurredBackgroundEnabled(true);
    s.setCachedBackgroundURL(file);
    s.setCachedBackgroundImage(plain);
    s.setCachedBlurredImage(std::nullopt);
    ASSERT_TRUE(layers.backgroundPicture());
    EXPECT_NE(layers.backgroundPicture()->cacheKey(), plain.cacheKey());
    EXPECT_EQ(layers.liveBlurCount(), 1);

    QImage preBlurred(40, 30, QImage::Format_ARGB32_Premultiplied);
    preBlurred.fill(Qt::magenta);
    s.setCachedBlurredImage(preBlurred);
    EXPECT_EQ(layers.backgroundPicture()->cacheKey(), preBlurred.cacheKey()) << "the pre-blurred picture first";

    s.setBackgroundStyle(BackgroundStyle::blurred(*BackgroundURL::fromString(u"preset://oceanBreeze"_s)));
    EXPECT_FALSE(layers.backgroundPicture()) << "a blurred preset draws nothing";
    s.setBackgroundStyle(BackgroundStyle::wallpaper(BackgroundURL::forPreset(WallpaperPreset::oceanBreeze)));
    EXPECT_FALSE(layers.backgroundPicture()) << "a preset wallpaper is generated";
}

TEST(AnnotateCanvasBackgroundLayers, WhichStylesCastTheCanvasShadow)
{
    const struct {
        const char* label;
        BackgroundStyle style;
        bool casts;
    } cases[] = {
        {"gradient", BackgroundStyle::gradient(GradientPreset::pinkOrange), true},
        {"preset wallpaper", BackgroundStyle::wallpaper(BackgroundURL::forPreset(WallpaperPreset::forestMist)), true},
        {"unknown preset host", BackgroundStyle::wallpaper(*BackgroundURL::fromString(u"preset://meadow"_s)), false},
        {"picture", BackgroundStyle::wallpaper(BackgroundURL::fromLocalFile(u"/x.png"_s)), false},
        {"blurred", BackgroundStyle::blurred(BackgroundURL::fromLocalFile(u"/x.png"_s)), false},
        {"colour", BackgroundStyle::solidColor(Qt::yellow), true},
        {"none", BackgroundStyle::none(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnnotateCanvasBackgroundLayers::castsShadow(c.style), c.casts) << c.label;
}

TEST(AnnotateCanvasBackgroundLayers, AppliedCropShowsOnlyItsPartAtItsFit)
{
    AnnotateCanvasHost host({1000, 800}, QSize(400, 300));
    AnnotateState& s = *host.state;
    // Left half red, right half blue; the crop keeps the right half.
    QImage picture(400, 300, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    QPainter(&picture).fillRect(200, 0, 200, 300, Qt::blue);
    s.loadImage(picture, std::nullopt);
    s.setCropRect(QRectF(200, 0, 200, 300));
    host.settle();
    EXPECT_EQ(host.view->imageGroupRect().size(), QSize(200, 300));
    const QImage screen = shown(host);
    const QRect group = host.view->imageGroupRect();
    EXPECT_EQ(screen.pixel(group.left() + 2, group.center().y()), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(screen.pixel(group.left() - 3, group.center().y())), 0);
}

TEST(AnnotateCanvasBackgroundLayers, TheCanvasRepaintsOverTheCachedBackdrop)
{
    AnnotateCanvasHost host({1000, 800}, QSize(400, 300));
    host.state->setBackgroundStyle(BackgroundStyle::gradient(GradientPreset::greenBlue));
    host.state->setPadding(40);
    host.settle();
    (void)shown(host);
    const int rendered = host.view->backdropRenderCount();
    host.view->drawingCanvas()->update();
    (void)shown(host);
    EXPECT_EQ(host.view->backdropRenderCount(), rendered) << "a canvas redraw reuses the backdrop";
    host.state->setCornerRadius(12);
    host.settle();
    (void)shown(host);
    EXPECT_EQ(host.view->backdropRenderCount(), rendered + 1);
}

TEST(AnnotateCanvasBackgroundLayers, TiltedCardShowsTheCanvasAnnotations)
{
    AnnotateCanvasHost host({1000, 800}, QSize(400, 300));
    AnnotateState& s = *host.state;
    s.setAnnotations({AnnotationItem(QUuid::createUuid(), AnnotationType::filledRectangle(), QRectF(100, 100, 200, 100),
                                     {.strokeColor = Qt::red, .fillColor = Qt::red, .strokeWidth = 3})});
    s.setEditorMode(AnnotateEditorMode::mockup);
    s.setMockupRotationZ(0.01);
    s.setMockupShadowIntensity(0);
    host.settle();
    host.view->mockupTransform().finishAnimation();
    ASSERT_TRUE(host.view->drawingCanvas()->isHidden());
    const QImage screen = shown(host);
    const QRect group = host.view->imageGroupRect();
    // Image point (200, 150) lies 200 right of the group's left and 150 above its bottom.
    const QRgb inside = screen.pixel(group.left() + 200, group.bottom() + 1 - 150);
    EXPECT_GT(qRed(inside), 200);
    EXPECT_LT(qGreen(inside), 60);
    EXPECT_EQ(screen.pixel(group.left() + 20, group.top() + 150), qRgb(255, 255, 255)) << "the image around it";
}
