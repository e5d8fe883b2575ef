#include "Features/VideoEditor/Components/VideoEditorZoomCenterPicker.h"

#include "Features/VideoEditor/Components/VideoEditorZoomCenterPickerGeometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace CenterPickerGeometry = ZoomCenterPickerGeometry;

namespace {

void expectCenterNear(QPointF actual, QPointF expected, const char* what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << what;
}

// A picker over a centre of the test's own that records every write.
struct CenterPickerRig {
    explicit CenterPickerRig(std::optional<QImage> image = std::nullopt)
        : picker(Binding<QPointF>{[this] { return center; },
                                  [this](QPointF value) {
                                      center = value;
                                      writes.push_back(value);
                                  }},
                 std::move(image))
    {
        picker.show();
    }
    QPointF center{0.5, 0.5};
    std::vector<QPointF> writes;
    ZoomCenterPicker picker;
};

} // namespace

TEST(ZoomCenterPickerGeometry, APositionWritesTheCentreKeptOffTheEdges)
{
    const QSizeF box = CenterPickerGeometry::boxSize(120);
    EXPECT_EQ(box, QSizeF(120, 67.5));
    const struct {
        QPointF position;
        QPointF center;
        const char* what;
    } cases[] = {
        {{0, 0}, {0.05, 0.05}, "top-left corner"},
        {{200, 200}, {0.95, 0.95}, "beyond the bottom-right corner"},
        {{60, 33.75}, {0.5, 0.5}, "middle"},
        {{-5, 27}, {0.05, 0.4}, "left of the box"},
        {{114, 64.125}, {0.95, 0.95}, "on the 0.95 line"},
        {{30, 6}, {0.25, 6 / 67.5}, "inside"},
        {{5.9, 3.3}, {0.05, 0.05}, "just inside the margin"},
    };
    for (const auto& c : cases)
        expectCenterNear(CenterPickerGeometry::centerAt(c.position, box), c.center, c.what);
}

TEST(ZoomCenterPickerGeometry, TheZoomedAreaAndTheCrosshair)
{
    const QSizeF box = CenterPickerGeometry::boxSize(120);
    EXPECT_EQ(CenterPickerGeometry::regionRect({0.5, 0.5}, box), QRectF(36, 20.25, 48, 27));
    // Near a corner the area leaves the box (the picker clips it).
    EXPECT_EQ(CenterPickerGeometry::regionRect({0.05, 0.05}, box), QRectF(-18, 3.375 - 13.5, 48, 27));
    EXPECT_EQ(CenterPickerGeometry::pointOf({0.25, 0.75}, box), QPointF(30, 50.625));

    const auto arms = CenterPickerGeometry::crosshairArms({60, 30}, 24);
    EXPECT_EQ(arms[0], QLineF(56, 30, 48, 30));
    EXPECT_EQ(arms[1], QLineF(64, 30, 72, 30));
    EXPECT_EQ(arms[2], QLineF(60, 26, 60, 18));
    EXPECT_EQ(arms[3], QLineF(60, 34, 60, 42));
}

TEST(ZoomCenterPicker, EveryPointerStepWritesAndTheReleaseWritesNothing)
{
    CenterPickerRig rig;
    EXPECT_EQ(rig.picker.size(), QSize(120, 68));

    QTest::mousePress(&rig.picker, Qt::LeftButton, {}, QPoint(60, 34));
    EXPECT_TRUE(rig.picker.isDragging());
    ASSERT_EQ(rig.writes.size(), 1u) << "a press is the drag's first change";
    for (const QPoint to : {QPoint(70, 30), QPoint(90, 20), QPoint(119, 2)}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(to), rig.picker.mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&rig.picker, &move);
    }
    ASSERT_EQ(rig.writes.size(), 4u);
    expectCenterNear(rig.writes[1], {70 / 120.0, 30 / 67.5}, "first move");
    expectCenterNear(rig.writes.back(), {0.95, 0.05}, "past the top-right margin");
    EXPECT_EQ(rig.picker.center(), rig.center);

    QTest::mouseRelease(&rig.picker, Qt::LeftButton, {}, QPoint(119, 2));
    EXPECT_EQ(rig.writes.size(), 4u);
    EXPECT_FALSE(rig.picker.isDragging());

    // A plain click in the middle: one write of the middle, not dragging after it.
    rig.writes.clear();
    QTest::mouseClick(&rig.picker, Qt::LeftButton, {}, QPoint(60, 34));
    ASSERT_EQ(rig.writes.size(), 1u);
    expectCenterNear(rig.writes[0], {0.5, 34 / 67.5}, "click");
    EXPECT_FALSE(rig.picker.isDragging());
    // The right button writes nothing.
    QTest::mouseClick(&rig.picker, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(rig.writes.size(), 1u);
}

TEST(ZoomCenterPicker, AFourByThreeFrameFillsTheBoxCroppedAtTopAndBottom)
{
    // 160 × 120: red bands of 10 rows at the top and bottom (scaled to 7.5 points, inside the
    // 11.25 cut off each side), green between them.
    QImage frame(160, 120, QImage::Format_RGB32);
    frame.fill(Qt::green);
    QPainter(&frame).fillRect(0, 0, 160, 10, Qt::red);
    QPainter(&frame).fillRect(0, 110, 160, 10, Qt::red);
    CenterPickerRig rig(frame);
    rig.center = {0.8, 0.5};
    rig.picker.centerDidChange();
    const QImage shown = rig.picker.grab().toImage();
    for (const QPoint at : {QPoint(10, 3), QPoint(10, 64), QPoint(30, 34)}) {
        const QColor pixel = shown.pixelColor(at * shown.devicePixelRatio());
        EXPECT_GT(pixel.green(), 200) << at.x() << "," << at.y();
        EXPECT_LT(pixel.red(), 60) << at.x() << "," << at.y();
    }

    // Without a frame the box is grey and the picker works the same.
    CenterPickerRig grey;
    const QColor pixel = grey.picker.grab().toImage().pixelColor(QPoint(10, 10) * grey.picker.devicePixelRatio());
    EXPECT_NEAR(pixel.red(), pixel.blue(), 40);
    // (QTest reads a null point as the widget's middle.)
    QTest::mouseClick(&grey.picker, Qt::LeftButton, {}, QPoint(1, 1));
    ASSERT_EQ(grey.writes.size(), 1u);
    expectCenterNear(grey.writes[0], {0.05, 0.05}, "corner");
}
