#include "Features/QuickAccess/QuickAccessHoverShortcut.h"

#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Platform/KeyCodeMapping.h"
#include "Platform/UserDefaults.h"
#include "Platform/XcbHotKeyRegistrar.h"
#include "support/PrivateXServer.h"
#include "support/TestLogger.h"

#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr uint8_t kControl = 37;
constexpr uint32_t kC = 8;

// The focused program: a window of another client that has the input focus and counts key presses.
class FocusedProgram {
public:
    explicit FocusedProgram(const QString& display)
    {
        m_c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_root = screen->root;
        m_window = xcb_generate_id(m_c);
        const uint32_t events = XCB_EVENT_MASK_KEY_PRESS;
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, 200, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_EVENT_MASK, &events);
        xcb_map_window(m_c, m_window);
        sync();
        xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
        sync();
    }
    ~FocusedProgram() { xcb_disconnect(m_c); }

    void typeCtrl(uint8_t keycode)
    {
        for (const auto& [type, key] : {std::pair{XCB_KEY_PRESS, kControl}, {XCB_KEY_PRESS, keycode}, {XCB_KEY_RELEASE, keycode},
                                        {XCB_KEY_RELEASE, kControl}})
            xcb_test_fake_input(m_c, type, key, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        sync();
    }
    // Key presses of `keycode` the window received so far.
    int pressesOf(uint8_t keycode)
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
            if ((event->response_type & 0x7f) == XCB_KEY_PRESS
                && reinterpret_cast<xcb_key_press_event_t*>(event)->detail == keycode)
                ++m_presses;
            std::free(event);
        }
        return m_presses;
    }

private:
    void sync() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;
    xcb_window_t m_window = 0;
    int m_presses = 0;
};

TEST(QuickAccessHoverShortcutX11, AHoveredCardTakesItsKeyAndGivesItBackOnLeave)
{
    PrivateXServer server{PrivateXServer::Options{.windowManager = false}};
    if (!server.isRunning())
        GTEST_SKIP() << server.failure().toStdString();
    UserDefaults defaults{QString()};
    TestLogger log;
    QuickAccessActionShortcutStore store{defaults};
    XcbHotKeyRegistrar keys{server.displayName()};
    ASSERT_TRUE(keys.isConnected());
    QuickAccessHoverShortcutRegistry registry{store, keys, log};
    std::vector<QuickAccessActionKind> fired;
    registry.onTrigger = [&](QuickAccessActionKind kind) { fired.push_back(kind); };
    FocusedProgram program{server.displayName()};
    const uint8_t c = KeyCodeMapping::xKeycode(kC).value();

    registry.setHoverActive(true);
    program.typeCtrl(c);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fired.empty(); }, 5000));
    EXPECT_EQ(fired, std::vector<QuickAccessActionKind>{QuickAccessActionKind::copy});
    QTest::qWait(50);
    EXPECT_EQ(program.pressesOf(c), 0);

    registry.setHoverActive(false);
    program.typeCtrl(c);
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.pressesOf(c) == 1; }, 5000));
    EXPECT_EQ(fired.size(), 1u);
}

} // namespace
