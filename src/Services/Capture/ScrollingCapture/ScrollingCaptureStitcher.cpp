#include "Services/Capture/ScrollingCapture/ScrollingCaptureStitcher.h"

#include "Services/Capture/ScrollingCapture/ScrollingCaptureMatchChecks.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureShiftCheck.h"

#include <algorithm>
#include <cstdlib>

using namespace ScrollingStitch;

namespace {

const QString kAlignmentFailed = QStringLiteral("alignment-failed");

ScrollingCaptureAlignmentDebugInfo debugInfo(ScrollingCaptureAlignmentPath path,
                                             const std::optional<VisionAlignmentEstimate>& estimate,
                                             const std::optional<Match>& match, std::optional<double> confidence,
                                             bool withScores, std::optional<int> appendDeltaY)
{
    ScrollingCaptureAlignmentDebugInfo info;
    info.path = path;
    info.usedVisionEstimate = estimate.has_value();
    info.confidence = confidence.value_or(match ? matcherConfidence(*match) : 1.0);
    if (match && withScores) {
        info.pixelScore = match->pixelScore;
        info.totalScore = match->totalScore;
    }
    info.appendDeltaY = appendDeltaY;
    info.visionAgreementCount = estimate ? estimate->agreementCount : 0;
    return info;
}

// A match made from a shift that every row of the overlap confirmed.
Match verifiedMatch(const ShiftCheck& check)
{
    Match m;
    m.direction = ScrollingCaptureMergeDirection::appendFromBottom;
    m.deltaY = check.shift;
    m.pixelScore = 20 * check.mismatch;
    m.totalScore = m.pixelScore;
    m.strongBandCount = 1;
    m.bandCount = 1;
    return m;
}

}  // namespace

ScrollingCaptureStitcher::ScrollingCaptureStitcher(int previewPixelWidth)
    : m_requestedPreviewPixelWidth(std::max(previewPixelWidth, 1))
{
}

std::optional<ScrollingCaptureStitchUpdate> ScrollingCaptureStitcher::start(const QImage& image)
{
    auto raster = RasterImage::fromImage(image);
    if (!raster)
        return std::nullopt;
    m_baseRaster = raster;
    m_lastRaster = raster;
    m_output.reset(raster->width, std::min(raster->width, m_requestedPreviewPixelWidth));
    m_output.insertSlice(*raster, 0, raster->height, false);
    m_bands = {};
    m_mergeDirection = ScrollingCaptureMergeDirection::unresolved;
    m_output.setCachedImage(image);
    m_lastSignatures.reset();
    m_lastMatch.reset();
    m_matchNotFoundCount = 0;
    m_acceptedFrameCount = 1;
    ScrollingCaptureAlignmentDebugInfo info;
    info.path = ScrollingCaptureAlignmentPath::initialFrame;
    info.confidence = 1.0;
    return currentUpdate(ScrollingCaptureStitchOutcome::initialized(), true, false,
                         ScrollingCaptureStitchSafety::confirmed(), info);
}

