#include "Platform/X11/XcbInlineSessionPlatform.h"

#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/X11/X11Connection.h"
#include "Platform/X11/XcbHotKeyRegistrar.h"
#include "support/PrivateXServer.h"
#include "support/XTestInput.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Another program on the same server: takes the keyboard, owns a window of its own.
class OtherProgram {
public:
    OtherProgram()
    {
        m_c = xcb_connect(nullptr, nullptr);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~OtherProgram()
    {
        if (m_window)
            xcb_destroy_window(m_c, m_window);
        xcb_disconnect(m_c);
    }

    uint8_t grabKeyboard()
    {
        auto* reply = xcb_grab_keyboard_reply(
            m_c, xcb_grab_keyboard(m_c, 0, m_root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
        const uint8_t status = reply ? reply->status : 0xff;
        std::free(reply);
        if (status == XCB_GRAB_STATUS_SUCCESS) {
            xcb_ungrab_keyboard(m_c, XCB_CURRENT_TIME);
            X11::roundTrip(m_c);
        }
        return status;
    }

    // A managed window of this program with the keyboard focus; answers its id.
    // `managed`: a window of the window manager's (it can become the active window); else one
    // outside it, which the window manager never hands the focus away from.
    uint32_t showFocusedWindow(bool managed = true)
    {
        m_window = xcb_generate_id(m_c);
        const uint32_t values[] = {managed ? 0u : 1u, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, m_root, 50, 50, 200, 150, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        xcb_map_window(m_c, m_window);
        X11::roundTrip(m_c);
        waitUntilViewable();
        QElapsedTimer timer;
        timer.start();
        do {
            xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
            X11::roundTrip(m_c);
            QTest::qWait(20);
        } while (focusedWindow() != m_window && timer.elapsed() < 3000);
        return m_window;
    }

    xcb_window_t focusedWindow() const
    {
        auto* reply = xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr);
        const xcb_window_t focus = reply ? reply->focus : XCB_NONE;
        std::free(reply);
        return focus;
    }

    xcb_connection_t* connection() const { return m_c; }

private:
    void waitUntilViewable()
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000) {
            auto* attributes = xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, m_window), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (viewable)
                return;
            std::this_thread::sleep_for(20ms);
        }
    }

    xcb_connection_t* m_c = nullptr;
    uint32_t m_root = 0;
    uint32_t m_window = 0;
};

// A shown window of ours that counts the key presses Qt delivers to it.
class KeyCountingWindow : public QWidget {
public:
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++presses; }
};

class XcbInlineSessionPlatformTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_connection = X11::applicationConnection();
        ASSERT_NE(m_connection, nullptr);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        platform = std::make_unique<XcbInlineSessionPlatform>(m_connection, m_root);
        window.setGeometry(300, 300, 200, 120);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWindow& handle() { return *window.windowHandle(); }

    // Whether the server hides the pointer for Qt's connection: XFixes answers a ShowCursor from a
    // client that hides nothing with BadMatch. A probe that finds it hidden hides it again.
    bool serverHidesCursor()
    {
        xcb_generic_error_t* error = xcb_request_check(m_connection, xcb_xfixes_show_cursor_checked(m_connection, m_root));
        if (error) {
            std::free(error);
            return false;
        }
        xcb_xfixes_hide_cursor(m_connection, m_root);
        X11::roundTrip(m_connection);
        return true;
    }

    bool windowManagerRuns() const
    {
        const uint32_t check = X11::atom(m_connection, "_NET_SUPPORTING_WM_CHECK");
        auto* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, m_root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
        const bool present = reply && xcb_get_property_value_length(reply) >= 4;
        std::free(reply);
        return present;
    }

    // Waits (events processed) until the other client can take the keyboard.
    bool keyboardFreedWithin(std::chrono::milliseconds limit)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < limit.count()) {
            if (other.grabKeyboard() == XCB_GRAB_STATUS_SUCCESS)
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    xcb_connection_t* m_connection = nullptr;
    uint32_t m_root = 0;
    std::unique_ptr<XcbInlineSessionPlatform> platform;
    KeyCountingWindow window;
    OtherProgram other;
};

TEST_F(XcbInlineSessionPlatformTest, KeyboardGrabKeepsOtherProgramsOutUntilReleased)
{
    QWidget hidden;
    hidden.winId();
    EXPECT_FALSE(platform->grabKeyboard(*hidden.windowHandle())) << "a window that is not viewable cannot take the keyboard";
    EXPECT_FALSE(platform->isKeyboardGrabbed());

    ASSERT_TRUE(platform->grabKeyboard(handle()));
    EXPECT_TRUE(platform->isKeyboardGrabbed());
    EXPECT_EQ(other.grabKeyboard(), XCB_GRAB_STATUS_ALREADY_GRABBED);

    platform->releaseKeyboard();
    EXPECT_FALSE(platform->isKeyboardGrabbed());
    EXPECT_EQ(other.grabKeyboard(), XCB_GRAB_STATUS_SUCCESS);
    platform->releaseKeyboard();  // not grabbed: nothing
}

