#include "Features/VideoEditor/Components/VideoEditorTimelineGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

MediaTime timelineGeometrySeconds(double s) { return MediaTime::fromSeconds(s, MediaTime::editorTimescale); }

constexpr double kTimelineGeometryNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTimelineGeometryInfinity = std::numeric_limits<double>::infinity();

}  // namespace

TEST(VideoEditorTimelineGeometry, TotalHeightFollowsTheRowsShown)
{
    const struct {
        bool zoom, speed, gif;
        double height;
    } cases[] = {
        {false, false, false, 64}, {true, false, false, 102}, {false, true, false, 102}, {true, true, false, 140},
        {true, true, true, 102},   // a GIF has no speed row; the zoom row stays
        {false, true, true, 64},
    };
    for (const auto& c : cases) {
        const VideoEditorTimelineRows rows = VideoEditorTimelineGeometry::rows(c.zoom, c.speed, c.gif);
        EXPECT_EQ(rows.zoom, c.zoom);
        EXPECT_EQ(rows.speed, c.speed && !c.gif);
        EXPECT_DOUBLE_EQ(VideoEditorTimelineGeometry::totalHeight({}, rows), c.height) << c.zoom << c.speed << c.gif;
        EXPECT_DOUBLE_EQ(VideoEditorTimelineGeometry::layout(800, {}, rows).totalHeight, c.height);
    }
}

TEST(VideoEditorTimelineGeometry, RowsStackUnderTheStripAcrossTheWholeWidth)
{
    const VideoEditorTimelineLayout both = VideoEditorTimelineGeometry::layout(800, {}, {.zoom = true, .speed = true});
    EXPECT_EQ(both.stripRow, QRectF(0, 0, 800, 64));
    EXPECT_EQ(both.zoomRow, QRectF(0, 70, 800, 32));
    EXPECT_EQ(both.speedRow, QRectF(0, 108, 800, 32));

    const VideoEditorTimelineLayout speedOnly = VideoEditorTimelineGeometry::layout(500, {}, {.zoom = false, .speed = true});
    EXPECT_FALSE(speedOnly.zoomRow);
    EXPECT_EQ(speedOnly.speedRow, QRectF(0, 70, 500, 32));

    const VideoEditorTimelineLayout custom =
        VideoEditorTimelineGeometry::layout(300, {.frameStripHeight = 50, .trackHeight = 20, .spacing = 4}, {.zoom = true});
    EXPECT_EQ(custom.zoomRow, QRectF(0, 54, 300, 20));
    EXPECT_DOUBLE_EQ(custom.totalHeight, 74);
}

TEST(VideoEditorTimelineGeometry, XToTimeClampsIntoTheDuration)
{
    const struct {
        double x, width, duration, seconds;
    } cases[] = {
        {400, 800, 10, 5},
        {0, 800, 10, 0},
        {800, 800, 10, 10},
        {1200, 800, 10, 10},  // past the right edge: the whole duration
        {-50, 800, 10, 0},    // past the left edge
        {kTimelineGeometryNaN, 800, 10, 0},
        {kTimelineGeometryInfinity, 800, 10, 10},
        {-kTimelineGeometryInfinity, 800, 10, 0},
        {100, 0, 10, 10},  // x / 0 for a positive x is past the end
        {0, 0, 10, 0},     // 0 / 0
        {-5, 0, 10, 0},
        {100, 800, 0, 0},  // nothing loaded
        {1, 3, 1, 0.333333},  // rounded to 1/600 s
    };
    for (const auto& c : cases) {
        const MediaTime t = VideoEditorTimelineGeometry::time(c.x, c.width, timelineGeometrySeconds(c.duration));
        EXPECT_EQ(t.timescale, 600);
        EXPECT_NEAR(t.seconds(), c.seconds, 1.0 / 1200) << c.x << " " << c.width << " " << c.duration;
    }
}

TEST(VideoEditorTimelineGeometry, TimeToXAndBackAgree)
{
    const struct {
        double seconds, duration, width, x;
    } cases[] = {
        {5, 10, 800, 400}, {0, 10, 800, 0}, {10, 10, 800, 800}, {2.5, 60, 1200, 50}, {3, 0, 800, 0}, {3, 10, 0, 0},
    };
    for (const auto& c : cases) {
        const double x = VideoEditorTimelineGeometry::offset(timelineGeometrySeconds(c.seconds), timelineGeometrySeconds(c.duration), c.width);
        EXPECT_DOUBLE_EQ(x, c.x) << c.seconds << " " << c.duration << " " << c.width;
        if (c.duration > 0 && c.width > 0) {
            EXPECT_NEAR(VideoEditorTimelineGeometry::time(x, c.width, timelineGeometrySeconds(c.duration)).seconds(), c.seconds, 1e-9);
        }
    }
}

