#include "Platform/Audio/CaptureBlockStamps.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr int64_t kStampsMs = 1'000'000;
constexpr int kStampsRate = 48000;
constexpr int64_t kBlockFrames = 240;  // 5 ms
constexpr int64_t kBlockNs = 5 * kStampsMs;

}  // namespace

static void PrintTo(const CaptureBlockStamps::Stamp& stamp, std::ostream* out)
{
    *out << "{first " << stamp.firstNs << " ns, " << stamp.droppedFrames << " frames dropped}";
}

// The first block's stamp: the server's latency where it fits what the stream holds, else the
// arrival. What of it was captured before the stream ran is dropped.
TEST(CaptureBlockStamps, FirstBlockBelievesOnlyAPlausibleLatency)
{
    struct Case {
        const char* name;
        std::optional<int64_t> reported;
        int64_t nowNs;
        CaptureBlockStamps::Stamp expected;
    };
    const int64_t ready = 1000 * kStampsMs;
    const Case cases[] = {
        {"no report", std::nullopt, ready + 100 * kStampsMs, {ready + 95 * kStampsMs, 0}},
        {"plausible report", 40 * kStampsMs, ready + 100 * kStampsMs, {ready + 60 * kStampsMs, 0}},
        {"report below what is held", 1 * kStampsMs, ready + 100 * kStampsMs, {ready + 95 * kStampsMs, 0}},
        {"report far too long", 650 * kStampsMs, ready + 100 * kStampsMs, {ready + 95 * kStampsMs, 0}},
        {"captured before the stream", 200 * kStampsMs, ready + 100 * kStampsMs, {ready - 95 * kStampsMs, kBlockFrames}},
        {"begun before the stream", 7 * kStampsMs, ready + 5 * kStampsMs, {ready, 96}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureBlockStamps stamps(kStampsRate);
        stamps.start(ready);
        EXPECT_EQ(stamps.stamp(kBlockFrames, c.nowNs, kBlockNs, c.reported), c.expected);
    }
}

// A source that hands over its last second at once when the stream connects, then blocks as they
// are recorded: the second is dropped and what follows keeps its time, not pushed later by it.
TEST(CaptureBlockStamps, ABurstFromBeforeTheStreamIsDroppedAndTheRestKeepsItsTime)
{
    const int64_t ready = 1000 * kStampsMs;
    CaptureBlockStamps stamps(kStampsRate);
    stamps.start(ready);
    // The second up to the start, read in blocks of 8,000 frames 2 ms later (the source's own
    // latency); each time the stream still holds the rest of it.
    const int64_t arrival = ready + 2 * kStampsMs;
    for (int64_t read = 0; read < kStampsRate; read += 8000) {
        const int64_t held = (kStampsRate - read) * 1'000'000'000 / kStampsRate;
        EXPECT_EQ(stamps.stamp(8000, arrival, held, held + 2 * kStampsMs).droppedFrames, 8000) << read;
    }
    // Then 5 ms blocks as they come, each read 1 ms after its last sample.
    for (int block = 0; block < 20; ++block) {
        const int64_t recorded = ready + block * kBlockNs;  // its first sample
        const CaptureBlockStamps::Stamp stamp =
            stamps.stamp(kBlockFrames, recorded + kBlockNs + 1 * kStampsMs, kBlockNs, kBlockNs + 1 * kStampsMs);
        EXPECT_EQ(stamp.droppedFrames, 0) << block;
        EXPECT_NEAR(double(stamp.firstNs), double(recorded), 2.0 * double(kStampsMs)) << block;
    }
}

// Later blocks follow by their sample count whatever the latency reports do (a null sink's
// monitor reports most of a second that shrinks while it plays); a hole moves them on, and
// stamps left far behind the arrival (samples lost) start again from it.
TEST(CaptureBlockStamps, LaterBlocksFollowTheSampleCount)
{
    const int64_t ready = 1000 * kStampsMs;
    CaptureBlockStamps stamps(kStampsRate);
    stamps.start(ready);
    const int64_t first = stamps.stamp(kBlockFrames, ready + 10 * kStampsMs, kBlockNs, 650 * kStampsMs).firstNs;
    EXPECT_EQ(first, ready + 5 * kStampsMs);
    // Arrivals jitter and reports wander: the stamps stay contiguous.
    EXPECT_EQ(stamps.stamp(kBlockFrames, ready + 17 * kStampsMs, kBlockNs, 540 * kStampsMs).firstNs, first + kBlockNs);
    EXPECT_EQ(stamps.stamp(kBlockFrames, ready + 19 * kStampsMs, kBlockNs, 350 * kStampsMs).firstNs, first + 2 * kBlockNs);
    EXPECT_EQ(stamps.stamp(kBlockFrames, ready + 25 * kStampsMs, 2 * kBlockNs, std::nullopt).firstNs, first + 3 * kBlockNs);
    // A hole of one block.
    stamps.skip(kBlockFrames);
    EXPECT_EQ(stamps.stamp(kBlockFrames, ready + 35 * kStampsMs, kBlockNs, std::nullopt).firstNs, first + 5 * kBlockNs);
    // Half a second went missing: the stamp starts again from the arrival, and counts on from there.
    const int64_t late = ready + 600 * kStampsMs;
    EXPECT_EQ(stamps.stamp(kBlockFrames, late, kBlockNs, std::nullopt).firstNs, late - kBlockNs);
    EXPECT_EQ(stamps.stamp(kBlockFrames, late + 3 * kStampsMs, kBlockNs, std::nullopt).firstNs, late);
    // A fresh start forgets the count.
    stamps.start(late + 1000 * kStampsMs);
    EXPECT_EQ(stamps.stamp(kBlockFrames, late + 1001 * kStampsMs, kBlockNs, std::nullopt).firstNs, late + 1000 * kStampsMs);
}