TEST_F(XcbInlineSessionPlatformTest, GrabbedKeysReachOurWindowWhileAnotherProgramHasTheFocus)
{
    other.showFocusedWindow(false);
    XTestInput input(QString::fromLocal8Bit(qgetenv("DISPLAY")));
    ASSERT_TRUE(input.isConnected());
    constexpr uint8_t xKeyA = 38;

    ASSERT_TRUE(platform->grabKeyboard(handle()));
    input.key(xKeyA);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.presses == 1; }, 3000)) << window.presses;

    platform->releaseKeyboard();
    input.key(xKeyA);
    QTest::qWait(200);
    EXPECT_EQ(window.presses, 1) << "released, the key belongs to the focused program";
}

// A session opened by a hot key starts while that key's grab still holds the keyboard: the tap takes
// it as soon as the key is up, without waiting for the pointer to move.
TEST_F(XcbInlineSessionPlatformTest, TheTapTakesTheKeyboardOnceAnotherGrabLetsGoWithoutPointerEvents)
{
    auto* held = xcb_grab_keyboard_reply(other.connection(),
                                         xcb_grab_keyboard(other.connection(), 0, m_root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC,
                                                           XCB_GRAB_MODE_ASYNC),
                                         nullptr);
    ASSERT_TRUE(held && held->status == XCB_GRAB_STATUS_SUCCESS);
    std::free(held);
    ASSERT_TRUE(platform->startInputTap([](const InlineSessionPlatform::TapEvent&) { return false; }));

    xcb_ungrab_keyboard(other.connection(), XCB_CURRENT_TIME);
    X11::roundTrip(other.connection());
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.grabKeyboard() == XCB_GRAB_STATUS_ALREADY_GRABBED; }, 3000))
        << "the tap never took the keyboard";
    platform->stopInputTap();
    EXPECT_EQ(other.grabKeyboard(), XCB_GRAB_STATUS_SUCCESS);
}

// While the tap or a window's keyboard grab holds the keyboard, the program's passive hot-key grabs
// see nothing: a press still fires its hot key, once however long it is held. The tap's handler is
// asked first; under a window's grab every other key reaches the window.
TEST_F(XcbInlineSessionPlatformTest, HotKeysFireWhileEitherGrabHoldsTheKeyboard)
{
    const QString display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    XcbHotKeyRegistrar registrar(display);
    ASSERT_TRUE(registrar.isConnected());
    constexpr uint32_t kK = 40, kB = 11, kCtrlShift = 0x300;
    ASSERT_TRUE(registrar.registerHotKey(1, kK, kCtrlShift));
    ASSERT_TRUE(registrar.registerHotKey(2, kB, kCtrlShift));
    QSignalSpy fired(&registrar, &HotKeyRegistrar::pressed);
    const auto ids = [&] {
        std::vector<uint32_t> out;
        for (const auto& args : fired)
            out.push_back(args.at(0).toUInt());
        return out;
    };
    platform = std::make_unique<XcbInlineSessionPlatform>(
        m_connection, m_root, XcbInlineSessionPlatform::defaultWatchdogTimeout,
        [&registrar](uint8_t keycode, uint16_t state) { return registrar.firePressSeenElsewhere(keycode, state); });

    XTestInput input(display);
    ASSERT_TRUE(input.isConnected());
    constexpr uint8_t kControl = 37, kShift = 50, xKeyA = 38;
    const uint8_t k = KeyCodeMapping::xKeycode(kK).value();
    const auto typeHotKeys = [&] {
        input.keyState(kControl, true);
        input.keyState(kShift, true);
        input.keyState(k, true);
        input.keyState(k, true);  // auto-repeat
        input.keyState(k, false);
        input.key(KeyCodeMapping::xKeycode(kB).value());
        input.keyState(kShift, false);
        input.keyState(kControl, false);
    };

    std::vector<uint32_t> tapKeys;
    ASSERT_TRUE(platform->startInputTap([&](const InlineSessionPlatform::TapEvent& e) {
        if (e.type == InlineSessionPlatform::TapEvent::Type::keyDown && e.keyCode)
            tapKeys.push_back(*e.keyCode);
        return false;
    }));
    ASSERT_EQ(other.grabKeyboard(), XCB_GRAB_STATUS_ALREADY_GRABBED);
    typeHotKeys();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ids().size() >= 2; }, 3000));
    EXPECT_EQ(ids(), (std::vector<uint32_t>{1, 2}));
    EXPECT_TRUE(std::ranges::count(tapKeys, kK) >= 1) << "the tap's handler is asked first";
    platform->stopInputTap();

    struct KeyRecordingWindow : QWidget {
        std::vector<int> keys;
        void keyPressEvent(QKeyEvent* e) override { keys.push_back(e->key()); }
    } target;
    target.setGeometry(300, 450, 200, 120);
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    ASSERT_TRUE(platform->grabKeyboard(*target.windowHandle()));
    typeHotKeys();
    input.key(xKeyA);
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::ranges::count(target.keys, int(Qt::Key_A)) == 1 && ids().size() >= 4; }, 3000))
        << ids().size();
    EXPECT_EQ(ids(), (std::vector<uint32_t>{1, 2, 1, 2}));
    EXPECT_EQ(std::ranges::count(target.keys, int(Qt::Key_K)) + std::ranges::count(target.keys, int(Qt::Key_B)), 0)
        << "a hot key goes no further";
    platform->releaseKeyboard();
}

