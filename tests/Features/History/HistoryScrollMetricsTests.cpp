#include "Features/History/HistoryScrollMetrics.h"

#include <gtest/gtest.h>

TEST(HistoryScrollMetrics, ThumbAndVisibility)
{
    const struct {
        HistoryScrollMetrics m;
        double thumbHeight, thumbOffset;
        bool overflows;
    } cases[] = {
        {{0, 0, 0}, 40, 0, false},            // before the grid is measured
        {{0, 400, 400}, 400, 0, false},       // fits exactly
        {{0, 800, 400}, 200, 0, true},
        {{400, 800, 400}, 200, 200, true},    // at the end
        {{-40, 800, 400}, 200, -20, true},    // elastic overscroll, not clamped
        {{0, 1'000'000, 600}, 40, 0, true},   // a long list keeps the smallest thumb
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.m.thumbHeight(), c.thumbHeight) << c.m.contentHeight;
        EXPECT_DOUBLE_EQ(c.m.thumbOffset(), c.thumbOffset) << c.m.offset;
        EXPECT_EQ(c.m.isVisible(true, true, true), c.overflows) << c.m.contentHeight;
        EXPECT_FALSE(c.m.isVisible(false, false, false));
    }
}

TEST(HistoryScrollMetrics, DragAndScrollTargets)
{
    const HistoryScrollMetrics m{0, 2000, 500};  // thumb 125, track 375, 1500 to scroll
    for (const double scale : {1.0, 0.58, 1.4}) {
        EXPECT_DOUBLE_EQ(m.dragTarget(0, 375 * scale, scale), 1500) << "the track's length reaches the end";
        EXPECT_DOUBLE_EQ(m.dragTarget(0, 2 * 375 * scale, scale), 1500) << "and stays there";
        EXPECT_DOUBLE_EQ(m.dragTarget(300, 75 * scale, scale), 600);
    }
    EXPECT_DOUBLE_EQ(m.dragTarget(0, 50, 0), 1500) << "a zero scale counts as 0.01";
    const HistoryScrollMetrics full{0, 100, 30};  // the smallest thumb is taller than the track
    EXPECT_DOUBLE_EQ(full.dragTarget(4, 100, 1), 4);
    EXPECT_DOUBLE_EQ(m.clampedOffset(-30), 0);
    EXPECT_DOUBLE_EQ(m.clampedOffset(9000), 1500);
}
