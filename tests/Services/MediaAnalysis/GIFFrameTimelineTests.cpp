#include "Services/MediaAnalysis/GIFFrameTimeline.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace {

// A GIF frame as the conversion writes it: the decoded frame shown and its delay.
using Shown = std::pair<int, int>;

// Feeds decoded frames at `times` the way the conversion does (events of advance() refer to the
// frame held before the new one) and collects what would be written.
std::vector<Shown> run(double duration, int fps, const std::vector<double>& times)
{
    GIFFrameTimeline timeline(duration, fps);
    std::vector<Shown> written;
    std::optional<int> held;
    std::optional<int> pending;
    const auto apply = [&](const std::vector<GIFFrameTimeline::Event>& events) {
        for (const auto& event : events) {
            if (const auto* begin = std::get_if<GIFFrameTimeline::Begin>(&event)) {
                EXPECT_EQ(begin->sampleIndex, held) << "a begin names the held frame";
                pending = begin->sampleIndex;
            } else {
                EXPECT_TRUE(pending.has_value()) << "a flush follows a begin";
                written.emplace_back(pending.value_or(-1), std::get<GIFFrameTimeline::Flush>(event).delayCentiseconds);
                pending.reset();
            }
        }
    };
    for (int i = 0; i < int(times.size()); ++i) {
        apply(timeline.advance(times[size_t(i)]));
        held = i;
        timeline.setCurrent(i);
    }
    apply(timeline.finish());
    EXPECT_FALSE(pending.has_value()) << "nothing is pending after finish";
    return written;
}

std::vector<double> evenTimes(int count, double rate)
{
    std::vector<double> times;
    for (int n = 0; n < count; ++n)
        times.push_back(n / rate);
    return times;
}

}  // namespace

TEST(GIFFrameTimeline, FramesAndDelays)
{
    const struct {
        const char* name;
        double duration;
        int fps;
        std::vector<double> times;
        std::vector<Shown> expected;
    } cases[] = {
        // 30 decoded frames a second sampled at 15: every second frame, delays that add up to the
        // rounded grid, and frame 29 (after the last grid point) shown one interval past the end.
        // Frame 2 at 2/30 s is the one shown from the grid point 1/15 s.
        {"30 fps video at 15 fps", 1.0, 15, evenTimes(30, 30),
         {{0, 7}, {2, 6}, {4, 7}, {6, 7}, {8, 6}, {10, 7}, {12, 7}, {14, 6}, {16, 7}, {18, 7}, {20, 6}, {22, 7},
          {24, 7}, {26, 6}, {28, 7}, {29, 7}}},
        {"a single decoded frame lasts to the end of the grid", 1.0, 15, {0.0}, {{0, 100}}},
        {"a still stretch is one long frame", 1.0, 10, {0.0, 0.5}, {{0, 50}, {1, 50}}},
        {"a gap extends the frame before it", 1.0, 10, {0.0, 0.1, 0.9}, {{0, 10}, {1, 80}, {2, 10}}},
        {"a frame replaced before the next grid point is never shown", 1.0, 10, {0.0, 0.02, 0.05, 0.1},
         {{0, 10}, {3, 90}}},
        {"delays below 2 hundredths become 2", 0.01, 200, {0.0, 0.005}, {{0, 2}, {1, 2}}},
        {"fps 0 counts as 1", 2.0, 0, {0.0, 1.0}, {{0, 100}, {1, 100}}},
        {"negative fps counts as 1", 2.0, -4, {0.0, 1.0}, {{0, 100}, {1, 100}}},
        {"no decoded frame writes nothing", 1.0, 15, {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(c.duration, c.fps, c.times), c.expected) << c.name;
}

TEST(GIFFrameTimeline, DelaysOfARunAddUpToTheRoundedGrid)
{
    const std::vector<Shown> shown = run(1.0, 15, evenTimes(30, 30));
    const int total = std::accumulate(shown.begin(), shown.end(), 0, [](int sum, const Shown& s) { return sum + s.second; });
    EXPECT_EQ(total, 107);
}

TEST(GIFFrameTimeline, GridAndDelay)
{
    EXPECT_EQ(GIFFrameTimeline(1.0, 15).gridCount(), 15);
    EXPECT_EQ(GIFFrameTimeline(1.01, 15).gridCount(), 16);
    EXPECT_EQ(GIFFrameTimeline(0.0, 15).gridCount(), 1);
    EXPECT_DOUBLE_EQ(GIFFrameTimeline(1.0, 0).interval(), 1.0);
    const struct { double from, to; int delay; } delays[] = {
        {0, 1.0 / 15, 7}, {1.0 / 15, 2.0 / 15, 6}, {0.0, 0.005, 2}, {0.1, 0.1, 2}, {0.0, 0.015, 2}, {0.0, 0.025, 3},
    };
    for (const auto& d : delays)
        EXPECT_EQ(GIFFrameTimeline::delay(d.from, d.to), d.delay) << d.from << " → " << d.to;
}
