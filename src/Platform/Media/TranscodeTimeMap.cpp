#include "Platform/Media/TranscodeTimeMap.h"

#include <cmath>

double transcodeOutputDuration(std::span<const TranscodeSpan> spans)
{
    double total = 0;
    for (const TranscodeSpan& span : spans)
        total += span.outputDuration();
    return total;
}

double transcodeSpanOutputStart(std::span<const TranscodeSpan> spans, int span)
{
    double start = 0;
    for (int k = 0; k < span && k < int(spans.size()); ++k)
        start += spans[size_t(k)].outputDuration();
    return start;
}

int64_t transcodeFrameCount(std::span<const TranscodeSpan> spans, double frameDuration)
{
    const double total = transcodeOutputDuration(spans);
    if (!(frameDuration > 0) || !(total > 0) || !std::isfinite(total / frameDuration))
        return 0;
    auto count = int64_t(std::ceil(total / frameDuration));
    while (count > 0 && double(count - 1) * frameDuration >= total - kTranscodeTimeTolerance)
        --count;
    while (double(count) * frameDuration < total - kTranscodeTimeTolerance)
        ++count;
    return count;
}

double transcodeOutputSeconds(std::span<const TranscodeSpan> spans, int span, double sourceSeconds)
{
    if (span < 0 || span >= int(spans.size()))
        return 0;
    const TranscodeSpan& s = spans[size_t(span)];
    return transcodeSpanOutputStart(spans, span) + (s.rate > 0 ? (sourceSeconds - s.sourceStart) / s.rate : 0);
}

std::optional<TranscodeSourceTime> transcodeSourceTime(std::span<const TranscodeSpan> spans, double outputSeconds)
{
    if (!(outputSeconds >= -kTranscodeTimeTolerance))
        return std::nullopt;
    double start = 0;
    for (size_t k = 0; k < spans.size(); ++k) {
        const TranscodeSpan& span = spans[k];
        const double end = start + span.outputDuration();
        if (outputSeconds < end - kTranscodeTimeTolerance) {
            const double into = std::max(0.0, outputSeconds - start);
            return TranscodeSourceTime{int(k), span.sourceStart + into * span.rate};
        }
        start = end;
    }
    return std::nullopt;
}
