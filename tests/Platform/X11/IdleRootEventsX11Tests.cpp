#include "Platform/X11/IdleRootEvents.h"

#include "support/Session.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Root property changes that reach the application's own connection.
class RootPropertyCounter : public QAbstractNativeEventFilter {
public:
    explicit RootPropertyCounter(xcb_window_t root)
        : m_root(root)
    {
        qApp->installNativeEventFilter(this);
    }
    ~RootPropertyCounter() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY
            && reinterpret_cast<const xcb_property_notify_event_t*>(event)->window == m_root)
            ++count;
        return false;
    }
    int count = 0;

private:
    xcb_window_t m_root;
};

// Another client of the display, as a panel or window manager changes the root's properties.
class RootPropertyWriter {
public:
    RootPropertyWriter()
        : m_c(xcb_connect(nullptr, nullptr))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        m_workAreaAtom = atom("_NET_WORKAREA");
        m_scratchAtom = atom("_DZ_IDLE_ROOT_EVENTS_TEST");
        auto* reply = xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, m_root, m_workAreaAtom, XCB_ATOM_CARDINAL, 0, 1024), nullptr);
        if (reply && reply->format == 32) {
            const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            m_savedWorkArea.assign(values, values + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
    }
    ~RootPropertyWriter()
    {
        if (m_savedWorkArea.empty())
            xcb_delete_property(m_c, m_root, m_workAreaAtom);
        else
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_root, m_workAreaAtom, XCB_ATOM_CARDINAL, 32, uint32_t(m_savedWorkArea.size()),
                m_savedWorkArea.data());
        xcb_delete_property(m_c, m_root, m_scratchAtom);
        roundTrip();
        xcb_disconnect(m_c);
    }

    xcb_window_t root() const { return m_root; }

    // The same rectangle for every desktop the window manager announced (one without it).
    void setWorkArea(const QRect& area)
    {
        const size_t desktops = std::max<size_t>(1, m_savedWorkArea.size() / 4);
        std::vector<uint32_t> values;
        for (size_t i = 0; i < desktops; ++i)
            values.insert(values.end(), {uint32_t(area.x()), uint32_t(area.y()), uint32_t(area.width()), uint32_t(area.height())});
        xcb_change_property(
            m_c, XCB_PROP_MODE_REPLACE, m_root, m_workAreaAtom, XCB_ATOM_CARDINAL, 32, uint32_t(values.size()), values.data());
        roundTrip();
    }
    void touchRootProperty(uint32_t value)
    {
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_root, m_scratchAtom, XCB_ATOM_CARDINAL, 32, 1, &value);
        roundTrip();
    }

private:
    xcb_atom_t atom(const char* name) const
    {
        auto* reply = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }
    void roundTrip() const { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    xcb_connection_t* m_c;
    xcb_window_t m_root = 0;
    xcb_atom_t m_workAreaAtom = 0, m_scratchAtom = 0;
    std::vector<uint32_t> m_savedWorkArea;
};

// What of a few root property changes by another client reaches the application, once they have
// had time to arrive.
int rootChangesReachingUs(RootPropertyWriter& other, RootPropertyCounter& counter)
{
    counter.count = 0;
    for (uint32_t i = 1; i <= 3; ++i)
        other.touchRootProperty(i);
    QTest::qWait(150);
    return counter.count;
}

} // namespace

// With no window of the application shown, other clients' root property changes never reach it;
// a mapped window brings them back and the work area that changed meanwhile is current at once.
TEST(IdleRootEventsX11, LeavesOutRootChangesWhileNoWindowIsShown)
{
    DZ_REQUIRE_X11();
    RootPropertyWriter other;
    RootPropertyCounter counter(other.root());
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    ASSERT_GT(rootChangesReachingUs(other, counter), 0) << "Qt follows the root's properties before";

    std::unique_ptr<IdleRootEvents> events = IdleRootEvents::makeForApplication();
    ASSERT_TRUE(events);
    EXPECT_FALSE(IdleRootEvents::makeForApplication()) << "a second one would take the first one's selection for Qt's";
    ASSERT_TRUE(QTest::qWaitFor([&] { return events->isIdle(); }, 3000));
    EXPECT_EQ(rootChangesReachingUs(other, counter), 0);

    // A panel changes the work area while the application sleeps.
    const QRect changed(0, 40, screen->geometry().width(), screen->geometry().height() - 40);
    other.setWorkArea(changed);
    QWidget window;
    window.setGeometry(100, 100, 200, 150);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events->isIdle(); }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen->availableGeometry() == changed; }, 3000)) << screen->availableGeometry().y();
    EXPECT_GT(rootChangesReachingUs(other, counter), 0);

    window.hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return events->isIdle(); }, 3000));
    EXPECT_EQ(rootChangesReachingUs(other, counter), 0);

    // Gone, it leaves Qt's selection as it found it.
    events.reset();
    EXPECT_GT(rootChangesReachingUs(other, counter), 0);
    other.setWorkArea(screen->geometry());
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen->availableGeometry() == screen->geometry(); }, 3000));
}
