// The stitcher over pages of real rendered text that fool a matcher which compares sampled bands:
// look-alike numbered lines, code, log lines that differ in a time stamp, a grid of figures, lines
// repeating with a period, prose. Whatever the step, every frame is either placed at its true
// shift or refused: no row of the output is ever lost, doubled or misplaced.
#include "Services/Capture/ScrollingCapture/ScrollingCaptureStitcher.h"

#include "support/RenderedTextPages.h"
#include "support/ScrollingStitchRun.h"
#include "support/SyntheticScrollingPage.h"

#include <gtest/gtest.h>

#include <string>

TEST(ScrollingCaptureRenderedPages, EveryFrameIsPlacedAtItsTrueShiftOrRefused)
{
    // Each kind at one font size, the look-alike lines at both ends of the range. The user's
    // wheel gives no expectation, or a guess (here a third too long).
    const struct {
        RenderedPageKind kind;
        int fontPixels;
        double hint;
    } pages[] = {{RenderedPageKind::lookAlikeLines, 12, 0.0}, {RenderedPageKind::lookAlikeLines, 20, 1.3},
                 {RenderedPageKind::codeListing, 14, 1.3},    {RenderedPageKind::timeStampedLog, 12, 0.0},
                 {RenderedPageKind::spreadsheet, 16, 1.3},    {RenderedPageKind::repeatingLines, 18, 0.0},
                 {RenderedPageKind::prose, 15, 1.3}};
    const StepKind stepKinds[] = {StepKind::oneRow,        StepKind::third,  StepKind::twoThirds, StepKind::nineTenths,
                                  StepKind::pastTheRegion, StepKind::uneven, StepKind::stepBack};
    for (const auto& [kind, fontPixels, hint] : pages) {
        const SyntheticScrollingPage page = renderedScrollingPage(kind, fontPixels);
        for (const StepKind step : stepKinds) {
            const std::string label = std::string(name(kind)) + "/" + std::to_string(fontPixels) + "px/" + name(step)
                + (hint > 0 ? "/hint" : "/no-hint");
            const ScrollingStitchRun run = runScrollingStitch(page, offsetsFor(step, page.maxOffset()), {.hintScale = hint});
            saveStitchedOutputForReview(run.output, QString::fromStdString(label).replace(u'/', u'-'));
            RecordProperty(label, std::to_string(run.appendedFrames) + " placed, " + std::to_string(run.refusedFrames)
                                      + " refused, " + std::to_string(run.wrongDeltaFrames) + " wrong");
            EXPECT_EQ(run.wrongDeltaFrames, 0) << label;
            EXPECT_EQ(run.misplacedRows, 0) << label;
            EXPECT_EQ(run.output.height(), run.expectedHeight) << label;
            // Rows that look alike from frame to frame but moved are content, not a fixed band.
            EXPECT_EQ(run.lostTopRows, 0) << label;
            // A jump past the region is refused as such, never taken for the end of the page (which
            // would say so): only lines repeating with a period may look unmoved after it.
            if (step == StepKind::pastTheRegion) {
                EXPECT_EQ(run.appendedFrames, 0) << label;
                if (kind != RenderedPageKind::repeatingLines)
                    EXPECT_EQ(run.unmovedFrames, 0) << label;
            }
            // Where the content tells the shift, steps of up to two thirds of the region are all
            // placed; a tenth of overlap is too little to be sure, and so is a third of the region
            // over code whose functions differ only in a number.
            const bool shortOverlap = step == StepKind::nineTenths
                || (kind == RenderedPageKind::codeListing && (step == StepKind::twoThirds || step == StepKind::uneven));
            const bool decidable = kind != RenderedPageKind::repeatingLines && step != StepKind::pastTheRegion
                && step != StepKind::stepBack && !shortOverlap;
            if (decidable)
                EXPECT_EQ(run.refusedFrames + run.unmovedFrames, 0) << label;
        }
    }
}
