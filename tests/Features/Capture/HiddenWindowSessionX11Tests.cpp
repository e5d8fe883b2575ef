#include "Features/Capture/HiddenWindowSession.h"

#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/X11WindowFixture.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Our window hidden for a capture and restored with the real window operations, under the window
// manager: it comes back in front, with the focus when it had it, and when another program had
// the focus, that program keeps it. Qt's requests go out while Qt's events are handled (QTest::qWaitFor).
TEST(HiddenWindowSessionX11, TheWindowComesBackWithTheFocusOnlyWhenTheProgramWasActive)
{
    DZ_REQUIRE_X11();
    X11WindowFixture fixture(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(fixture.isConnected());
    for (const bool programActive : {true, false}) {
        SCOPED_TRACE(programActive ? "our window active" : "another program active");
        TestLogger log;
        const uint32_t other = fixture.showManaged(QRect(80, 60, 500, 360), QColor(200, 40, 40), u"Other"_s);
        QWidget window;
        window.setWindowTitle(u"Settings"_s);
        window.setGeometry(200, 120, 420, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const auto id = uint32_t(window.winId());
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.inputFocus() == id; })) << fixture.inputFocus();
        if (!programActive)
            ASSERT_TRUE(fixture.activate(other));
        ASSERT_TRUE(QTest::qWaitFor([&] { return (QGuiApplication::applicationState() == Qt::ApplicationActive) == programActive; }));

        OwnWindowOperations operations = OwnWindowOperations::qt();
        operations.windows = [&] { return QList<QWidget*>{&window}; };
        auto session = HiddenWindowSession::hideVisibleNormalWindowsIfNeeded(true, operations, log.logger());
        ASSERT_TRUE(session->didHideWindows());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.isViewable(id); }));
        ASSERT_TRUE(fixture.waitForWindowManager());

        session->restore();
        ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.isViewable(id); }));
        ASSERT_TRUE(fixture.waitForWindowManager());
        // Back in front of the other program's window either way.
        const QList<uint32_t> stacking = fixture.clientStacking();
        EXPECT_GT(stacking.indexOf(id), stacking.indexOf(other));
        if (programActive) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return fixture.inputFocus() == id; })) << fixture.inputFocus();
        } else {
            EXPECT_EQ(fixture.inputFocus(), other);
            EXPECT_NE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        }
        fixture.destroy(other);
    }
}
