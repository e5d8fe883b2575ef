#include "Common/VideoEditor/MediaTime.h"

#include <cmath>
#include <limits>

MediaTime MediaTime::fromSeconds(double seconds, qint32 timescale)
{
    const double ticks = std::round(seconds * timescale);
    // Converting a value outside the 64-bit range is undefined behaviour.
    constexpr double limit = 9.2e18;
    if (!std::isfinite(ticks) || std::abs(ticks) > limit)
        return {0, timescale};
    return {qint64(ticks), timescale};
}