TEST(VideoEditorTimelineGeometry, PlayheadIsCentredOnItsTimeAndNotClamped)
{
    const struct {
        double current, duration, width, offset;
    } cases[] = {
        {0, 10, 800, -1},      // only its right half shows at the start
        {5, 10, 800, 399},
        {10, 10, 800, 799},    // its centre on the right edge: the right half is cut
        {3, 0, 800, -1},       // nothing loaded
        {0, 0, 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(VideoEditorTimelineGeometry::playheadOffset(timelineGeometrySeconds(c.current), timelineGeometrySeconds(c.duration), c.width),
                         c.offset)
            << c.current << " " << c.duration;
        EXPECT_EQ(VideoEditorTimelineGeometry::playheadRect(timelineGeometrySeconds(c.current), timelineGeometrySeconds(c.duration), c.width, 64),
                  QRectF(c.offset, 0, 2, 64));
    }
}

TEST(VideoEditorTrimGeometry, HandlesCentreOnTheirTimesInsideTheTimeline)
{
    const struct {
        double start, end, duration, width;
        double startX, endX, frameWidth;
    } cases[] = {
        {0, 10, 10, 800, 0, 786, 800},     // ends: the left edge at 0, the right edge at the width
        {2, 8, 10, 800, 153, 633, 494},
        {0, 10, 0, 800, 0, 786, 800},      // nothing loaded: the two ends
        {0, 10, 10, 10, 0, 0, 14},         // narrower than a handle: both at 0
        {5, 5.5, 10, 800, 393, 433, 54},
    };
    for (const auto& c : cases) {
        const VideoEditorTrimLayout l = VideoEditorTrimGeometry::layout(timelineGeometrySeconds(c.start), timelineGeometrySeconds(c.end),
                                                                        timelineGeometrySeconds(c.duration), c.width, 64);
        EXPECT_NEAR(l.startHandle.x(), c.startX, 1e-9) << c.start << " " << c.end << " " << c.width;
        EXPECT_NEAR(l.endHandle.x(), c.endX, 1e-9) << c.start << " " << c.end << " " << c.width;
        EXPECT_NEAR(l.keptFrame.x(), c.startX, 1e-9);
        EXPECT_NEAR(l.keptFrame.width(), c.frameWidth, 1e-9);
        // 60 points centred on the 64-point row.
        EXPECT_DOUBLE_EQ(l.startHandle.y(), 2);
        EXPECT_DOUBLE_EQ(l.endHandle.height(), 60);
        EXPECT_EQ(l.startHit, l.startHandle.adjusted(-10, -10, 10, 10));
    }
}

TEST(VideoEditorTrimGeometry, DimmingCoversWhatLiesOutsideTheKeptRange)
{
    const VideoEditorTrimLayout l =
        VideoEditorTrimGeometry::layout(timelineGeometrySeconds(2), timelineGeometrySeconds(8), timelineGeometrySeconds(10), 800, 64);
    EXPECT_EQ(l.leftDim, QRectF(0, 2, 160, 60));
    EXPECT_EQ(l.rightDim, QRectF(640, 2, 160, 60));

    const VideoEditorTrimLayout whole =
        VideoEditorTrimGeometry::layout(timelineGeometrySeconds(0), timelineGeometrySeconds(10), timelineGeometrySeconds(10), 800, 64);
    EXPECT_DOUBLE_EQ(whole.leftDim.width(), 0);
    EXPECT_DOUBLE_EQ(whole.rightDim.width(), 0);
}

TEST(VideoEditorTrimGeometry, HitAreasAndTheEndHandleInFront)
{
    // Start handle at 153…167, end handle at 633…647 on an 800-point timeline of 10 s.
    const VideoEditorTrimLayout l =
        VideoEditorTrimGeometry::layout(timelineGeometrySeconds(2), timelineGeometrySeconds(8), timelineGeometrySeconds(10), 800, 64);
    const struct {
        QPointF point;
        VideoEditorTrimHandle handle;
    } cases[] = {
        {{160, 32}, VideoEditorTrimHandle::start}, {{143.5, 32}, VideoEditorTrimHandle::start},
        {{142, 32}, VideoEditorTrimHandle::none},  {{176.5, 32}, VideoEditorTrimHandle::start},
        {{160, 0}, VideoEditorTrimHandle::start},  {{640, 63}, VideoEditorTrimHandle::end},
        {{400, 32}, VideoEditorTrimHandle::none},  {{100, 32}, VideoEditorTrimHandle::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VideoEditorTrimGeometry::handleAt(l, c.point), c.handle) << c.point.x() << "," << c.point.y();

    // Handles that overlap: the end handle wins.
    const VideoEditorTrimLayout close =
        VideoEditorTrimGeometry::layout(timelineGeometrySeconds(5), timelineGeometrySeconds(5.2), timelineGeometrySeconds(10), 800, 64);
    EXPECT_EQ(VideoEditorTrimGeometry::handleAt(close, {401, 32}), VideoEditorTrimHandle::end);
}

TEST(VideoEditorTrimGeometry, SnapsToThePlayheadWithinTheThresholdInclusive)
{
    // The playhead at 2 s of 10 s on 800 points stands at x = 160.
    const std::optional<MediaTime> playhead = timelineGeometrySeconds(2);
    const struct {
        double x;
        std::optional<MediaTime> playhead;
        double duration, width, result;
    } cases[] = {
        {170, playhead, 10, 800, 160},    // 10 points: snaps
        {150, playhead, 10, 800, 160},
        {170.5, playhead, 10, 800, 170.5},  // 10.5 points: does not
        {149.5, playhead, 10, 800, 149.5},
        {163, std::nullopt, 10, 800, 163},  // no playhead captured
        {163, playhead, 0, 800, 163},       // nothing loaded
        {3, playhead, 10, 0, 3},            // no width
        {795, timelineGeometrySeconds(12), 10, 800, 800},  // a playhead past the end counts as the end
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(VideoEditorTrimGeometry::snappedOffset(c.x, c.playhead, timelineGeometrySeconds(c.duration), c.width, 10),
                         c.result)
            << c.x;
}

TEST(VideoEditorTrimGeometry, TimeAtAnOffsetIsClampedAndZeroWithoutAnAxis)
{
    const struct {
        double x, width, duration, seconds;
    } cases[] = {
        {160, 800, 10, 2}, {-20, 800, 10, 0}, {900, 800, 10, 10}, {kTimelineGeometryNaN, 800, 10, 0},
        {160, 0, 10, 0},   {160, 800, 0, 0},  {1, 7, 1, 0.143333},
    };
    for (const auto& c : cases) {
        const MediaTime t = VideoEditorTrimGeometry::timeAtOffset(c.x, c.width, timelineGeometrySeconds(c.duration));
        EXPECT_EQ(t.timescale, 600);
        EXPECT_NEAR(t.seconds(), c.seconds, 1.0 / 1200) << c.x << " " << c.width << " " << c.duration;
    }
}

TEST(VideoEditorFrameStripGeometry, LoadingNoticeAndCells)
{
    const struct {
        bool loading;
        qsizetype count;
        bool notice;
    } notices[] = {{false, 0, true}, {true, 5, true}, {true, 0, true}, {false, 5, false}};
    for (const auto& c : notices)
        EXPECT_EQ(VideoEditorFrameStripGeometry::showsLoading(c.loading, c.count), c.notice) << c.loading << " " << c.count;

    EXPECT_EQ(VideoEditorFrameStripGeometry::stripRect({800, 64}), QRectF(0, 7, 800, 50));
    EXPECT_EQ(VideoEditorFrameStripGeometry::cellRect(0, 1, {800, 50}), QRectF(0, 0, 800, 50));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(VideoEditorFrameStripGeometry::cellRect(i, 10, {800, 50}), QRectF(80 * i, 0, 80, 50));
    EXPECT_TRUE(VideoEditorFrameStripGeometry::cellRect(0, 0, {800, 50}).isEmpty());
}

TEST(VideoEditorFrameStripGeometry, PicturesFillTheirCellsKeepingTheirProportions)
{
    const struct {
        QSizeF image;
        QRectF cell, fill;
    } cases[] = {
        {{120, 68}, {0, 0, 80, 50}, {-4.117647058823529, 0, 88.23529411764706, 50}},  // wider: cut left and right
        {{120, 68}, {80, 0, 32, 50}, {51.88235294117647, 0, 88.23529411764706, 50}},
        {{50, 100}, {0, 0, 80, 50}, {0, -55, 80, 160}},                                // taller: cut top and bottom
        {{80, 50}, {0, 0, 80, 50}, {0, 0, 80, 50}},
    };
    for (const auto& c : cases) {
        const QRectF fill = VideoEditorFrameStripGeometry::fillRect(c.image, c.cell);
        EXPECT_NEAR(fill.x(), c.fill.x(), 1e-9);
        EXPECT_NEAR(fill.y(), c.fill.y(), 1e-9);
        EXPECT_NEAR(fill.width(), c.fill.width(), 1e-9);
        EXPECT_NEAR(fill.height(), c.fill.height(), 1e-9);
        EXPECT_TRUE(fill.contains(c.cell.adjusted(0.001, 0.001, -0.001, -0.001)));
    }
}
