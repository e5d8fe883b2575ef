#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

// Stamps (CLOCK_MONOTONIC ns of the first sample) for the blocks of a sound capture stream. The
// sound server's latency report is believed only within kMaxSourceLatencyNs of what the stream
// still holds (on a null sink's monitor it can be off by most of a second); blocks then follow
// one another by their sample count, so the stamps have no gaps or overlaps the server did not
// make. What was captured before the stream ran (a source that hands over its last second at
// once when the stream connects) is dropped, not moved later: the blocks after it keep their
// time. A block's arrival only bounds its time from above: a source that hands over seconds at
// once (PulseAudio's sine and null sources, two seconds at a time) delivers a burst in pieces, and
// a piece read late or alone seems to lag the count by a tenth of a second or more. So the stamps
// start again from the arrivals only when every block for kResyncWindowNs (longer than such a
// burst's round) lagged by more than kResyncNs (samples lost), by the smallest of those lags.
class CaptureBlockStamps {
public:
    static constexpr int64_t kMaxSourceLatencyNs = 250'000'000;
    static constexpr int64_t kResyncNs = 100'000'000;
    static constexpr int64_t kResyncWindowNs = 3'000'000'000;

    // A block's place: the stamp of its first kept frame, and how many frames at its start go
    // (captured before the stream ran; all of them when the whole block was).
    struct Stamp {
        int64_t firstNs = 0;
        int64_t droppedFrames = 0;
        bool operator==(const Stamp&) const = default;
    };

    explicit CaptureBlockStamps(int sampleRate) : m_rate(std::max(1, sampleRate)) {}

    // The stream runs from `readyNs` on; forgets earlier blocks.
    void start(int64_t readyNs)
    {
        m_readyNs = readyNs;
        m_anchorNs.reset();
        m_frames = 0;
        m_laggingSinceNs.reset();
    }

    // The place of a block of `frames` read at `nowNs`, `heldNs` being how long this block and
    // what waits behind it in the stream play (recorded before now, at the latest), and
    // `reportedLatencyNs` the server's latency of the block's first sample, when it has one.
    Stamp stamp(int64_t frames, int64_t nowNs, int64_t heldNs, std::optional<int64_t> reportedLatencyNs)
    {
        frames = std::max<int64_t>(0, frames);
        int64_t latency = heldNs;
        if (reportedLatencyNs && *reportedLatencyNs >= heldNs && *reportedLatencyNs <= heldNs + kMaxSourceLatencyNs)
            latency = *reportedLatencyNs;
        const int64_t estimate = nowNs - latency;
        int64_t stamp = estimate;
        if (m_anchorNs) {
            stamp = next();
            const int64_t lag = estimate - stamp;
            if (lag <= kResyncNs) {
                m_laggingSinceNs.reset();
            } else if (!m_laggingSinceNs) {
                m_laggingSinceNs = nowNs;
                m_smallestLagNs = lag;
            } else {
                m_smallestLagNs = std::min(m_smallestLagNs, lag);
                if (nowNs - *m_laggingSinceNs >= kResyncWindowNs) {
                    stamp += m_smallestLagNs;
                    m_laggingSinceNs.reset();
                }
            }
        }
        if (stamp != next() || !m_anchorNs) {
            m_anchorNs = stamp;
            m_frames = 0;
        }
        m_frames += frames;
        if (stamp >= m_readyNs)
            return {stamp, 0};
        // Whole frames from the first one at or after the start.
        const int64_t dropped = std::min(frames, ((m_readyNs - stamp) * m_rate + 999'999'999) / 1'000'000'000);
        return {stamp + dropped * 1'000'000'000 / m_rate, dropped};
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
    // Since when every block lagged behind its arrival by more than kResyncNs, and by how little.
    std::optional<int64_t> m_laggingSinceNs;
    int64_t m_smallestLagNs = 0;
};
