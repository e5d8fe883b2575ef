#include "Shared/Extensions/ClipboardChangeCount.h"

#include "Platform/X11/IdleRootEvents.h"
#include "Platform/X11/X11Connection.h"

#include "support/Session.h"

#include <QByteArray>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Another program on the display: copies at the server's time, as one does on a key press, and
// pastes text.
class OtherProgram {
public:
    OtherProgram()
        : m_c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_c))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_window = xcb_generate_id(m_c);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_EVENT_MASK, &mask);
        const auto interned = X11::atoms(m_c, std::array<const char*, 3>{"CLIPBOARD", "UTF8_STRING", "DZ_PASTED"});
        m_clipboard = interned[0];
        m_utf8 = interned[1];
        m_property = interned[2];
    }
    ~OtherProgram() { xcb_disconnect(m_c); }

    bool ok() const { return m_window != 0; }
    xcb_window_t window() const { return m_window; }

    // The server's time now, from the event of a change of a property of its own window.
    xcb_timestamp_t serverTime()
    {
        xcb_change_property(m_c, XCB_PROP_MODE_APPEND, m_window, m_property, XCB_ATOM_INTEGER, 32, 0, nullptr);
        xcb_flush(m_c);
        while (xcb_generic_event_t* event = xcb_wait_for_event(m_c)) {
            const bool notify = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            const xcb_timestamp_t time = notify ? reinterpret_cast<xcb_property_notify_event_t*>(event)->time : 0;
            std::free(event);
            if (notify)
                return time;
        }
        return 0;
    }

    void copyAt(xcb_timestamp_t time)
    {
        xcb_set_selection_owner(m_c, m_window, m_clipboard, time);
        owner();
    }

    xcb_window_t owner()
    {
        auto* reply = xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, m_clipboard), nullptr);
        const xcb_window_t owner = reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
        std::free(reply);
        return owner;
    }

    // The clipboard's text from its owner; none when the owner refuses it or is this client.
    // The owner may be the test's own process, whose events are handled meanwhile.
    std::optional<QByteArray> paste()
    {
        if (owner() == m_window)
            return std::nullopt;
        xcb_convert_selection(m_c, m_window, m_clipboard, m_utf8, m_property, XCB_CURRENT_TIME);
        xcb_flush(m_c);
        std::optional<xcb_atom_t> answered;
        if (!QTest::qWaitFor([&] {
                while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
                    if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY)
                        answered = reinterpret_cast<xcb_selection_notify_event_t*>(event)->property;
                    std::free(event);
                }
                return answered.has_value();
            }, 10000)
            || *answered == XCB_ATOM_NONE)
            return std::nullopt;
        auto* reply = xcb_get_property_reply(m_c, xcb_get_property(m_c, 1, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
                                             nullptr);
        if (!reply)
            return std::nullopt;
        QByteArray text(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
        std::free(reply);
        return text;
    }

private:
    xcb_connection_t* m_c;
    xcb_window_t m_window = 0;
    xcb_atom_t m_clipboard = 0, m_utf8 = 0, m_property = 0;
};

// Ends the test program with a message when the guarded call does not come back: a write that
// waits for an event that never comes would otherwise hold it until the test command's limit.
class HangGuard {
public:
    explicit HangGuard(const char* what)
        : m_thread([this, what] {
            std::unique_lock lock(m_mutex);
            if (!m_released.wait_for(lock, std::chrono::seconds(60), [this] { return m_done; })) {
                std::fprintf(stderr, "%s did not come back\n", what);
                std::_Exit(EXIT_FAILURE);
            }
        })
    {
    }
    ~HangGuard()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_released.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_done = false;
    std::thread m_thread;
};

} // namespace

// With no window of ours up, Qt neither follows the root's properties nor sees any event, so the
// last server time it knows is old. A copy then still comes back, takes the clipboard from a
// program that copied since, and is what the other program pastes.
TEST(ClipboardChangeCountX11, ACopyWhileIdleTakesTheClipboardFromALaterCopy)
{
    DZ_REQUIRE_X11();
    OtherProgram other;
    ASSERT_TRUE(other.ok());
    ASSERT_TRUE(ClipboardChangeCount::writeText(u"earlier"_s));
    std::unique_ptr<IdleRootEvents> idle = IdleRootEvents::makeForApplication();
    ASSERT_TRUE(idle);
    ASSERT_TRUE(QTest::qWaitFor([&] { return idle->isIdle(); }, 5000));

    // Qt has seen no event newer than `seen`; the other program copies after it.
    const xcb_timestamp_t seen = other.serverTime();
    xcb_timestamp_t later = other.serverTime();
    while (later == seen)
        later = other.serverTime();
    other.copyAt(later);
    ASSERT_EQ(other.owner(), other.window());

    {
        HangGuard guard("the copy");
        EXPECT_TRUE(ClipboardChangeCount::writeText(u"ours"_s));
    }
    EXPECT_NE(other.owner(), other.window());
    EXPECT_NE(other.owner(), xcb_window_t(XCB_WINDOW_NONE));
    EXPECT_EQ(other.paste(), QByteArray("ours"));
}
