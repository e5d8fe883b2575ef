#include "Features/Annotate/Components/AnnotateMockupTransformModifier.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"

#include <QPainter>

#include <gtest/gtest.h>

using Values = AnnotateMockupTransformModifier::Values;

TEST(AnnotateMockupTransformModifier, ShadowFollowsTheTilt)
{
    const struct {
        const char* label;
        Values values;
        AnnotateMockupShadow shadow;
    } cases[] = {
        {"z only", {.rotationZ = 30, .perspective = 0.5, .shadowIntensity = 0.3}, {(1.1 - 0.5) * 20 * 0.3 * 2, 0, 8}},
        {"y 20, x 10", {.rotationX = 10, .rotationY = 20, .perspective = 1, .shadowIntensity = 0}, {0, 16, 13}},
        {"perspective 0.6, intensity 0.5", {.perspective = 0.6, .shadowIntensity = 0.5}, {10, 0, 8}},
    };
    for (const auto& c : cases) {
        const AnnotateMockupShadow shadow = c.values.shadow();
        EXPECT_NEAR(shadow.radius, c.shadow.radius, 1e-9) << c.label;
        EXPECT_NEAR(shadow.offsetX, c.shadow.offsetX, 1e-9) << c.label;
        EXPECT_NEAR(shadow.offsetY, c.shadow.offsetY, 1e-9) << c.label;
    }
}

TEST(AnnotateMockupTransformModifier, ScreenPlaneRotationHasNoPerspective)
{
    const QRectF frame(100, 100, 200, 100);
    const std::optional<QPolygonF> corners =
        AnnotateMockupTransformModifier::projectedCorners({.rotationZ = 90, .perspective = 1}, frame);
    ASSERT_TRUE(corners);
    // A quarter turn about the centre (200, 150): still a 200 × 100 rectangle, on its side.
    const QRectF bounds = corners->boundingRect();
    EXPECT_NEAR(bounds.width(), 100, 1e-3);
    EXPECT_NEAR(bounds.height(), 200, 1e-3);
    EXPECT_NEAR(bounds.center().x(), 200, 1e-3);
    EXPECT_NEAR(bounds.center().y(), 150, 1e-3);

    // A tilt about the vertical axis with perspective makes one side shorter than the other.
    const std::optional<QPolygonF> tilted =
        AnnotateMockupTransformModifier::projectedCorners({.rotationY = 30, .perspective = 1}, frame);
    ASSERT_TRUE(tilted);
    const double left = (*tilted)[3].y() - (*tilted)[0].y();
    const double right = (*tilted)[2].y() - (*tilted)[1].y();
    EXPECT_GT(std::abs(left - right), 1);
}

TEST(AnnotateMockupTransformModifier, EasesToANewTiltWhileEnabledAndJumpsWhileDisabled)
{
    AnnotateStateFixture f;
    auto state = f.withImage(100, 100);
    AnnotateMockupTransformModifier modifier(*state);
    state->setMockupRotationX(15);
    EXPECT_DOUBLE_EQ(modifier.displayedValues().rotationX, 15) << "disabled: at once";

    modifier.setEnabled(true);
    state->setMockupRotationX(-10);
    EXPECT_TRUE(modifier.isAnimating());
    EXPECT_NE(modifier.displayedValues().rotationX, -10);
    state->setMockupCornerRadius(30);
    EXPECT_DOUBLE_EQ(modifier.displayedValues().cornerRadius, 30) << "the radius follows at once";
    modifier.finishAnimation();
    EXPECT_DOUBLE_EQ(modifier.displayedValues().rotationX, -10);
}

TEST(AnnotateMockupTransformModifier, PaintsTheCardClippedOverItsShadow)
{
    QImage canvas(300, 300, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QImage content(100, 100, QImage::Format_ARGB32_Premultiplied);
    content.fill(Qt::blue);
    {
        QPainter painter(&canvas);
        AnnotateMockupTransformModifier::paint(painter, content, QRectF(100, 100, 100, 100),
                                               {.cornerRadius = 20, .rotationZ = 0.001, .perspective = 0.5, .shadowIntensity = 1},
                                               1);
    }
    EXPECT_EQ(canvas.pixel(150, 150), qRgb(0, 0, 255));
    EXPECT_NE(canvas.pixel(101, 101), qRgb(0, 0, 255)) << "rounded corner";
    EXPECT_LT(qRed(canvas.pixel(150, 206)), 250) << "shadow below";
    EXPECT_EQ(canvas.pixel(150, 20), qRgb(255, 255, 255));
}
