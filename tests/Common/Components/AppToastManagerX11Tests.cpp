#include "Common/Components/AppToastManager.h"

#include "Shared/Extensions/ScreenUtility.h"
#include "support/Session.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AppToastManagerX11, ShowingAToastLeavesTheFocusWhereItWas)
{
    DZ_REQUIRE_X11();
    QWidget editor;
    editor.setWindowTitle(u"Editor"_s);
    editor.setGeometry(200, 200, 400, 300);
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));

    AppToastManager manager({[] { return ScreenUtility::currentScreens(); }, [] { return QPoint(400, 400); }, [] { return false; }});
    ASSERT_TRUE(manager.show(u"Copied to clipboard"_s, AppToastStyle::success, AppToastPosition::bottomCenter, 2.5,
                             AppToastVariant::compact, AppToastIconMode::symbol));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(manager.panel()));
    QTest::qWait(300);
    EXPECT_EQ(QGuiApplication::focusWindow(), editor.windowHandle());
    EXPECT_TRUE(editor.isActiveWindow());
    // Placed on the real screen's visible frame, 36 points above its bottom.
    const QRect v = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(manager.panel()->geometry().bottom() + 1, v.bottom() + 1 - 36);
}

TEST(ScreenUtilityX11, DisplayIDsAreTheOutputNames)
{
    DZ_REQUIRE_X11();
    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    const DisplayID id = ScreenUtility::displayID(primary);
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(ScreenUtility::screen(id), primary);
    EXPECT_EQ(ScreenUtility::activeScreen(), primary);
}
