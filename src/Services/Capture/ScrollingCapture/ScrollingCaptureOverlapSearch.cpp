#include "Services/Capture/ScrollingCapture/ScrollingCaptureOverlapSearch.h"

#include "Services/Capture/ScrollingCapture/ScrollingCaptureMatchChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace ScrollingStitch {

namespace {

int contentHeightOf(const OverlapSearchInput& input)
{
    return input.previous.height - input.bands.headerHeight - input.bands.footerHeight;
}

bool lastMatchAgreesWithExpected(int last, std::optional<int> expected)
{
    if (!expected || *expected <= 0)
        return true;
    return std::abs(last - *expected) <= std::max(*expected, 56) / 2;
}

double deviationPenalty(double candidate, double expected, double weight)
{
    return weight * std::abs(candidate - expected) / expected;
}

std::optional<Match> scoredCandidate(const OverlapSearchInput& input, ScrollingCaptureMergeDirection direction,
                                     int deltaY, std::optional<int> expected,
                                     const std::optional<VisionAlignmentEstimate>& estimate, MatchSearchMode mode)
{
    const auto metrics = overlapMetrics(input, direction, deltaY);
    if (!metrics)
        return std::nullopt;
    const double total = metrics->pixelScore + consistencyPenalty(*metrics, mode)
        + priorPenalty(deltaY, expected, estimate, mode, input.lastMatchDeltaY);
    return Match{direction,
                 deltaY,
                 metrics->pixelScore,
                 total,
                 metrics->strongBandCount,
                 metrics->bandCount,
                 metrics->worstBandScore,
                 metrics->bandVariance};
}

// The smallest shift a broad search range starts from.
int minimumSearchStep(int C)
{
    return C < 392 ? 14 : C >= 3360 ? 120 : C / 28;
}

}  // namespace

std::optional<DeltaRange> broadDeltaRange(int contentHeight, std::optional<int> expected,
                                          const std::optional<VisionAlignmentEstimate>& estimate, MatchSearchMode mode,
                                          std::optional<int> lastMatchDeltaY)
{
    const int C = contentHeight;
    const int reachCap = std::max(int(0.26 * C), 160);
    int overlapFloor = std::max(int(0.16 * C), 96);
    const int minimumStep = minimumSearchStep(C);
    int allowance = reachCap;
    int lower = minimumStep;
    if (mode == MatchSearchMode::guided) {
        if (expected && *expected > 0) {
            allowance = C - *expected;
            lower = *expected < 25 ? 12 : *expected / 2;
        } else if (lastMatchDeltaY) {
            allowance = C - *lastMatchDeltaY;
            lower = *lastMatchDeltaY < 24 ? 12 : *lastMatchDeltaY / 2;
        }
    }
    if (estimate && estimate->deltaPixels > 0) {
        int floorForEstimate = overlapFloor;
        if (estimate->agreementCount >= 2) {
            floorForEstimate = std::max(int(0.08 * C), 56);
            overlapFloor = std::min(overlapFloor, floorForEstimate);
        }
        allowance = std::min(allowance, std::max(floorForEstimate, C - estimate->deltaPixels));
    }
    const int minimumOverlap = std::max(overlapFloor, std::min(allowance, reachCap));
    const DeltaRange range{std::min(lower, minimumStep), C - minimumOverlap};
    if (range.first >= range.second)
        return std::nullopt;
    return range;
}

