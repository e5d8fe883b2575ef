#include "Features/History/HistoryFloatingPanelController.h"

#include "Features/History/HistoryFloatingContainerView.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/History/HistoryFloatingPanel.h"
#include "Features/History/HistoryFloatingPanelGeometry.h"
#include "Features/History/HistoryPanelTestParts.h"
#include "Platform/Core/UserDefaults.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using State = HistoryFloatingPanelController::State;

namespace {

struct ControllerRig {
    UserDefaults defaults{QString()};
    bool reduceMotion = false;
    std::shared_ptr<FakeHistoryPanelAnimator> animator = std::make_shared<FakeHistoryPanelAnimator>();
    HistoryFloatingPanelController controller{{.defaults = defaults,
                                               .theme = nullptr,
                                               .environment = fixedHistoryPanelEnvironment(&reduceMotion),
                                               .animator = animator}};
    QWidget content;

    void show(QSizeF size, HistoryPanelPosition position = HistoryPanelPosition::topCenter)
    {
        controller.show(&content, size, position, 30);
    }
    bool finish() { return animator->finishRunning(controller.panel()); }
    const HistoryPanelAnimation& last() const { return animator->runs.back().animation; }
};

const QSizeF kCompact(920, 316), kExpanded(1040, 680);

}  // namespace

// In bottom-left points on a work area (0, 0, 1440, 875); then placed in Qt's top-left space.
TEST(HistoryFloatingPanelGeometry, Origins)
{
    const QRectF visible(0, 0, 1440, 875);
    const struct { HistoryPanelPosition position; QPointF origin; } cases[] = {
        {HistoryPanelPosition::topCenter, {520, 555}},
        {HistoryPanelPosition::bottomCenter, {520, 20}},
        {HistoryPanelPosition::center, {520, 287.5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HistoryFloatingPanelGeometry::origin({400, 300}, visible, c.position, 20), c.origin) << toRaw(c.position).toString();

    // A 900-point primary screen whose top 25 points are a panel: the same work area, y down.
    const QRectF topLeftVisible(0, 25, 1440, 875);
    EXPECT_EQ(HistoryFloatingPanelGeometry::frame({400, 300}, topLeftVisible, 900, HistoryPanelPosition::topCenter), QRectF(520, 45, 400, 300));
    EXPECT_EQ(HistoryFloatingPanelGeometry::frame({400, 300}, topLeftVisible, 900, HistoryPanelPosition::bottomCenter), QRectF(520, 580, 400, 300));
    EXPECT_EQ(HistoryFloatingPanelGeometry::frame({400, 300}, topLeftVisible, 900, HistoryPanelPosition::center), QRectF(520, 312.5, 400, 300));
}

// A top panel comes in from 18 points above its place and leaves 18 below; bottom the other way;
// a centred one comes from 10 below and leaves 10 above.
TEST(HistoryFloatingPanelGeometry, TransitionFrames)
{
    const QRectF frame(100, 200, 400, 300);
    const struct { HistoryPanelPosition position; double showY, hideY; } cases[] = {
        {HistoryPanelPosition::topCenter, 182, 218},
        {HistoryPanelPosition::bottomCenter, 218, 182},
        {HistoryPanelPosition::center, 210, 190},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HistoryFloatingPanelGeometry::transitionFrame(frame, c.position, true).top(), c.showY);
        EXPECT_EQ(HistoryFloatingPanelGeometry::transitionFrame(frame, c.position, false).top(), c.hideY);
    }
}

TEST(HistoryFloatingPanelController, ShowSlidesInAndHideSlidesOut)
{
    ControllerRig r;
    r.show(kCompact);
    ASSERT_NE(r.controller.panel(), nullptr);
    EXPECT_EQ(r.controller.state(), State::showing);
    const QRect target(260, 45, 920, 316);
    EXPECT_EQ(r.controller.panel()->geometry(), target.translated(0, -18));
    EXPECT_EQ(r.controller.panel()->windowOpacity(), 0);
    EXPECT_EQ(r.last().frame, target);
    EXPECT_EQ(r.last().opacity, 1.0);
    EXPECT_DOUBLE_EQ(r.last().seconds, 0.22);
    EXPECT_EQ(r.controller.containerView()->content(), &r.content);
    ASSERT_TRUE(r.finish());
    EXPECT_EQ(r.controller.state(), State::visible);

    QPointer<HistoryFloatingPanel> panel = r.controller.panel();
    r.controller.hide();
    EXPECT_EQ(r.controller.state(), State::hiding);
    EXPECT_TRUE(r.controller.isVisible());
    EXPECT_FALSE(r.controller.isPresenting());
    EXPECT_EQ(r.last().frame, target.translated(0, 18));
    EXPECT_EQ(r.last().opacity, 0.0);
    EXPECT_DOUBLE_EQ(r.last().seconds, 0.18);
    ASSERT_TRUE(r.finish());
    EXPECT_EQ(r.controller.state(), State::hidden);
    EXPECT_EQ(r.controller.panel(), nullptr);
    // The content is the caller's again.
    EXPECT_EQ(r.content.parentWidget(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.isNull(); }, 5000));
}

// A hide during the show animation waits for it, then runs at once.
TEST(HistoryFloatingPanelController, HideDuringTheShowAnimationFollowsIt)
{
    ControllerRig r;
    r.show(kCompact);
    r.controller.hide();
    EXPECT_EQ(r.controller.state(), State::showing);
    EXPECT_TRUE(r.controller.isPresenting());
    ASSERT_TRUE(r.finish());
    EXPECT_EQ(r.controller.state(), State::hiding);
    ASSERT_TRUE(r.finish());
    EXPECT_EQ(r.controller.state(), State::hidden);
}

