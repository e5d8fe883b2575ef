#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"

#include "Features/Annotate/InlineArea/InlineSessionFixture.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanel.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/X11/X11Connection.h"
#include "support/XTestInput.h"

#include <QMenu>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Another program: a focused window of its own, and a keyboard grab like the one a hot key holds
// while its key is down.
class OtherProgram {
public:
    OtherProgram()
    {
        m_c = xcb_connect(nullptr, nullptr);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        m_window = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, m_root, 40, 40, 200, 120, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_map_window(m_c, m_window);
        X11::roundTrip(m_c);
    }
    ~OtherProgram()
    {
        xcb_destroy_window(m_c, m_window);
        xcb_disconnect(m_c);
    }

    void focus()
    {
        QTest::qWaitFor([&] {
            xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
            auto* focus = xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr);
            const bool ours = focus && focus->focus == m_window;
            std::free(focus);
            return ours;
        }, 3000);
    }
    bool grabKeyboard()
    {
        auto* reply = xcb_grab_keyboard_reply(
            m_c, xcb_grab_keyboard(m_c, 0, m_root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
        const bool granted = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(reply);
        return granted;
    }
    void ungrabKeyboard()
    {
        xcb_ungrab_keyboard(m_c, XCB_CURRENT_TIME);
        X11::roundTrip(m_c);
    }

private:
    xcb_connection_t* m_c = nullptr;
    uint32_t m_root = 0;
    uint32_t m_window = 0;
};

// A session on the real X11 platform with one borderless panel over the top-left of the screen.
struct X11InputFixture : InlineSessionFixture {
    std::shared_ptr<InlineSessionPlatform> x11 = InlineSessionPlatform::create();
    std::unique_ptr<InlineAreaAnnotateSession> session;
    QWidget panel{nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint};
    XTestInput input{QString::fromLocal8Bit(qgetenv("DISPLAY"))};

    X11InputFixture()
    {
        const InlineTestDisplay display{.id = 1, .frame = QRectF(0, 780, 400, 300)};
        InlineAreaSessionEnvironment env = environment();
        env.platform = x11;
        InlineAreaAnnotateDisplay record;
        record.displayID = display.id;
        record.screenFrame = display.frame;
        record.localFrame = QRectF(0, 0, 400, 300);
        record.backdropImage = displayImage(display);
        auto frozen = std::make_shared<FrozenAreaCaptureSession>(FrozenAreaCaptureSession::fromSnapshots(snapshots({display})));
        session = std::make_unique<InlineAreaAnnotateSession>(env, display.id, display.frame, QList{record}, frozen, ImageFormat::png(),
                                                              CaptureContext{}, WindowSelectionSnapshot{}, true,
                                                              [this](CaptureResult r) { results.push_back(std::move(r)); });
        panel.setGeometry(0, 0, 400, 300);
    }

    void pressEscape() { input.key(KeyCodeMapping::xKeycode(53).value()); }
    bool cancelled() const { return results.size() == 1 && results.front() == CaptureResult::failure(CaptureError::cancelled()); }
};

TEST(InlineAreaAnnotateSessionInputX11, EscapeReachesThePanelsWhileAnotherProgramHasTheFocus)
{
    OtherProgram other;
    X11InputFixture f;
    other.focus();
    f.panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.panel));
    f.session->attach(&f.panel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.x11->isKeyboardGrabbed(); }, 3000));

    f.pressEscape();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.cancelled(); }, 3000));
    EXPECT_FALSE(f.x11->isKeyboardGrabbed());
    EXPECT_TRUE(other.grabKeyboard()) << "the session gave the keyboard back";
    other.ungrabKeyboard();
}

TEST(InlineAreaAnnotateSessionInputX11, TheKeyboardIsTakenOnceTheHotKeysGrabEnds)
{
    OtherProgram other;
    X11InputFixture f;
    ASSERT_TRUE(other.grabKeyboard());  // the hot key still held when the session starts
    f.panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.panel));
    f.session->attach(&f.panel);
    QTest::qWait(300);
    EXPECT_FALSE(f.x11->isKeyboardGrabbed());

    other.ungrabKeyboard();  // the key comes up
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.x11->isKeyboardGrabbed(); }, 3000));
    other.focus();
    f.pressEscape();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.cancelled(); }, 3000));
}

TEST(InlineAreaAnnotateSessionInputX11, EscapeReachesThePanelsAfterAPopupOfOursClosed)
{
    OtherProgram other;
    X11InputFixture f;
    other.focus();
    f.panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.panel));
    f.session->attach(&f.panel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.x11->isKeyboardGrabbed(); }, 3000));

    // A menu (a language list, a colour choice) takes the keyboard while open and lets it go.
    QMenu menu;
    menu.addAction(u"One"_s);
    menu.popup(QPoint(60, 60));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    menu.close();
    QTest::qWait(300);
    other.focus();

    f.pressEscape();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.cancelled(); }, 3000)) << "the Escape went to the focused program";
}

TEST(InlineAreaAnnotateSessionInputX11, AnOutputPanelKeepsItsKeysAfterItsPopupClosed)
{
    X11InputFixture f;
    f.panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.panel));
    f.session->attach(&f.panel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.x11->isKeyboardGrabbed(); }, 3000));

    // A translate panel over the session, its language list opened and closed.
    CaptureOutputPanel output(QSize(200, 160));
    auto* list = new QWidget;
    output.setContent(list, QSize(200, 160));
    output.move(420, 40);
    output.show();
    output.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&output));
    QMenu menu(list);
    menu.addAction(u"One"_s);
    menu.popup(QPoint(440, 60));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    menu.close();

    ASSERT_TRUE(QTest::qWaitForWindowActive(&output));
    f.pressEscape();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !output.isVisible(); }, 3000)) << "the panel's Escape reached the session";
    EXPECT_TRUE(f.results.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.x11->isKeyboardGrabbed(); }, 3000)) << "taken again for the session's panel";
    f.pressEscape();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.cancelled(); }, 3000)) << "the keyboard went back to the session";
}

}  // namespace
