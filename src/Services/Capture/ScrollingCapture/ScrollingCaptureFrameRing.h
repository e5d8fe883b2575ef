#pragma once

#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrame.h"

#include <cstdint>
#include <deque>
#include <optional>

// The newest live frames, oldest first, at most `capacity` of them, and the highest sequence
// number committed so far. GUI thread.
class ScrollingCaptureFrameRing {
public:
    explicit ScrollingCaptureFrameRing(int capacity);

    int capacity() const { return m_capacity; }
    const std::deque<ScrollingCaptureFrame>& frames() const { return m_frames; }
    std::optional<int64_t> lastCommittedSequenceNumber() const { return m_lastCommittedSequenceNumber; }

    // Adds the frame at the end, then drops the oldest beyond `capacity`.
    const ScrollingCaptureFrame& append(ScrollingCaptureFrame frame);
    const ScrollingCaptureFrame* latest() const;
    // Without a number, latest(); else the newest frame numbered above it, none when there is none.
    const ScrollingCaptureFrame* latestFrame(std::optional<int64_t> after) const;
    // Raises the committed number to `sequenceNumber`; never lowers it. None does nothing.
    void markCommitted(std::optional<int64_t> sequenceNumber);
    void reset();

private:
    int m_capacity;
    std::deque<ScrollingCaptureFrame> m_frames;
    std::optional<int64_t> m_lastCommittedSequenceNumber;
};
