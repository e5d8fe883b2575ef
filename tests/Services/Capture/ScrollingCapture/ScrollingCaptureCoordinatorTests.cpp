#include "Services/Capture/ScrollingCapture/ScrollingCaptureCoordinator.h"

#include "support/ScrollingCaptureRig.h"
#include "support/TestLogger.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Phase = ScrollingCapturePhase;

// How an output lines up with the page: it starts at page row `start` (the stitcher leaves out
// content rows that stay put beside the fixed header), `misplaced` of its rows are not the page
// row they stand for, and `droppedAtEnds` page rows are missing above and below it. The scroll
// bar's columns are left out.
struct PageMatch {
    int start = -1;
    int misplaced = 0;
    int droppedAtEnds = 0;
};

PageMatch matchPage(const QImage& image, const SyntheticScrollingPage& page)
{
    const QImage got = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const size_t bytes = size_t(page.options().width - page.options().scrollBarWidth) * 4;
    const auto same = [&](int outputRow, int pageRow) {
        return pageRow >= 0 && pageRow < page.page().height()
               && std::memcmp(got.constScanLine(outputRow), page.page().constScanLine(pageRow), bytes) == 0;
    };
    PageMatch match;
    // The first offset at which the output's first 8 rows all match.
    for (int start = 0; start < 200 && match.start < 0; ++start) {
        bool all = got.height() >= 8;
        for (int y = 0; y < 8 && all; ++y)
            all = same(y, start + y);
        if (all)
            match.start = start;
    }
    if (match.start < 0)
        return {-1, got.height(), page.page().height()};
    for (int y = 0; y < got.height(); ++y)
        match.misplaced += !same(y, match.start + y);
    match.droppedAtEnds = match.start + std::max(0, page.page().height() - (match.start + got.height()));
    return match;
}

struct Session {
    TestLogger log;
    ScrollingCaptureRig rig;
    bool arranged;  // the rig set up before the coordinator takes its dependencies
    ScrollingCaptureCoordinator coordinator{rig.dependencies()};
    int ended = 0;

    explicit Session(SyntheticPageOptions page = {}, const std::function<void(ScrollingCaptureRig&)>& arrange = {})
        : rig(log.logger(), page), arranged(((arrange ? arrange(rig) : void()), true))
    {
        rig.busy = [this] {
            return (coordinator.pipeline().isRefreshingPreview() && !coordinator.pipeline().isWaitingForScrollPaint())
                   || (coordinator.sessionModel() && coordinator.sessionModel()->phase() == Phase::saving);
        };
        coordinator.beginSession(rig.region, ImageFormat::png(), {}, nullptr, [this] { ++ended; });
    }
    ScrollingCaptureSessionModel& model() { return *coordinator.sessionModel(); }
    bool idle()
    {
        return !coordinator.pipeline().isRefreshingPreview() && !coordinator.scrollTracker().isLooping()
               && !coordinator.autoScrollDriver().isRunning();
    }
    // Copies the image, which ends the session: the page is in it once, in order, but for a few
    // rows at its ends.
    void copyAndExpectTheWholePage()
    {
        coordinator.complete(ScrollingCaptureCompletionAction::copyToClipboard);
        ASSERT_TRUE(rig.runUntil([&] { return !coordinator.isActive(); }));
        ASSERT_EQ(rig.exports.copied.size(), 1u);
        const PageMatch match = matchPage(rig.exports.copied.front(), rig.page);
        EXPECT_EQ(match.misplaced, 0);
        EXPECT_LE(match.droppedAtEnds, 24) << "start " << match.start;
    }
    // Starts and waits for the first frame.
    void start()
    {
        coordinator.startCapture();
        ASSERT_TRUE(rig.runUntil([&] { return model().acceptedFrameCount() == 1 && idle(); }));
    }
};

}  // namespace

