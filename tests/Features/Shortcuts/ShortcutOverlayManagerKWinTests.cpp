// The shortcut sheet under KWin, over a window of the program the user types in: the sheet takes
// the keys while it shows, and Escape closes it and gives them back to that window.

#include "Features/Shortcuts/ShortcutOverlayManager.h"

#include "Platform/EscapeKeyGrab.h"
#include "Platform/PlatformServices.h"
#include "support/PortalKeyboard.h"
#include "support/Session.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

using namespace Qt::StringLiterals;

TEST(ShortcutOverlayManagerKWin, TheSheetTakesEscapeAndGivesTheKeysBackToTheWindowInUse)
{
    DZ_REQUIRE_WAYLAND();
    ASSERT_NE(PlatformServices::shared().windowFocus, nullptr) << "KWin did not take the script (see the log)";
    PortalKeyboard keyboard;
    ASSERT_TRUE(keyboard.start()) << keyboard.answers.join(u"\n"_s).toStdString();

    QPlainTextEdit view;
    view.setWindowTitle(u"text view in use"_s);
    view.resize(640, 480);
    view.show();
    const auto viewHasTheKeys = [&] { return QGuiApplication::focusWindow() == view.windowHandle(); };
    ASSERT_TRUE(QTest::qWaitFor(viewHasTheKeys, 5000)) << "KWin gave the view no keys";

    ShortcutOverlayManager::Dependencies deps;
    deps.settings = [] { return ShortcutOverlaySettings{}; };
    deps.activeScreen = [] { return QGuiApplication::primaryScreen(); };
    deps.isCompositing = [] { return true; };
    ShortcutOverlayManager manager(std::move(deps));

    for (int round = 0; round < 2; ++round) {
        manager.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return manager.isVisible() && QGuiApplication::focusWindow() == manager.panel()->windowHandle(); }, 5000))
            << "round " << round << ": KWin gave the sheet no keys";
        ASSERT_TRUE(keyboard.type({KEY_ESC})) << keyboard.answers.join(u"\n"_s).toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !manager.isVisible(); }, 5000)) << "round " << round << ": Escape did not close the sheet";
        EXPECT_TRUE(QTest::qWaitFor(viewHasTheKeys, 5000)) << "round " << round << ": the view did not get the keys back";
        EXPECT_TRUE(view.toPlainText().isEmpty()) << view.toPlainText().toStdString();
    }
}
