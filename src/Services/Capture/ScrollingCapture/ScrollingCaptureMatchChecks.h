#pragma once

#include "Services/Capture/ScrollingCapture/ScrollingCaptureOverlapSearch.h"

#include <optional>

// The questions asked of the overlap search's best candidate before its rows are appended: is it
// good enough, clearly better than its rival, in line with the registration estimate and the step
// asked for, or a repeat of the previous frame. e is the expected shift's magnitude, V the
// registration estimate. Pure functions; any thread.
namespace ScrollingStitch {

// 0 … 1; 1 for a perfect match.
double matcherConfidence(const Match& match);
bool isAcceptable(const std::optional<Match>& match, std::optional<int> expectedDeltaPixels,
                  const std::optional<VisionAlignmentEstimate>& estimate, MatchSearchMode mode);
bool isAmbiguous(const std::optional<MatchSearchResult>& result, std::optional<int> expectedDeltaPixels);
bool hasStrongVisionMovement(const std::optional<VisionAlignmentEstimate>& estimate);
bool shouldValidateFastGuidedMatch(const std::optional<Match>& match,
                                   const std::optional<VisionAlignmentEstimate>& estimate);
bool fastGuidedMatchDisagreesWithVision(const std::optional<Match>& match,
                                        const std::optional<VisionAlignmentEstimate>& estimate);
bool isVerifiedSettledPartialMatch(const Match& match, int expectedDeltaPixels,
                                   const std::optional<VisionAlignmentEstimate>& estimate, bool allowed);
bool stronglyContradictsKnownStep(const Match& match, int expectedDeltaPixels,
                                  const std::optional<VisionAlignmentEstimate>& estimate, bool expectedDeltaIsHint);
bool isUncorroboratedWeakMatch(const Match& match, const std::optional<VisionAlignmentEstimate>& estimate);
// frameDifference: the content difference at zero shift; lastMatchDeltaY: rows appended last time.
bool isLikelyDuplicateBoundary(double frameDifference, const std::optional<Match>& match,
                               std::optional<int> expectedDeltaPixels,
                               const std::optional<VisionAlignmentEstimate>& estimate,
                               std::optional<int> lastMatchDeltaY);

}  // namespace ScrollingStitch
