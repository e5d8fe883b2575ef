#include "Features/Recording/Models/RecordingLimits.h"

#include <algorithm>
#include <cmath>

int RecordingLimits::maxSeconds(RecordingOutputMode mode)
{
    return mode == RecordingOutputMode::video ? 3600 : 300;
}

QString RecordingLimits::clock(std::int64_t seconds)
{
    const auto twoDigits = [](std::int64_t n) { return QString::number(n).rightJustified(2, u'0'); };
    const std::int64_t magnitude = seconds < 0 ? -seconds : seconds;
    const QString text = twoDigits(magnitude / 60) + u':' + twoDigits(magnitude % 60);
    return seconds < 0 ? u'-' + text : text;
}

QString RecordingLimits::barTimeText(std::int64_t elapsedSeconds, RecordingOutputMode mode)
{
    const std::int64_t limit = maxSeconds(mode);
    return clock(std::clamp<std::int64_t>(elapsedSeconds, 0, limit)) + QStringLiteral(" / ") + clock(limit);
}

QString RecordingLimits::previewClock(double seconds)
{
    // Beyond what a whole second count holds there is nothing sensible to show either.
    constexpr double largest = 9.0e15;
    const double whole = std::isfinite(seconds) ? std::floor(std::min(seconds, largest)) : 0;
    const auto total = static_cast<std::int64_t>(std::max(whole, 0.0));
    const auto twoDigits = [](std::int64_t n) { return QString::number(n).rightJustified(2, u'0'); };
    return twoDigits(total / 3600) + u':' + twoDigits(total % 3600 / 60) + u':' + twoDigits(total % 60);
}
