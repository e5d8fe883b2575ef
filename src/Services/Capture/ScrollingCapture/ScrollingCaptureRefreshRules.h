#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

// When manual scrolling leads to a commit, and what shift the commit should expect. Pure
// functions; `lastAccepted` is the pixel shift of the last appended frame (none before the first
// append or after the stitcher restarted), which switches the rules to their "fast" values.
// Times are system-uptime seconds, distances points unless said otherwise.
namespace ScrollingCaptureRefreshRules {

inline constexpr double liveRefreshInterval = 0.016;  // period of the live refresh loop
inline constexpr double scrollIdleTimeout = 0.28;     // quiet time that ends the loop
inline constexpr double scrollHitSlop = 32;           // margin around the region, points
inline constexpr double lineScrollPoints = 18;        // one wheel click without precise deltas

// 8 with a last accepted shift, else 10: the distance a settled commit needs.
double minimumPendingScrollPoints(std::optional<int> lastAccepted);
// 0.03 s with a last accepted shift, else 0.05 s: the quiet time a settled commit needs.
double scrollSettleDelay(std::optional<int> lastAccepted);
// 0.06 s with a last accepted shift, else 0.09 s: from the end of one commit to the next start.
double minimumRefreshSpacing(std::optional<int> lastAccepted);
// The distance that commits while scrolling goes on: 42 % of the last accepted shift in points,
// clamped to 28…42; 42 without a shift of at least 1 pixel.
double forcedRefreshScrollPoints(std::optional<int> lastAccepted, double scaleFactor);

// False while a commit runs; else true when skipping the spacing, before the first commit, or once
// the spacing has passed since `lastRefreshTime`.
bool canStartRefresh(double now, bool skippingSpacing, bool isRefreshing, std::optional<double> lastRefreshTime,
                     std::optional<int> lastAccepted);

// The expected shift given to the stitcher for a raw signed pixel distance: 0 stays 0; without a
// last accepted shift the magnitude is clamped to 16…1600; with one, the mean of both is kept
// within 55 % … 185 % of it (at least 16, and at least 28 above the lower bound). The sign stays.
int normalizedExpectedDeltaPixels(int raw, std::optional<int> lastAccepted);
// The expectation of a commit that takes `pendingPoints`: none at 2 points or less, else
// normalizedExpectedDeltaPixels of the distance in pixels rounded half away from zero.
std::optional<int> expectedDeltaPixels(double pendingPoints, double scaleFactor, std::optional<int> lastAccepted);

// What one scroll-wheel event is: horizontal (|dx| > |dy|), ignored (|delta| ≤ 0.5 points, or not
// a finite number), or counted with its vertical delta in points (×1 with precise deltas, ×18 a
// line otherwise).
struct ScrollEventDelta {
    enum class Kind { horizontal, ignored, counted } kind;
    double deltaPoints = 0;
};
ScrollEventDelta scrollEventDelta(double deltaX, double deltaY, bool precise);

// Whether a user's scroll at `pointer` counts: inside `selectedRect` grown by scrollHitSlop on
// every side. Both in the same global space.
bool isWithinScrollHitArea(QPointF pointer, const QRectF& selectedRect);

// One pass of the live refresh loop after its sleep, once the caller checked that the loop may go
// on (not cancelled, capturing).
struct LiveRefreshInput {
    double now = 0;
    std::optional<double> lastScrollEventTime;
    double pendingDistancePoints = 0;
    std::optional<int> lastAccepted;
    double scaleFactor = 1;
    bool hasUncommittedStreamFrame = false;
    bool isRefreshing = false;
    std::optional<double> lastRefreshTime;
};
// keepLooping: sleep and pass again. scheduleAndStop: schedule a commit with `reason`
// ("Live stitched preview" or "Latest visible frame") and end the loop. stop: end the loop.
struct LiveRefreshPass {
    enum class Kind { keepLooping, scheduleAndStop, stop } kind;
    QString reason;
};
LiveRefreshPass liveRefreshPass(const LiveRefreshInput& input);

// The reason of a commit asked because the live picture moved and settled, where the wheel cannot
// be heard.
inline constexpr QStringView liveFrameMovedReason = u"Live frame moved";

}  // namespace ScrollingCaptureRefreshRules
