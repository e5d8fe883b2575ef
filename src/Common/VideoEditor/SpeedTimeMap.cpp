#include "Common/VideoEditor/SpeedTimeMap.h"

#include <algorithm>

namespace {

constexpr double kShortestSpeedSpan = 0.0001;

} // namespace

SpeedTimeMap::SpeedTimeMap(std::span<const SpeedSegment> speedSegments, double trimStart, double trimEnd)
{
    QList<Span> candidates;
    for (const SpeedSegment& segment : speedSegments) {
        if (!segment.isEnabled || segment.rate == 1)
            continue;
        const double start = std::max(trimStart, std::min(trimEnd, segment.startTime));
        const double end = std::max(trimStart, std::min(trimEnd, segment.startTime + segment.duration));
        if (!(end - start > kShortestSpeedSpan))
            continue;
        candidates.append({start - trimStart, end - start, SpeedSegment::clampRate(segment.rate)});
    }
    std::ranges::stable_sort(candidates, {}, &Span::origStart);

    double cursor = 0;
    for (const Span& candidate : candidates) {
        const double start = std::max(cursor, candidate.origStart);
        const double end = candidate.origEnd();
        if (end <= start)
            continue; // wholly inside an earlier-starting span
        if (start > cursor + kShortestSpeedSpan)
            spans.append({cursor, start - cursor, 1});
        spans.append({start, end - start, candidate.rate});
        cursor = end;
    }

    originalDuration = std::max(0.0, trimEnd - trimStart);
    if (cursor < originalDuration - kShortestSpeedSpan)
        spans.append({cursor, originalDuration - cursor, 1});
    else if (spans.isEmpty() && originalDuration > 0)
        spans.append({0, originalDuration, 1});

    for (const Span& span : spans)
        scaledDuration += span.scaledDuration();
}

bool SpeedTimeMap::isIdentity() const
{
    return std::ranges::all_of(spans, [](const Span& span) { return span.rate == 1; });
}

double SpeedTimeMap::toScaled(double time) const
{
    if (time <= 0)
        return 0;
    double accumulated = 0;
    for (const Span& span : spans) {
        if (time < span.origEnd())
            return accumulated + std::max(0.0, time - span.origStart) / span.rate;
        accumulated += span.scaledDuration();
    }
    return scaledDuration;
}

double SpeedTimeMap::rateAtOriginal(double time) const
{
    if (spans.isEmpty())
        return 1;
    for (const Span& span : spans)
        if (span.origStart <= time && time < span.origEnd())
            return span.rate;
    return spans.last().rate;
}

MediaTime SpeedTimeMap::scaledCMDuration() const
{
    return MediaTime::fromSeconds(scaledDuration, 600);
}
