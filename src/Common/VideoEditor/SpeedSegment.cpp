#include "Common/VideoEditor/SpeedSegment.h"

#include "Common/VideoEditor/FormattedFactor.h"

#include <QHashFunctions>

#include <algorithm>
#include <cmath>

SpeedSegment::SpeedSegment(QUuid id, double startTime, double duration, double rate, bool isEnabled)
    : startTime(std::max(0.0, startTime))
    , duration(std::max(0.5, duration))
    , rate(clampRate(rate))
    , isEnabled(isEnabled)
    , m_id(id)
{
}

double SpeedSegment::clampRate(double rate)
{
    if (rate <= 0.25)
        return 0.25;
    if (rate > 8)
        return 8;
    return rate;
}

QString SpeedSegment::formattedRate() const
{
    return formattedFactor(rate, std::chars_format::general, 2);
}

size_t qHash(const SpeedSegment& segment, size_t seed)
{
    return qHashMulti(seed, segment.id(), segment.startTime, segment.duration, segment.rate, segment.isEnabled);
}
