#include "Features/History/HistoryScrollMetrics.h"

#include <algorithm>

double HistoryScrollMetrics::maxOffset() const
{
    return std::max(contentHeight - visibleHeight, 0.0);
}

double HistoryScrollMetrics::clampedOffset(double value) const
{
    return std::max(std::min(maxOffset(), value), 0.0);
}

bool HistoryScrollMetrics::isVisible(bool hovering, bool dragging, bool scrolling) const
{
    return overflows() && (hovering || dragging || scrolling);
}

double HistoryScrollMetrics::thumbHeight() const
{
    if (visibleHeight <= 0 || contentHeight <= 0)
        return thumbMinHeight;
    return std::max(visibleHeight / contentHeight * visibleHeight, thumbMinHeight);
}

double HistoryScrollMetrics::thumbOffset() const
{
    if (!overflows())
        return 0;
    return (visibleHeight - thumbHeight()) * offset / maxOffset();
}

double HistoryScrollMetrics::dragTarget(double startOffset, double dy, double scale) const
{
    const double track = visibleHeight - thumbHeight();
    if (track <= 0)
        return startOffset;
    return clampedOffset(startOffset + (dy / std::max(scale, 0.01)) / track * maxOffset());
}
