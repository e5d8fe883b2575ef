#include "Services/Capture/ScrollingCapture/ScrollingCaptureAutoScrollPolicy.h"

#include "Services/Capture/ScrollingCapture/ScrollingCaptureStitchUpdate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

using Action = ScrollingCaptureAutoScrollStitchAction;

constexpr int kFailureLimit = 3;
constexpr int kBoundaryConfirmations = 2;
constexpr double kRetryDistanceFactor = 0.55;
constexpr quint64 kTickInterval = 16'000'000;
constexpr quint64 kRegularSettle = 120'000'000;
constexpr quint64 kRetrySettle = 180'000'000;
constexpr double kSelectionInset = 2;

// A whole number as an int; a value out of range (or not a number) is held at the nearest bound
// rather than left undefined.
int toInt(double whole)
{
    if (std::isnan(whole))
        return 0;
    return int(std::clamp(whole, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

// Half-open on the far edges; a rectangle without positive size (one inset past its middle)
// contains nothing. y() is the bottom edge in bottom-left points.
bool contains(const QRectF& rect, QPointF point)
{
    if (!(rect.width() > 0) || !(rect.height() > 0))
        return false;
    return point.x() >= rect.x() && point.x() < rect.x() + rect.width() && point.y() >= rect.y() && point.y() < rect.y() + rect.height();
}

} // namespace

double ScrollingCaptureAutoScrollPolicy::stepDistancePoints(double regionHeight)
{
    const double height = std::max(regionHeight, 1.0);
    const double bounded = std::min(std::max(0.24 * height, 36.0), 240.0);
    const double lowRegion = std::max(0.26 * height, 1.0);
    return lowRegion < bounded ? lowRegion : bounded;
}

int ScrollingCaptureAutoScrollPolicy::tickCount(double stepDistancePoints)
{
    const int ticks = toInt(std::floor(stepDistancePoints / tickDistancePoints));
    return ticks > 1 ? ticks : 1;
}

ScrollingCaptureAutoScrollPolicy::StepPlan ScrollingCaptureAutoScrollPolicy::stepPlan(double regionHeight, bool isRetry)
{
    const double distance = stepDistancePoints(regionHeight);
    const int ticks = isRetry ? tickCount(std::max(distance * kRetryDistanceFactor, 1.0)) : tickCount(distance);
    return StepPlan {
        .tickCount = ticks,
        .postedDistancePoints = ticks * tickDistancePoints,
        .tickIntervalNanoseconds = kTickInterval,
        .settleNanoseconds = isRetry ? kRetrySettle : kRegularSettle,
    };
}

int ScrollingCaptureAutoScrollPolicy::expectedSignedDeltaPixels(
    double postedDistancePoints, double observedDistancePoints, double scaleFactor)
{
    const double scale = scaleFactor > 1 ? scaleFactor : 1;
    const int observed = toInt(std::round(observedDistancePoints * scale));
    if (std::abs(observed) >= 3)
        return observed;
    return -toInt(std::round(scale * std::abs(postedDistancePoints)));
}

ScrollingCaptureAutoScrollStitchAction ScrollingCaptureAutoScrollPolicy::stitchAction(
    const ScrollingCaptureStitchUpdate& update, int consecutiveNoMovementCount)
{
    using Kind = ScrollingCaptureStitchOutcome::Kind;
    switch (update.outcome.kind) {
    case Kind::appended:
    case Kind::initialized:
        return Action::advance;
    case Kind::ignoredNoMovement:
        return update.likelyReachedBoundary && consecutiveNoMovementCount >= kBoundaryConfirmations ? Action::stopAtEnd
                                                                                                    : Action::advanceWithSmallerStep;
    case Kind::ignoredAlignmentFailed:
        return update.matchFailureCount < kFailureLimit ? Action::retryCommit : Action::stopUnrecognized;
    case Kind::reachedHeightLimit:
        return Action::stopAtEnd;
    }
    return Action::stopUnrecognized;
}

ScrollingCaptureAutoScrollStitchAction ScrollingCaptureAutoScrollPolicy::actionForMissingStitchUpdate(int consecutiveFailureCount)
{
    return consecutiveFailureCount < kFailureLimit ? Action::retryCommit : Action::stopUnrecognized;
}

bool ScrollingCaptureAutoScrollPolicy::shouldTakeSmallerFollowUpStep(int acceptedDeltaPixels, std::optional<int> expectedSignedDeltaPixels)
{
    if (!expectedSignedDeltaPixels)
        return false;
    const qint64 expected = std::abs(qint64(*expectedSignedDeltaPixels));
    if (expected < 25)
        return false;
    const qint64 threshold = expected <= 35 ? 18 : expected / 2;
    return acceptedDeltaPixels < threshold;
}

bool ScrollingCaptureAutoScrollPolicy::isCommitFrameEligible(double capturedAt, std::optional<double> lastSyntheticEventAt)
{
    return !lastSyntheticEventAt || capturedAt > *lastSyntheticEventAt;
}

bool ScrollingCaptureAutoScrollPolicy::needsPointerRelocation(
    QPointF mouseLocation, const QRectF& selectedRect, std::span<const QRectF> chromeFrames)
{
    const QRectF parking = selectedRect.normalized().adjusted(kSelectionInset, kSelectionInset, -kSelectionInset, -kSelectionInset);
    if (!contains(parking, mouseLocation))
        return true;
    return std::ranges::any_of(chromeFrames, [&](const QRectF& frame) { return contains(frame, mouseLocation); });
}

QPointF ScrollingCaptureAutoScrollPolicy::scrollTargetPoint(const QRectF& selectedRect)
{
    const QRectF rect = selectedRect.normalized();
    return {rect.x() + rect.width() / 2, rect.y() + 0.6 * rect.height()};
}

bool ScrollingCaptureAutoScrollPolicy::canToggle(ScrollingCapturePhase phase, int acceptedFrameCount, bool isAutoScrolling)
{
    return phase == ScrollingCapturePhase::capturing && (isAutoScrolling || acceptedFrameCount > 0);
}
