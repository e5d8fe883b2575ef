#include "Common/VideoEditor/SpeedTimeMap.h"

#include <QList>

#include <gtest/gtest.h>

#include <ostream>

using Span = SpeedTimeMap::Span;

void PrintTo(const Span& span, std::ostream* out)
{
    *out << "(" << span.origStart << ", " << span.origDuration << ", " << span.rate << ")";
}

namespace {

SpeedSegment mapSegment(double startTime, double duration, double rate, bool isEnabled = true)
{
    return SpeedSegment(QUuid::createUuid(), startTime, duration, rate, isEnabled);
}

std::vector<Span> mapSpans(const SpeedTimeMap& map)
{
    return {map.spans.begin(), map.spans.end()};
}

} // namespace

TEST(SpeedTimeMap, Spans)
{
    const struct {
        const char* name;
        QList<SpeedSegment> segments;
        double trimStart, trimEnd;
        std::vector<Span> spans;
        double scaledDuration;
    } cases[] = {
        {"no segments", {}, 2, 12, {{0, 10, 1}}, 10},
        {"one segment", {mapSegment(2, 2, 2)}, 0, 10, {{0, 2, 1}, {2, 2, 2}, {4, 6, 1}}, 9},
        {"rate 1 ignored", {mapSegment(2, 2, 1)}, 0, 10, {{0, 10, 1}}, 10},
        {"disabled ignored", {mapSegment(2, 2, 2, false)}, 0, 10, {{0, 10, 1}}, 10},
        {"outside the trim", {mapSegment(20, 2, 2), mapSegment(0, 1, 2)}, 5, 10, {{0, 5, 1}}, 5},
        {"clipped to the trim, trim-relative", {mapSegment(1, 4, 2), mapSegment(9, 4, 4)}, 2, 10,
         {{0, 3, 2}, {3, 4, 1}, {7, 1, 4}}, 1.5 + 4 + 0.25},
        {"overlap: earlier start wins", {mapSegment(3, 4, 4), mapSegment(1, 4, 2)}, 0, 10,
         {{0, 1, 1}, {1, 4, 2}, {5, 2, 4}, {7, 3, 1}}, 1 + 2 + 0.5 + 3},
        {"same start: first listed wins", {mapSegment(2, 2, 4), mapSegment(2, 3, 2)}, 0, 10,
         {{0, 2, 1}, {2, 2, 4}, {4, 1, 2}, {5, 5, 1}}, 2 + 0.5 + 0.5 + 5},
        {"contained in an earlier span", {mapSegment(1, 5, 2), mapSegment(2, 1, 4)}, 0, 10, {{0, 1, 1}, {1, 5, 2}, {6, 4, 1}},
         1 + 2.5 + 4},
        {"adjacent spans, whole range", {mapSegment(0, 5, 2), mapSegment(5, 5, 0.5)}, 0, 10, {{0, 5, 2}, {5, 5, 0.5}}, 12.5},
        {"tiny gap gets no span", {mapSegment(0, 5, 2), mapSegment(5.00005, 4.99995, 0.5)}, 0, 10,
         {{0, 5, 2}, {5.00005, 4.99995, 0.5}}, 2.5 + 4.99995 * 2},
        {"clipped to a sliver and dropped", {mapSegment(9.99995, 1, 2)}, 0, 10, {{0, 10, 1}}, 10},
        {"trim end before start", {mapSegment(0, 5, 2)}, 8, 4, {}, 0},
        {"empty trim", {}, 3, 3, {}, 0},
    };
    for (const auto& c : cases) {
        const SpeedTimeMap map(c.segments, c.trimStart, c.trimEnd);
        EXPECT_EQ(mapSpans(map), c.spans) << c.name;
        EXPECT_DOUBLE_EQ(map.scaledDuration, c.scaledDuration) << c.name;
        EXPECT_EQ(map.originalDuration, std::max(0.0, c.trimEnd - c.trimStart)) << c.name;
    }
}