TEST(ScrollingCaptureCoordinator, EscapeFollowsThePhase)
{
    const struct {
        Phase phase;
        bool consumed;
        bool ends;
        int64_t blocked;
    } cases[] = {
        {Phase::ready, true, true, 0},      {Phase::capturing, true, true, 0}, {Phase::stopped, true, true, 0},
        {Phase::finalizing, true, false, 1}, {Phase::saving, false, false, 1},
    };
    for (const auto& c : cases) {
        Session s;
        s.model().setPhase(c.phase);
        EXPECT_EQ(s.coordinator.handleSessionEscapeKey(), c.consumed) << int(c.phase);
        EXPECT_EQ(s.coordinator.isActive(), !c.ends) << int(c.phase);
        EXPECT_EQ(s.ended, c.ends ? 1 : 0);
        EXPECT_EQ(s.coordinator.sessionMetrics().finalizingBlockedInputCount, c.blocked);
        EXPECT_EQ(s.coordinator.sessionMetrics().preStartEscapeCancelCount, c.phase == Phase::ready ? 1 : 0);
    }
    // Escape in another program reaches the rule through the input monitor.
    Session s;
    s.rig.pressEscape();
    EXPECT_FALSE(s.coordinator.isActive());
    EXPECT_FALSE(s.rig.monitor->isRunning()) << "the key monitor must go with the session";
    EXPECT_EQ(s.log.lines().filter(u"Scrolling capture session metrics"_s).size(), 1);
}

TEST(ScrollingCaptureCoordinator, ANewSessionEndsTheOldOneAndCancelIsSafeTwice)
{
    Session s;
    const int generation = s.coordinator.sessionGeneration();
    int secondEnded = 0;
    s.coordinator.beginSession(s.rig.region, ImageFormat::png(), {}, nullptr, [&] { ++secondEnded; });
    EXPECT_EQ(s.ended, 1);
    EXPECT_EQ(s.coordinator.sessionGeneration(), generation + 2);
    EXPECT_EQ(s.model().phase(), Phase::ready);
    s.coordinator.cancel();
    s.coordinator.cancel();
    EXPECT_EQ(secondEnded, 1);
    EXPECT_EQ(s.ended, 1);
    EXPECT_FALSE(s.rig.monitor->isRunning());
    // Opened and ended without any scrolling: ready is logged, no metrics.
    EXPECT_EQ(s.log.lines().filter(u"Scrolling capture session ready"_s).size(), 2);
    EXPECT_TRUE(s.log.lines().filter(u"Scrolling capture session metrics"_s).isEmpty());
}

TEST(ScrollingCaptureCoordinator, ManualWheelStitchesThePageAndCopyEndsTheSession)
{
    Session s;
    s.start();
    while (s.rig.offset < s.rig.page.maxOffset()) {
        s.rig.userScroll(1);
        ASSERT_TRUE(s.rig.runUntil([&] { return s.idle(); }));
    }
    s.rig.userScroll(1);  // at the end: no movement
    ASSERT_TRUE(s.rig.runUntil([&] { return s.idle(); }));
    s.coordinator.complete(ScrollingCaptureCompletionAction::copyToClipboard);
    s.coordinator.complete(ScrollingCaptureCompletionAction::copyToClipboard);
    EXPECT_EQ(s.coordinator.sessionMetrics().finalizingBlockedInputCount, 1) << "a second click while finishing is counted";
    ASSERT_TRUE(s.rig.runUntil([&] { return !s.coordinator.isActive(); }));
    ASSERT_EQ(s.rig.exports.copied.size(), 1u);
    const PageMatch match = matchPage(s.rig.exports.copied.front(), s.rig.page);
    EXPECT_EQ(match.misplaced, 0);
    EXPECT_LE(match.droppedAtEnds, 24) << "start " << match.start;
    EXPECT_EQ(s.rig.exports.sounds, 1);
    EXPECT_EQ(s.ended, 1);
    const QStringList metrics = s.log.lines().filter(u"Scrolling capture session metrics"_s);
    ASSERT_EQ(metrics.size(), 1);
    EXPECT_TRUE(metrics.front().contains(u"reason=copied"_s)) << metrics.front().toStdString();
}

// A program that paints its scroll late (a compositor's frame or two after the wheel): each
// click's commit waits for the painted picture instead of taking the one before it for the end of
// the page, which is said only once the page ends.
TEST(ScrollingCaptureCoordinator, AScrollPaintedLateIsStitchedAndTheEndIsSaidOnlyAtTheEnd)
{
    Session s({.pageHeight = 1200});
    s.rig.paintDelay = 0.12;
    s.start();
    int endMessages = 0;
    QObject::connect(&s.model(), &ScrollingCaptureSessionModel::messageChanged, [&] {
        endMessages += s.model().message() == ScrollingCaptureMessage::reachedBottom;
    });
    int clicks = 0;
    while (s.rig.offset < s.rig.page.maxOffset()) {
        s.rig.userScroll(1);
        ++clicks;
        ASSERT_TRUE(s.rig.runUntil([&] { return s.idle(); }));
        ASSERT_EQ(endMessages, 0) << "after click " << clicks << " at offset " << s.rig.offset;
        s.rig.runUntil([] { return false; }, 0.5);  // the user pauses
    }
    EXPECT_EQ(s.model().acceptedFrameCount(), 1 + clicks);
    s.rig.userScroll(1);  // past the end
    ASSERT_TRUE(s.rig.runUntil([&] { return s.idle(); }));
    EXPECT_EQ(endMessages, 1);
}

