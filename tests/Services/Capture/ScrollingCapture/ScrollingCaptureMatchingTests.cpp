#include "Services/Capture/ScrollingCapture/ScrollingCaptureMatchChecks.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureOutput.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureOverlapSearch.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureRaster.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureRegistration.h"

#include <gtest/gtest.h>

#include <random>

using namespace ScrollingStitch;

namespace {

QImage noise(int width, int height, uint32_t seed)
{
    QImage image(width, height, kRasterFormat);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const uint32_t v = random();
            row[4 * x] = uchar(v);
            row[4 * x + 1] = uchar(v >> 8);
            row[4 * x + 2] = uchar(v >> 16);
            row[4 * x + 3] = 255;
        }
    }
    return image;
}

RasterImage raster(const QImage& image)
{
    return *RasterImage::fromImage(image);
}

Match match(int deltaY, double pixel, double total, int strong = 6, int bands = 6, double worst = 10,
            double variance = 1)
{
    return Match{ScrollingCaptureMergeDirection::appendFromBottom, deltaY, pixel, total, strong, bands, worst, variance};
}

TEST(ScrollingCaptureRaster, DifferencesOfPixelsAndFrames)
{
    QImage red(1, 1, kRasterFormat);
    red.fill(QColor(255, 0, 0));
    QImage black(1, 1, kRasterFormat);
    black.fill(Qt::black);
    EXPECT_NEAR(raster(red).colorDifference(raster(black), 0, 0), 79.9221, 1e-4);

    const QImage frame = noise(400, 300, 1);
    EXPECT_EQ(contentDifference(raster(frame), raster(frame), {}), 0);
    EXPECT_GT(contentDifference(raster(frame), raster(noise(400, 300, 2)), {}), 50);
    // 200 rows less 176 of bands leave too little content.
    EXPECT_EQ(contentDifference(raster(noise(400, 200, 1)), raster(noise(400, 200, 1)), {100, 76, 0, 0}), 255);
    EXPECT_EQ(raster(frame).blockDifference(raster(frame), -1, 0, 10, 0, 400, 1, 1), 255);
    EXPECT_EQ(raster(frame).blockDifference(raster(frame), 295, 0, 10, 0, 400, 1, 1), 255);
    EXPECT_EQ(raster(frame).blockDifference(raster(frame), 0, 0, 10, 400, 500, 1, 1), 255);
}

