#pragma once

#include "Platform/Media/TranscodePipeline.h"

#include <cstdint>
#include <optional>
#include <span>

// The speed map of a transcode between output seconds (from the output's start) and source
// seconds (from the start of the file), span by span. Pure functions.

// Where an output time comes from: the span (an index into the spans) and the source time.
struct TranscodeSourceTime {
    int span = 0;
    double sourceSeconds = 0;
    bool operator==(const TranscodeSourceTime&) const = default;
};

// Output times closer than this before a span's first output time count as that time (n ×
// frameDuration comes out a little under the sum of the spans before it).
inline constexpr double kTranscodeTimeTolerance = 1e-9;

// The output's length: the spans' output durations summed.
double transcodeOutputDuration(std::span<const TranscodeSpan> spans);
// The output time at which span `span` starts.
double transcodeSpanOutputStart(std::span<const TranscodeSpan> spans, int span);
// Output frames: every n with n × frameDuration below the output's length (0 when frameDuration
// is not above 0).
int64_t transcodeFrameCount(std::span<const TranscodeSpan> spans, double frameDuration);

// Forward: the output time that shows `sourceSeconds` of span `span` (spanOutputStart +
// (source − sourceStart) ÷ rate).
double transcodeOutputSeconds(std::span<const TranscodeSpan> spans, int span, double sourceSeconds);
// Inverse: the source time shown at `outputSeconds` (sourceStart + (t − spanOutputStart) × rate
// inside the span that holds t); none before 0 or from the output's end on.
std::optional<TranscodeSourceTime> transcodeSourceTime(std::span<const TranscodeSpan> spans, double outputSeconds);
