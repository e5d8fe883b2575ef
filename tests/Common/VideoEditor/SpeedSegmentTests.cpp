#include "Common/VideoEditor/SpeedSegment.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QUuid kSpeedId = QUuid::fromString(u"{6f1c2a3e-1111-4a5b-9c8d-000000000001}"_s);

} // namespace

TEST(SpeedSegment, CreationNormalises)
{
    const struct {
        double startTime, duration, rate;
        double wantStart, wantDuration, wantRate;
    } cases[] = {
        {1, 2, 0.1, 1, 2, 0.25},   {1, 2, 12, 1, 2, 8},    {1, 0.2, 2, 1, 0.5, 2},
        {-3, 2, 2, 0, 2, 2},       {0, 0.5, 0.25, 0, 0.5, 0.25}, {0, -4, 8, 0, 0.5, 8},
        {2.5, 3, 0.26, 2.5, 3, 0.26}, {0, 1, 7.99, 0, 1, 7.99}, {0, 1, -2, 0, 1, 0.25},
    };
    for (const auto& c : cases) {
        const SpeedSegment segment(kSpeedId, c.startTime, c.duration, c.rate, true);
        EXPECT_EQ(segment.startTime, c.wantStart) << c.startTime;
        EXPECT_EQ(segment.duration, c.wantDuration) << c.duration;
        EXPECT_EQ(segment.rate, c.wantRate) << c.rate;
        EXPECT_EQ(segment.endTime(), c.wantStart + c.wantDuration);
    }
    EXPECT_EQ(SpeedSegment(kSpeedId, 0, 1, 2, false).isEnabled, false);
    EXPECT_EQ(SpeedSegment(kSpeedId, 0, 1, 2, false).id(), kSpeedId);
}

TEST(SpeedSegment, FormattedRate)
{
    const struct { double rate; QString text; } cases[] = {
        {1, u"1x"_s}, {2, u"2x"_s}, {8, u"8x"_s}, {1.5, u"1.5x"_s}, {0.75, u"0.75x"_s}, {0.25, u"0.25x"_s},
        {1.25, u"1.2x"_s}, {3.333, u"3.3x"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpeedSegment(kSpeedId, 0, 1, c.rate, true).formattedRate(), c.text) << c.rate;
}

TEST(SpeedSegment, EqualityAndHashCoverEveryField)
{
    const SpeedSegment base(kSpeedId, 1, 2, 2, true);
    SpeedSegment otherId(QUuid::createUuid(), 1, 2, 2, true);
    EXPECT_NE(base, otherId);
    EXPECT_EQ(base, SpeedSegment(kSpeedId, 1, 2, 2, true));
    EXPECT_EQ(qHash(base, 7), qHash(SpeedSegment(kSpeedId, 1, 2, 2, true), 7));

    SpeedSegment changed = base;
    changed.isEnabled = false;
    EXPECT_NE(base, changed);
    changed = base;
    changed.rate = 3;
    EXPECT_NE(base, changed);

    const QSet<SpeedSegment> set{base, SpeedSegment(kSpeedId, 1, 2, 2, true), otherId, changed};
    EXPECT_EQ(set.size(), 3);
}