TEST(ScrollingCaptureRaster, MatchingColumns)
{
    const struct {
        int width, leading, trailing;
        std::optional<std::pair<int, int>> columns;
    } cases[] = {
        {300, 0, 0, std::pair{10, 290}},
        {1000, 300, 300, std::pair{320, 680}},
        {1000, 450, 450, std::nullopt},         // [470, 530) below 200, [450, 550) below 166
        {1000, 400, 400, std::pair{400, 600}},  // [420, 580) below 200, the bare range 200 wide
        {200, 0, 0, std::pair{10, 190}},
        {200, 70, 70, std::pair{70, 130}},      // [80, 120) below 48, [70, 130) at least 40
        {200, 90, 90, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchingColumnBounds(c.width, c.leading, c.trailing), c.columns) << c.width << " " << c.leading;
}

TEST(ScrollingCaptureRaster, StaticBandsAndTheirLimits)
{
    // Identical frames: every band reaches its largest size.
    const struct { int width, height, top, side; } limits[] = {
        {400, 300, 60, 66}, {800, 900, 160, 120}, {800, 600, 120, 120}, {2000, 1500, 160, 120},
    };
    for (const auto& c : limits) {
        const auto frame = raster(noise(c.width, c.height, 3));
        EXPECT_EQ(detectStaticBandHeight(frame, frame, true), c.top) << c.height;
        EXPECT_EQ(detectStaticBandHeight(frame, frame, false), c.top) << c.height;
        EXPECT_EQ(detectStaticSideBandWidth(frame, frame, true), c.side) << c.width;
        EXPECT_EQ(detectStaticSideBandWidth(frame, frame, false), c.side) << c.width;
    }
    // 600 rows: step 3. A caret on the first sampled rows interrupts only the first two.
    const QImage base = noise(800, 600, 4);
    const struct { std::vector<int> changedRows; int band; } carets[] = {
        {{0}, 120}, {{0, 3}, 120}, {{0, 3, 6}, 0}, {{30}, 30},
    };
    for (const auto& c : carets) {
        QImage changed = base.copy();
        for (const int row : c.changedRows)
            for (int x = 0; x < 800 * 4; ++x)
                changed.scanLine(row)[x] ^= 0x80;
        EXPECT_EQ(detectStaticBandHeight(raster(base), raster(changed), true), c.band) << c.changedRows.size();
    }
    // Frames of another height have no rows in common at the bottom.
    EXPECT_EQ(detectStaticBandHeight(raster(base), raster(base.copy(0, 0, 800, 500)), false), 0);
}

TEST(ScrollingCaptureOverlapSearch, RangesStepsAndRadii)
{
    const std::optional<VisionAlignmentEstimate> none;
    const VisionAlignmentEstimate far{900, 2, 2, 0};
    EXPECT_EQ(broadDeltaRange(1000, std::nullopt, none, MatchSearchMode::guided, std::nullopt), (DeltaRange{35, 740}));
    EXPECT_EQ(broadDeltaRange(1000, 300, none, MatchSearchMode::guided, std::nullopt), (DeltaRange{35, 740}));
    EXPECT_EQ(broadDeltaRange(1000, std::nullopt, far, MatchSearchMode::guided, std::nullopt), (DeltaRange{35, 900}));
    EXPECT_EQ(broadDeltaRange(1000, std::nullopt, none, MatchSearchMode::recovery, 500), (DeltaRange{35, 740}));
    EXPECT_EQ(broadDeltaRange(100, std::nullopt, none, MatchSearchMode::guided, std::nullopt), std::nullopt);
    EXPECT_EQ(focusedDeltaRange({35, 740}, 300, none, MatchSearchMode::guided, std::nullopt), (DeltaRange{204, 396}));
    EXPECT_EQ(focusedDeltaRange({35, 740}, std::nullopt, none, MatchSearchMode::recovery, 300), std::nullopt);
    EXPECT_EQ(focusedDeltaRange({35, 740}, std::nullopt, none, MatchSearchMode::guided, std::nullopt), std::nullopt);
    // The last step agrees with 300 (within 150) and joins it as an anchor; 20 rows: half width 28.
    EXPECT_EQ(focusedDeltaRange({35, 740}, 300, none, MatchSearchMode::guided, 200), (DeltaRange{154, 346}));
    EXPECT_EQ(focusedDeltaRange({12, 740}, 20, none, MatchSearchMode::guided, std::nullopt), (DeltaRange{12, 48}));

    const struct { int content, step, radius, separation; } steps[] = {
        {300, 2, 4, 24}, {800, 5, 5, 24}, {2000, 10, 10, 30}, {1600, 10, 10, 30}, {319, 2, 4, 24},
    };
    for (const auto& c : steps) {
        EXPECT_EQ(coarseSearchStep(c.content), c.step) << c.content;
        EXPECT_EQ(refinementRadius(c.content), c.radius) << c.content;
        EXPECT_EQ(runnerUpSeparation(c.content), c.separation) << c.content;
    }
}

TEST(ScrollingCaptureOverlapSearch, ScoresAndEstimates)
{
    const auto frame = raster(noise(400, 300, 5));
    const OverlapSearchInput input{frame, frame, {}, std::nullopt};
    EXPECT_FALSE(overlapMetrics(input, ScrollingCaptureMergeDirection::appendFromBottom, 276));  // 24 rows overlap
    EXPECT_TRUE(overlapMetrics(input, ScrollingCaptureMergeDirection::appendFromBottom, 275));
    EXPECT_FALSE(overlapMetrics(input, ScrollingCaptureMergeDirection::unresolved, 100));

    EXPECT_EQ(clusterMeasurements({100, 104, 300}), (VisionAlignmentEstimate{104, 2, 3, 4}));
    EXPECT_EQ(clusterMeasurements({300, 40, 44}), (VisionAlignmentEstimate{44, 2, 3, 4}));
    EXPECT_EQ(clusterMeasurements({}), std::nullopt);

    // A frame moved by 180 rows of 600 (more than a quarter of the padded crop): measured as 180.
    const QImage tall = noise(600, 900, 6);
    const auto previous = raster(tall.copy(0, 0, 600, 600));
    const auto current = raster(tall.copy(0, 180, 600, 600));
    const auto estimate = estimateVisionAlignment(previous, current, {});
    ASSERT_TRUE(estimate);
    EXPECT_NEAR(estimate->deltaPixels, 180, 1);  // the window pulls the peak slightly towards 0
    EXPECT_EQ(estimate->agreementCount, 3);
    const auto big = raster(tall.copy(0, 420, 600, 480));
    EXPECT_EQ(estimateVisionTranslation(raster(tall.copy(0, 0, 600, 480)), big, 20, 580, 0, 480), std::nullopt)
        << "420 of 480 rows leaves too little overlap";
    EXPECT_EQ(estimateVisionTranslation(previous, previous, 20, 580, 0, 600), std::nullopt) << "no movement";
}

TEST(ScrollingCaptureMatchChecks, ConfidenceAndAcceptance)
{
    EXPECT_NEAR(matcherConfidence(match(100, 4, 6, 6, 6, 10, 3)), 0.85375, 1e-12);
    EXPECT_EQ(matcherConfidence(match(100, 0, 0, 6, 6, 0, 0)), 1.0);
    const std::optional<VisionAlignmentEstimate> none;
    const auto at18 = match(100, 18, 20, 6, 6, 18, 1);
    EXPECT_FALSE(isAcceptable(at18, std::nullopt, none, MatchSearchMode::guided));
    EXPECT_TRUE(isAcceptable(at18, std::nullopt, none, MatchSearchMode::recovery));
    EXPECT_FALSE(isAcceptable(std::nullopt, std::nullopt, none, MatchSearchMode::recovery));
    // Far from the expectation with a middling score; far from the estimate with a poor one.
    EXPECT_FALSE(isAcceptable(match(300, 10, 12), 100, none, MatchSearchMode::guided));
    EXPECT_FALSE(isAcceptable(match(300, 11, 12), std::nullopt, VisionAlignmentEstimate{100, 2, 3, 0},
                              MatchSearchMode::guided));
    EXPECT_TRUE(isAcceptable(match(300, 10, 12), std::nullopt, VisionAlignmentEstimate{100, 2, 3, 0},
                             MatchSearchMode::guided));
    // Recovery's tolerance around the estimate is wider: 0.65 × 100.
    EXPECT_TRUE(isAcceptable(match(160, 11, 12), std::nullopt, VisionAlignmentEstimate{100, 2, 3, 0},
                             MatchSearchMode::recovery));
}

TEST(ScrollingCaptureMatchChecks, AmbiguousPairs)
{
    const auto pair = [](int best, double bestPixel, int runner, double gap) {
        return MatchSearchResult{match(best, bestPixel, 5), match(runner, bestPixel + 2, 5 + gap)};
    };
    const struct { MatchSearchResult result; std::optional<int> expected; bool ambiguous; } cases[] = {
        {pair(300, 5, 360, 1.0), std::nullopt, false},  // near, not far apart
        {pair(300, 15, 360, 1.0), std::nullopt, true},  // rule of poor scores
        {pair(300, 5, 360, 1.0), 100, true},            // far from the expectation
        {pair(50, 5, 95, 1.2), std::nullopt, true},     // far apart, small gap
        {pair(50, 5, 95, 1.4), std::nullopt, false},
        // A rival a period away matching the pixels as well, behind only by the priors: a repeat,
        // unless the best is the step asked for.
        {MatchSearchResult{match(100, 0, 0), match(144, 0.5, 8)}, std::nullopt, true},
        {MatchSearchResult{match(100, 0, 0), match(144, 0.5, 8)}, 100, false},
        {MatchSearchResult{match(100, 0, 0), match(144, 1.0, 8)}, std::nullopt, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isAmbiguous(c.result, c.expected), c.ambiguous) << c.result.best.deltaY << " " << c.result.runnerUp->deltaY;
    EXPECT_FALSE(isAmbiguous(MatchSearchResult{match(50, 5, 5), std::nullopt}, std::nullopt));
}

TEST(ScrollingCaptureMatchChecks, KnownStepAndDuplicateBoundary)
{
    const auto confirmedSmall = match(40, 3, 3, 6, 6, 5, 0);
    ASSERT_GE(matcherConfidence(confirmedSmall), 0.88);
    const VisionAlignmentEstimate agreed{40, 3, 3, 0};
    EXPECT_FALSE(stronglyContradictsKnownStep(confirmedSmall, 200, agreed, true));
    EXPECT_TRUE(stronglyContradictsKnownStep(confirmedSmall, 200, agreed, false));
    EXPECT_TRUE(stronglyContradictsKnownStep(confirmedSmall, 200, std::nullopt, true));
    EXPECT_FALSE(stronglyContradictsKnownStep(match(180, 3, 3), 200, std::nullopt, false));
    EXPECT_TRUE(isVerifiedSettledPartialMatch(match(120, 1, 1, 6, 6, 2, 0.5), 200, VisionAlignmentEstimate{121, 2, 3, 1},
                                              true));
    EXPECT_FALSE(isVerifiedSettledPartialMatch(match(120, 1, 1, 6, 6, 2, 0.5), 200,
                                               VisionAlignmentEstimate{121, 2, 3, 1}, false));

    const auto weak = match(100, 15, 25, 1, 6, 25, 20);
    ASSERT_LT(matcherConfidence(weak), 0.6);
    EXPECT_TRUE(isUncorroboratedWeakMatch(weak, std::nullopt));
    EXPECT_FALSE(isUncorroboratedWeakMatch(weak, VisionAlignmentEstimate{110, 2, 3, 0}));

    const std::optional<VisionAlignmentEstimate> none;
    const auto twenty = match(20, 9, 10);
    EXPECT_TRUE(isLikelyDuplicateBoundary(8.4, twenty, std::nullopt, none, std::nullopt));
    EXPECT_FALSE(isLikelyDuplicateBoundary(8.6, twenty, std::nullopt, none, std::nullopt));
    EXPECT_FALSE(isLikelyDuplicateBoundary(8.6, std::nullopt, std::nullopt, none, std::nullopt));
    EXPECT_TRUE(isLikelyDuplicateBoundary(8.4, std::nullopt, std::nullopt, none, std::nullopt));
    EXPECT_FALSE(isLikelyDuplicateBoundary(8.4, std::nullopt, std::nullopt, VisionAlignmentEstimate{30, 2, 3, 0},
                                           std::nullopt));
    // A clean 120-row match against a 100-row last step is a move, not a repeat.
    EXPECT_FALSE(isLikelyDuplicateBoundary(3, match(120, 1, 1, 6, 6, 2, 0), std::nullopt, none, 100));
    EXPECT_TRUE(isLikelyDuplicateBoundary(3, match(30, 1, 1, 6, 6, 2, 0), std::nullopt, none, 100));
}

TEST(ScrollingCaptureOutput, PreviewRowsCarryTheirFraction)
{
    const struct { std::vector<int> slices; std::vector<int> previewRows; } cases[] = {
        {{10, 10, 10}, {3, 3, 3}},
        {{3, 3, 4}, {0, 1, 1}},  // 0.9, 1.8 and just under 3.0 exact rows
        {{1, 1, 1, 1}, {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        StitchedOutput output;
        output.reset(1000, 300);
        std::vector<int> rows;
        for (const int n : c.slices)
            rows.push_back(output.makePreviewRows(noise(1000, n, 1), n).second);
        EXPECT_EQ(rows, c.previewRows) << c.slices.size();
    }
    StitchedOutput same;
    same.reset(300, 300);
    const QImage rows = noise(300, 5, 2);
    EXPECT_EQ(same.makePreviewRows(rows, 5).first.cacheKey(), rows.cacheKey());
}

TEST(ScrollingCaptureOutput, PreviewShowsTheNewestRows)
{
    StitchedOutput output;
    output.reset(400, 200);
    const auto frame = raster(noise(400, 100, 3));
    output.insertSlice(frame, 0, 40, false);
    output.insertSlice(frame, 40, 20, false);
    output.insertSlice(frame, 60, 40, false);
    EXPECT_EQ(output.outputHeight(), 100);
    EXPECT_EQ(output.previewHeight(), 50);
    const auto one = output.previewImage(0);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->size(), QSize(200, 1));
    const auto lastRows = output.previewImage(8);
    EXPECT_EQ(lastRows->constScanLine(7)[0], output.slices().back().previewPixels.constScanLine(19)[0]);
    EXPECT_EQ(std::memcmp(lastRows->constBits(), output.slices().back().previewPixels.constScanLine(12), 8 * 200 * 4), 0);
    EXPECT_EQ(output.previewImage(500)->height(), 50);
    StitchedOutput empty;
    EXPECT_FALSE(empty.previewImage(10));
    EXPECT_FALSE(empty.mergedImage());
}

// The output is assembled straight into the image handed out, and the slices are given up for it:
// the rows are held once, and further rows still join them.
TEST(ScrollingCaptureOutput, MergedImageHoldsTheRowsOnce)
{
    StitchedOutput output;
    output.reset(400, 100);
    const QImage frame = noise(400, 100, 4);
    output.insertSlice(raster(frame), 0, 60, false);
    output.insertSlice(raster(frame), 60, 40, false);
    const auto merged = output.mergedImage();
    ASSERT_TRUE(merged);
    EXPECT_EQ(*merged, frame);
    EXPECT_EQ(output.mergedImage()->cacheKey(), merged->cacheKey());
    int withRows = 0;
    for (const auto& slice : output.slices())
        if (slice.rowCount > 0) {
            ++withRows;
            EXPECT_EQ(slice.pixels.cacheKey(), merged->cacheKey());
        }
    EXPECT_EQ(withRows, 1);
    EXPECT_EQ(output.previewHeight(), 25);

    output.dropCachedImage();
    output.insertSlice(raster(frame), 0, 30, false);
    const auto longer = output.mergedImage();
    EXPECT_EQ(longer->height(), 130);
    EXPECT_EQ(longer->copy(0, 0, 400, 100), frame);
    EXPECT_EQ(longer->copy(0, 100, 400, 30), frame.copy(0, 0, 400, 30));
    EXPECT_EQ(output.previewHeight(), 32);  // 25 + 7.5, the half row carried
}

}  // namespace