// Show, hide, show within one show animation: the panel stays and takes the last presentation
// with a frame animation of 0.18 s.
TEST(HistoryFloatingPanelController, ShowHideShowKeepsThePanel)
{
    ControllerRig r;
    r.show(kCompact);
    HistoryFloatingPanel* panel = r.controller.panel();
    r.controller.hide();
    r.show(kExpanded);
    ASSERT_TRUE(r.finish());
    EXPECT_EQ(r.controller.state(), State::visible);
    EXPECT_EQ(r.controller.panel(), panel);
    EXPECT_EQ(r.last().frame, QRect(200, 45, 1040, 680));
    EXPECT_FALSE(r.last().opacity);
    EXPECT_DOUBLE_EQ(r.last().seconds, 0.18);
}

// A show during the hide animation waits for it and then builds a new panel.
TEST(HistoryFloatingPanelController, ShowDuringHideBuildsANewPanel)
{
    ControllerRig r;
    r.show(kCompact);
    ASSERT_TRUE(r.finish());
    HistoryFloatingPanel* first = r.controller.panel();
    r.controller.hide();
    r.show(kExpanded, HistoryPanelPosition::bottomCenter);
    EXPECT_EQ(r.controller.state(), State::hiding);
    EXPECT_EQ(r.controller.panel(), first);
    ASSERT_TRUE(r.finish());
    EXPECT_EQ(r.controller.state(), State::showing);
    ASSERT_NE(r.controller.panel(), nullptr);
    EXPECT_NE(r.controller.panel(), first);
    EXPECT_EQ(r.controller.position(), HistoryPanelPosition::bottomCenter);
    EXPECT_EQ(r.last().frame, QRect(200, 200, 1040, 680));

    // A later hide cancels a waiting show.
    ASSERT_TRUE(r.finish());
    r.controller.hide();
    r.show(kCompact);
    r.controller.hide();
    ASSERT_TRUE(r.finish());
    EXPECT_EQ(r.controller.state(), State::hidden);
}

TEST(HistoryFloatingPanelController, HideWhileHiddenLeavesNothingPending)
{
    ControllerRig r;
    r.controller.hide();
    EXPECT_EQ(r.controller.state(), State::hidden);
    EXPECT_TRUE(r.animator->runs.empty());
    r.show(kCompact);
    ASSERT_TRUE(r.finish());
    EXPECT_EQ(r.controller.state(), State::visible);
    EXPECT_FALSE(r.finish());
}

// Reduced motion: fades without a slide (0.18 s in, 0.14 s out), moves and re-layouts jump.
TEST(HistoryFloatingPanelController, ReducedMotionFadesAndJumps)
{
    ControllerRig r;
    r.reduceMotion = true;
    r.show(kCompact);
    const QRect target(260, 45, 920, 316);
    EXPECT_EQ(r.controller.panel()->geometry(), target);
    EXPECT_FALSE(r.last().frame);
    EXPECT_DOUBLE_EQ(r.last().seconds, 0.18);
    ASSERT_TRUE(r.finish());

    const std::size_t runs = r.animator->runs.size();
    r.show(kExpanded);
    EXPECT_EQ(r.controller.panel()->geometry(), QRect(200, 45, 1040, 680));
    r.controller.updatePosition(HistoryPanelPosition::bottomCenter);
    EXPECT_EQ(r.controller.panel()->geometry(), QRect(200, 200, 1040, 680));
    EXPECT_EQ(r.animator->runs.size(), runs);

    r.controller.hide();
    EXPECT_FALSE(r.last().frame);
    EXPECT_EQ(r.last().opacity, 0.0);
    EXPECT_DOUBLE_EQ(r.last().seconds, 0.14);
}

// A move while the panel appears follows the show animation; during the hide it is only stored.
TEST(HistoryFloatingPanelController, RepositionWaitsForTheShow)
{
    ControllerRig r;
    r.show(kCompact);
    r.controller.updatePosition(HistoryPanelPosition::bottomCenter);
    ASSERT_TRUE(r.finish());
    EXPECT_EQ(r.last().frame, QRect(260, 564, 920, 316));
    EXPECT_DOUBLE_EQ(r.last().seconds, 0.25);
    ASSERT_TRUE(r.finish());
    r.controller.hide();
    r.controller.updatePosition(HistoryPanelPosition::center);
    EXPECT_EQ(r.controller.position(), HistoryPanelPosition::center);
    EXPECT_DOUBLE_EQ(r.last().seconds, 0.18);
}

TEST(HistoryFloatingPanelController, PinnedLevelAndLateResignKey)
{
    ControllerRig r;
    r.controller.updatePinnedState(true);
    r.show(kCompact);
    EXPECT_EQ(r.controller.panel()->windowLevel(), 5);
    r.controller.updatePinnedState(false);
    EXPECT_EQ(r.controller.panel()->windowLevel(), 3);

    int resigned = 0;
    r.controller.onPanelDidResignKey = [&] { ++resigned; };
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == r.controller.panel(); }, 5000));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return resigned == 1; }, 5000));

    // Reported while hiding, or by a panel already closed: nothing.
    ASSERT_TRUE(r.finish());
    HistoryFloatingPanel* old = r.controller.panel();
    r.controller.hide();
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(old, &deactivate);
    QTest::qWait(20);
    EXPECT_EQ(resigned, 1);
}