TEST(ScrollingCaptureCoordinator, AutoscrollLearnsTheClickRunsToTheBottomAndPutsThePointerBack)
{
    Session s;
    s.start();
    // The pointer rests on the result bar's place outside the region: it is parked inside.
    const QPoint outside = s.rig.rootPixel(s.rig.region.topLeft() + QPointF(-50, 50));
    s.rig.pointer->pointer.rootPosition = outside;
    s.coordinator.toggleAutoScrolling();
    EXPECT_TRUE(s.model().isAutoScrolling());
    ASSERT_TRUE(s.rig.runUntil([&] { return s.model().phase() == Phase::stopped; }, 120));
    EXPECT_EQ(s.model().message(), ScrollingCaptureMessage::reachedBottom);
    EXPECT_FALSE(s.model().isAutoScrolling());
    ASSERT_TRUE(s.coordinator.autoScrollDriver().pixelsPerClick());
    EXPECT_DOUBLE_EQ(*s.coordinator.autoScrollDriver().pixelsPerClick(), s.rig.clickPixels());
    EXPECT_EQ(s.rig.pointer->pointer.rootPosition, outside) << "the parked pointer goes back";
    ASSERT_NO_FATAL_FAILURE(s.copyAndExpectTheWholePage());
}

// A click that moves the page past the region leaves the stitcher nothing to align: autoscroll
// ends after its tries and says so, and the capture goes on.
TEST(ScrollingCaptureCoordinator, AutoscrollThatCannotFollowThePageSaysSo)
{
    Session s;
    s.start();
    s.rig.pixelsPerClick = 2 * s.rig.page.regionHeight();
    s.coordinator.toggleAutoScrolling();
    ASSERT_TRUE(s.rig.runUntil([&] { return !s.coordinator.autoScrollDriver().isRunning(); }, 60));
    EXPECT_FALSE(s.model().isAutoScrolling());
    EXPECT_EQ(s.model().phase(), Phase::capturing);
    EXPECT_EQ(s.model().message(), ScrollingCaptureMessage::unableToRecognize);
}

TEST(ScrollingCaptureCoordinator, TheUserTakingOverStopsAutoscroll)
{
    enum class TakeOver { wheelOfAnotherDevice, pointerMoved, controlHeld };
    for (TakeOver takeOver : {TakeOver::wheelOfAnotherDevice, TakeOver::pointerMoved, TakeOver::controlHeld}) {
        Session s;
        s.start();
        s.coordinator.toggleAutoScrolling();
        ASSERT_TRUE(s.rig.runUntil([&] { return s.rig.pointer->clicks.size() >= 2; }));
        const size_t clicksBefore = s.rig.pointer->clicks.size();
        switch (takeOver) {
        case TakeOver::wheelOfAnotherDevice: s.rig.userScroll(1); break;
        case TakeOver::pointerMoved: s.rig.pointer->pointer.rootPosition += QPoint(20, 0); break;
        case TakeOver::controlHeld: s.rig.pointer->pointer.modifiers = Qt::ControlModifier; break;
        }
        ASSERT_TRUE(s.rig.runUntil([&] { return !s.coordinator.autoScrollDriver().isRunning(); }, 20)) << int(takeOver);
        EXPECT_FALSE(s.model().isAutoScrolling());
        EXPECT_EQ(s.model().phase(), Phase::capturing) << "a stop by the user leaves the capture running";
        // At most the click in flight when the user took over.
        EXPECT_LE(s.rig.pointer->clicks.size(), clicksBefore + 1) << int(takeOver);
    }
}

