#include "Platform/X11/OverlayWindowState.h"

#include "support/Session.h"
#include "support/X11WindowFixture.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A floating window of the program (a pin, a card stack, a bar) that is hidden and shown again, as a
// drag out of a pin does, comes back on every desktop, above, and out of the task bar and pager:
// the window manager drops those states when it lets go of a hidden window.
TEST(OverlayWindowStateX11, AWindowShownAgainKeepsItsStates)
{
    DZ_REQUIRE_X11();
    X11WindowFixture fixture(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(fixture.isConnected());
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.setGeometry(300, 200, 240, 160);
    window.winId();
    OverlayWindowState::applyAllDesktopsAboveState(*window.windowHandle());
    const auto id = uint32_t(window.winId());
    const auto hasItsStates = [&] {
        const QStringList states = fixture.windowStates(id);
        return fixture.windowDesktop(id) == 0xFFFFFFFFu && states.contains(u"_NET_WM_STATE_ABOVE"_s) && states.contains(u"_NET_WM_STATE_SKIP_TASKBAR"_s) &&
               states.contains(u"_NET_WM_STATE_SKIP_PAGER"_s);
    };
    const auto described = [&] {
        return (fixture.windowStates(id).join(u' ') + u" desktop "_s +
                QString::number(fixture.windowDesktop(id).value_or(0), 16)).toStdString();
    };
    for (int showing = 1; showing <= 3; ++showing) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.windowHandle()));
        ASSERT_TRUE(fixture.waitForWindowManager());
        EXPECT_TRUE(X11WindowFixture::waitUntil(hasItsStates, 3000)) << "showing " << showing << ": " << described();
        window.hide();
        ASSERT_TRUE(OverlayWindowState::waitUntilWithdrawn(*window.windowHandle(), 3000));
        ASSERT_TRUE(fixture.waitForWindowManager());
    }
}

// Waiting for a hidden window without blocking: the call comes once the window manager has let go
// of the window (no frame of it is left on the screen), not before.
TEST(OverlayWindowStateX11, TheCallAfterHidingComesOnceTheWindowIsWithdrawn)
{
    DZ_REQUIRE_X11();
    X11WindowFixture fixture(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(fixture.isConnected());
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.setGeometry(320, 240, 300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.windowHandle()));
    ASSERT_TRUE(fixture.waitForWindowManager());
    const auto id = uint32_t(window.winId());
    ASSERT_FALSE(fixture.rootChildren().contains(id)) << "the window manager frames the window";

    window.hide();
    int calls = 0;
    bool withdrawnAtCall = false;
    QObject context;
    ASSERT_TRUE(OverlayWindowState::whenWithdrawn(*window.windowHandle(), &context, 3000, [&] {
        ++calls;
        // Back on the root and not viewable: the frame is gone.
        withdrawnAtCall = fixture.rootChildren().contains(id) && !fixture.isViewable(id);
    }));
    EXPECT_EQ(calls, 0) << "never from inside the call";
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 3000));
    EXPECT_TRUE(withdrawnAtCall);
}
