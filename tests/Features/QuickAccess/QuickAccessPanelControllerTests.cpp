// The panel controller over a desktop of the test's own (screens and pointer given), on Qt's
// offscreen platform: placement, the guarded show and hide transitions, moves between screens.

#include "Features/QuickAccess/QuickAccessPanel.h"
#include "Features/QuickAccess/QuickAccessPanelController.h"
#include "support/TestLogger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Two screens side by side; the right one has a panel of 40 at its top.
struct Desktop {
    QList<QuickAccessPanelScreen> screens{
        {u"left"_s, QRect(0, 0, 1440, 900), QRect(0, 0, 1440, 875), true},
        {u"right"_s, QRect(1440, 0, 1280, 1024), QRect(1440, 40, 1280, 984), false},
    };
    QPoint pointer{100, 100};
    bool reduceMotion = false;

    QuickAccessPanelEnvironment environment()
    {
        return {.screens = [this] { return screens; },
                .pointer = [this] { return pointer; },
                .reduceMotion = [this] { return reduceMotion; },
                .compositing = [] { return true; }};
    }
};

bool waitFor(const std::function<bool()>& condition, int timeoutMs = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Closed panels go through deleteLater, which a plain processEvents leaves pending.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

int forceCloses(TestLogger& log, const QString& reason)
{
    int n = 0;
    for (const QString& line : log.lines())
        n += line.contains(u"Quick access panel force-closed"_s) && line.contains(reason);
    return n;
}

const QSizeF kPanel(204, 616);

}  // namespace