std::optional<DeltaRange> focusedDeltaRange(DeltaRange inside, std::optional<int> expected,
                                            const std::optional<VisionAlignmentEstimate>& estimate,
                                            MatchSearchMode mode, std::optional<int> lastMatchDeltaY)
{
    if (mode == MatchSearchMode::recovery && !estimate)
        return std::nullopt;
    const auto clamped = [&](int value) { return std::clamp(value, inside.first, inside.second); };
    std::vector<int> anchors;
    if (expected && *expected > 0)
        anchors.push_back(clamped(*expected));
    if (lastMatchDeltaY && lastMatchAgreesWithExpected(*lastMatchDeltaY, expected))
        anchors.push_back(clamped(*lastMatchDeltaY));
    if (estimate && estimate->deltaPixels > 0)
        anchors.insert(anchors.end(), size_t(std::max(estimate->agreementCount + 1, 2)), clamped(estimate->deltaPixels));
    if (anchors.empty())
        return std::nullopt;
    double sum = 0;
    for (const int a : anchors)
        sum += a;
    const int centre = int(std::lround(sum / double(anchors.size())));
    const int halfWidth = centre >= 168 ? 96 : centre < 32 ? 28 : centre / 2 + 12;
    const DeltaRange range{std::max(inside.first, centre - halfWidth), std::min(inside.second, centre + halfWidth)};
    if (range.first >= range.second)
        return std::nullopt;
    return range;
}

std::optional<OverlapMetrics> overlapMetrics(const OverlapSearchInput& input, ScrollingCaptureMergeDirection direction,
                                             int deltaY)
{
    const int overlap = contentHeightOf(input) - deltaY;
    if (overlap < 25 || direction != ScrollingCaptureMergeDirection::appendFromBottom)
        return std::nullopt;
    const auto columns = matchingColumnBounds(input.previous.width, input.bands.leadingStaticWidth,
                                              input.bands.trailingStaticWidth);
    if (!columns)
        return std::nullopt;
    const auto [x0, x1] = *columns;
    const int columnStep = x1 - x0 < 144 ? 2 : (x1 - x0) / 72;
    const int bands = overlap < 480 ? 6 : std::min(overlap / 80, 10);
    const int bandHeight = std::clamp(overlap / (bands + 1), 12, 28);
    const int span = std::max(overlap - bandHeight, 0);
    double scores[10];
    double sum = 0;
    for (int j = 1; j <= bands; ++j) {
        const int offset = std::min(int(span * (double(j) / double(bands + 1))), span);
        const int currentRow = input.bands.headerHeight + offset;
        scores[j - 1] = input.previous.blockDifference(input.current, currentRow + deltaY, currentRow, bandHeight, x0,
                                                       x1, columnStep, 2);
        sum += scores[j - 1];
    }
    OverlapMetrics metrics;
    metrics.bandCount = bands;
    metrics.pixelScore = sum / bands;
    const double threshold = std::clamp(0.92 * metrics.pixelScore, 8.2, 10.5);
    double variance = 0;
    for (int j = 0; j < bands; ++j) {
        if (scores[j] <= threshold)
            ++metrics.strongBandCount;
        metrics.worstBandScore = std::max(metrics.worstBandScore, scores[j]);
        variance += (scores[j] - metrics.pixelScore) * (scores[j] - metrics.pixelScore);
    }
    metrics.bandVariance = variance / bands;
    return metrics;
}

double consistencyPenalty(const OverlapMetrics& metrics, MatchSearchMode mode)
{
    const int n = metrics.bandCount;
    if (n == 0)
        return 255;
    const double q = double(metrics.strongBandCount) / double(n);
    const int weak = std::max(n - metrics.strongBandCount, 0);
    double penalty = 0;
    if (mode == MatchSearchMode::guided)
        penalty = 1.1 * weak + (q < 0.5 ? (0.5 - q) * 9 : 0);
    else
        penalty = 0.9 * weak + (q < 0.5 ? (0.5 - q) * 7 : 0);
    if (metrics.worstBandScore > 18)
        penalty += std::min((metrics.worstBandScore - 18) * 0.4, 6.0);
    if (metrics.bandVariance > 14)
        penalty += std::min((metrics.bandVariance - 14) * 0.3, 5.0);
    return penalty;
}

