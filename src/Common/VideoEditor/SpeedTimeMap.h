#pragma once

#include "Common/VideoEditor/MediaTime.h"
#include "Common/VideoEditor/SpeedSegment.h"

#include <QList>

#include <span>

// A piecewise-linear map from the source time line of the trimmed video (seconds after the trim start, at
// normal speed) to the output time line (seconds of the output after the speed changes).
struct SpeedTimeMap {
    struct Span {
        double origStart = 0;    // seconds after the trim start
        double origDuration = 0; // seconds of source time
        double rate = 1;         // 0.25 to 8

        double origEnd() const { return origStart + origDuration; }
        double scaledDuration() const { return origDuration / rate; }

        bool operator==(const Span&) const = default;
    };

    // Sorted by origStart; covers 0 to originalDuration apart from holes of at most 0.0001 s.
    QList<Span> spans;
    double originalDuration = 0; // max(0, trimEnd - trimStart)
    double scaledDuration = 0;   // the sum of the spans' scaled durations

    SpeedTimeMap() = default;
    // Segment times and the trim bounds are seconds from the start of the source file. Enabled segments
    // with a rate other than 1 are clipped to the trim range; where they overlap, the earlier start wins.
    SpeedTimeMap(std::span<const SpeedSegment> speedSegments, double trimStart, double trimEnd);

    // Every span plays at exactly rate 1 (also when there is none).
    bool isIdentity() const;
    // The output time of the trim-relative source time `time`; 0 before the start, scaledDuration past the end.
    double toScaled(double time) const;
    // The rate at the trim-relative source time `time`; outside every span the last span's rate, 1 without spans.
    double rateAtOriginal(double time) const;
    // scaledDuration at timescale 600.
    MediaTime scaledCMDuration() const;

    bool operator==(const SpeedTimeMap&) const = default;
};
