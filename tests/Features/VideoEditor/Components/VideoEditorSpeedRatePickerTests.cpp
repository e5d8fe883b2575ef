#include "Features/VideoEditor/Components/VideoEditorSpeedRatePicker.h"

#include "Features/VideoEditor/Components/VideoEditorSegmentTrackGeometry.h"

#include <QTest>

#include <gtest/gtest.h>

// Two rows of three in preset order; a press on one chooses it and leaves the rate to the caller;
// the current preset is drawn in its rate colour.
TEST(VideoEditorSpeedRatePicker, PresetsLieInTwoRowsAndAPressChoosesOne)
{
    std::vector<double> chosen;
    VideoEditorSpeedRatePicker picker(2, [&chosen](double rate) { chosen.push_back(rate); });
    picker.resize(picker.sizeHint());
    EXPECT_EQ(picker.width(), 180);
    for (int i = 0; i < 6; ++i) {
        const QRectF r = picker.presetRect(i);
        EXPECT_EQ(r.top(), picker.presetRect(i % 3).top() + (i / 3) * (r.height() + 6)) << i;
        EXPECT_TRUE(QRectF(picker.rect()).contains(r)) << i;
        if (i % 3) {
            EXPECT_NEAR(r.left(), picker.presetRect(i - 1).right() + 6, 1e-9) << i;
        }
    }
    for (int index : {4, 0, 5})
        QTest::mouseClick(&picker, Qt::LeftButton, {}, picker.presetRect(index).center().toPoint());
    QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(90, 4));  // the title: nothing
    EXPECT_EQ(chosen, (std::vector {4.0, 0.25, 8.0}));
    EXPECT_EQ(picker.rate(), 2) << "the state's publish sets the rate, not the press";

    const auto centreOf = [&picker](int index) {
        const QImage image = picker.grab().toImage();
        return image.pixelColor((picker.presetRect(index).topLeft() + QPointF(4, 4)).toPoint() * image.devicePixelRatio());
    };
    const QColor current = centreOf(3), other = centreOf(4);
    EXPECT_GT(current.red(), 180);
    EXPECT_LT(current.blue(), 120) << "the speed-up orange";
    EXPECT_LT(std::abs(other.red() - other.blue()), 20) << "grey";
    picker.setRate(1);
    const QColor neutral = centreOf(2);
    EXPECT_LT(std::abs(neutral.red() - neutral.blue()), 20);
    EXPECT_LT(std::abs(centreOf(3).red() - centreOf(3).blue()), 20) << "2x is no longer current";
}
