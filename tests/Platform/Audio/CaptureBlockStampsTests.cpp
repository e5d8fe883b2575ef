#include "Platform/Audio/CaptureBlockStamps.h"

#include <gtest/gtest.h>

#include <algorithm>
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
// stamps left far behind the arrivals for a while (samples lost) start again from them.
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
    // Half a second went missing: the stamps count on until every block for the resync window
    // lagged behind its arrival, then start again from the arrivals and count on from there.
    const int64_t late = ready + 600 * kStampsMs;
    int64_t counted = first + 6 * kBlockNs;
    int64_t at = late;
    for (; at - late < CaptureBlockStamps::kResyncWindowNs; at += kBlockNs, counted += kBlockNs)
        ASSERT_EQ(stamps.stamp(kBlockFrames, at, kBlockNs, std::nullopt).firstNs, counted) << (at - late) / kStampsMs << " ms on";
    EXPECT_EQ(stamps.stamp(kBlockFrames, at, kBlockNs, std::nullopt).firstNs, at - kBlockNs);
    EXPECT_EQ(stamps.stamp(kBlockFrames, at + 3 * kStampsMs, kBlockNs, std::nullopt).firstNs, at);
    // A fresh start forgets the count.
    stamps.start(late + 1000 * kStampsMs);
    EXPECT_EQ(stamps.stamp(kBlockFrames, late + 1001 * kStampsMs, kBlockNs, std::nullopt).firstNs, late + 1000 * kStampsMs);
}

// A source that hands over two seconds at a time, as PulseAudio's sine source does: each burst
// comes in pieces of at most 168 ms, its first piece now and then a small one read 60 or 120 ms
// late (a busy process). The bursts' blocks follow one another without a gap or an overlap; only
// the start of the first, from before the stream, is dropped.
TEST(CaptureBlockStamps, BurstsReadInPiecesStayContiguous)
{
    constexpr int64_t kMs = kStampsMs;
    constexpr int64_t kFramesPerMs = kStampsRate / 1000;
    constexpr int64_t kBurstFrames = 2000 * kFramesPerMs;
    constexpr int64_t kPieceFrames = 168 * kFramesPerMs;
    const int64_t ready = 1000 * kMs;
    CaptureBlockStamps stamps(kStampsRate);
    stamps.start(ready);
    // The first piece seems to start 168 ms before its arrival, 1 ms after the start.
    const int64_t origin = ready + 1 * kMs - 168 * kMs;
    int64_t frames = 0;
    for (int burst = 0; burst < 5; ++burst) {
        const int64_t late = burst == 0 ? 0 : (burst % 2 ? 120 : 60) * kMs;
        const int64_t firstPiece = burst % 2 ? 6 * kFramesPerMs : kPieceFrames;
        int64_t left = kBurstFrames;
        for (int piece = 0; left > 0; ++piece) {
            SCOPED_TRACE(::testing::Message() << "burst " << burst << ", piece " << piece);
            const int64_t size = std::min(left, piece == 0 ? firstPiece : kPieceFrames);
            const int64_t read = ready + burst * 2000 * kMs + 1 * kMs + late + piece * 50'000;
            const int64_t held = size * 1'000'000'000 / kStampsRate;
            const int64_t reported = left * 1'000'000'000 / kStampsRate + late;
            const CaptureBlockStamps::Stamp stamp = stamps.stamp(size, read, held, reported);
            const int64_t counted = origin + frames * 1'000'000'000 / kStampsRate;
            if (frames == 0) {
                EXPECT_EQ(stamp, (CaptureBlockStamps::Stamp{ready, 167 * kFramesPerMs}));
            } else {
                EXPECT_EQ(stamp, (CaptureBlockStamps::Stamp{counted, 0}));
            }
            frames += size;
            left -= size;
        }
    }
}
