#include "Services/Capture/ScrollingCapture/ScrollingCaptureMatchChecks.h"

#include <algorithm>
#include <cstdlib>

namespace ScrollingStitch {

double matcherConfidence(const Match& m)
{
    const double value = 0.4 * std::max(1 - m.pixelScore / 20, 0.0) + 0.3 * std::max(1 - m.totalScore / 32, 0.0)
        + 0.2 * double(m.strongBandCount) / double(std::max(m.bandCount, 1))
        + 0.1 * (1 - std::min(m.bandVariance / 30, 1.0));
    return std::clamp(value, 0.0, 1.0);
}

bool isAcceptable(const std::optional<Match>& match, std::optional<int> expected,
                  const std::optional<VisionAlignmentEstimate>& estimate, MatchSearchMode mode)
{
    if (!match)
        return false;
    const Match& m = *match;
    const bool guided = mode == MatchSearchMode::guided;
    if (guided ? !(m.pixelScore < 18 && m.totalScore < 28) : !(m.pixelScore < 20.5 && m.totalScore < 31))
        return false;
    const int agreement = estimate ? estimate->agreementCount : 0;
    const int limit = guided ? 5 : 8;
    const int divisor = guided ? 2 : 3;
    const int required = m.bandCount <= limit ? 3 : m.bandCount / divisor;
    if (m.strongBandCount + std::max(agreement - 1, 0) < required && m.pixelScore > 8.8)
        return false;
    if (m.worstBandScore > (guided ? 26 : 29) && m.bandVariance > 18)
        return false;
    if (expected && *expected > 0 && std::abs(m.deltaY - *expected) > std::max(*expected, 28) && m.pixelScore > 9.5)
        return false;
    if (!estimate || estimate->deltaPixels <= 0)
        return true;
    const int v = estimate->deltaPixels;
    const int tolerance = guided ? std::max(v / std::max(agreement, 2), 20) : std::max(int(0.65 * v), 32);
    if (std::abs(m.deltaY - v) <= tolerance)
        return true;
    return !(m.pixelScore > 10.5);
}

bool isAmbiguous(const std::optional<MatchSearchResult>& result, std::optional<int> expected)
{
    if (!result || !result->runnerUp)
        return false;
    const Match& b = result->best;
    const Match& r = *result->runnerUp;
    const int separation = std::abs(r.deltaY - b.deltaY);
    const double gap = r.totalScore - b.totalScore;
    const int y = b.deltaY;
    if (r.direction != b.direction && gap < 2.4)
        return true;
    const bool farApart = y >= 120 ? separation >= y / 3 : separation >= 40;
    if (farApart && gap < 1.3)
        return true;
    const bool near = y >= 112 ? separation < y / 4 : separation < 28;
    if (!near && r.pixelScore - b.pixelScore < 0.9 && b.pixelScore > 8.5)
        return true;
    // A shift well apart that matches the pixels as well: the content repeats, and only the step
    // asked for can tell which shift is right.
    const bool isExpectedStep = expected && *expected > 0 && std::abs(y - *expected) <= 2;
    if (!near && r.pixelScore - b.pixelScore < 0.9 && !isExpectedStep)
        return true;
    if (b.pixelScore > 14 && gap < 2)
        return true;
    if (expected && *expected > 0 && std::abs(y - *expected) > std::max(*expected, 112) / 2 && gap < 3.2)
        return true;
    return false;
}

bool hasStrongVisionMovement(const std::optional<VisionAlignmentEstimate>& estimate)
{
    return estimate && estimate->agreementCount > 1 && estimate->deltaPixels > 9;
}

bool shouldValidateFastGuidedMatch(const std::optional<Match>& match,
                                   const std::optional<VisionAlignmentEstimate>& estimate)
{
    if (!match)
        return true;
    if (estimate && estimate->deltaPixels > 0)
        return matcherConfidence(*match) < 0.82 || fastGuidedMatchDisagreesWithVision(match, estimate);
    return false;
}

bool fastGuidedMatchDisagreesWithVision(const std::optional<Match>& match,
                                        const std::optional<VisionAlignmentEstimate>& estimate)
{
    if (!match || !estimate || estimate->deltaPixels <= 0)
        return false;
    const int v = estimate->deltaPixels;
    const int tolerance = estimate->agreementCount < 2 ? std::max(v, 64) / 2 : std::max(v / 3, 18);
    return std::abs(match->deltaY - v) > tolerance;
}

bool isVerifiedSettledPartialMatch(const Match& m, int expected, const std::optional<VisionAlignmentEstimate>& estimate,
                                   bool allowed)
{
    return allowed && m.deltaY < expected && estimate && estimate->agreementCount > 1
        && std::abs(estimate->deltaPixels - m.deltaY) <= 2 && m.pixelScore < 2 && m.bandVariance < 2
        && matcherConfidence(m) >= 0.9;
}

bool stronglyContradictsKnownStep(const Match& m, int e, const std::optional<VisionAlignmentEstimate>& estimate,
                                  bool expectedDeltaIsHint)
{
    const int d = m.deltaY;
    const int deviation = std::abs(d - e);
    const bool possible = deviation > std::max(int(1.35 * e), 48) || (e < 36 ? d < 18 : d < e / 2);
    if (!possible)
        return false;
    const bool confirmed = matcherConfidence(m) >= 0.88 && m.pixelScore < 6.5 && estimate
        && estimate->agreementCount > 1 && estimate->deltaPixels > 0
        && (e < 96 ? std::abs(estimate->deltaPixels - d) < 25 : std::abs(estimate->deltaPixels - d) <= e / 4);
    if (!confirmed)
        return true;
    if (expectedDeltaIsHint)
        return false;
    return deviation > std::max(int(0.65 * e), 56);
}

bool isUncorroboratedWeakMatch(const Match& m, const std::optional<VisionAlignmentEstimate>& estimate)
{
    if (matcherConfidence(m) >= 0.6)
        return false;
    if (!estimate || estimate->agreementCount < 2)
        return true;
    return std::abs(estimate->deltaPixels - m.deltaY) > (m.deltaY < 96 ? 24 : m.deltaY / 4);
}

bool isLikelyDuplicateBoundary(double frameDifference, const std::optional<Match>& match, std::optional<int> expected,
                               const std::optional<VisionAlignmentEstimate>& estimate,
                               std::optional<int> lastMatchDeltaY)
{
    if (!(frameDifference < 8.5))
        return false;
    if (hasStrongVisionMovement(estimate))
        return false;
    if (!match)
        return true;
    if (frameDifference <= match->pixelScore)
        return true;
    const int s = lastMatchDeltaY.value_or(0);
    const int t = expected ? std::max(s, *expected) : std::max(s, 0);
    if (matcherConfidence(*match) < 0.84)
        return true;
    if (t > 0 && match->deltaY < std::max(18, t / 2))
        return true;
    return match->deltaY <= std::clamp(std::max(t / 2, s / 3), 18, 36);
}

}  // namespace ScrollingStitch
