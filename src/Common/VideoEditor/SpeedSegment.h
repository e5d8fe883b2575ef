#pragma once

#include <QString>
#include <QUuid>

#include <cstddef>

// A span of the source video played faster or slower. Times are seconds from the start of the source
// video (not from the trim start); a segment may lie partly or wholly outside the trimmed range.
class SpeedSegment {
public:
    // Normalises: startTime to at least 0, duration to at least 0.5 s, rate through clampRate.
    SpeedSegment(QUuid id, double startTime, double duration, double rate, bool isEnabled);

    const QUuid& id() const { return m_id; }

    double startTime = 0;
    double duration = 0;
    double rate = 1;       // 1 normal, 2 twice as fast, 0.5 half speed
    bool isEnabled = true; // a disabled segment has no effect on preview or export

    double endTime() const { return startTime + duration; }

    // 0.25 or less becomes 0.25, then above 8 becomes 8.
    static double clampRate(double rate);

    // "2x" for a whole rate, else two significant digits ("1.5x", "0.75x").
    QString formattedRate() const;

    bool operator==(const SpeedSegment&) const = default;

private:
    QUuid m_id;
};

size_t qHash(const SpeedSegment& segment, size_t seed = 0);
