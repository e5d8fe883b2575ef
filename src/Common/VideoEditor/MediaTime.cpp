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

std::strong_ordering MediaTime::compare(MediaTime a, MediaTime b)
{
    if (a.timescale <= 0)
        a = {0, 1};
    if (b.timescale <= 0)
        b = {0, 1};
    const __int128 left = static_cast<__int128>(a.value) * b.timescale;
    const __int128 right = static_cast<__int128>(b.value) * a.timescale;
    return left <=> right;
}

MediaTime MediaTime::clamped(MediaTime time, MediaTime low, MediaTime high)
{
    if (compare(high, low) < 0)
        return low;
    if (compare(time, low) < 0)
        return low;
    if (compare(time, high) > 0)
        return high;
    return time;
}

MediaTime MediaTime::sum(MediaTime a, double seconds)
{
    const qint32 scale = a.timescale > 0 ? a.timescale : 600;
    const MediaTime step = fromSeconds(seconds, scale);
    return {a.value + step.value, scale};
}