double priorPenalty(int y, std::optional<int> expected, const std::optional<VisionAlignmentEstimate>& estimate,
                    MatchSearchMode mode, std::optional<int> lastMatchDeltaY)
{
    double penalty = 0;
    if (mode == MatchSearchMode::guided) {
        if (expected && *expected > 0) {
            const int e = *expected;
            penalty += deviationPenalty(y, e, 22);
            if (y > std::max(e + 180, 2 * e))
                penalty += 14;
        }
        if (lastMatchDeltaY && lastMatchAgreesWithExpected(*lastMatchDeltaY, expected)) {
            const int s = *lastMatchDeltaY;
            penalty += 18.0 * std::abs(y - s) / double(std::max(s, 1));
            if (y > std::max(s + 160, 2 * s))
                penalty += 10;
        }
    }
    if (estimate && estimate->deltaPixels > 0) {
        const int v = estimate->deltaPixels;
        const int a = estimate->agreementCount;
        const double p = estimate->spreadPixels;
        const double base = mode == MatchSearchMode::guided ? 24 : 30;
        const double weight = std::max(a - 1, 0) * 6 + base - (p < 13 ? 0.4 * p : 4.8);
        penalty += weight * std::abs(y - v) / double(v);
        const int margin = std::max(148 - 18 * a, 96);
        if (y > std::max(v + margin, 2 * v))
            penalty += mode == MatchSearchMode::guided ? 8 : 12;
    }
    return penalty;
}

int coarseSearchStep(int contentHeight)
{
    return contentHeight < 320 ? 2 : contentHeight >= 1600 ? 10 : contentHeight / 160;
}

int refinementRadius(int contentHeight)
{
    return std::max(coarseSearchStep(contentHeight), 4);
}

int runnerUpSeparation(int contentHeight)
{
    return 3 * std::max(coarseSearchStep(contentHeight), 8);
}

std::optional<MatchSearchResult> searchBestMatch(const OverlapSearchInput& input,
                                                 const std::vector<ScrollingCaptureMergeDirection>& directions,
                                                 DeltaRange range, std::optional<int> expected,
                                                 const std::optional<VisionAlignmentEstimate>& estimate,
                                                 MatchSearchMode mode)
{
    const int C = contentHeightOf(input);
    const int step = coarseSearchStep(C);
    // The shifts the search is steered to are tried as they are too: on a regular pattern the grid
    // could step over the right one and find an exact match a period away.
    std::vector<int> shifts;
    for (int y = range.first; y <= range.second; y += step)
        shifts.push_back(y);
    const auto addAnchor = [&](std::optional<int> anchor) {
        if (anchor && *anchor >= range.first && *anchor <= range.second && (*anchor - range.first) % step != 0)
            shifts.push_back(*anchor);
    };
    if (mode == MatchSearchMode::guided) {
        addAnchor(expected);
        addAnchor(input.lastMatchDeltaY);
    }
    if (estimate && estimate->deltaPixels > 0)
        addAnchor(estimate->deltaPixels);
    std::vector<Match> coarse;
    for (const auto direction : directions)
        for (const int y : shifts)
            if (auto candidate = scoredCandidate(input, direction, y, expected, estimate, mode))
                coarse.push_back(*candidate);
    if (coarse.empty())
        return std::nullopt;
    Match best = coarse.front();
    for (const auto& candidate : coarse)
        if (candidate.totalScore < best.totalScore)
            best = candidate;
    const int radius = refinementRadius(C);
    const int centre = best.deltaY;
    for (int y = std::max(range.first, centre - 2 * radius); y <= std::min(range.second, centre + 2 * radius); ++y)
        if (auto candidate = scoredCandidate(input, best.direction, y, expected, estimate, mode))
            if (candidate->totalScore < best.totalScore)
                best = *candidate;
    const int separation = runnerUpSeparation(C);
    std::optional<Match> runnerUp;
    for (const auto& candidate : coarse) {
        if (candidate.direction == best.direction && std::abs(candidate.deltaY - best.deltaY) <= separation)
            continue;
        if (!runnerUp || candidate.totalScore < runnerUp->totalScore)
            runnerUp = candidate;
    }
    // The rival is refined like the best, so that a pattern repeating a period away shows as the
    // equally good match it is.
    if (runnerUp) {
        const int rivalCentre = runnerUp->deltaY;
        for (int y = std::max(range.first, rivalCentre - 2 * radius);
             y <= std::min(range.second, rivalCentre + 2 * radius); ++y) {
            if (runnerUp->direction == best.direction && std::abs(y - best.deltaY) <= separation)
                continue;
            if (auto candidate = scoredCandidate(input, runnerUp->direction, y, expected, estimate, mode))
                if (candidate->totalScore < runnerUp->totalScore)
                    runnerUp = *candidate;
        }
    }
    return MatchSearchResult{best, runnerUp};
}