TEST(ScrollingCaptureCoordinator, ACancelledDownloadReturnsToTheResultBarAndCopyStillWorks)
{
    Session s;
    s.start();
    s.rig.userScroll(2);
    ASSERT_TRUE(s.rig.runUntil([&] { return s.model().acceptedFrameCount() == 2 && s.idle(); }));
    s.rig.exports.downloadSaves = false;
    s.coordinator.complete(ScrollingCaptureCompletionAction::download);
    ASSERT_TRUE(s.rig.runUntil([&] { return s.model().phase() == Phase::stopped; }));
    EXPECT_EQ(s.rig.exports.downloadsOffered, std::vector<QString>{u"Synthetic"_s});
    EXPECT_FALSE(s.model().message());
    s.coordinator.complete(ScrollingCaptureCompletionAction::copyToClipboard);
    ASSERT_TRUE(s.rig.runUntil([&] { return !s.coordinator.isActive(); }));
    ASSERT_EQ(s.rig.exports.copied.size(), 1u);
    const PageMatch match = matchPage(s.rig.exports.copied.front(), s.rig.page);
    EXPECT_EQ(match.misplaced, 0);
    EXPECT_EQ(match.start + s.rig.exports.copied.front().height() + 24 >= s.rig.page.options().viewportHeight + 2 * s.rig.clickPixels(), true);
}

TEST(ScrollingCaptureCoordinator, NothingStitchedShowsUnableToScrollshot)
{
    Session s;
    s.model().setPhase(Phase::stopped);
    s.coordinator.complete(ScrollingCaptureCompletionAction::copyToClipboard);
    ASSERT_TRUE(s.rig.runUntil([&] { return s.model().message().has_value(); }));
    EXPECT_EQ(s.model().message(), ScrollingCaptureMessage::unableToScrollshot);
    EXPECT_EQ(s.model().phase(), Phase::stopped);
    EXPECT_TRUE(s.rig.exports.copied.empty());
    s.rig.clock.advance(3.1);
    EXPECT_FALSE(s.model().message()) << "the transient message goes after 3 s";
}

// On two displays side by side the pointer is parked on the second one, in root pixels through
// the topology: 40 % down from the region's top, in its middle.
TEST(ScrollingCaptureCoordinator, TheParkingPointIsTheRegionsOnTheSecondDisplay)
{
    TestLogger log;
    ScrollingCaptureRig rig{log.logger()};
    rig.topology = SyntheticTopologies::sideBySide();
    rig.region.translate(1920, 0);
    rig.pointer->pointer.rootPosition = QPoint(100, 100);  // on the first display
    ScrollingCaptureCoordinator coordinator{rig.dependencies()};
    rig.busy = [&] { return coordinator.pipeline().isRefreshingPreview(); };
    coordinator.beginSession(rig.region, ImageFormat::png(), {}, nullptr, {});
    coordinator.startCapture();
    ASSERT_TRUE(rig.runUntil([&] { return coordinator.sessionModel()->acceptedFrameCount() == 1; }));
    coordinator.toggleAutoScrolling();
    ASSERT_FALSE(rig.pointer->warps.empty());
    const QPointF target(rig.region.center().x(), rig.region.y() + 0.6 * rig.region.height());
    EXPECT_EQ(rig.pointer->warps.front(), QPoint(int(target.x()), int(1080 - target.y())));
    EXPECT_GE(rig.pointer->warps.front().x(), 1920);
    coordinator.cancel();
    EXPECT_EQ(rig.pointer->pointer.rootPosition, QPoint(100, 100)) << "cancel puts the pointer back";
}

