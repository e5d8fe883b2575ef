#include "Services/Capture/ScrollingCapture/ScrollingCaptureRefreshRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;

namespace ScrollingCaptureRefreshRules {

namespace {

// Uptime differences are compared with this slack, so that 1000.09 − 1000 counts as 0.09 s.
constexpr double kTimeSlack = 1e-9;

bool atLeast(double elapsed, double threshold)
{
    return elapsed + kTimeSlack >= threshold;
}

}  // namespace

double minimumPendingScrollPoints(std::optional<int> lastAccepted)
{
    return lastAccepted ? 8 : 10;
}

double scrollSettleDelay(std::optional<int> lastAccepted)
{
    return lastAccepted ? 0.03 : 0.05;
}

double minimumRefreshSpacing(std::optional<int> lastAccepted)
{
    return lastAccepted ? 0.06 : 0.09;
}

double forcedRefreshScrollPoints(std::optional<int> lastAccepted, double scaleFactor)
{
    constexpr double lower = 28;
    constexpr double upper = 42;
    if (!lastAccepted || *lastAccepted < 1)
        return upper;
    const double scale = std::isfinite(scaleFactor) ? std::max(scaleFactor, 1.0) : 1.0;
    const double t = *lastAccepted / scale * 0.42;
    if (t < lower)
        return lower;
    if (t >= upper)
        return upper;
    return t;
}

bool canStartRefresh(double now, bool skippingSpacing, bool isRefreshing, std::optional<double> lastRefreshTime,
                     std::optional<int> lastAccepted)
{
    if (isRefreshing)
        return false;
    if (skippingSpacing || !lastRefreshTime)
        return true;
    return atLeast(now - *lastRefreshTime, minimumRefreshSpacing(lastAccepted));
}

int normalizedExpectedDeltaPixels(int raw, std::optional<int> lastAccepted)
{
    if (raw == 0)
        return 0;
    const int64_t sign = raw > 0 ? 1 : -1;
    const int64_t m = std::abs(int64_t(raw));
    if (!lastAccepted || *lastAccepted < 1)
        return int(sign * std::min<int64_t>(std::max<int64_t>(m, 16), 1600));
    const int64_t last = *lastAccepted;
    const int64_t mean = (m + last + 1) / 2;  // both positive: half rounds up
    const int64_t lower = std::max<int64_t>(int64_t(std::trunc(double(last) * 0.55)), 16);
    const int64_t upper = std::max<int64_t>(int64_t(std::trunc(double(last) * 1.85)), lower + 28);
    return int(sign * std::min(upper, std::max(lower, mean)));
}

std::optional<int> expectedDeltaPixels(double pendingPoints, double scaleFactor, std::optional<int> lastAccepted)
{
    if (!(std::abs(pendingPoints) > 2))
        return std::nullopt;
    const double pixels = std::round(pendingPoints * scaleFactor);  // halves away from zero
    if (!std::isfinite(pixels))
        return std::nullopt;
    constexpr double limit = std::numeric_limits<int>::max();
    return normalizedExpectedDeltaPixels(int(std::clamp(pixels, -limit, limit)), lastAccepted);
}

ScrollEventDelta scrollEventDelta(double deltaX, double deltaY, bool precise)
{
    if (!std::isfinite(deltaX) || !std::isfinite(deltaY))
        return {ScrollEventDelta::Kind::ignored, 0};
    if (std::abs(deltaX) > std::abs(deltaY))
        return {ScrollEventDelta::Kind::horizontal, 0};
    const double delta = deltaY * (precise ? 1.0 : lineScrollPoints);
    if (std::abs(delta) <= 0.5)
        return {ScrollEventDelta::Kind::ignored, 0};
    return {ScrollEventDelta::Kind::counted, delta};
}

bool isWithinScrollHitArea(QPointF pointer, const QRectF& selectedRect)
{
    return selectedRect.normalized()
        .adjusted(-scrollHitSlop, -scrollHitSlop, scrollHitSlop, scrollHitSlop)
        .contains(pointer);
}

LiveRefreshPass liveRefreshPass(const LiveRefreshInput& input)
{
    const double idle = input.lastScrollEventTime ? input.now - *input.lastScrollEventTime
                                                  : std::numeric_limits<double>::max();
    const double p = std::abs(input.pendingDistancePoints);
    const bool settled = p >= minimumPendingScrollPoints(input.lastAccepted)
        && atLeast(idle, scrollSettleDelay(input.lastAccepted));
    const bool forced = p > 2 && p >= forcedRefreshScrollPoints(input.lastAccepted, input.scaleFactor);
    if (settled || forced) {
        const bool skip = forced && input.hasUncommittedStreamFrame;
        if (canStartRefresh(input.now, skip, input.isRefreshing, input.lastRefreshTime, input.lastAccepted))
            return {LiveRefreshPass::Kind::scheduleAndStop, u"Live stitched preview"_s};
    }
    if (atLeast(idle, scrollIdleTimeout)) {
        if (p > 2 && canStartRefresh(input.now, false, input.isRefreshing, input.lastRefreshTime, input.lastAccepted))
            return {LiveRefreshPass::Kind::scheduleAndStop, u"Latest visible frame"_s};
        return {LiveRefreshPass::Kind::stop, {}};
    }
    return {LiveRefreshPass::Kind::keepLooping, {}};
}

}  // namespace ScrollingCaptureRefreshRules
