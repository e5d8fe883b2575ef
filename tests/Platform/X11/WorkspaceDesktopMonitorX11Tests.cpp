#include "Platform/WorkspaceDesktopMonitor.h"
#include "Platform/X11/XcbWorkspaceDesktopMonitor.h"

#include "support/PrivateXServer.h"
#include "support/Session.h"

#include <QTest>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The root's _NET_CURRENT_DESKTOP written by a client of the test's own, as a window manager does.
class DesktopWriter {
public:
    explicit DesktopWriter(const QString& display)
    {
        const QByteArray name = display.toLocal8Bit();
        m_c = xcb_connect(name.constData(), nullptr);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const char atomName[] = "_NET_CURRENT_DESKTOP";
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, sizeof atomName - 1, atomName), nullptr);
        m_atom = reply ? reply->atom : 0;
        std::free(reply);
    }
    ~DesktopWriter() { xcb_disconnect(m_c); }

    void set(uint32_t desktop)
    {
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_root, m_atom, XCB_ATOM_CARDINAL, 32, 1, &desktop);
        sync();
    }
    void remove()
    {
        xcb_delete_property(m_c, m_root, m_atom);
        sync();
    }

private:
    void sync() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    xcb_connection_t* m_c = nullptr;
    uint32_t m_root = 0;
    uint32_t m_atom = 0;
};

}  // namespace

TEST(WorkspaceDesktopMonitorX11, ReportsEachSwitchOfTheCurrentDesktop)
{
    DZ_REQUIRE_X11();
    // No window manager: the test alone writes the property.
    PrivateXServer server(PrivateXServer::Options{.windowManager = false});
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    DesktopWriter writer(server.displayName());
    writer.remove();

    XcbWorkspaceDesktopMonitor monitor(server.displayName());
    int switches = 0;
    std::shared_ptr<void> token = monitor.observeDesktopChanges([&] { ++switches; });
    ASSERT_TRUE(token);
    EXPECT_FALSE(monitor.currentDesktop());

    const struct {
        const char* what;
        uint32_t desktop;
        int switches;  // seen in total afterwards
    } steps[] = {
        {"the first desktop a window manager sets", 0, 0},
        {"a switch", 2, 1},
        {"the same desktop set again", 2, 1},
        {"another switch", 1, 2},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        writer.set(s.desktop);
        EXPECT_TRUE(QTest::qWaitFor([&] { return monitor.currentDesktop() == s.desktop; }, 5000));
        QTest::qWait(50);
        EXPECT_EQ(switches, s.switches);
    }

    // A released observer hears no more; another one does.
    token.reset();
    int later = 0;
    std::shared_ptr<void> other = monitor.observeDesktopChanges([&] { ++later; });
    writer.set(3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return later == 1; }, 5000));
    EXPECT_EQ(switches, 2);
}

TEST(WorkspaceDesktopMonitor, WithoutADisplayNothingIsObserved)
{
    XcbWorkspaceDesktopMonitor monitor(QStringLiteral(":999999"));
    EXPECT_FALSE(monitor.observeDesktopChanges([] {}));
}
