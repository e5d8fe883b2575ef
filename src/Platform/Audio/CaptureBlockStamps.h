#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

// Stamps (CLOCK_MONOTONIC ns of the first sample) for the blocks of a sound capture stream. The
// sound server's latency report is believed only within kMaxSourceLatencyNs of what the stream
// still holds (on a null sink's monitor it can be off by most of a second); blocks then follow
// one another by their sample count, so the stamps have no gaps or overlaps the server did not
// make. The first block never predates the stream, and stamps that fall behind the arrival by more
// than kResyncNs (samples lost) start again from the arrival.
class CaptureBlockStamps {
public:
    static constexpr int64_t kMaxSourceLatencyNs = 250'000'000;
    static constexpr int64_t kResyncNs = 100'000'000;

    explicit CaptureBlockStamps(int sampleRate) : m_rate(std::max(1, sampleRate)) {}

    // The stream runs from `readyNs` on; forgets earlier blocks.
    void start(int64_t readyNs)
    {
        m_readyNs = readyNs;
        m_anchorNs.reset();
        m_frames = 0;
    }

    // The stamp of a block of `frames` read at `nowNs`, `heldNs` being how long this block and
    // what waits behind it in the stream play (recorded before now, at the latest), and
    // `reportedLatencyNs` the server's latency of the block's first sample, when it has one.
    int64_t stamp(int64_t frames, int64_t nowNs, int64_t heldNs, std::optional<int64_t> reportedLatencyNs)
    {
        int64_t latency = heldNs;
        if (reportedLatencyNs && *reportedLatencyNs >= heldNs && *reportedLatencyNs <= heldNs + kMaxSourceLatencyNs)
            latency = *reportedLatencyNs;
        const int64_t estimate = nowNs - latency;
        int64_t stamp = 0;
        if (!m_anchorNs) {
            stamp = std::max(estimate, m_readyNs);
        } else {
            stamp = next();
            if (stamp < estimate - kResyncNs)
                stamp = estimate;
        }
        if (stamp != next() || !m_anchorNs) {
            m_anchorNs = stamp;
            m_frames = 0;
        }
        m_frames += std::max<int64_t>(0, frames);
        return stamp;
    }

    // A hole of `frames` in the stream: the next block starts that much later.
    void skip(int64_t frames)
    {
        if (m_anchorNs)
            m_frames += std::max<int64_t>(0, frames);
    }

private:
    int64_t next() const { return m_anchorNs ? *m_anchorNs + m_frames * 1'000'000'000 / m_rate : 0; }

    int m_rate;
    int64_t m_readyNs = 0;
    std::optional<int64_t> m_anchorNs;
    int64_t m_frames = 0;
};