TEST(QuickAccessPanelController, ShowSlidesANewPanelIntoTheCornerOfThePointersScreen)
{
    TestLogger log;
    Desktop desktop;
    desktop.pointer = {2000, 500};
    QuickAccessPanelController controller({log, desktop.environment(), {}});
    controller.updatePosition(QuickAccessPosition::bottomRight);
    controller.show(kPanel, 2, 1);
    ASSERT_TRUE(controller.isVisible());
    EXPECT_TRUE(controller.isAnimating());
    EXPECT_FALSE(controller.isDismissing());
    QuickAccessPanel* panel = controller.panel();
    // It starts beyond the right screen's right edge and comes to rest 20 from its corner.
    EXPECT_GE(panel->x(), 2720);
    const QRect resting(2720 - 20 - 204, 1024 - 20 - 616, 204, 616);
    EXPECT_EQ(controller.restingFrame(), resting);
    ASSERT_TRUE(waitFor([&] { return !controller.isAnimating(); }));
    EXPECT_EQ(panel->geometry(), resting);
    EXPECT_EQ(panel->visibleItemCount(), 2);
    EXPECT_EQ(panel->interactiveRect(), QRect(0, 616 - 256, 204, 256));
    EXPECT_TRUE(panel->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(forceCloses(log, u""_s), 0);
}

TEST(QuickAccessPanelController, OverlappingShowsAndHidesEndTheRunningTransition)
{
    TestLogger log;
    Desktop desktop;
    QuickAccessPanelController controller({log, desktop.environment(), {}});

    // A hide during the slide in closes at once.
    controller.show(kPanel, 1, 1);
    QPointer<QuickAccessPanel> first = controller.panel();
    controller.hide();
    EXPECT_FALSE(controller.isVisible());
    EXPECT_FALSE(controller.isAnimating());
    EXPECT_EQ(forceCloses(log, u"hide interrupted enter transition"_s), 1);
    ASSERT_TRUE(waitFor([&] { return first.isNull(); }));

    // A second hide while sliding out changes nothing; the panel closes once, and the abandoned
    // fallbacks of earlier transitions finish nothing.
    controller.show(kPanel, 1, 1);
    ASSERT_TRUE(waitFor([&] { return !controller.isAnimating(); }));
    QPointer<QuickAccessPanel> second = controller.panel();
    controller.hide();
    EXPECT_TRUE(controller.isDismissing());
    const uint64_t token = controller.transitionToken();
    controller.hide();
    EXPECT_EQ(controller.transitionToken(), token);
    EXPECT_TRUE(controller.isVisible());  // up while it hides
    ASSERT_TRUE(waitFor([&] { return !controller.isVisible(); }));
    ASSERT_TRUE(waitFor([&] { return second.isNull(); }));

    // A show while sliding out replaces the panel at once.
    controller.show(kPanel, 1, 1);
    ASSERT_TRUE(waitFor([&] { return !controller.isAnimating(); }));
    QPointer<QuickAccessPanel> third = controller.panel();
    controller.hide();
    controller.show(kPanel, 1, 1);
    EXPECT_EQ(forceCloses(log, u"show superseded existing panel or transition"_s), 1);
    EXPECT_TRUE(controller.isVisible());
    EXPECT_NE(controller.panel(), third.data());
    EXPECT_TRUE(controller.isAnimating());
    EXPECT_FALSE(controller.isDismissing());
    ASSERT_TRUE(waitFor([&] { return !controller.isAnimating(); }));
    EXPECT_TRUE(controller.isVisible());
    EXPECT_EQ(forceCloses(log, u"hide interrupted"_s), 1);
}

TEST(QuickAccessPanelController, FollowsThePointerCornerAndScaleWhileShown)
{
    TestLogger log;
    Desktop desktop;
    QuickAccessPanelController controller({log, desktop.environment(), {}});
    controller.updatePosition(QuickAccessPosition::topLeft);
    controller.show(kPanel, 1, 1);
    // A corner change during the slide in is kept for later and moves nothing now.
    controller.updatePosition(QuickAccessPosition::bottomLeft);
    controller.updateSize({294, 896});
    ASSERT_TRUE(waitFor([&] { return !controller.isAnimating(); }));
    QuickAccessPanel* panel = controller.panel();
    EXPECT_EQ(panel->geometry(), QRect(20, 20, 204, 616));  // the top-left corner, old size
    EXPECT_EQ(controller.position(), QuickAccessPosition::bottomLeft);

    // Same screen: nothing moves. Another screen: it slides in there, at the stored corner.
    controller.moveToActiveScreenIfNeeded();
    EXPECT_FALSE(controller.isAnimating());
    desktop.pointer = {1500, 900};
    controller.moveToActiveScreenIfNeeded();
    EXPECT_TRUE(controller.isAnimating());
    ASSERT_TRUE(waitFor([&] { return !controller.isAnimating(); }));
    EXPECT_EQ(panel->geometry(), QRect(1460, 1024 - 20 - 616, 204, 616));

    // A scale change while shown resizes it at once in its corner; the strip follows the scale.
    controller.updateInteractionMetrics(2, 1.5);
    controller.updateSize({294, 896});
    EXPECT_EQ(panel->geometry(), QRect(1460, 1024 - 20 - 896, 294, 896));
    EXPECT_EQ(panel->interactiveRect().height(), 8 + 336 + 24);

    // A corner change while shown moves it there.
    controller.updatePosition(QuickAccessPosition::topRight);
    ASSERT_TRUE(waitFor([&] { return panel->geometry() == QRect(2720 - 20 - 294, 60, 294, 896); }));

    // Its screen unplugged: hiding still works, towards the pointer's screen.
    desktop.screens.removeLast();
    desktop.pointer = {100, 100};
    controller.hide();
    ASSERT_TRUE(waitFor([&] { return !controller.isVisible(); }));
}

TEST(QuickAccessPanelController, ReduceMotionFadesAndJumps)
{
    TestLogger log;
    Desktop desktop;
    desktop.reduceMotion = true;
    QuickAccessPanelController controller({log, desktop.environment(), {}});
    controller.show(kPanel, 1, 1);
    // The fade in is not tracked: the panel is at its corner at once.
    EXPECT_FALSE(controller.isAnimating());
    QuickAccessPanel* panel = controller.panel();
    EXPECT_EQ(panel->geometry(), QRect(1440 - 20 - 204, 875 - 20 - 616, 204, 616));
    controller.updatePosition(QuickAccessPosition::topLeft);
    EXPECT_EQ(panel->pos(), QPoint(20, 20));
    desktop.pointer = {1500, 500};
    controller.moveToActiveScreenIfNeeded();
    EXPECT_FALSE(controller.isAnimating());
    EXPECT_EQ(panel->pos(), QPoint(1460, 60));
    controller.hide();
    EXPECT_TRUE(controller.isDismissing());
    ASSERT_TRUE(waitFor([&] { return !controller.isVisible(); }));
}

// A 1920 x 1080 screen at scale 2 with a panel of 24 at its top: the stack of five cards is
// taller than the area. The panel stays inside it and takes clicks over the cards it holds; on a
// screen with room it has its full height again.
TEST(QuickAccessPanelController, APanelTallerThanASmallScreenStaysInsideItsArea)
{
    TestLogger log;
    Desktop desktop;
    desktop.screens = {
        {u"small"_s, QRect(0, 0, 960, 540), QRect(0, 24, 960, 516), true},
        {u"large"_s, QRect(960, 0, 1440, 900), QRect(960, 0, 1440, 900), false},
    };
    desktop.pointer = {100, 100};
    QuickAccessPanelController controller({log, desktop.environment(), {}});
    for (const QuickAccessPosition position : {QuickAccessPosition::bottomRight, QuickAccessPosition::topLeft}) {
        controller.updatePosition(position);
        controller.show(kPanel, 5, 1);
        ASSERT_TRUE(waitFor([&] { return !controller.isAnimating(); }));
        QuickAccessPanel* panel = controller.panel();
        const QRect expected = position == QuickAccessPosition::topLeft ? QRect(20, 44, 204, 476) : QRect(960 - 20 - 204, 44, 204, 476);
        EXPECT_EQ(panel->geometry(), expected);
        EXPECT_EQ(controller.restingFrame(), expected);
        // Three cards stand whole in 476 points: the strip covers them, not the room above.
        EXPECT_EQ(panel->visibleItemCount(), 3);
        EXPECT_EQ(panel->interactiveRect(), QRect(0, 476 - 376, 204, 376));
    }
    desktop.pointer = {1500, 500};
    controller.moveToActiveScreenIfNeeded();
    ASSERT_TRUE(waitFor([&] { return !controller.isAnimating(); }));
    EXPECT_EQ(controller.panel()->geometry(), QRect(980, 20, 204, 616));
    EXPECT_EQ(controller.panel()->visibleItemCount(), 5);
    // Back on the small screen, a scale change keeps it inside the area as well.
    desktop.pointer = {100, 100};
    controller.moveToActiveScreenIfNeeded();
    ASSERT_TRUE(waitFor([&] { return !controller.isAnimating(); }));
    controller.updateInteractionMetrics(5, 1.5);
    controller.updateSize({294, 896});
    EXPECT_EQ(controller.panel()->geometry(), QRect(20, 44, 294, 476));
    EXPECT_EQ(controller.panel()->visibleItemCount(), 2);
}

TEST(QuickAccessPanel, PassThroughValuesAreClampedAndMonitorMarksKept)
{
    QuickAccessPanel panel(QRect(0, 0, 204, 616), false);
    const struct {
        int count;
        double scale;
        int storedCount;
        double storedScale;
        int stripHeight;
    } cases[] = {
        {-2, 1, 0, 1, 0},
        {0, 1, 0, 1, 0},
        {2, 0, 2, 0.1, 55},  // 54.4 points, in whole pixels that cover them
        {5, 1, 5, 1, 616},
        {5, 2, 5, 2, 616},
    };
    for (const auto& c : cases) {
        panel.updatePassthroughRegion(c.count, c.scale);
        EXPECT_EQ(panel.visibleItemCount(), c.storedCount);
        EXPECT_EQ(panel.overlayScale(), c.storedScale);
        EXPECT_EQ(panel.interactiveRect().height(), c.stripHeight) << c.count << " at " << c.scale;
    }
    panel.suspendMouseMonitors();
    panel.suspendMouseMonitors();
    EXPECT_TRUE(panel.isMonitorsSuspended());
    panel.reinstallMouseMonitors();
    EXPECT_TRUE(panel.isMonitorsSuspended());
    panel.resumeMouseMonitors();
    EXPECT_FALSE(panel.isMonitorsSuspended());
    panel.suspendMouseMonitors();
    panel.close();
    EXPECT_FALSE(panel.isMonitorsSuspended());
}
