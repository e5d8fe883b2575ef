#include "Services/MediaAnalysis/GIFFrameTimeline.h"

#include <algorithm>
#include <climits>
#include <cmath>

GIFFrameTimeline::GIFFrameTimeline(double durationSeconds, int fps)
{
    const int f = std::max(fps, 1);
    m_interval = 1.0 / f;
    const double points = std::ceil(durationSeconds * f);
    // A length that is not a number counts as none; a huge one stops at what an int holds.
    m_gridCount = std::isnan(points) ? 1 : int(std::clamp(points, 1.0, double(INT_MAX - 1)));
}

int GIFFrameTimeline::delay(double from, double to)
{
    const double d = std::round(to * 100) - std::round(from * 100);
    return int(std::clamp(d, 2.0, double(INT_MAX)));
}

void GIFFrameTimeline::resolveGridPoint(int index, std::vector<Event>& events)
{
    if (!m_currentSample || m_pendingSample == m_currentSample)
        return;
    if (m_pendingSample)
        events.emplace_back(Flush{delay(m_pendingStart, gridTime(index))});
    events.emplace_back(Begin{*m_currentSample});
    m_pendingSample = m_currentSample;
    m_pendingStart = gridTime(index);
}

std::vector<GIFFrameTimeline::Event> GIFFrameTimeline::advance(double seconds)
{
    std::vector<Event> events;
    while (m_gridIndex < m_gridCount && gridTime(m_gridIndex) < seconds) {
        resolveGridPoint(m_gridIndex, events);
        ++m_gridIndex;
    }
    return events;
}

std::vector<GIFFrameTimeline::Event> GIFFrameTimeline::finish()
{
    std::vector<Event> events;
    for (; m_gridIndex < m_gridCount; ++m_gridIndex)
        resolveGridPoint(m_gridIndex, events);
    const double end = gridTime(m_gridCount);
    if (m_pendingSample && (!m_currentSample || m_currentSample == m_pendingSample)) {
        events.emplace_back(Flush{delay(m_pendingStart, end)});
    } else if (m_currentSample) {
        if (m_pendingSample)
            events.emplace_back(Flush{delay(m_pendingStart, end)});
        events.emplace_back(Begin{*m_currentSample});
        events.emplace_back(Flush{delay(end, end + m_interval)});
    }
    m_pendingSample.reset();
    return events;
}
