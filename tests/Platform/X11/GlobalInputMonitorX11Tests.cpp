#include "Platform/X11/XcbGlobalInputMonitor.h"

#include "support/FakeGlobalInputMonitor.h"
#include "support/PrivateXServer.h"
#include "support/SecondMasterClicks.h"
#include "support/Session.h"
#include "support/XTestInput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xinput.h>
#include <xcb/xtest.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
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

namespace {

constexpr uint8_t kXKeyB = 56;

}  // namespace

TEST_F(GlobalInputMonitorTest, APressOfAKeyThatIsDownIsARepeatAndKeysCarryTheirPosition)
{
    std::vector<GlobalKeyPress> keys;
    int escapes = 0;
    auto s = m_monitor->subscribe({.escape = [&] { ++escapes; }, .keys = [&](const GlobalKeyPress& k) { keys.push_back(k); }});
    m_input->keyState(kXKeyA, true);
    m_input->keyState(kXKeyA, true);
    m_input->keyState(kXKeyA, false);
    m_input->key(kXKeyA);
    m_input->key(kXKeyEscape);
    ASSERT_TRUE(waitFor([&] { return escapes == 1; }));
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].keycode, kXKeyA);
    EXPECT_FALSE(keys[0].isRepeat);
    EXPECT_TRUE(keys[1].isRepeat);
    EXPECT_FALSE(keys[2].isRepeat);
    EXPECT_EQ(keys[3].keycode, kXKeyEscape);
}

namespace {

// A window of ours on the test session's display with the keyboard focus, and the presses,
// releases and keys Qt gives it.
class OwnWindowInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        DZ_REQUIRE_X11();
        m_window.setGeometry(300, 300, 300, 200);
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        // Qt may take the window for active while the window manager still hands the focus back
        // from the last test's window: the keys go where the server's input focus is.
        ASSERT_TRUE(waitFor([&] { return serverFocus() == uint32_t(m_window.winId()); }))
            << "the server's input focus stays on window " << serverFocus();
        m_window.installEventFilter(&m_seen);
        m_input = std::make_unique<XTestInput>(qEnvironmentVariable("DISPLAY"));
        ASSERT_TRUE(m_input->isConnected());
    }

    static uint32_t serverFocus()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11 ? x11->connection() : nullptr;
        if (!c)
            return 0;
        xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        const uint32_t focus = reply ? reply->focus : 0;
        std::free(reply);
        return focus;
    }

    struct Seen : QObject {
        std::vector<uint64_t> keys;  // their server times
        int buttons = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress)
                keys.push_back(static_cast<QKeyEvent*>(e)->timestamp());
            if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)
                ++buttons;
            return false;
        }
    };

    QWidget m_window;
    Seen m_seen;
    std::unique_ptr<XTestInput> m_input;
};

}  // namespace

TEST_F(OwnWindowInput, KeysAndClicksInOurWindowsAreHeardOnceThoughBothTheServerAndQtReportThem)
{
    auto monitor = std::make_shared<XcbGlobalInputMonitor>(QString());
    std::vector<GlobalKeyPress> keys;
    std::vector<bool> buttons;
    QPoint lastMotion;
    auto s = monitor->subscribe({.keys = [&](const GlobalKeyPress& k) { keys.push_back(k); },
                                 .buttons = [&](QPoint, Qt::MouseButton, bool down) { buttons.push_back(down); },
                                 .motion = [&](QPoint p) { lastMotion = p; }});
    ASSERT_TRUE(monitor->isRunning());
    m_input->move(m_window.geometry().center());
    m_input->key(kXKeyA);
    m_input->button(1, true);
    m_input->button(1, false);
    m_input->key(kXKeyB);
    // Qt has given the window the last key, and the server's report of a move outside every window
    // of ours (which Qt never hears) came after its reports of the rest.
    const QPoint outside(40, 40);
    m_input->move(outside);
    ASSERT_TRUE(waitFor([&] { return m_seen.keys.size() == 2 && lastMotion == outside; }))
        << m_seen.keys.size() << " keys in the window, the last move heard at " << lastMotion.x() << "," << lastMotion.y() << ", "
        << keys.size() << " keys and " << buttons.size() << " buttons heard";
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].text, u"a");
    EXPECT_EQ(keys[1].keycode, kXKeyB);
    EXPECT_EQ(buttons, (std::vector<bool>{true, false}));
}