// Frames refused during the session are counted in a warning toast once an export succeeded; the
// image keeps what was stitched. Without a refusal, after a failed export and on a cancel no toast
// comes.
TEST(ScrollingCaptureCoordinator, ASuccessfulExportSaysHowManyRefusedFramesWereLeftOut)
{
    const QString twoLeftOut =
        u"2 frames could not be matched and were left out. The image holds what was stitched; scroll more slowly to keep every line."_s;
    const struct {
        const char* name;
        bool jump;
        bool back;  // the user goes back after the jump, and the next frame is placed
        bool copySucceeds;
        std::vector<QString> warnings;
    } cases[] = {
        // Refused: the frame after the jump and the last one taken before the export.
        {"refused, copied", true, false, true, {twoLeftOut}},
        {"none refused, copied", false, false, true, {}},
        {"refused, copy failed, cancelled", true, false, false, {}},
        // A frame placed after refused ones overlaps the last placed: nothing is missing.
        {"refused, placed again, copied", true, true, true, {}},
    };
    QImage firstCopy;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        s.start();
        s.rig.userScroll(1);
        ASSERT_TRUE(s.rig.runUntil([&] { return s.model().acceptedFrameCount() == 2 && s.idle(); }));
        if (c.jump) {
            // Between two wheel events the page moves past the region: the frame shares no row with the image.
            s.rig.scrollBy(2 * s.rig.page.options().viewportHeight);
            s.rig.userScroll(1);
            ASSERT_TRUE(s.rig.runUntil([&] { return s.coordinator.sessionMetrics().ignoredAlignmentFailedCount == 1 && s.idle(); }));
            if (c.back) {
                s.rig.scrollBy(-2 * s.rig.page.options().viewportHeight - s.rig.clickPixels());
                s.rig.userScroll(1);
                ASSERT_TRUE(s.rig.runUntil([&] { return s.model().acceptedFrameCount() == 3 && s.idle(); }));
            }
        }
        s.rig.exports.copySucceeds = c.copySucceeds;
        s.coordinator.complete(ScrollingCaptureCompletionAction::copyToClipboard);
        ASSERT_TRUE(s.rig.runUntil(
            [&] { return !s.coordinator.isActive() || s.model().message() == ScrollingCaptureMessage::unableToScrollshot; }));
        s.coordinator.cancel();
        EXPECT_EQ(s.rig.warnings, c.warnings);
        if (c.copySucceeds) {
            ASSERT_EQ(s.rig.exports.copied.size(), 1u);
            EXPECT_EQ(matchPage(s.rig.exports.copied.front(), s.rig.page).misplaced, 0);
            // The same two frames are stitched whether or not frames were refused after them.
            if (!c.back) {
                if (!firstCopy.isNull())
                    EXPECT_EQ(s.rig.exports.copied.front(), firstCopy);
                firstCopy = s.rig.exports.copied.front();
            }
        }
    }
}

// A desktop where the wheel cannot be heard (Wayland): the live picture moving, then settling,
// stands for it, and the page is stitched whole from the pictures alone. A refused picture is
// said to be "too fast" only from the third in a row: a scaled output refuses a single shift of a
// fraction of a pixel and places the next.
TEST(ScrollingCaptureCoordinator, WithoutTheWheelHeardTheLivePictureDrivesTheCommits)
{
    const auto unheard = [](ScrollingCaptureRig& rig) {
        rig.wheelHeard = false;
        rig.liveFrames = std::make_shared<ScriptedFrameFactory>();
    };
    // Live frames at 30 fps for `seconds` of the session's clock.
    const auto showFor = [](Session& s, double seconds) {
        const double end = s.rig.clock.now() + seconds;
        while (s.rig.clock.now() < end) {
            s.rig.sendLiveFrame();
            s.rig.runUntil([] { return false; }, 1.0 / 30);
        }
    };
    {
        Session s({}, unheard);
        s.coordinator.startCapture();
        showFor(s, 0.5);
        ASSERT_EQ(s.model().acceptedFrameCount(), 1);
        int steps = 0;
        while (s.rig.offset < s.rig.page.maxOffset()) {
            s.rig.scrollBy(s.rig.clickPixels());
            ++steps;
            showFor(s, 0.5);
        }
        showFor(s, 0.5);
        EXPECT_EQ(s.model().acceptedFrameCount(), steps + 1);
        EXPECT_NE(s.model().message(), ScrollingCaptureMessage::scrollingTooFast);
        ASSERT_NO_FATAL_FAILURE(s.copyAndExpectTheWholePage());
    }
    Session s({.pageHeight = 4000}, unheard);
    s.coordinator.startCapture();
    showFor(s, 0.5);
    s.rig.scrollBy(2 * s.rig.page.options().viewportHeight);
    for (int refused = 1; refused <= 3; ++refused) {
        showFor(s, 0.5);
        EXPECT_EQ(s.coordinator.sessionMetrics().ignoredAlignmentFailedCount, refused);
        EXPECT_EQ(s.model().message() == ScrollingCaptureMessage::scrollingTooFast, refused == 3) << refused;
        s.rig.scrollBy(s.rig.clickPixels() / 4);
    }
    EXPECT_EQ(s.model().acceptedFrameCount(), 1);
    s.coordinator.cancel();
}
