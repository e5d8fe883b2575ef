#pragma once

#include <QtGlobal>

#include <compare>

// A media time as a count of ticks of `timescale` per second.
struct MediaTime {
    // The editor's ticks: 600 a second divides the usual frame rates.
    static constexpr qint32 editorTimescale = 600;

    qint64 value = 0;
    qint32 timescale = 600;

    // Rounded to the nearest tick, halves away from zero; a non-finite or out-of-range time gives 0.
    static MediaTime fromSeconds(double seconds, qint32 timescale);
    double seconds() const { return timescale > 0 ? double(value) / timescale : 0; }

    // Field by field: the same instant in another timescale is another value. Use compare() for time.
    bool operator==(const MediaTime&) const = default;

    // The order of the instants, exact across timescales (a timescale of 0 or less counts as 0 s).
    static std::strong_ordering compare(MediaTime a, MediaTime b);
    bool isSameTime(MediaTime other) const { return compare(*this, other) == 0; }
    bool isBefore(MediaTime other) const { return compare(*this, other) < 0; }
    bool isAfter(MediaTime other) const { return compare(*this, other) > 0; }
    // `time` moved into [low, high]; `low` when high lies before low.
    static MediaTime clamped(MediaTime time, MediaTime low, MediaTime high);
    // a + b and a − b at a's timescale (b rounded to a tick of it).
    static MediaTime sum(MediaTime a, double seconds);
};
