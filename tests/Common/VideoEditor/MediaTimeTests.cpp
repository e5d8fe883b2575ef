#include "Common/VideoEditor/MediaTime.h"

#include <gtest/gtest.h>

#include <limits>

TEST(MediaTime, FromSecondsRoundsToTheNearestTick)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const struct { double seconds; qint32 timescale; qint64 value; } cases[] = {
        {9.5, 600, 5700},  {0, 600, 0},       {1.0 / 3, 600, 200}, {0.00075, 600, 0}, {0.0025, 600, 2},
        {-0.0025, 600, -2}, {2.5, 1, 3},      {-2.5, 1, -3},       {nan, 600, 0},     {infinity, 600, 0},
        {-infinity, 600, 0}, {1e300, 600, 0},
    };
    for (const auto& c : cases) {
        const MediaTime time = MediaTime::fromSeconds(c.seconds, c.timescale);
        EXPECT_EQ(time.value, c.value) << c.seconds;
        EXPECT_EQ(time.timescale, c.timescale) << c.seconds;
    }
    EXPECT_DOUBLE_EQ((MediaTime{5700, 600}).seconds(), 9.5);
}

TEST(MediaTimeTest, TimesCompareAsInstantsAcrossTimescales)
{
    EXPECT_TRUE((MediaTime {600, 600}).isSameTime({1, 1}));
    EXPECT_FALSE((MediaTime {600, 600}) == (MediaTime {1, 1}));
    EXPECT_TRUE((MediaTime {599, 600}).isBefore({1, 1}));
    EXPECT_TRUE((MediaTime {7, 0}).isSameTime({0, 600}));  // no timescale: 0 s
    // Large values do not overflow the cross products.
    EXPECT_TRUE((MediaTime {INT64_MAX / 2, 1000000000}).isAfter({INT64_MAX / 4, 1000000000}));
    EXPECT_EQ(MediaTime::clamped({5, 1}, {0, 1}, {3, 1}), (MediaTime {3, 1}));
    EXPECT_EQ(MediaTime::clamped({5, 1}, {4, 1}, {3, 1}), (MediaTime {4, 1}));  // an empty range gives its start
    EXPECT_DOUBLE_EQ(MediaTime::sum({600, 600}, -1.5).seconds(), -0.5);
}