std::optional<ScrollingCaptureStitchUpdate> ScrollingCaptureStitcher::append(const QImage& image, int maxOutputHeight,
                                                                             std::optional<int> expectedSigned,
                                                                             bool renderMergedImage,
                                                                             bool allowsSettledPartialStep,
                                                                             bool expectedDeltaIsHint)
{
    using Path = ScrollingCaptureAlignmentPath;
    if (!m_lastRaster)
        return start(image);
    const auto current = RasterImage::fromImage(image);
    if (!current)
        return std::nullopt;
    const RasterImage& previous = *m_lastRaster;
    const std::optional<int> expected = expectedSigned ? std::optional(std::abs(*expectedSigned)) : std::nullopt;

    const auto fail = [&](std::optional<ScrollingCaptureAlignmentDebugInfo> info) {
        ++m_matchNotFoundCount;
        return currentUpdate(ScrollingCaptureStitchOutcome::ignoredAlignmentFailed(), renderMergedImage, false,
                             ScrollingCaptureStitchSafety::unsafe(kAlignmentFailed), std::move(info));
    };
    if (current->width != previous.width || current->height != previous.height)
        return fail(std::nullopt);

    // Bands not decided yet are measured for this pair and serve its comparisons only.
    StitchBands bands = m_bands;
    if (bands.headerHeight == 0)
        bands.headerHeight = detectStaticBandHeight(previous, *current, true);
    if (bands.footerHeight == 0)
        bands.footerHeight = detectStaticBandHeight(previous, *current, false);
    if (bands.leadingStaticWidth == 0)
        bands.leadingStaticWidth = detectStaticSideBandWidth(previous, *current, true);
    if (bands.trailingStaticWidth == 0)
        bands.trailingStaticWidth = detectStaticSideBandWidth(previous, *current, false);

    auto columns = matchingColumnBounds(current->width, bands.leadingStaticWidth, bands.trailingStaticWidth);
    RowSignatures currentSignatures = rowSignatures(*current, columns ? columns->first : 0, columns ? columns->second : 0);
    if (!m_lastSignatures || !m_lastSignatures->fits(currentSignatures))
        m_lastSignatures = rowSignatures(previous, currentSignatures.columnStart, currentSignatures.columnEnd);
    // Side bands that hold nearly all there is to see while the matching columns are all but flat,
    // in both frames, are no fixed margins but the content itself (a terminal's short lines, whose
    // shared start looks fixed): the pair is compared over its whole width.
    const auto bandsHoldTheContent = [](const RowSignatures& signatures) {
        return 8 * informativeSegments(signatures, false) < informativeSegments(signatures, true);
    };
    if ((bands.leadingStaticWidth > 0 || bands.trailingStaticWidth > 0) && bandsHoldTheContent(currentSignatures)
        && bandsHoldTheContent(*m_lastSignatures)) {
        bands.leadingStaticWidth = 0;
        bands.trailingStaticWidth = 0;
        columns = matchingColumnBounds(current->width, 0, 0);
        currentSignatures = rowSignatures(*current, columns ? columns->first : 0, columns ? columns->second : 0);
        m_lastSignatures = rowSignatures(previous, currentSignatures.columnStart, currentSignatures.columnEnd);
    }

    const std::optional<int> lastDelta = m_lastMatch ? std::optional(m_lastMatch->deltaY) : std::nullopt;
    const OverlapSearchInput input{previous, *current, bands, lastDelta};
    // The registration estimate is the costliest measure; it is taken only where the search's
    // first answer does not stand on its own.
    std::optional<VisionAlignmentEstimate> estimate;
    const bool settledPartialStep = expected && allowsSettledPartialStep;
    if (settledPartialStep)
        estimate = estimateVisionAlignment(previous, *current, bands);

    std::optional<int> searchExpected = expectedSigned;
    if (settledPartialStep && estimate && estimate->agreementCount >= 2 && estimate->deltaPixels > 0
        && estimate->deltaPixels < *expected)
        searchExpected = *expectedSigned < 0 ? -estimate->deltaPixels : estimate->deltaPixels;

    // Every answer of the search is checked row by row over the whole overlap before rows are
    // added. A step the caller drives (auto-scroll) is firm: there the check only refuses. A hint
    // or no expectation (the user's wheel) also lets it place a frame the search missed.
    const bool firmStep = expected && !expectedDeltaIsHint;
    const auto checkRows = [&](std::optional<int> proposed) {
        // Only a step the caller drives may pick one of several agreeing shifts: a wheel's hint
        // counts clicks, not the lines a program scrolls for each.
        return checkShift({*m_lastSignatures, currentSignatures, bands.headerHeight,
                           current->height - bands.footerHeight, proposed,
                           firmStep && searchExpected ? std::optional(std::abs(*searchExpected)) : std::nullopt});
    };
    // The one shift the rows agree with where the search found none or took the frame for a repeat.
    const auto rescued = [&]() -> std::optional<Match> {
        if (firmStep)
            return std::nullopt;
        const ShiftCheck check = checkRows(std::nullopt);
        if (check.result != ShiftCheckResult::found)
            return std::nullopt;
        return verifiedMatch(check);
    };

    // A frame that looks alike but whose rows differ where they stand (look-alike lines after a
    // jump past the frame) has moved: no shift places it, so it is refused, not taken for the end
    // of the page. A caret or a clock changes too few rows to count.
    const auto movedBeyondPlacing = [&] {
        return rowsDisagreeingInPlace(*m_lastSignatures, currentSignatures, bands.headerHeight,
                                      current->height - bands.footerHeight)
            > 0.25;
    };
    const double frameDifference = contentDifference(previous, *current, bands);
    const auto fast = bestMatch(input, searchExpected, std::nullopt, MatchSearchMode::guided);
    // A move smaller than any search range (the last rows of a page) counts only when the rows
    // agree exactly, and only once the stored bands are known.
    const std::optional<Match> smallShift =
        !fast && m_mergeDirection == ScrollingCaptureMergeDirection::appendFromBottom
            ? exactSmallShift(previous, *current, m_bands)
            : std::nullopt;

    std::optional<Match> match;
    Path path = Path::fastGuided;
    std::optional<Match> rescue;
    // A first answer that is strong, fits the step asked for and that every row of the overlap
    // singles out is placed as it is: each test below, given no estimate, would only doubt it
    // more, and every doubt ends at the row check. Where the rows single out another shift and
    // the step is not firm, that shift is placed, as every doubt would end there too.
    const ShiftCheck fastCheck = fast && !settledPartialStep && !smallShift ? checkRows(fast->deltaY) : ShiftCheck{};
    const bool standsAlone = fastCheck.result == ShiftCheckResult::confirmed
        && !isLikelyDuplicateBoundary(frameDifference, fast, expected, std::nullopt, lastDelta)
        && !(expected && *expected >= 1 && stronglyContradictsKnownStep(*fast, *expected, std::nullopt, expectedDeltaIsHint))
        && !isUncorroboratedWeakMatch(*fast, std::nullopt);
    if (standsAlone) {
        match = fast;
    } else if (fastCheck.result == ShiftCheckResult::found && !firmStep) {
        match = verifiedMatch(fastCheck);
        path = Path::recoveryVision;
    } else {
        if (!settledPartialStep)
            estimate = estimateVisionAlignment(previous, *current, bands);
        if (frameDifference < 8.5 && !fast && !smallShift && !hasStrongVisionMovement(estimate)) {
            rescue = rescued();
            if (!rescue && movedBeyondPlacing())
                return fail(debugInfo(Path::alignmentFailed, estimate, {}, 0.0, false, {}));
            if (!rescue) {
                ScrollingCaptureAlignmentDebugInfo info = debugInfo(Path::duplicateBoundary, estimate, {}, 1.0, false, {});
                info.visionAgreementCount = 0;
                return currentUpdate(ScrollingCaptureStitchOutcome::ignoredNoMovement(), renderMergedImage, true,
                                     ScrollingCaptureStitchSafety::confirmed(), info);
            }
        }

        if (rescue) {
            match = rescue;
            path = Path::recoveryVision;
        } else if (smallShift) {
            match = smallShift;
        } else if (!shouldValidateFastGuidedMatch(fast, estimate)) {
            match = fast;
        } else if (auto guided = bestMatch(input, searchExpected, estimate, MatchSearchMode::guided)) {
            match = guided;
            path = Path::guidedVision;
        } else if (fast && !fastGuidedMatchDisagreesWithVision(fast, estimate)) {
            match = fast;
        } else {
            match = bestMatch(input, searchExpected, estimate, MatchSearchMode::recovery);
            path = Path::recoveryVision;
        }

        // A refused match gives way to the one shift the rows agree with, where there is one.
        std::optional<ScrollingCaptureAlignmentDebugInfo> refusal;
        const auto refuse = [&](std::optional<ScrollingCaptureAlignmentDebugInfo> info) -> bool {
            if (!rescue)
                rescue = rescued();
            if (!rescue) {
                refusal = std::move(info);
                return false;
            }
            match = rescue;
            path = Path::recoveryVision;
            return true;
        };
        const auto rejectedInfo = [&] { return debugInfo(Path::alignmentFailed, estimate, match, std::nullopt, true, match->deltaY); };
        bool placed = true;
        if (!rescue) {
            if (!smallShift && expected && *expected >= 1 && match
                && !isVerifiedSettledPartialMatch(*match, *expected, estimate, allowsSettledPartialStep)
                && stronglyContradictsKnownStep(*match, *expected, estimate, expectedDeltaIsHint))
                placed = refuse(rejectedInfo());
            else if (!smallShift && isLikelyDuplicateBoundary(frameDifference, match, expected, estimate, lastDelta)) {
                if (!refuse(std::nullopt) && movedBeyondPlacing())
                    return fail(debugInfo(Path::alignmentFailed, estimate, match, 0.0, true, {}));
                if (!rescue)
                    return currentUpdate(ScrollingCaptureStitchOutcome::ignoredNoMovement(), renderMergedImage, true,
                                         ScrollingCaptureStitchSafety::confirmed(),
                                         debugInfo(Path::duplicateBoundary, estimate, match, std::nullopt, true, {}));
            } else if (!match)
                placed = refuse(debugInfo(Path::alignmentFailed, estimate, {}, 0.0, false, {}));
            else if (!smallShift && isUncorroboratedWeakMatch(*match, estimate))
                placed = refuse(rejectedInfo());
        }
        if (!placed)
            return fail(std::move(refusal));

        // The search's own answer stands only when the rows confirm it as the one shift they agree
        // with; a firm step refuses any other answer, a hint takes the shift the rows give.
        if (!rescue) {
            const ShiftCheck check = checkRows(match->deltaY);
            const bool unreadableFirmStep = firmStep && check.result == ShiftCheckResult::unreadable;
            if (check.result == ShiftCheckResult::found && !firmStep) {
                match = verifiedMatch(check);
            } else if (check.result != ShiftCheckResult::confirmed && !unreadableFirmStep) {
                return fail(rejectedInfo());
            }
        }
    }

    if (m_mergeDirection == ScrollingCaptureMergeDirection::unresolved) {
        m_mergeDirection = match->direction;
        // Bands measured on sampled pixels end at the first row that moved with the content:
        // look-alike lines are content, and a band is left out of the image.
        bands.headerHeight = fixedBandRows(*m_lastSignatures, currentSignatures, bands.headerHeight, match->deltaY, true);
        bands.footerHeight = fixedBandRows(*m_lastSignatures, currentSignatures, bands.footerHeight, match->deltaY, false);
        m_bands = bands;
        if (m_baseRaster) {
            m_output.bootstrap(*m_baseRaster, m_bands.headerHeight, m_bands.footerHeight);
            m_baseRaster.reset();
        }
    }

    const int rowsLeft = maxOutputHeight - m_output.outputHeight();
    if (rowsLeft < 1)
        return currentUpdate(ScrollingCaptureStitchOutcome::reachedHeightLimit(), renderMergedImage, false,
                             ScrollingCaptureStitchSafety::confirmed(),
                             debugInfo(Path::heightLimit, estimate, match, std::nullopt, true, {}));

    const int rows = std::min(rowsLeft, match->deltaY);
    // The cut follows the stored bands, not those measured for this pair. Cut short by the limit,
    // it takes the first of the new rows, those that join the output without a gap.
    std::optional<int> firstRow;
    if (m_mergeDirection == ScrollingCaptureMergeDirection::appendFromBottom) {
        const int row = current->height - m_bands.footerHeight - match->deltaY;
        if (row >= m_bands.headerHeight)
            firstRow = row;
    }
    if (!firstRow)
        return fail(debugInfo(Path::alignmentFailed, estimate, match, 0.0, true, {}));

    m_output.insertSlice(*current, *firstRow, rows, false);
    m_lastRaster = current;
    m_lastSignatures = std::move(currentSignatures);
    m_lastMatch = match;
    m_lastMatch->deltaY = rows;
    m_matchNotFoundCount = 0;
    ++m_acceptedFrameCount;
    m_output.dropCachedImage();

    const bool limited = rows < match->deltaY;
    const auto outcome = limited ? ScrollingCaptureStitchOutcome::reachedHeightLimit()
                                 : ScrollingCaptureStitchOutcome::appended(rows);
    return currentUpdate(outcome, renderMergedImage, false, ScrollingCaptureStitchSafety::confirmed(),
                         debugInfo(limited ? Path::heightLimit : path, estimate, match, std::nullopt, true, rows));
}

ScrollingCaptureStitchUpdate ScrollingCaptureStitcher::currentUpdate(
    ScrollingCaptureStitchOutcome outcome, bool includeMergedImage, bool likelyReachedBoundary,
    std::optional<ScrollingCaptureStitchSafety> safety, std::optional<ScrollingCaptureAlignmentDebugInfo> alignmentDebug)
{
    ScrollingCaptureStitchUpdate update;
    update.outcome = outcome;
    update.mergedImage = includeMergedImage ? m_output.mergedImage() : m_output.cachedImage();
    update.acceptedFrameCount = m_acceptedFrameCount;
    update.outputHeight = m_output.outputHeight();
    update.matchFailureCount = m_matchNotFoundCount;
    update.mergeDirection = m_mergeDirection;
    update.likelyReachedBoundary = likelyReachedBoundary;
    if (safety)
        update.safety = std::move(*safety);
    else if (outcome.kind == ScrollingCaptureStitchOutcome::Kind::ignoredAlignmentFailed)
        update.safety = ScrollingCaptureStitchSafety::unsafe(kAlignmentFailed);
    else
        update.safety = ScrollingCaptureStitchSafety::confirmed();
    update.alignmentDebug = std::move(alignmentDebug);
    return update;
}
