#include "Features/Annotate/Components/AnnotateCanvasHostFixture.h"

#include "Features/Annotate/Components/AnnotateMockupTransformModifier.h"
#include "Features/Annotate/Components/DrawingCanvasView.h"
#include "Features/Annotate/Services/AnnotateExporter.h"

#include <QPainter>
#include <QTemporaryDir>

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

// A 400 × 300 image on a canvas with 60 points of padding and the shadow at 0.8, fit 1 at zoom 1.
struct PaddedCanvas {
    AnnotateCanvasHost host;
    explicit PaddedCanvas(const BackgroundStyle& style, double shadow = 0.8, QSize container = {1000, 800})
        : host(container, QSize(400, 300))
    {
        AnnotateState& s = *host.state;
        s.setAspectRatio(AspectRatioOption::free);
        s.setBackgroundStyle(style);
        s.setPadding(60);
        s.setShadowIntensity(shadow);
        host.settle();
    }
    QImage exported()
    {
        const std::optional<QImage> image = AnnotateExporter::renderFinalImage(*host.state, host.fixture.logger);
        EXPECT_TRUE(image);
        return image ? image->convertToFormat(QImage::Format_ARGB32) : QImage();
    }
};

// The screen's gradients run as a view draws them (a preset from the top-left corner to the
// bottom-right one, a wallpaper from top to bottom); the file's as the exporter composes them
// (from the bottom-left corner to the top-right one).
TEST(AnnotateCanvasBackgroundLayers, GradientsRunAsEachSideDrawsThem)
{
    const std::array<QColor, 2> preset = colors(GradientPreset::bluePurple);
    const std::array<QColor, 3> wallpaper = colors(WallpaperPreset::sunsetGlow);
    const QPoint topLeft(2, 2), topRight(517, 2), bottomLeft(2, 417), bottomRight(517, 417), topMiddle(260, 2),
        bottomMiddle(260, 417), middleLeft(2, 210), middleRight(517, 210);
    const struct {
        const char* name;
        BackgroundStyle style;
        QList<std::pair<QPoint, QColor>> screen, file;  // canvas pixels (y down) and their colours
    } cases[] = {
        {"gradient preset", BackgroundStyle::gradient(GradientPreset::bluePurple),
         {{topLeft, preset[0]}, {bottomRight, preset[1]}}, {{bottomLeft, preset[0]}, {topRight, preset[1]}}},
        {"preset wallpaper", BackgroundStyle::wallpaper(BackgroundURL::forPreset(WallpaperPreset::sunsetGlow)),
         {{topMiddle, wallpaper[0]}, {topLeft, wallpaper[0]}, {topRight, wallpaper[0]}, {middleLeft, wallpaper[1]},
          {middleRight, wallpaper[1]}, {bottomMiddle, wallpaper[2]}},
         {{bottomLeft, wallpaper[0]}, {topRight, wallpaper[2]}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PaddedCanvas canvas(c.style, 0);
        const QImage screen = shown(canvas.host);
        const QPoint origin = canvas.host.view->backgroundRect().topLeft().toPoint();
        ASSERT_EQ(origin, QPoint(240, 190));
        for (const auto& [p, color] : c.screen)
            EXPECT_TRUE(colorsClose(screen.pixel(origin + p), color.rgba(), 6)) << "screen " << p.x() << "," << p.y();
        const QImage file = canvas.exported();
        ASSERT_EQ(file.size(), QSize(520, 420));
        for (const auto& [p, color] : c.file)
            EXPECT_TRUE(colorsClose(file.pixel(p), color.rgba(), 6)) << "file " << p.x() << "," << p.y();
    }
}

// Where the two agree (fit 1, zoom 1, a plain colour), the screen shows the file: the image, its
// rounded corners and its shadow, pixel for pixel.
TEST(AnnotateCanvasBackgroundLayers, AtFitOneTheImageAndItsShadowAreTheFilesPixels)
{
    PaddedCanvas canvas(BackgroundStyle::solidColor(QColor(250, 240, 200)));
    canvas.host.state->setCornerRadius(16);
    canvas.host.settle();
    const QImage screen = shown(canvas.host);
    const QImage file = canvas.exported();
    const QPoint origin = canvas.host.view->backgroundRect().topLeft().toPoint();
    // The image lies at (60, 60) to (460, 360); its shadow falls below it, 8 down.
    for (const QPoint p : {QPoint(260, 210), QPoint(62, 62), QPoint(64, 64), QPoint(458, 358), QPoint(260, 362),
                           QPoint(260, 366), QPoint(260, 372), QPoint(260, 380), QPoint(470, 370), QPoint(3, 3)})
        EXPECT_TRUE(colorsClose(screen.pixel(origin + p), file.pixel(p), 3)) << p.x() << "," << p.y();
    EXPECT_FALSE(colorsClose(file.pixel(260, 366), file.pixel(260, 410), 3)) << "the shadow shows";
    EXPECT_FALSE(colorsClose(file.pixel(62, 62), file.pixel(260, 210), 3)) << "the corner is rounded";
}

// The canvas's own shadow: black at the shadow intensity, radius 20, 10 points down, outside it.
// Below the canvas at a distance d it is what it is above at d − 20.
TEST(AnnotateCanvasBackgroundLayers, TheCanvasCastsItsShadowTenDownWithRadiusTwenty)
{
    for (const double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        PaddedCanvas canvas(BackgroundStyle::gradient(GradientPreset::greenBlue), 1, {1400, 1200});
        canvas.host.state->setZoomLevel(zoom);
        canvas.host.settle();
        const QImage screen = shown(canvas.host);
        const QRect c = canvas.host.view->backgroundRect().toRect();
        const int x = c.center().x();
        const auto below = [&](double d) { return qAlpha(screen.pixel(x, c.bottom() + int(std::lround(d * zoom)))); };
        const auto above = [&](double d) { return qAlpha(screen.pixel(x, c.top() - int(std::lround(d * zoom)))); };
        for (const double d : {22.0, 26.0, 30.0, 35.0})
            EXPECT_NEAR(below(d), above(d - 20), 8) << d;
        // At the edge of the moved rectangle half the shadow; one radius's half further out a sixth.
        EXPECT_NEAR(below(10), 128, 16);
        EXPECT_NEAR(below(20), 0.159 * 255, 12);
        EXPECT_EQ(qAlpha(screen.pixel(x, c.top() - int(60 * zoom))), 0);
    }
}

// The image's corner radius is in view points: at a fit of 0.5 a radius of 40 rounds 40 view
// points of the corner, not 20.
TEST(AnnotateCanvasBackgroundLayers, TheImagesCornerRadiusIsInViewPoints)
{
    AnnotateCanvasHost host({1000, 800}, QSize(1600, 1200));
    host.state->setCornerRadius(40);
    host.settle();
    const QImage screen = shown(host);
    const QRect image = host.view->imageGroupRect();
    ASSERT_LT(image.width(), 1600 * 0.6) << "the image is shown at a fit under 0.6";
    EXPECT_EQ(qAlpha(screen.pixel(image.left() + 8, image.top() + 8)), 0) << "outside a 40-point corner";
    EXPECT_EQ(qAlpha(screen.pixel(image.left() + 30, image.top() + 30)), 255);
    EXPECT_EQ(qAlpha(screen.pixel(image.right() - 8, image.bottom() - 8)), 0);
}

// A picture fills the canvas with its proportions kept, cut where it overflows.
TEST(AnnotateCanvasBackgroundLayers, APictureFillsTheCanvasWithItsProportions)
{
    // 100 × 100: a red left half and a blue right half under a green band 10 high.
    QImage picture(100, 100, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    {
        QPainter painter(&picture);
        painter.fillRect(50, 0, 50, 100, Qt::blue);
        painter.fillRect(0, 0, 100, 10, Qt::green);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(u"square.png"_s);
    ASSERT_TRUE(picture.save(path));
    PaddedCanvas canvas(BackgroundStyle::wallpaper(BackgroundURL::fromLocalFile(path)), 0);
    ASSERT_TRUE(canvas.host.state->cachedBackgroundImage(BackgroundURL::fromLocalFile(path)));
    const QImage screen = shown(canvas.host);
    const QRect c = canvas.host.view->backgroundRect().toRect();
    // The 520 × 420 canvas shows the square at 520 × 520: its halves meet in the middle, its
    // top and bottom 50 points are cut, and with them all but 2 points of the band.
    EXPECT_EQ(screen.pixel(c.left() + 4, c.top() + 20), qRgb(255, 0, 0));
    EXPECT_EQ(screen.pixel(c.right() - 4, c.bottom() - 4), qRgb(0, 0, 255));
    EXPECT_EQ(screen.pixel(c.center().x() - 4, c.top() + 30), qRgb(255, 0, 0));
    EXPECT_EQ(screen.pixel(c.center().x() + 4, c.top() + 30), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(screen.pixel(c.left() - 6, c.center().y())), 0) << "nothing outside it, and no shadow";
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
