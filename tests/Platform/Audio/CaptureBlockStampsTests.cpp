#include "Platform/Audio/CaptureBlockStamps.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t kStampsMs = 1'000'000;
constexpr int kStampsRate = 48000;
constexpr int64_t kBlockFrames = 240;  // 5 ms
constexpr int64_t kBlockNs = 5 * kStampsMs;

}  // namespace

// The first block's stamp: the server's latency where it fits what the stream holds, else the
// arrival; never before the stream was ready.
TEST(CaptureBlockStamps, FirstBlockBelievesOnlyAPlausibleLatency)
{
    struct Case {
        const char* name;
        std::optional<int64_t> reported;
        int64_t nowNs;
        int64_t expected;
    };
    const int64_t ready = 1000 * kStampsMs;
    const Case cases[] = {
        {"no report", std::nullopt, ready + 100 * kStampsMs, ready + 95 * kStampsMs},
        {"plausible report", 40 * kStampsMs, ready + 100 * kStampsMs, ready + 60 * kStampsMs},
        {"report below what is held", 1 * kStampsMs, ready + 100 * kStampsMs, ready + 95 * kStampsMs},
        {"report far too long", 650 * kStampsMs, ready + 100 * kStampsMs, ready + 95 * kStampsMs},
        {"plausible report reaching before the stream", 200 * kStampsMs, ready + 100 * kStampsMs, ready},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureBlockStamps stamps(kStampsRate);
        stamps.start(ready);
        EXPECT_EQ(stamps.stamp(kBlockFrames, c.nowNs, kBlockNs, c.reported), c.expected);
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
    const int64_t first = stamps.stamp(kBlockFrames, ready + 10 * kStampsMs, kBlockNs, 650 * kStampsMs);
    EXPECT_EQ(first, ready + 5 * kStampsMs);
    // Arrivals jitter and reports wander: the stamps stay contiguous.
    EXPECT_EQ(stamps.stamp(kBlockFrames, ready + 17 * kStampsMs, kBlockNs, 540 * kStampsMs), first + kBlockNs);
    EXPECT_EQ(stamps.stamp(kBlockFrames, ready + 19 * kStampsMs, kBlockNs, 350 * kStampsMs), first + 2 * kBlockNs);
    EXPECT_EQ(stamps.stamp(kBlockFrames, ready + 25 * kStampsMs, 2 * kBlockNs, std::nullopt), first + 3 * kBlockNs);
    // A hole of one block.
    stamps.skip(kBlockFrames);
    EXPECT_EQ(stamps.stamp(kBlockFrames, ready + 35 * kStampsMs, kBlockNs, std::nullopt), first + 5 * kBlockNs);
    // Half a second went missing: the stamp starts again from the arrival, and counts on from there.
    const int64_t late = ready + 600 * kStampsMs;
    EXPECT_EQ(stamps.stamp(kBlockFrames, late, kBlockNs, std::nullopt), late - kBlockNs);
    EXPECT_EQ(stamps.stamp(kBlockFrames, late + 3 * kStampsMs, kBlockNs, std::nullopt), late);
    // A fresh start forgets the count.
    stamps.start(late + 1000 * kStampsMs);
    EXPECT_EQ(stamps.stamp(kBlockFrames, late + 1001 * kStampsMs, kBlockNs, std::nullopt), late + 1000 * kStampsMs);
}
