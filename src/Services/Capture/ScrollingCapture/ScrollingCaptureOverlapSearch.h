#pragma once

#include "Services/Capture/ScrollingCapture/ScrollingCaptureRaster.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureRegistration.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureStitchUpdate.h"

#include <optional>
#include <utility>
#include <vector>

// The search for how many rows the content moved between two frames: the shifts worth trying, a
// score for each from sampled bands of the overlap, penalties towards the expected step, the last
// step and the registration estimate, and a coarse-to-fine search. Shifts are non-negative rows;
// the direction is carried apart. Pure functions; any thread.
namespace ScrollingStitch {

enum class MatchSearchMode { guided, recovery };

struct OverlapMetrics {
    double pixelScore = 0;  // mean band score
    int strongBandCount = 0;
    int bandCount = 0;
    double worstBandScore = 0;
    double bandVariance = 0;
};

struct Match {
    ScrollingCaptureMergeDirection direction = ScrollingCaptureMergeDirection::appendFromBottom;
    int deltaY = 0;
    double pixelScore = 0;
    double totalScore = 0;  // pixel score plus penalties; lower is better
    int strongBandCount = 0;
    int bandCount = 0;
    double worstBandScore = 0;
    double bandVariance = 0;
};

struct MatchSearchResult {
    Match best;
    std::optional<Match> runnerUp;  // the best candidate clearly apart from best
};

// What every search of one frame pair shares.
struct OverlapSearchInput {
    const RasterImage& previous;
    const RasterImage& current;
    StitchBands bands;
    std::optional<int> lastMatchDeltaY;  // rows appended by the last accepted frame
};

using DeltaRange = std::pair<int, int>;  // closed

std::optional<DeltaRange> broadDeltaRange(int contentHeight, std::optional<int> expectedDeltaPixels,
                                          const std::optional<VisionAlignmentEstimate>& estimate, MatchSearchMode mode,
                                          std::optional<int> lastMatchDeltaY);
std::optional<DeltaRange> focusedDeltaRange(DeltaRange inside, std::optional<int> expectedDeltaPixels,
                                            const std::optional<VisionAlignmentEstimate>& estimate,
                                            MatchSearchMode mode, std::optional<int> lastMatchDeltaY);
std::optional<OverlapMetrics> overlapMetrics(const OverlapSearchInput& input, ScrollingCaptureMergeDirection direction,
                                             int deltaY);
double consistencyPenalty(const OverlapMetrics& metrics, MatchSearchMode mode);
double priorPenalty(int deltaY, std::optional<int> expectedDeltaPixels,
                    const std::optional<VisionAlignmentEstimate>& estimate, MatchSearchMode mode,
                    std::optional<int> lastMatchDeltaY);
// Coarse step of the search for a content height, and the refinement radius and runner-up
// separation that follow from it.
int coarseSearchStep(int contentHeight);
int refinementRadius(int contentHeight);
int runnerUpSeparation(int contentHeight);
std::optional<MatchSearchResult> searchBestMatch(const OverlapSearchInput& input,
                                                 const std::vector<ScrollingCaptureMergeDirection>& directions,
                                                 DeltaRange range, std::optional<int> expectedDeltaPixels,
                                                 const std::optional<VisionAlignmentEstimate>& estimate,
                                                 MatchSearchMode mode);
// The accepted, unambiguous best match of the focused range, else of the broad one; none otherwise.
std::optional<Match> bestMatch(const OverlapSearchInput& input, std::optional<int> expectedSignedDeltaPixels,
                               const std::optional<VisionAlignmentEstimate>& estimate, MatchSearchMode mode);

// The one shift below the searched ranges (the rest of a page at its end) under which the content
// rows of `current` are exactly those of `previous` moved up, when there is one and the two differ
// unshifted; none when no shift or more than one fits.
std::optional<Match> exactSmallShift(const RasterImage& previous, const RasterImage& current, const StitchBands& bands);

}  // namespace ScrollingStitch
