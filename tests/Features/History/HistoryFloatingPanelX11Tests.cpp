// The history panel on the test command's X server with openbox: where it stands, Escape in it
// and in other programs, focus loss, the pin, the delete alert and the program's other windows.

#include "Features/History/HistoryDeleteConfirmation.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/History/HistoryFloatingPanel.h"
#include "Features/History/HistoryPanelTestParts.h"
#include "Platform/GlobalInputMonitor.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Shared/Extensions/ScreenUtility.h"
#include "support/TestLogger.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace Qt::StringLiterals;
using State = HistoryFloatingPanelController::State;

namespace {

constexpr uint8_t kEscape = 9;

// Where the top-level window holding `window` (its window-manager frame) stands among the root's
// children, bottom to top; -1 when it is not found.
int stackingIndex(const QWidget& widget)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return -1;
    xcb_window_t window = static_cast<xcb_window_t>(widget.winId());
    xcb_window_t root = XCB_NONE;
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        if (!tree)
            return -1;
        root = tree->root;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == root || parent == XCB_NONE)
            break;
        window = parent;
    }
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return -1;
    int index = -1;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
        if (children[i] == window)
            index = i;
    std::free(tree);
    return index;
}


struct DesktopRig {
    TestLogger log;
    UserDefaults defaults{QString()};
    FeatureAvailability availability{log, [](const QString&) {}};
    QString display = qEnvironmentVariable("DISPLAY");
    XTestInput input{display};
    X11WindowFixture desktop{display};
    HistoryFloatingManager manager{defaults, availability, log.logger(),
                                   HistoryFloatingPresentation{.globalInput = GlobalInputMonitor::create()}};

    ~DesktopRig()
    {
        manager.hide();
        EXPECT_TRUE(QTest::qWaitFor([&] { return manager.panelController().state() == State::hidden; }, 5000));
    }
    State state() { return manager.panelController().state(); }
    HistoryFloatingPanel* panel() { return manager.panelController().panel(); }
    // Shown, done animating and active.
    bool showActive()
    {
        manager.toggle();
        return QTest::qWaitFor([&] { return state() == State::visible && panel()->isActiveWindow(); }, 5000);
    }
    bool hidden() { return QTest::qWaitFor([&] { return state() == State::hidden; }, 5000); }
    // Another program's window, active.
    uint32_t otherProgram()
    {
        const uint32_t window = desktop.showManaged(QRect(100, 600, 300, 200), QColor(40, 120, 200), u"Other"_s);
        desktop.activate(window);
        return window;
    }
};

}  // namespace

TEST(HistoryFloatingPanelX11, TheStripStandsAtTheTopCentreOfThePointersScreen)
{
    DesktopRig r;
    ASSERT_TRUE(r.input.isConnected());
    r.input.move({700, 500});
    QScreen* screen = ScreenUtility::activeScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(r.showActive());
    const QRect frame = r.panel()->frameGeometry();
    const QRect visible = screen->availableGeometry();
    EXPECT_EQ(frame.top(), visible.top() + 20);
    EXPECT_NEAR(frame.center().x(), visible.center().x(), 1);
    EXPECT_TRUE(r.panel()->isActiveWindow());
}

TEST(HistoryFloatingPanelX11, EscapeInThePanelHidesIt)
{
    DesktopRig r;
    ASSERT_TRUE(r.showActive());
    r.input.key(kEscape);
    EXPECT_TRUE(r.hidden());
}

// Focus loss hides an unpinned panel; a pinned one stays until Escape in the other program once
// it is unpinned (the global monitor).
TEST(HistoryFloatingPanelX11, FocusLossAndOtherProgramsEscape)
{
    DesktopRig r;
    ASSERT_TRUE(r.showActive());
    const uint32_t other = r.otherProgram();
    EXPECT_TRUE(r.hidden());

    ASSERT_TRUE(r.showActive());
    r.manager.togglePin();
    r.desktop.activate(other);
    QTest::qWait(300);
    EXPECT_EQ(r.state(), State::visible);
    r.input.key(kEscape);
    QTest::qWait(300);
    EXPECT_EQ(r.state(), State::visible) << "pinned";
    r.manager.togglePin();
    r.input.key(kEscape);
    EXPECT_TRUE(r.hidden());
    r.desktop.destroy(other);
}

// The delete alert stands above the browser (which covers the screen's middle), takes the focus
// and its Escape, and the panel stays and is active again after.
TEST(HistoryFloatingPanelX11, TheDeleteAlertKeepsThePanel)
{
    DesktopRig r;
    ASSERT_TRUE(r.showActive());
    r.manager.showExpanded();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.state() == State::visible && r.panel()->isActiveWindow(); }, 5000));
    bool sawAlert = false;
    int alertAt = -1, panelAt = -1;
    State during = State::hidden;
    QTimer::singleShot(0, [&] {
        sawAlert = QTest::qWaitFor([&] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr
                                               && QApplication::activeModalWidget()->isActiveWindow(); }, 5000);
        QTest::qWait(100);
        if (sawAlert) {
            alertAt = stackingIndex(*QApplication::activeModalWidget());
            panelAt = stackingIndex(*r.panel());
        }
        r.input.key(kEscape);
        during = r.state();
    });
    EXPECT_FALSE(confirmHistoryDelete(r.manager, 2));
    EXPECT_TRUE(sawAlert);
    EXPECT_GE(panelAt, 0);
    EXPECT_GT(alertAt, panelAt) << "the alert is above the panel";
    EXPECT_EQ(during, State::visible);
    QTest::qWait(300);
    EXPECT_EQ(r.state(), State::visible);
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.panel()->isActiveWindow(); }, 5000));
}

// Escape in another window of the program hides even a pinned panel, and that window still gets it.
TEST(HistoryFloatingPanelX11, EscapeInAnotherOfOurWindowsIsNotEaten)
{
    DesktopRig r;
    ASSERT_TRUE(r.showActive());
    r.manager.togglePin();
    KeyCounter editor;
    editor.setGeometry(200, 500, 300, 200);
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor, 5000));
    EXPECT_EQ(r.state(), State::visible);
    r.input.key(kEscape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.escapes == 1; }, 5000));
    EXPECT_TRUE(r.hidden());
}
