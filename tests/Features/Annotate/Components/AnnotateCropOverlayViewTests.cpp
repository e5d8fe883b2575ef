#include "Features/Annotate/Components/AnnotateCropOverlayView.h"

#include "../State/AnnotateStateFixture.h"

#include <QImage>
#include <QPainter>
#include <QVariantAnimation>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace CropOverlayGeometry;

namespace {

void expectRect(const QRectF& actual, const QRectF& expected, const std::string& name)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << name;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << name;
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9) << name;
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9) << name;
}

// An overlay of 400 × 300 points over an 800 × 600 image shown whole at half size.
struct CropOverlayFixture : AnnotateStateFixture {
    std::unique_ptr<AnnotateState> state = withImage(800, 600);
    AnnotateCropOverlayView overlay{*state};

    CropOverlayFixture()
    {
        overlay.resize(400, 300);
        overlay.setGeometryContext(0.5, QRectF(0, 0, 800, 600));
    }
    QImage rendered()
    {
        QImage image(overlay.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        overlay.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
};

}  // namespace

TEST(AnnotateCropOverlay, CropRectanglesMapIntoOverlaySpaceWithYDown)
{
    const struct {
        const char* name;
        QRectF crop, canvasBounds;
        double scale;
        QRectF expected;
    } cases[] = {
        {"whole image at scale 1", {0, 0, 400, 300}, {0, 0, 400, 300}, 1, {0, 0, 400, 300}},
        {"upper-left quarter at scale 2", {0, 150, 200, 150}, {0, 0, 400, 300}, 2, {0, 0, 400, 300}},
        {"bottom strip", {100, 0, 200, 50}, {0, 0, 400, 300}, 1, {100, 250, 200, 50}},
        {"work area around the image", {0, 0, 400, 300}, {-400, -300, 1200, 900}, 0.5, {200, 150, 200, 150}},
    };
    for (const auto& c : cases)
        expectRect(scaledCropRect(c.crop, c.canvasBounds, c.scale), c.expected, c.name);
}

TEST(AnnotateCropOverlay, HandlesSitOnTheScaledRectangleTopFirst)
{
    const QRectF r(10, 20, 100, 50);
    const struct {
        CropHandle handle;
        QPointF point;
    } cases[] = {
        {CropHandle::topLeft, {10, 20}},     {CropHandle::top, {60, 20}},       {CropHandle::topRight, {110, 20}},
        {CropHandle::left, {10, 45}},        {CropHandle::right, {110, 45}},    {CropHandle::bottomLeft, {10, 70}},
        {CropHandle::bottom, {60, 70}},      {CropHandle::bottomRight, {110, 70}}, {CropHandle::body, {60, 45}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(handlePosition(c.handle, r), c.point) << static_cast<int>(c.handle);
}

TEST(AnnotateCropOverlay, MaskBandsCoverTheOutsideAndCollapseWhereTheCropReachesPast)
{
    const QSizeF container(400, 300);
    const auto inside = maskBands({100, 50, 200, 100}, container);
    expectRect(inside[0], {0, 0, 400, 50}, "above");
    expectRect(inside[1], {0, 150, 400, 150}, "below");
    expectRect(inside[2], {0, 50, 100, 100}, "left");
    expectRect(inside[3], {300, 50, 100, 100}, "right");

    // Past the left and bottom edges: those bands have no size, the others still cover the rest.
    const auto past = maskBands({-50, 200, 300, 150}, container);
    EXPECT_EQ(past[1].height(), 0);
    EXPECT_EQ(past[2].width(), 0);
    expectRect(past[0], {0, 0, 400, 200}, "above, past");
    expectRect(past[3], {250, 200, 150, 150}, "right, past");
}

TEST(AnnotateCropOverlay, GridAndHandleBarsRunInsideTheCrop)
{
    const QRectF r(0, 0, 90, 60);
    const auto grid = gridLines(r);
    expectRect(grid[0], {29.75, 0, 0.5, 60}, "first vertical");
    expectRect(grid[1], {59.75, 0, 0.5, 60}, "second vertical");
    expectRect(grid[2], {0, 19.75, 90, 0.5}, "first horizontal");
    expectRect(grid[3], {0, 39.75, 90, 0.5}, "second horizontal");

    const auto topLeft = cornerHandleBars(CropHandle::topLeft, {0, 0});
    expectRect(topLeft[0], {0, -1.5, 20, 3}, "top-left horizontal arm");
    expectRect(topLeft[1], {-1.5, 0, 3, 20}, "top-left vertical arm");
    const auto bottomRight = cornerHandleBars(CropHandle::bottomRight, {90, 60});
    expectRect(bottomRight[0], {70, 58.5, 20, 3}, "bottom-right horizontal arm");
    expectRect(bottomRight[1], {88.5, 40, 3, 20}, "bottom-right vertical arm");

    expectRect(edgeHandleBar(CropHandle::top, {45, 0}), {33, -1.5, 24, 3}, "top edge");
    expectRect(edgeHandleBar(CropHandle::left, {0, 30}), {-1.5, 18, 3, 24}, "left edge");
}

TEST(AnnotateCropOverlay, TheSizeLabelTruncatesAndSitsBelowTheCropEvenOutsideTheOverlay)
{
    const struct {
        QRectF imageCrop, scaledCrop;
        QString text;
        QPointF centre;
    } cases[] = {
        {{0, 0, 640.7, 480.2}, {0, 0, 320, 240}, u"640 × 480"_s, {160, 264}},
        {{5, 5, 99.9, 20.0}, {10, 280, 100, 20}, u"99 × 20"_s, {60, 324}},
        {{0, 0, 20, 20}, {0, 0, 20, 20}, u"20 × 20"_s, {10, 44}},
    };
    for (const auto& c : cases) {
        const DimensionLabel label = dimensionLabel(c.imageCrop, c.scaledCrop);
        EXPECT_EQ(label.text(), c.text);
        EXPECT_EQ(label.centre, c.centre) << c.text;
    }
}

TEST(AnnotateCropOverlay, ThePictureFollowsTheCropAndTheTool)
{
    CropOverlayFixture f;
    EXPECT_EQ(f.overlay.picture(), AnnotateCropOverlayView::Picture::nothing);
    f.state->setSelectedTool(AnnotationToolType::crop);
    EXPECT_EQ(f.overlay.picture(), AnnotateCropOverlayView::Picture::nothing);  // no rectangle yet

    f.state->beginCropInteraction();
    EXPECT_TRUE(f.overlay.isActivelyEditing());
    EXPECT_EQ(f.overlay.picture(), AnnotateCropOverlayView::Picture::activeEditing);

    f.state->setIsCropActive(false);
    EXPECT_EQ(f.overlay.picture(), AnnotateCropOverlayView::Picture::appliedPreview);
    f.state->setIsCropActive(true);
    f.state->setSelectedTool(AnnotationToolType::rectangle);
    EXPECT_EQ(f.overlay.picture(), AnnotateCropOverlayView::Picture::appliedPreview);
}

TEST(AnnotateCropOverlay, EditingDimsTheOutsideAndDrawsTheGridOnlyWhileItIsOn)
{
    CropOverlayFixture f;
    f.state->beginCropInteraction();
    f.state->updateCropRect({200, 150, 400, 300});  // overlay (100, 75, 200, 150)

    QImage image = f.rendered();
    EXPECT_EQ(qAlpha(image.pixel(20, 20)), 153);   // black at 60 % outside
    EXPECT_EQ(qRed(image.pixel(20, 20)), 0);
    EXPECT_EQ(qAlpha(image.pixel(130, 100)), 0);   // the crop stays clear
    const QRgb gridLine = image.pixel(166, 100);     // the first third at x 166.67
    EXPECT_GT(qAlpha(gridLine), 0);

    f.state->setShowCropGrid(false);
    image = f.rendered();
    EXPECT_EQ(qAlpha(image.pixel(166, 100)), 0);
    EXPECT_GT(qAlpha(image.pixel(100, 75)), 200);    // the corner handle remains
}

// The label of a crop down to the container's bottom shows below it, where the overlay is larger,
// its "×" light on the dark capsule.
TEST(AnnotateCropOverlay, TheSizeLabelShowsBelowTheContainerWithALightSign)
{
    CropOverlayFixture f;
    f.overlay.resize(400, 360);
    f.overlay.setContainer(QRect(0, 0, 400, 300));
    f.state->beginCropInteraction();
    f.state->updateCropRect({0, 0, 800, 600});  // the whole container; the label centred at (200, 324)

    const QImage image = f.rendered();
    EXPECT_EQ(qAlpha(image.pixel(20, 330)), 0) << "nothing but the label below the container";
    EXPECT_EQ(qAlpha(image.pixel(200, 350)), 0);
    int lightest = 0;
    bool capsule = false;
    for (int y = 318; y <= 330; ++y)
        for (int x = 196; x <= 204; ++x) {
            lightest = std::max(lightest, qRed(image.pixel(x, y)));
            capsule = capsule || qAlpha(image.pixel(x, y)) >= 191;
        }
    EXPECT_TRUE(capsule);
    EXPECT_GT(lightest, 100) << "the sign";
}

TEST(AnnotateCropOverlay, AnAppliedCropShowsOnlyTheResultInTheWindowColour)
{
    CropOverlayFixture f;
    f.state->beginCropInteraction();
    f.state->updateCropRect({200, 150, 400, 300});
    f.state->setSelectedTool(AnnotationToolType::arrow);

    const QImage image = f.rendered();
    EXPECT_EQ(QColor(image.pixel(20, 20)), f.overlay.palette().color(QPalette::Window));
    EXPECT_EQ(qAlpha(image.pixel(200, 150)), 0);
    // No handles: where the top-left arm would be, only the faint outline shows.
    EXPECT_LT(qAlpha(image.pixel(110, 75)), 100);
    EXPECT_LT(qAlpha(image.pixel(110, 77)), 10);
}

TEST(AnnotateCropOverlay, AutoCropMovesTheDrawnRectangleWhileTheStateHoldsTheResult)
{
    // A black window at (200, 150, 400, 300) on white: auto-crop finds it from the whole image.
    AnnotateStateFixture fixture;
    QImage picture = AnnotateStateFixture::image(800, 600);
    QPainter(&picture).fillRect(QRectF(200, 150, 400, 300), Qt::black);
    const auto state = fixture.withImage(picture);
    AnnotateCropOverlayView overlay{*state};
    overlay.resize(400, 300);
    overlay.setGeometryContext(0.5, QRectF(0, 0, 800, 600));
    const auto alphaAt = [&overlay](QPoint p) {
        QImage image(overlay.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        overlay.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return qAlpha(image.pixel(p));
    };

    state->beginCropInteraction();
    waitForBackgroundWork();
    QVariantAnimation* transition = overlay.cropTransition();
    EXPECT_EQ(transition->state(), QAbstractAnimation::Stopped) << "entering the crop shows at once";
    state->autoCropToContent();
    waitForBackgroundWork();
    EXPECT_EQ(state->cropRect(), QRectF(200, 150, 400, 300)) << "the state holds the result";
    EXPECT_EQ(state->undoStackDepth(), 0);
    EXPECT_EQ(transition->duration(), 150);
    EXPECT_EQ(transition->easingCurve().type(), QEasingCurve::InOutQuad);

    // Driven by its clock; (60, 40) in the overlay lies inside the drawn rectangle until late.
    const struct {
        int time;
        QRectF drawn;
        bool dimmedAt60x40;
    } steps[] = {
        {0, {0, 0, 800, 600}, false},
        {75, {100, 75, 600, 450}, false},
        {150, {200, 150, 400, 300}, true},
    };
    for (const auto& s : steps) {
        transition->setCurrentTime(s.time);
        expectRect(*overlay.drawnCropRect(), s.drawn, std::to_string(s.time));
        EXPECT_EQ(alphaAt({60, 40}), s.dimmedAt60x40 ? 153 : 0) << s.time;
    }
    EXPECT_EQ(transition->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(overlay.drawnCropRect(), state->cropRect());

    // A move of the user's during the animation shows at once.
    state->updateCropRect({0, 0, 800, 600});
    state->autoCropToContent();
    waitForBackgroundWork();
    ASSERT_EQ(transition->state(), QAbstractAnimation::Running);
    transition->setCurrentTime(75);
    state->updateCropRect({100, 100, 300, 300});
    EXPECT_EQ(transition->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(overlay.drawnCropRect(), QRectF(100, 100, 300, 300));
}
