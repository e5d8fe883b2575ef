#include "Platform/X11/XcbSyntheticPointerInput.h"

#include "Platform/X11/XcbGlobalInputMonitor.h"
#include "support/PrivateXServer.h"
#include "support/XTestInput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr uint8_t kControlKeycode = 37;

bool waitUntil(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return condition();
}

class SyntheticPointerInputTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_server.isRunning()) << m_server.failure().toStdString(); }

    PrivateXServer m_server{PrivateXServer::Options{.windowManager = false}};
};

}  // namespace

TEST_F(SyntheticPointerInputTest, WheelClicksArriveAsTheCoreXTestDevicesAtThePointerWarpedTo)
{
    XcbSyntheticPointerInput input(m_server.displayName());
    ASSERT_TRUE(input.isAvailable());
    auto monitor = std::make_shared<XcbGlobalInputMonitor>(m_server.displayName());
    std::vector<GlobalScrollEvent> heard;
    auto s = monitor->subscribe({.scroll = [&](const GlobalScrollEvent& e) { heard.push_back(e); }});

    ASSERT_TRUE(input.warpPointer(QPoint(321, 123)));
    ASSERT_TRUE(input.postWheelClick(WheelDirection::down));
    ASSERT_TRUE(input.postWheelClick(WheelDirection::up));
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard[0].delta, QPointF(0, -1));
    EXPECT_EQ(heard[1].delta, QPointF(0, 1));
    for (const GlobalScrollEvent& e : heard) {
        EXPECT_TRUE(e.fromXTest);
        EXPECT_EQ(e.rootPosition, QPoint(321, 123));
    }
}

TEST_F(SyntheticPointerInputTest, ThePointersStateHasItsPlaceHeldButtonsAndHeldModifiers)
{
    XcbSyntheticPointerInput input(m_server.displayName());
    XTestInput user(m_server.displayName());
    ASSERT_TRUE(user.isConnected());
    ASSERT_TRUE(input.warpPointer(QPoint(700, 450)));
    std::optional<PointerState> state = input.queryPointer();
    ASSERT_TRUE(state);
    EXPECT_EQ(*state, (PointerState{QPoint(700, 450), 0, Qt::NoModifier}));

    user.button(1, true);
    user.keyState(kControlKeycode, true);
    state = input.queryPointer();
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->isButtonHeld(1));
    EXPECT_FALSE(state->isButtonHeld(3));
    EXPECT_EQ(state->heldButtons, 1);
    EXPECT_EQ(state->modifiers, Qt::ControlModifier);
    user.button(1, false);
    user.button(3, true);
    user.keyState(kControlKeycode, false);
    state = input.queryPointer();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->heldButtons, 1 << 2);
    EXPECT_EQ(state->modifiers, Qt::NoModifier);
    user.button(3, false);
}

TEST(SyntheticPointerInputNoDisplay, EveryCallFailsWithoutADisplay)
{
    XcbSyntheticPointerInput input(QStringLiteral(":65000"));
    EXPECT_FALSE(input.isAvailable());
    EXPECT_FALSE(input.postWheelClick(WheelDirection::down));
    EXPECT_FALSE(input.warpPointer(QPoint(1, 1)));
    EXPECT_EQ(input.queryPointer(), std::nullopt);
}
