#pragma once

#include <QtGlobal>

// A media time as a count of ticks of `timescale` per second.
struct MediaTime {
    qint64 value = 0;
    qint32 timescale = 600;

    // Rounded to the nearest tick, halves away from zero; a non-finite or out-of-range time gives 0.
    static MediaTime fromSeconds(double seconds, qint32 timescale);
    double seconds() const { return timescale > 0 ? double(value) / timescale : 0; }

    bool operator==(const MediaTime&) const = default;
};
