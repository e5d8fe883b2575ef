#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrameRing.h"

#include <algorithm>

ScrollingCaptureFrameRing::ScrollingCaptureFrameRing(int capacity) : m_capacity(std::max(1, capacity)) {}

const ScrollingCaptureFrame& ScrollingCaptureFrameRing::append(ScrollingCaptureFrame frame)
{
    m_frames.push_back(std::move(frame));
    while (int(m_frames.size()) > m_capacity)
        m_frames.pop_front();
    return m_frames.back();
}

const ScrollingCaptureFrame* ScrollingCaptureFrameRing::latest() const
{
    return m_frames.empty() ? nullptr : &m_frames.back();
}

const ScrollingCaptureFrame* ScrollingCaptureFrameRing::latestFrame(std::optional<int64_t> after) const
{
    if (!after)
        return latest();
    for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it)
        if (it->sequenceNumber > *after)
            return &*it;
    return nullptr;
}

void ScrollingCaptureFrameRing::markCommitted(std::optional<int64_t> sequenceNumber)
{
    if (!sequenceNumber)
        return;
    m_lastCommittedSequenceNumber = std::max(m_lastCommittedSequenceNumber.value_or(*sequenceNumber), *sequenceNumber);
}

void ScrollingCaptureFrameRing::reset()
{
    m_frames.clear();
    m_lastCommittedSequenceNumber.reset();
}
