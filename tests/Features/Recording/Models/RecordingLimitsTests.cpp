// The recording limits and the clock texts of the bar and the result preview.

#include "Features/Recording/Models/RecordingLimits.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

TEST(RecordingLimits, BarTextClampsTheElapsedTimeToTheModesLimit)
{
    const struct {
        std::int64_t elapsed;
        RecordingOutputMode mode;
        QString text;
    } cases[] = {
        {-5, RecordingOutputMode::video, u"00:00 / 60:00"_s},   {42, RecordingOutputMode::video, u"00:42 / 60:00"_s},
        {3599, RecordingOutputMode::video, u"59:59 / 60:00"_s}, {3601, RecordingOutputMode::video, u"60:00 / 60:00"_s},
        {299, RecordingOutputMode::gif, u"04:59 / 05:00"_s},    {301, RecordingOutputMode::gif, u"05:00 / 05:00"_s},
        {std::numeric_limits<std::int64_t>::max(), RecordingOutputMode::gif, u"05:00 / 05:00"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordingLimits::barTimeText(c.elapsed, c.mode), c.text) << c.elapsed;
    EXPECT_EQ(RecordingLimits::maxSeconds(RecordingOutputMode::video), 3600);
    EXPECT_EQ(RecordingLimits::maxSeconds(RecordingOutputMode::gif), 300);
    EXPECT_EQ(RecordingLimits::clock(7325), u"122:05"_s) << "minutes do not roll into hours";
}

TEST(RecordingLimits, PreviewClockRoundsDownAndShowsHours)
{
    const struct {
        double seconds;
        QString text;
    } cases[] = {
        {65.9, u"00:01:05"_s},
        {3725.9, u"01:02:05"_s},
        {360000, u"100:00:00"_s},
        {-0.5, u"00:00:00"_s},
        {-3600, u"00:00:00"_s},
        {std::numeric_limits<double>::quiet_NaN(), u"00:00:00"_s},
        {std::numeric_limits<double>::infinity(), u"00:00:00"_s},
        {-std::numeric_limits<double>::infinity(), u"00:00:00"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordingLimits::previewClock(c.seconds), c.text) << c.seconds;
}