TEST_F(XcbInlineSessionPlatformTest, PointerIsHiddenOnceAndShownWithTheLastDisplay)
{
    ASSERT_FALSE(serverHidesCursor());
    platform->hideCursor(1);
    platform->hideCursor(2);
    platform->hideCursor(1);
    EXPECT_TRUE(platform->isCursorHidden());
    EXPECT_TRUE(serverHidesCursor());

    platform->showCursor(1);
    EXPECT_TRUE(platform->isCursorHidden()) << "display 2 still hides it";
    EXPECT_TRUE(serverHidesCursor());
    platform->showCursor(3);  // never hidden: nothing
    EXPECT_TRUE(serverHidesCursor());

    platform->showCursor(2);
    EXPECT_FALSE(platform->isCursorHidden());
    EXPECT_FALSE(serverHidesCursor());
    platform->showCursor(2);  // shown already: no second ShowCursor, so no BadMatch either
    EXPECT_FALSE(serverHidesCursor());
}

TEST_F(XcbInlineSessionPlatformTest, WatchdogGivesTheDesktopBackWhenHeartbeatsStop)
{
    ASSERT_TRUE(platform->grabKeyboard(handle()));
    platform->hideCursor(7);

    // While the GUI thread answers, the watchdog keeps out of the way.
    QElapsedTimer alive;
    alive.start();
    while (alive.elapsed() < 2600) {
        platform->heartbeat();
        QTest::qWait(100);
    }
    EXPECT_EQ(other.grabKeyboard(), XCB_GRAB_STATUS_ALREADY_GRABBED);
    EXPECT_EQ(platform->watchdogReleaseCount(), 0);

    // No heartbeat any more: released by the watchdog.
    EXPECT_TRUE(keyboardFreedWithin(6s));
    EXPECT_EQ(platform->watchdogReleaseCount(), 1);
    EXPECT_FALSE(platform->isKeyboardGrabbed());
    EXPECT_FALSE(platform->isCursorHidden());
    EXPECT_FALSE(serverHidesCursor());

    // The session's own release afterwards sends nothing more.
    platform->releaseKeyboard();
    platform->showCursor(7);
    EXPECT_FALSE(serverHidesCursor());
}

TEST_F(XcbInlineSessionPlatformTest, DestructionReleasesTheKeyboardAndThePointer)
{
    ASSERT_TRUE(platform->grabKeyboard(handle()));
    platform->hideCursor(1);
    platform.reset();
    EXPECT_EQ(other.grabKeyboard(), XCB_GRAB_STATUS_SUCCESS);
    EXPECT_FALSE(serverHidesCursor());
}

TEST_F(XcbInlineSessionPlatformTest, PointerLocationIsInBottomLeftPoints)
{
    XTestInput input(QString::fromLocal8Bit(qgetenv("DISPLAY")));
    ASSERT_TRUE(input.isConnected());
    input.move(QPoint(120, 200));
    const double height = QGuiApplication::primaryScreen()->geometry().height();
    EXPECT_TRUE(QTest::qWaitFor([&] { return platform->pointerLocation() == QPointF(120, height - 200); }, 2000))
        << platform->pointerLocation().x() << ", " << platform->pointerLocation().y();
}

