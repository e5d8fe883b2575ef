#include "Platform/Desktop/ApplicationActivation.h"

#include "support/Session.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// Reads our windows' task-bar state with a connection of the test's own.
class StateReader {
public:
    StateReader() : m_c(xcb_connect(nullptr, nullptr))
    {
        m_state = atom("_NET_WM_STATE");
        m_skipTaskbar = atom("_NET_WM_STATE_SKIP_TASKBAR");
    }
    ~StateReader() { xcb_disconnect(m_c); }

    bool skipsTaskbar(WId window) const
    {
        auto* reply = xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, xcb_window_t(window), m_state, XCB_ATOM_ATOM, 0, 64), nullptr);
        bool found = false;
        if (reply) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
                found = found || atoms[i] == m_skipTaskbar;
            std::free(reply);
        }
        return found;
    }

    bool waitFor(WId window, bool skip) const
    {
        QElapsedTimer timer;
        timer.start();
        while (skipsTaskbar(window) != skip) {
            if (timer.elapsed() > 3000)
                return false;
            QTest::qWait(20);
        }
        return true;
    }

private:
    xcb_atom_t atom(const char* name) const
    {
        auto* reply = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }

    xcb_connection_t* m_c;
    xcb_atom_t m_state = XCB_ATOM_NONE;
    xcb_atom_t m_skipTaskbar = XCB_ATOM_NONE;
};

}  // namespace

TEST(ApplicationActivationX11, AccessoryKeepsOrdinaryWindowsOutOfTheTaskBar)
{
    DZ_REQUIRE_X11();
    const std::unique_ptr<ApplicationActivation> activation = ApplicationActivation::makeForApplication();
    ASSERT_EQ(activation->policy(), ActivationPolicy::accessory);
    StateReader reader;

    // A window shown while the policy is accessory is out of the task bar from the start.
    QWidget editor;
    editor.setWindowTitle(QStringLiteral("Editor"));
    editor.resize(320, 200);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    EXPECT_TRUE(reader.waitFor(editor.winId(), true));

    // Regular: the window manager takes it into the task bar, and out again for accessory.
    activation->setPolicy(ActivationPolicy::regular);
    EXPECT_TRUE(reader.waitFor(editor.winId(), false));
    QWidget preferences;
    preferences.resize(300, 200);
    preferences.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preferences));
    QTest::qWait(100);
    EXPECT_FALSE(reader.skipsTaskbar(preferences.winId()));

    activation->setPolicy(ActivationPolicy::accessory);
    EXPECT_TRUE(reader.waitFor(editor.winId(), true));
    EXPECT_TRUE(reader.waitFor(preferences.winId(), true));

    // A hidden window gets the state in its property, kept when it is shown again.
    preferences.hide();
    activation->setPolicy(ActivationPolicy::regular);
    EXPECT_TRUE(reader.waitFor(preferences.winId(), false));
    preferences.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preferences));
    QTest::qWait(100);
    EXPECT_FALSE(reader.skipsTaskbar(preferences.winId()));
}
