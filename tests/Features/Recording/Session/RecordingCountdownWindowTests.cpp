#include "Features/Recording/Session/RecordingCountdownWindow.h"

#include "support/ManualDelayScheduler.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace std::chrono_literals;

namespace {

struct Countdown {
    ManualDelayScheduler scheduler;
    std::unique_ptr<RecordingCountdownWindow> window =
        std::make_unique<RecordingCountdownWindow>(QRectF(100, 100, 400, 300), RecordingCountdownEnvironment{scheduler});
    std::optional<bool> answer;
    std::vector<int> shown;

    Countdown()
    {
        QObject::connect(&window->model(), &CountdownModel::valueChanged, [this](int v) { shown.push_back(v); });
    }
    void run(int from)
    {
        window->run(from, [this](bool finished) { answer = finished; });
    }
};

}  // namespace

TEST(RecordingCountdownWindow, CountsThreeTwoOneASecondEachAndFinishes)
{
    Countdown c;
    EXPECT_EQ(c.window->value(), 3);
    EXPECT_FALSE(c.window->isVisible());
    c.run(3);
    EXPECT_TRUE(c.window->isVisible());
    EXPECT_EQ(c.window->value(), 3);
    // Ten polls of 100 ms per number.
    EXPECT_EQ(c.scheduler.requested, std::vector{100ms});
    c.scheduler.advance(999ms);
    EXPECT_EQ(c.window->value(), 3);
    c.scheduler.advance(1ms);
    EXPECT_EQ(c.window->value(), 2);
    c.scheduler.advance(1000ms);
    EXPECT_EQ(c.window->value(), 1);
    EXPECT_FALSE(c.answer);
    c.scheduler.advance(999ms);
    EXPECT_FALSE(c.answer) << "the last number stays its whole second";
    c.scheduler.advance(1ms);
    EXPECT_EQ(c.answer, true);
    EXPECT_FALSE(c.window->isVisible());
    EXPECT_EQ(c.shown, (std::vector{3, 2, 1})) << "no zero after the one";
    EXPECT_EQ(c.scheduler.requested.size(), 30u);
    EXPECT_EQ(c.scheduler.pendingCount(), 0u);
}

TEST(RecordingCountdownWindow, ACancelIsNoticedAtTheNextPoll)
{
    Countdown c;
    c.run(3);
    c.scheduler.advance(1450ms);
    ASSERT_EQ(c.window->value(), 2);
    c.window->cancel();
    EXPECT_TRUE(c.window->isVisible()) << "a cancel does not close the window";
    c.scheduler.advance(49ms);
    EXPECT_FALSE(c.answer);
    c.scheduler.advance(1ms);
    EXPECT_EQ(c.answer, false);
    EXPECT_EQ(c.window->value(), 2) << "the number shown last stays";
    EXPECT_FALSE(c.window->isVisible());
    EXPECT_EQ(c.scheduler.pendingCount(), 0u);
}

TEST(RecordingCountdownWindow, NothingToCountAnswersAtOnce)
{
    const struct {
        int from;
        bool cancelledBefore;
        bool answer;
    } cases[] = {{0, false, true}, {-2, false, true}, {0, true, false}, {3, true, false}};
    for (const auto& k : cases) {
        Countdown c;
        if (k.cancelledBefore)
            c.window->cancel();
        c.run(k.from);
        EXPECT_EQ(c.answer, k.answer) << k.from << " " << k.cancelledBefore;
        EXPECT_FALSE(c.window->isVisible());
        EXPECT_TRUE(c.shown.empty()) << "every number skipped";
        EXPECT_EQ(c.scheduler.pendingCount(), 0u);
    }
}

TEST(RecordingCountdownWindow, ASecondRunAndAWindowGoneMidwayAnswerFalse)
{
    Countdown c;
    c.run(3);
    std::optional<bool> second;
    c.window->run(3, [&](bool finished) { second = finished; });
    EXPECT_EQ(second, false);
    c.scheduler.advance(500ms);
    EXPECT_EQ(c.window->value(), 3) << "the first run goes on";

    // The owner drops the window while it counts: the answer still comes, as a cancel.
    c.window.reset();
    EXPECT_FALSE(c.answer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.answer.has_value(); }, 1000));
    EXPECT_EQ(c.answer, false);
    EXPECT_EQ(c.scheduler.pendingCount(), 0u);
}

TEST(RecordingCountdownWindow, IsASmallWindowThatTakesNoInput)
{
    EXPECT_EQ(RecordingCountdownWindow::frameCenteredIn(QRectF(100, 100, 400, 300)), QRectF(230, 180, 140, 140));
    EXPECT_EQ(RecordingCountdownWindow::frameCenteredIn(QRectF(-50, 0, 1, 1)), QRectF(-119.5, -69.5, 140, 140));
    Countdown c;
    const Qt::WindowFlags flags = c.window->windowFlags();
    for (Qt::WindowType f : {Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint, Qt::WindowDoesNotAcceptFocus,
                             Qt::WindowTransparentForInput, Qt::X11BypassWindowManagerHint})
        EXPECT_TRUE(flags.testFlag(f)) << f;
    EXPECT_EQ(c.window->size(), QSize(140, 140));
    EXPECT_FALSE(c.window->canBecomeKey());
    EXPECT_FALSE(c.window->canBecomeMain());
    EXPECT_TRUE(c.window->testAttribute(Qt::WA_ShowWithoutActivating));
    // Without a compositor only the disc shows.
    EXPECT_FALSE(c.window->mask().isEmpty());
    EXPECT_TRUE(c.window->mask().contains(QPoint(70, 70)));
    EXPECT_FALSE(c.window->mask().contains(QPoint(3, 3)));
}
