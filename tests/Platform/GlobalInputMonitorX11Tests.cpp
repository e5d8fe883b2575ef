#include "Platform/XcbGlobalInputMonitor.h"

#include "support/PrivateXServer.h"
#include "support/XTestInput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// X keycodes of Xvfb's US keyboard.
constexpr uint8_t kXKeyEscape = 9, kXKeyA = 38, kXKeyShift = 50, kXKeyControl = 37;

bool waitFor(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return condition();
}

struct Heard {
    int escapes = 0;
    std::vector<GlobalKeyPress> keys;
    std::vector<QPoint> wheel;
    std::vector<std::pair<Qt::MouseButton, bool>> buttons;
    QPoint lastMotion{-1, -1};
};

class GlobalInputMonitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.isRunning()) << m_server.failure().toStdString();
        m_monitor = std::make_shared<XcbGlobalInputMonitor>(m_server.displayName());
        m_input = std::make_unique<XTestInput>(m_server.displayName());
        ASSERT_TRUE(m_input->isConnected());
    }

    PrivateXServer m_server{PrivateXServer::Options{.windowManager = false}};
    std::shared_ptr<XcbGlobalInputMonitor> m_monitor;
    std::unique_ptr<XTestInput> m_input;
};

TEST_F(GlobalInputMonitorTest, EachSubscriberHearsOnlyWhatItAskedFor)
{
    EXPECT_FALSE(m_monitor->isRunning());
    Heard escapeOnly, wheelOnly, keysAndButtons, motionOnly;
    auto a = m_monitor->subscribe({.escape = [&] { ++escapeOnly.escapes; }});
    auto b = m_monitor->subscribe({.wheel = [&](QPoint d) { wheelOnly.wheel.push_back(d); }});
    auto c = m_monitor->subscribe({.keys = [&](const GlobalKeyPress& k) { keysAndButtons.keys.push_back(k); },
                                   .buttons = [&](QPoint, Qt::MouseButton button, bool down) {
                                       keysAndButtons.buttons.emplace_back(button, down);
                                   }});
    auto d = m_monitor->subscribe({.motion = [&](QPoint p) { motionOnly.lastMotion = p; }});
    ASSERT_TRUE(m_monitor->isRunning());

    m_input->key(kXKeyA);
    m_input->keyState(kXKeyShift, true);
    m_input->key(kXKeyA);
    m_input->keyState(kXKeyShift, false);
    m_input->key(kXKeyEscape);
    m_input->button(1, true);
    m_input->button(1, false);
    m_input->button(4, true);
    m_input->button(4, false);
    m_input->button(5, true);
    m_input->button(5, false);
    m_input->move(QPoint(300, 200));
    // The events arrive in order: once the motion is heard, everything before it has been.
    ASSERT_TRUE(waitFor([&] { return motionOnly.lastMotion == QPoint(300, 200); }));

    EXPECT_EQ(escapeOnly.escapes, 1);
    EXPECT_EQ(wheelOnly.wheel, (std::vector<QPoint>{QPoint(0, 120), QPoint(0, -120)}));
    ASSERT_EQ(keysAndButtons.keys.size(), 4u);  // a, Shift, A, Escape
    EXPECT_EQ(keysAndButtons.keys[0].text, u"a");
    EXPECT_EQ(keysAndButtons.keys[2].text, u"A");
    EXPECT_EQ(keysAndButtons.keys[2].modifiers, Qt::ShiftModifier);
    EXPECT_EQ(keysAndButtons.keys[3].text, QString());
    EXPECT_EQ(keysAndButtons.buttons,
              (std::vector<std::pair<Qt::MouseButton, bool>>{{Qt::LeftButton, true}, {Qt::LeftButton, false}}));
}

TEST_F(GlobalInputMonitorTest, ModifierSubscribersHearEachChangeOfTheHeldSet)
{
    std::vector<Qt::KeyboardModifiers> heard;
    int escapes = 0;
    auto modifiers = m_monitor->subscribe({.modifiers = [&](Qt::KeyboardModifiers held) { heard.push_back(held); }});
    auto escape = m_monitor->subscribe({.escape = [&] { ++escapes; }});
    m_input->keyState(kXKeyShift, true);
    m_input->key(kXKeyA);
    m_input->keyState(kXKeyControl, true);
    m_input->keyState(kXKeyShift, false);
    m_input->keyState(kXKeyControl, false);
    m_input->key(kXKeyEscape);
    ASSERT_TRUE(waitFor([&] { return escapes == 1; }));
    EXPECT_EQ(heard, (std::vector<Qt::KeyboardModifiers>{Qt::ShiftModifier, Qt::ShiftModifier | Qt::ControlModifier,
                                                          Qt::ControlModifier, Qt::NoModifier}));
}

TEST_F(GlobalInputMonitorTest, RunsOnlyWhileSomeoneIsSubscribed)
{
    int escapes = 0;
    GlobalInputMonitor::Subscription none = m_monitor->subscribe({});
    EXPECT_FALSE(none);
    EXPECT_FALSE(m_monitor->isRunning());
    {
        auto first = m_monitor->subscribe({.escape = [&] { ++escapes; }});
        auto second = m_monitor->subscribe({.wheel = [](QPoint) {}});
        EXPECT_TRUE(m_monitor->isRunning());
        first.reset();
        EXPECT_TRUE(m_monitor->isRunning());
        EXPECT_EQ(m_monitor->needs(), unsigned(GlobalInputMonitor::wheelEvents));
    }
    EXPECT_FALSE(m_monitor->isRunning());
    EXPECT_EQ(m_monitor->needs(), 0u);

    // A subscriber that leaves from its own handler stops the monitor at once.
    GlobalInputMonitor::Subscription self;
    self = m_monitor->subscribe({.escape = [&] {
        ++escapes;
        self.reset();
    }});
    m_input->key(kXKeyEscape);
    ASSERT_TRUE(waitFor([&] { return escapes == 1; }));
    EXPECT_FALSE(m_monitor->isRunning());
    // Outliving the monitor is safe.
    auto late = m_monitor->subscribe({.escape = [] {}});
    m_monitor.reset();
    late.reset();
}

}  // namespace