TEST_F(XcbInlineSessionPlatformTest, ActiveWindowIsReadAndGivenBackThroughTheWindowManager)
{
    if (!windowManagerRuns())
        GTEST_SKIP() << "no window manager keeps _NET_ACTIVE_WINDOW";
    const uint32_t theirs = other.showFocusedWindow();
    const auto ours = static_cast<uint32_t>(window.winId());
    platform->activateWindow(ours);
    EXPECT_TRUE(QTest::qWaitFor([&] { return platform->activeWindow() == ours; }, 3000));
    platform->activateWindow(theirs);
    EXPECT_TRUE(QTest::qWaitFor([&] { return platform->activeWindow() == theirs; }, 3000));
}

// The input tap on an X server of the test's own (it takes the pointer): a connection of the
// platform's and another program's.
class InputTapTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
        const QByteArray name = server.displayName().toLocal8Bit();
        ours = xcb_connect(name.constData(), nullptr);
        theirs = xcb_connect(name.constData(), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(ours));
        ASSERT_FALSE(xcb_connection_has_error(theirs));
        root = xcb_setup_roots_iterator(xcb_get_setup(ours)).data->root;
        platform = std::make_unique<XcbInlineSessionPlatform>(ours, root);
    }
    void TearDown() override
    {
        platform.reset();
        xcb_disconnect(theirs);
        xcb_disconnect(ours);
    }

    // "pointer,keyboard" as the other program finds them (each let go at once).
    QString theirGrabs()
    {
        auto* pointer = xcb_grab_pointer_reply(theirs, xcb_grab_pointer(theirs, 0, root, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                                                                       XCB_WINDOW_NONE, XCB_CURSOR_NONE, XCB_CURRENT_TIME), nullptr);
        auto* keyboard = xcb_grab_keyboard_reply(
            theirs, xcb_grab_keyboard(theirs, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
        const bool p = pointer && pointer->status == XCB_GRAB_STATUS_SUCCESS;
        const bool k = keyboard && keyboard->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(pointer);
        std::free(keyboard);
        xcb_ungrab_pointer(theirs, XCB_CURRENT_TIME);
        xcb_ungrab_keyboard(theirs, XCB_CURRENT_TIME);
        X11::roundTrip(theirs);
        return QStringLiteral("%1,%2").arg(p ? "free" : "held", k ? "free" : "held");
    }

    PrivateXServer server{PrivateXServer::Options{.windowManager = false}};
    xcb_connection_t* ours = nullptr;
    xcb_connection_t* theirs = nullptr;
    uint32_t root = 0;
    std::unique_ptr<XcbInlineSessionPlatform> platform;
};

TEST_F(InputTapTest, HoldsThePointerAndKeyboardUntilStoppedDestroyedOrTheHeartbeatsStop)
{
    const struct {
        const char* name;
        std::function<void()> end;
        int watchdogReleases;
    } ends[] = {
        {"stopped", [&] { platform->stopInputTap(); }, 0},
        {"destroyed", [&] { platform = std::make_unique<XcbInlineSessionPlatform>(ours, root); }, 0},
        // No heartbeat: the watchdog lets go.
        {"stuck", [&] { EXPECT_TRUE(QTest::qWaitFor([&] { return platform->watchdogReleaseCount() == 1; }, 6000)); }, 1},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        ASSERT_TRUE(platform->startInputTap([](const InlineSessionPlatform::TapEvent&) { return true; }));
        EXPECT_TRUE(platform->isInputTapRunning());
        EXPECT_EQ(theirGrabs(), QStringLiteral("held,held"));
        // Starting again while running changes nothing.
        EXPECT_TRUE(platform->startInputTap([](const InlineSessionPlatform::TapEvent&) { return true; }));

        end.end();
        EXPECT_FALSE(platform->isInputTapRunning());
        EXPECT_EQ(theirGrabs(), QStringLiteral("free,free"));
        EXPECT_EQ(platform->watchdogReleaseCount(), end.watchdogReleases);
        platform->stopInputTap();  // released already: nothing
    }
}

TEST_F(InputTapTest, DoesNotStartWhileAnotherProgramHoldsThePointer)
{
    auto* reply = xcb_grab_pointer_reply(theirs, xcb_grab_pointer(theirs, 0, root, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                                                                 XCB_WINDOW_NONE, XCB_CURSOR_NONE, XCB_CURRENT_TIME), nullptr);
    ASSERT_TRUE(reply && reply->status == XCB_GRAB_STATUS_SUCCESS);
    std::free(reply);
    EXPECT_FALSE(platform->startInputTap([](const InlineSessionPlatform::TapEvent&) { return true; }));
    EXPECT_FALSE(platform->isInputTapRunning());
    xcb_ungrab_pointer(theirs, XCB_CURRENT_TIME);
    X11::roundTrip(theirs);
    EXPECT_TRUE(platform->startInputTap([](const InlineSessionPlatform::TapEvent&) { return true; }));
}

}  // namespace