TEST(GlobalInputMonitorMotion, AMoveIsHeardWhenItIsNewerOrAtTheSameTimeSomewhereElse)
{
    auto monitor = std::make_shared<FakeGlobalInputMonitor>();
    std::vector<QPoint> heard;
    auto s = monitor->subscribe({.motion = [&](QPoint p) { heard.push_back(p); }});
    const QPoint a(10, 10), b(20, 20), c(30, 30);
    monitor->motion(100, a);
    monitor->motion(100, a);  // the other source's report of it
    monitor->motion(100, b);  // reports of several moves in one millisecond, as one
    monitor->motion(99, c);   // late
    monitor->motion(101, c);
    monitor->motion(0xffffffffu, a);  // the server's clock has not wrapped back
    EXPECT_EQ(heard, (std::vector<QPoint>{a, b, c}));
    monitor->motion(0x80000064u, a);  // half the clock on: newer
    monitor->motion(5, b);            // and on, past the wrap
    EXPECT_EQ(heard, (std::vector<QPoint>{a, b, c, a, b}));
    // Qt's report of a move the server's report of the same millisecond has overtaken: dropped.
    monitor->windowMotion(5, c);
    monitor->windowMotion(6, c);
    monitor->motion(6, a);
    EXPECT_EQ(heard, (std::vector<QPoint>{a, b, c, a, b, c, a}));
}

TEST_F(OwnWindowInput, WithoutTheServersReportsOurWindowsAreStillHeardEachEventOnce)
{
    auto monitor = std::make_shared<FakeGlobalInputMonitor>(true);
    std::vector<GlobalKeyPress> keys;
    auto s = monitor->subscribe({.keys = [&](const GlobalKeyPress& k) { keys.push_back(k); }});
    m_input->keyState(kXKeyShift, true);
    m_input->key(kXKeyA);
    m_input->keyState(kXKeyShift, false);
    ASSERT_TRUE(waitFor([&] { return m_seen.keys.size() == 2; }));  // Shift, then A
    ASSERT_EQ(keys.size(), 2u);
    const GlobalKeyPress a = keys[1];
    EXPECT_EQ(a.keycode, kXKeyA);
    EXPECT_EQ(a.text, u"A");
    EXPECT_EQ(a.modifiers, Qt::ShiftModifier);
    EXPECT_FALSE(a.isRepeat);
    // The server's report of the same press, late: dropped; of another one: heard.
    const auto time = uint32_t(m_seen.keys[1]);
    monitor->key(a, time);
    EXPECT_EQ(keys.size(), 2u);
    monitor->key(a, time + 1);
    EXPECT_EQ(keys.size(), 3u);
}

namespace {

class GlobalScrollMonitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.isRunning()) << m_server.failure().toStdString();
        m_monitor = std::make_shared<XcbGlobalInputMonitor>(m_server.displayName());
        m_input = std::make_unique<XTestInput>(m_server.displayName());
        ASSERT_TRUE(m_input->isConnected());
        m_subscription = m_monitor->subscribe({.scroll = [this](const GlobalScrollEvent& e) { m_heard.push_back(e); }});
        ASSERT_TRUE(m_monitor->isRunning());
    }

    void click(uint8_t button)
    {
        m_input->button(button, true);
        m_input->button(button, false);
    }

    PrivateXServer m_server{PrivateXServer::Options{.windowManager = false}};
    std::shared_ptr<XcbGlobalInputMonitor> m_monitor;
    std::unique_ptr<XTestInput> m_input;
    std::vector<GlobalScrollEvent> m_heard;
    GlobalInputMonitor::Subscription m_subscription;
};

}  // namespace

TEST_F(GlobalScrollMonitorTest, CoreXTestClicksAreOneClickEachWithTheirSignAxisAndDevice)
{
    m_input->move(QPoint(400, 300));
    for (const uint8_t button : {4, 5, 6, 7})
        click(button);
    ASSERT_TRUE(waitFor([&] { return m_heard.size() >= 4; }));
    xcb_connection_t* c = xcb_connect(m_server.displayName().toLocal8Bit().constData(), nullptr);
    const int coreXTest = xinputDeviceId(c, "Virtual core XTEST pointer");
    xcb_disconnect(c);
    ASSERT_GE(coreXTest, 0);
    const QPointF expected[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    ASSERT_EQ(m_heard.size(), 4u);  // releases are no scrolls
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_heard[i].delta, expected[i]);
        EXPECT_FALSE(m_heard[i].precise);
        EXPECT_TRUE(m_heard[i].fromXTest);
        EXPECT_EQ(m_heard[i].sourceDevice, coreXTest);
        EXPECT_EQ(m_heard[i].rootPosition, QPoint(400, 300));
    }
}

TEST_F(GlobalScrollMonitorTest, ClicksThroughAnotherMastersXTestDeviceAreNotOurs)
{
    click(4);  // the devices are known before the hierarchy changes
    ASSERT_TRUE(waitFor([&] { return m_heard.size() == 1; }));
    SecondMasterClicks second(m_server.displayName());
    ASSERT_TRUE(second.ready);
    second.click(5);
    click(4);
    ASSERT_TRUE(waitFor([&] { return m_heard.size() == 3; }));
    EXPECT_EQ(m_heard[1].delta, QPointF(0, -1));
    EXPECT_FALSE(m_heard[1].fromXTest);
    EXPECT_EQ(m_heard[1].sourceDevice, second.xtestPointer);
    EXPECT_TRUE(m_heard[2].fromXTest);
    EXPECT_NE(m_heard[2].sourceDevice, second.xtestPointer);
    EXPECT_TRUE(second.remove());
}
