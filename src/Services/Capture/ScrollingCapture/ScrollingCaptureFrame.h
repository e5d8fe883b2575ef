#pragma once

#include "Platform/Media/MediaSamples.h"

#include <QImage>

#include <cstdint>
#include <optional>

// One live frame of the scrolling-capture region.
struct ScrollingCaptureFrame {
    // 1 for the first frame of a stream, rising by 1 per delivered frame.
    int64_t sequenceNumber = 0;
    // The region's pixels at the stream's output size.
    QImage image;
    // When the pixels were read, in seconds of CLOCK_MONOTONIC (system uptime).
    double capturedAt = 0;
    // Left empty by the live source.
    std::optional<double> motionScore;
};

// Where a committed frame came from: the ring of live frames, or a still capture taken because no
// usable live frame was there.
enum class ScrollingCaptureCommitFrameSource { stream, stillFallback };

// Seconds of CLOCK_MONOTONIC, the clock of the frames' stamps.
inline double scrollingCaptureUptime()
{
    return double(MediaClock::nowNanoseconds()) / 1e9;
}
