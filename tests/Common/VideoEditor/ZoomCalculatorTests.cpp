#include "Common/VideoEditor/ZoomCalculator.h"

#include <QList>

#include <gtest/gtest.h>

#include <cmath>

namespace {

ZoomSegment calcZoom(double startTime, double duration, double level = 2, bool isEnabled = true,
                 QPointF center = QPointF(0.25, 0.75))
{
    return ZoomSegment(QUuid::createUuid(), startTime, duration, level, center, ZoomType::manual, 0.5, 0.5,
                       isEnabled);
}

} // namespace

TEST(ZoomCalculator, ActiveSegment)
{
    const QList segments{calcZoom(0, 4), calcZoom(2, 4), calcZoom(3, 2, 2, false), calcZoom(8, 2)};
    const struct { double time; int index; } cases[] = {
        {0, 0}, {1.9, 0}, {2, 1}, {3.5, 1}, {5.99, 1}, {6, -1}, {7, -1}, {8, 3}, {10, -1}, {-1, -1},
    };
    for (const auto& c : cases) {
        const std::optional<ZoomSegment> active = ZoomCalculator::activeSegment(c.time, segments);
        if (c.index < 0)
            EXPECT_FALSE(active.has_value()) << c.time;
        else
            EXPECT_EQ(active, segments[c.index]) << c.time;
    }
    // The later one in the list wins, whatever their order in time.
    const QList reversed{calcZoom(2, 4), calcZoom(0, 4)};
    EXPECT_EQ(ZoomCalculator::activeSegment(3, reversed), reversed[1]);
    EXPECT_FALSE(ZoomCalculator::activeSegment(3, QList<ZoomSegment>{}).has_value());
}

TEST(ZoomCalculator, EasingAndTransitionClamp)
{
    const struct { double t, eased; } easing[] = {{0, 0}, {0.25, 0.0625}, {0.5, 0.5}, {0.75, 0.9375}, {1, 1}};
    for (const auto& c : easing)
        EXPECT_DOUBLE_EQ(ZoomCalculator::easeInOutCubic(c.t), c.eased) << c.t;

    const struct { double in, out; } durations[] = {{0.05, 0.15}, {0.15, 0.15}, {0.4, 0.4}, {0.75, 0.75}, {2, 0.75}};
    for (const auto& c : durations)
        EXPECT_EQ(ZoomCalculator::clampTransitionDuration(c.in), c.out) << c.in;
}

TEST(ZoomCalculator, InterpolateZoom)
{
    const struct {
        double duration, local, transition;
        double level, progress;
    } cases[] = {
        {2, 0, 0.4, 1, 0},          {2, 0.2, 0.4, 1.5, 0.5},  {2, 0.4, 0.4, 2, 1},
        {2, 1.0, 0.4, 2, 1},        {2, 1.6, 0.4, 2, 1},      {2, 1.9, 0.4, 1.0625, 0.0625},
        {2, 0.075, 0.05, 1.5, 0.5},   // the setting acts as 0.15 s
        {4, 0.375, 2, 1.5, 0.5},    // the setting acts as 0.75 s
        {0.5, 0.1125, 0.4, 1.5, 0.5}, // ramp of 0.225 s, 45 % of the segment
        {0.1, 0.0225, 0.4, 1.5, 0.5}, {0.1, 0.05, 0.4, 2, 1}, {0.1, 0.0775, 0.4, 1.5, 0.5},
    };
    for (const auto& c : cases) {
        const ZoomSegment segment = calcZoom(3, c.duration);
        const ZoomCalculator::Interpolation result =
            ZoomCalculator::interpolateZoom(segment, 3 + c.local, c.transition);
        EXPECT_NEAR(result.level, c.level, 1e-9) << c.duration << " at " << c.local;
        EXPECT_NEAR(result.progress, c.progress, 1e-9) << c.duration << " at " << c.local;
        EXPECT_EQ(result.center, segment.zoomCenter);
    }

    const ZoomSegment segment = calcZoom(3, 2, 3);
    EXPECT_LT(ZoomCalculator::interpolateZoom(segment, 4.999, 0.4).level, 1.001) << "returns towards 1 at the end";
    for (const double outside : {2.999, 5.0, 6.0}) {
        const auto result = ZoomCalculator::interpolateZoom(segment, outside, 0.4);
        EXPECT_EQ(result.level, 1) << outside;
        EXPECT_EQ(result.progress, 0) << outside;
        EXPECT_EQ(result.center, segment.zoomCenter) << outside;
    }
    const auto disabled = ZoomCalculator::interpolateZoom(calcZoom(3, 2, 3, false), 4, 0.4);
    EXPECT_EQ(disabled.level, 1);
    EXPECT_EQ(disabled.progress, 0);
    EXPECT_EQ(disabled.center, QPointF(0.5, 0.5));
}

TEST(ZoomCalculator, InterpolateCenterIsNotClamped)
{
    const QPointF from(0.5, 0.5), to(1, 0);
    EXPECT_EQ(ZoomCalculator::interpolateCenter(from, to, 0), from);
    EXPECT_EQ(ZoomCalculator::interpolateCenter(from, to, 1), to);
    EXPECT_EQ(ZoomCalculator::interpolateCenter(from, to, 0.5), QPointF(0.75, 0.25));
    EXPECT_EQ(ZoomCalculator::interpolateCenter(from, to, 2), QPointF(1.5, -0.5));
}

TEST(ZoomCalculator, CropRect)
{
    const QSizeF frame(1920, 1080);
    const struct { QPointF center; double level; QRectF crop; } cases[] = {
        {{0.5, 0.5}, 2, {480, 270, 960, 540}},  {{0, 0}, 2, {0, 540, 960, 540}},
        {{1, 1}, 2, {960, 0, 960, 540}},        {{0.25, 0.25}, 4, {240, 675, 480, 270}},
        {{0.5, 0.5}, 1, {0, 0, 1920, 1080}},    {{0, 1}, 0.5, {0, 0, 1920, 1080}},
        {{0.75, 0.2}, 2, {960, 540, 960, 540}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoomCalculator::calculateCropRect(c.center, c.level, frame), c.crop)
            << c.center.x() << "," << c.center.y() << " x" << c.level;
}

TEST(ZoomCalculator, PreviewOffset)
{
    const QSizeF view(800, 600);
    const struct { double level; QPointF center; QSizeF offset; } cases[] = {
        {2, {0.75, 0.25}, {-400, 300}}, {2, {0.5, 0.5}, {0, 0}}, {1, {0.75, 0.25}, {0, 0}}, {0.5, {0, 0}, {0, 0}},
        {3, {0, 1}, {1200, -900}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoomCalculator::calculateTransform(c.level, c.center, view).offset, c.offset) << c.level;
}