TEST(SpeedTimeMap, RatesAreClampedWhenTheFieldWasChangedAfterCreation)
{
    QList<SpeedSegment> segments{mapSegment(0, 2, 2), mapSegment(4, 2, 2)};
    segments[0].rate = 20;
    segments[1].rate = 0.1;
    const SpeedTimeMap map(segments, 0, 10);
    EXPECT_EQ(mapSpans(map), (std::vector<Span>{{0, 2, 8}, {2, 2, 1}, {4, 2, 0.25}, {6, 4, 1}}));
    EXPECT_DOUBLE_EQ(map.scaledDuration, 0.25 + 2 + 8 + 4);
}

TEST(SpeedTimeMap, ToScaledAndRate)
{
    const SpeedTimeMap map(QList{mapSegment(2, 2, 2)}, 0, 10);
    const struct { double time, scaled, rate; } cases[] = {
        {-1, 0, 1}, {0, 0, 1}, {1, 1, 1}, {2, 2, 2}, {3, 2.5, 2}, {4, 3, 1}, {5, 4, 1}, {10, 9, 1}, {14, 9, 1},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(map.toScaled(c.time), c.scaled) << c.time;
        EXPECT_EQ(map.rateAtOriginal(c.time), c.rate) << c.time;
    }
    EXPECT_FALSE(map.isIdentity());

    // Outside every span the rate is the last span's.
    const SpeedTimeMap fastEnd(QList{mapSegment(5, 5, 4)}, 0, 10);
    EXPECT_EQ(fastEnd.rateAtOriginal(12), 4);
    EXPECT_EQ(fastEnd.rateAtOriginal(-1), 4);
    EXPECT_EQ(fastEnd.toScaled(12), fastEnd.scaledDuration);

    // A time inside a tiny hole maps to the start of the next span.
    const SpeedTimeMap holed(QList{mapSegment(0, 5, 2), mapSegment(5.00005, 4.99995, 0.5)}, 0, 10);
    EXPECT_DOUBLE_EQ(holed.toScaled(5.00002), 2.5);
    EXPECT_EQ(holed.rateAtOriginal(5.00002), 0.5);
}

TEST(SpeedTimeMap, EmptyMap)
{
    const SpeedTimeMap backwards(QList{mapSegment(0, 5, 2)}, 8, 4);
    EXPECT_TRUE(backwards.spans.isEmpty());
    EXPECT_TRUE(backwards.isIdentity());
    for (const double time : {-1.0, 0.0, 3.0})
        EXPECT_EQ(backwards.toScaled(time), 0) << time;
    EXPECT_EQ(backwards.rateAtOriginal(1), 1);
    EXPECT_EQ(SpeedTimeMap().rateAtOriginal(1), 1);

    const SpeedTimeMap identity({}, 2, 12);
    EXPECT_TRUE(identity.isIdentity());
    EXPECT_EQ(identity.toScaled(4), 4);
}

TEST(SpeedTimeMap, ScaledCMDuration)
{
    SpeedTimeMap map;
    map.scaledDuration = 9.5;
    EXPECT_EQ(map.scaledCMDuration(), (MediaTime{5700, 600}));
    map.scaledDuration = 1.0 / 3;
    EXPECT_EQ(map.scaledCMDuration(), (MediaTime{200, 600}));
    EXPECT_EQ(SpeedTimeMap(QList{mapSegment(0, 3, 2)}, 0, 10).scaledCMDuration(), (MediaTime{5100, 600}));
}

TEST(SpeedTimeMap, Equality)
{
    const QList segments{mapSegment(2, 2, 2)};
    EXPECT_EQ(SpeedTimeMap(segments, 0, 10), SpeedTimeMap(segments, 0, 10));
    EXPECT_NE(SpeedTimeMap(segments, 0, 10), SpeedTimeMap(segments, 0, 11));
    EXPECT_NE(SpeedTimeMap(segments, 0, 10), SpeedTimeMap({}, 0, 10));
}