std::optional<Match> bestMatch(const OverlapSearchInput& input, std::optional<int> expectedSignedDeltaPixels,
                               const std::optional<VisionAlignmentEstimate>& estimate, MatchSearchMode mode)
{
    const int C = contentHeightOf(input);
    std::optional<int> expected;
    if (expectedSignedDeltaPixels)
        expected = std::abs(*expectedSignedDeltaPixels);
    const auto broad = broadDeltaRange(C, expected, estimate, mode, input.lastMatchDeltaY);
    if (!broad)
        return std::nullopt;
    const std::vector directions{ScrollingCaptureMergeDirection::appendFromBottom};
    const auto focused = focusedDeltaRange(*broad, expected, estimate, mode, input.lastMatchDeltaY);
    const auto passes = [&](const std::optional<MatchSearchResult>& result) {
        return result && isAcceptable(result->best, expected, estimate, mode) && !isAmbiguous(result, expected);
    };
    const auto first = searchBestMatch(input, directions, focused.value_or(*broad), expected, estimate, mode);
    if (passes(first))
        return first->best;
    if (!focused)
        return std::nullopt;
    const auto wide = searchBestMatch(input, directions, *broad, expected, estimate, mode);
    const double firstScore = first ? first->best.totalScore : std::numeric_limits<double>::max();
    const auto& taken = wide && wide->best.totalScore < firstScore ? wide : first;
    if (passes(taken))
        return taken->best;
    return std::nullopt;
}

std::optional<Match> exactSmallShift(const RasterImage& previous, const RasterImage& current, const StitchBands& bands)
{
    if (previous.width != current.width || previous.height != current.height)
        return std::nullopt;
    const auto columns = matchingColumnBounds(current.width, bands.leadingStaticWidth, bands.trailingStaticWidth);
    if (!columns)
        return std::nullopt;
    const int top = bands.headerHeight;
    const int end = current.height - bands.footerHeight;
    const int C = end - top;
    const qsizetype offset = qsizetype(columns->first) * 4;
    const qsizetype length = qsizetype(columns->second - columns->first) * 4;
    // Rows [top, end - shift) of current against rows [top + shift, end) of previous.
    const auto fits = [&](int shift) {
        for (int row = top; row < end - shift; ++row) {
            const uchar* a = current.pixels() + qsizetype(row) * current.bytesPerRow + offset;
            const uchar* b = previous.pixels() + qsizetype(row + shift) * previous.bytesPerRow + offset;
            if (std::memcmp(a, b, size_t(length)) != 0)
                return false;
        }
        return true;
    };
    // Below the smallest step any search range starts from; the overlap stays most of the content.
    const int largest = std::min(minimumSearchStep(C) - 1, C / 4);
    if (largest < 1 || fits(0))
        return std::nullopt;
    std::optional<int> found;
    for (int shift = 1; shift <= largest; ++shift) {
        if (!fits(shift))
            continue;
        if (found)
            return std::nullopt;
        found = shift;
    }
    if (!found)
        return std::nullopt;
    Match m;
    m.direction = ScrollingCaptureMergeDirection::appendFromBottom;
    m.deltaY = *found;
    return m;
}

}  // namespace ScrollingStitch
