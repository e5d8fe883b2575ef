#include "Services/Capture/ScrollingCapture/ScrollingCaptureStitcher.h"

#include "support/ScrollingStitchRun.h"
#include "support/SyntheticScrollingPage.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cstring>
#include <random>

using namespace Qt::StringLiterals;

namespace {

constexpr int kHeightLimit = 32768;

std::vector<int> evenSteps(int first, int step, int last)
{
    std::vector<int> offsets;
    for (int o = first; o <= last; o += step)
        offsets.push_back(o);
    return offsets;
}

std::vector<int> randomSteps(int first, int low, int high, int last, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<int> offsets{first};
    while (true) {
        const int next = offsets.back() + std::uniform_int_distribution<int>(low, high)(random);
        if (next > last)
            break;
        offsets.push_back(next);
    }
    return offsets;
}

TEST(ScrollingCaptureStitcher, SyntheticPagesComeBackRowForRow)
{
    const SyntheticScrollingPage page({});
    const int last = page.maxOffset();
    const int region = page.regionHeight();
    const struct {
        const char* name;
        std::vector<int> offsets;
        ScrollingStitchRunOptions options;
    } cases[] = {
        {"small-known", evenSteps(0, 40, 1600), {.giveExpectedDelta = true}},
        {"small-unknown", evenSteps(30, 40, 1600), {}},
        {"half-frame-known", evenSteps(0, 280, last), {.giveExpectedDelta = true}},
        {"half-frame-unknown", evenSteps(10, 280, last), {}},
        {"region-0.7-known", evenSteps(0, region * 7 / 10, last), {.giveExpectedDelta = true}},
        {"mixed-unknown", randomSteps(0, 20, 360, last, 7), {}},
        {"noise", randomSteps(0, 60, 300, last, 11), {.noise = 3}},
        {"blinking-caret", evenSteps(0, 150, last), {.blinkingCaret = true}},
    };
    for (const auto& c : cases) {
        const auto run = runScrollingStitch(page, c.offsets, c.options);
        saveStitchedOutputForReview(run.output, QString::fromLatin1(c.name));
        EXPECT_EQ(run.wrongDeltaFrames, 0) << c.name;
        EXPECT_EQ(run.refusedFrames, 0) << c.name;
        EXPECT_EQ(run.unmovedFrames, 0) << c.name;
        EXPECT_EQ(run.misplacedRows, 0) << c.name;
        EXPECT_EQ(run.output.height(), run.expectedHeight) << c.name;
        EXPECT_GE(run.expectedHeight, c.offsets.back() - c.offsets.front() + 400) << c.name;
    }
}

// The last click of a page moves only what is left, often less than any search range starts from:
// those rows are kept when they agree exactly, and a tail that does not (noise) adds nothing wrong.
TEST(ScrollingCaptureStitcher, TheLastFewRowsOfAPageAreKept)
{
    const SyntheticScrollingPage page({});
    const int last = page.maxOffset();
    for (const int tail : {1, 6, 13}) {
        for (const bool known : {false, true}) {
            auto offsets = evenSteps(0, 200, last - tail - 1);
            offsets.push_back(offsets.back() + tail);
            const auto run = runScrollingStitch(page, offsets, {.giveExpectedDelta = known});
            EXPECT_EQ(run.misplacedRows, 0) << tail << known;
            EXPECT_EQ(run.wrongDeltaFrames, 0) << tail << known;
            EXPECT_EQ(run.unmovedFrames + run.refusedFrames, 0) << tail << known;  // the tail was taken
            EXPECT_EQ(run.output.height(), run.expectedHeight) << tail << known;
        }
    }
    auto offsets = evenSteps(0, 200, last - 7);
    offsets.push_back(offsets.back() + 6);
    const auto noisy = runScrollingStitch(page, offsets, {.noise = 3});
    EXPECT_EQ(noisy.misplacedRows, 0);
    EXPECT_EQ(noisy.wrongDeltaFrames, 0);
}

// A terminal's scrollback (tests/fixtures/scrolling: xterm, 80 × 24 in its "fixed" font, 151
// lines "line 1" …, 460 pixels of it wide, put together by hand from the frames of its wheel
// steps): short lines at the left of a wide blank window, each with the same start, 13 rows a
// line. Most of the width is blank and the lines' start looks fixed, yet every click of five
// lines, and the last one of two, is placed.
TEST(ScrollingCaptureStitcher, ATerminalsShortLinesArePlacedRowForRow)
{
    const QImage text(u"" DZ_SOURCE_DIR "/tests/fixtures/scrolling/terminal-scrollback.png"_s);
    ASSERT_EQ(text.size(), QSize(460, 1943));
    constexpr int kLine = 13;
    const SyntheticScrollingPage page({.width = 460, .headerHeight = 0, .footerHeight = 0, .viewportHeight = 292,
                                       .scrollBarWidth = 0, .content = text});
    std::vector<int> offsets = evenSteps(0, 5 * kLine, page.maxOffset());
    offsets.push_back(page.maxOffset());
    ASSERT_EQ(page.maxOffset() - offsets[offsets.size() - 2], 2 * kLine);
    const struct {
        const char* name;
        ScrollingStitchRunOptions options;
    } cases[] = {
        {"clicks known", {.giveExpectedDelta = true}},
        {"wheel's guess", {.hintScale = 18.0 / 65.0}},
        {"nothing known", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = runScrollingStitch(page, offsets, c.options);
        EXPECT_EQ(run.refusedFrames, 0);
        EXPECT_EQ(run.unmovedFrames, 0);
        EXPECT_EQ(run.wrongDeltaFrames, 0);
        EXPECT_EQ(run.misplacedRows, 0);
        EXPECT_EQ(run.output.height(), run.expectedHeight);
    }
}

// A run of identical lines longer than a frame gives no way to tell the shift: such frames are
// refused, never placed at a wrong shift.
TEST(ScrollingCaptureStitcher, RepeatedLinesAreRefusedNotMisplaced)
{
    const SyntheticScrollingPage page({.repeatStart = 1200, .repeatLength = 1500, .repeatPeriod = 44});
    for (const bool known : {false, true}) {
        const auto run = runScrollingStitch(page, evenSteps(0, 100, page.maxOffset()), {.giveExpectedDelta = known});
        saveStitchedOutputForReview(run.output, known ? u"repeated-known"_s : u"repeated-unknown"_s);
        EXPECT_EQ(run.wrongDeltaFrames, 0) << known;
        EXPECT_EQ(run.misplacedRows, 0) << known;
        if (!known)
            EXPECT_GT(run.refusedFrames, 0);
    }
}

TEST(ScrollingCaptureStitcher, StopsAtTheHeightLimit)
{
    const SyntheticScrollingPage page({.width = 360, .pageHeight = 34000});
    const auto offsets = evenSteps(0, 280, page.maxOffset());
    const auto run = runScrollingStitch(page, offsets, {.giveExpectedDelta = true, .maxOutputHeight = kHeightLimit});
    saveStitchedOutputForReview(run.output, u"height-limit"_s);
    EXPECT_TRUE(run.reachedHeightLimit);
    EXPECT_EQ(run.output.height(), kHeightLimit);
    EXPECT_EQ(run.misplacedRows, 0);
    EXPECT_EQ(run.wrongDeltaFrames, 0);
}

TEST(ScrollingCaptureStitcher, StartAndFramesThatAddNothing)
{
    const SyntheticScrollingPage page({});
    ScrollingCaptureStitcher stitcher(300);
    const auto started = stitcher.append(page.frame(0), kHeightLimit);
    ASSERT_TRUE(started);
    EXPECT_EQ(started->outcome, ScrollingCaptureStitchOutcome::initialized());
    EXPECT_EQ(started->alignmentDebug->path, ScrollingCaptureAlignmentPath::initialFrame);
    EXPECT_EQ(started->mergedImage->height(), page.regionHeight());
    EXPECT_EQ(stitcher.mergedImage()->height(), page.regionHeight());  // header and footer included
    EXPECT_FALSE(stitcher.append(QImage(), kHeightLimit));

    const auto same = stitcher.append(page.frame(0), kHeightLimit);
    EXPECT_EQ(same->outcome, ScrollingCaptureStitchOutcome::ignoredNoMovement());
    EXPECT_TRUE(same->likelyReachedBoundary);
    EXPECT_EQ(same->alignmentDebug->path, ScrollingCaptureAlignmentPath::duplicateBoundary);
    EXPECT_EQ(same->acceptedFrameCount, 1);

    for (int i = 1; i <= 3; ++i) {
        const auto other = stitcher.append(page.frame(0).copy(0, 0, 700, 500), kHeightLimit);
        EXPECT_EQ(other->outcome, ScrollingCaptureStitchOutcome::ignoredAlignmentFailed());
        EXPECT_EQ(other->safety, ScrollingCaptureStitchSafety::unsafe(u"alignment-failed"_s));
        EXPECT_FALSE(other->alignmentDebug);
        EXPECT_EQ(other->matchFailureCount, i);
    }
    const auto moved = stitcher.append(page.frame(50), kHeightLimit, 50);
    EXPECT_EQ(moved->outcome, ScrollingCaptureStitchOutcome::appended(50));
    EXPECT_EQ(moved->matchFailureCount, 0);
    EXPECT_EQ(moved->acceptedFrameCount, 2);
    EXPECT_EQ(moved->mergeDirection, ScrollingCaptureMergeDirection::appendFromBottom);
    EXPECT_EQ(moved->safety, ScrollingCaptureStitchSafety::confirmed());
    // The output now starts at the first frame's first content row.
    EXPECT_EQ(stitcher.mergedImage()->height(),
              page.regionHeight() - stitcher.headerHeight() - stitcher.footerHeight() + 50);
    EXPECT_GE(stitcher.headerHeight(), page.options().headerHeight);
    EXPECT_GE(stitcher.footerHeight(), page.options().footerHeight);
}

TEST(ScrollingCaptureStitcher, RowsLeftBelowTheLimitAreFilledThenNoMore)
{
    const SyntheticScrollingPage page({});
    ScrollingCaptureStitcher stitcher(300);
    stitcher.start(page.frame(0));
    const int height = stitcher.append(page.frame(50), kHeightLimit, 50)->outputHeight;
    const auto limited = stitcher.append(page.frame(100), height + 10, 50);
    EXPECT_EQ(limited->outcome, ScrollingCaptureStitchOutcome::reachedHeightLimit());
    EXPECT_EQ(limited->alignmentDebug->path, ScrollingCaptureAlignmentPath::heightLimit);
    EXPECT_EQ(limited->alignmentDebug->appendDeltaY, 10);
    EXPECT_EQ(limited->outputHeight, height + 10);
    // The 10 rows are the first of the 50 new ones: the output goes on without a gap.
    const QImage output = *stitcher.mergedImage();
    const int pageRow = stitcher.headerHeight() - page.options().headerHeight + height;
    for (int y = height; y < height + 10; ++y)
        EXPECT_EQ(std::memcmp(output.constScanLine(y), page.page().constScanLine(pageRow + y - height), 700 * 4), 0) << y;
    const auto full = stitcher.append(page.frame(150), height + 10, 50);
    EXPECT_EQ(full->outcome, ScrollingCaptureStitchOutcome::reachedHeightLimit());
    EXPECT_EQ(full->alignmentDebug->appendDeltaY, std::nullopt);
    EXPECT_EQ(full->outputHeight, height + 10);
}

// A bar that sticks to the top of the viewport once the page has scrolled: the header stored at
// the first accepted frame (none) stays, the bar is measured for each later pair and kept out of
// its comparisons, and the rows appended still come from the bottom of each frame.
TEST(ScrollingCaptureStitcher, BandsAreFixedAtTheFirstAcceptedFrame)
{
    const SyntheticScrollingPage page({.headerHeight = 0, .footerHeight = 0});
    const auto& o = page.options();
    int first = 0;
    const auto frame = [&](int offset) {
        QImage image = page.frame(offset);
        if (offset >= first + 200)
            QPainter(&image).fillRect(0, 0, o.width, 40, QColor(200, 60, 60));
        return image;
    };
    // A first pair whose top rows differ, so that no header is found.
    while (ScrollingStitch::detectStaticBandHeight(*ScrollingStitch::RasterImage::fromImage(frame(first)),
                                                   *ScrollingStitch::RasterImage::fromImage(frame(first + 120)), true)
           > 0)
        ++first;
    ASSERT_LT(first, 60);
    ScrollingCaptureStitcher stitcher(300);
    stitcher.start(frame(first));
    ASSERT_EQ(stitcher.append(frame(first + 120), kHeightLimit)->outcome, ScrollingCaptureStitchOutcome::appended(120));
    ASSERT_EQ(stitcher.headerHeight(), 0);
    int offset = first + 120;
    for (const int step : {130, 150, 110, 140}) {
        offset += step;
        EXPECT_EQ(stitcher.append(frame(offset), kHeightLimit)->outcome, ScrollingCaptureStitchOutcome::appended(step))
            << offset;
        EXPECT_EQ(stitcher.headerHeight(), 0);
    }
    const QImage output = *stitcher.mergedImage();
    EXPECT_EQ(output.height(), offset - first + o.viewportHeight - stitcher.footerHeight());
    for (int y = 0; y < output.height(); ++y)
        ASSERT_EQ(std::memcmp(output.constScanLine(y), page.page().constScanLine(first + y), (o.width - o.scrollBarWidth) * 4), 0)
            << y;
}

// A scroll step that settled short of the request, confirmed by the registration, guides the
// search by the estimate with the request's sign.
TEST(ScrollingCaptureStitcher, SettledPartialStepFollowsTheEstimate)
{
    const SyntheticScrollingPage page({});
    ScrollingCaptureStitcher stitcher(300);
    stitcher.start(page.frame(0));
    const auto update = stitcher.append(page.frame(120), kHeightLimit, -200, false, true);
    EXPECT_EQ(update->outcome, ScrollingCaptureStitchOutcome::appended(120));
    EXPECT_TRUE(update->alignmentDebug->usedVisionEstimate);
    EXPECT_GE(update->alignmentDebug->visionAgreementCount, 2);
}

TEST(ScrollingCaptureStitcher, PreviewFollowsTheNewestRows)
{
    const SyntheticScrollingPage page({});
    ScrollingCaptureStitcher stitcher(200);
    stitcher.start(page.frame(0));
    EXPECT_EQ(stitcher.previewPixelWidth(), 200);
    stitcher.append(page.frame(200), kHeightLimit, 200, true);
    const auto preview = stitcher.previewImage(100);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->size(), QSize(200, 100));
    EXPECT_EQ(ScrollingCaptureStitcher(5000).start(page.frame(0))->mergedImage->width(), 800);
}

}  // namespace
