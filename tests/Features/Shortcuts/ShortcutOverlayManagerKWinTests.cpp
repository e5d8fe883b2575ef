// The shortcut sheet under KWin, over a window of the program the user types in: the sheet takes
// the keys while it shows, and Escape closes it and gives them back to that window. It shows over
// the program's own windows kept above, as the Welcome card.

#include "Features/Shortcuts/ShortcutOverlayManager.h"

#include "Features/FeatureIntro/FeatureIntroView.h"
#include "Features/FeatureIntro/FeatureIntroWindowController.h"
#include "Platform/EscapeKeyGrab.h"
#include "Platform/PlatformServices.h"
#include "support/KWinWindowList.h"
#include "support/PortalKeyboard.h"
#include "support/ReleasedWindows.h"
#include "support/Session.h"

#include <QAbstractButton>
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

namespace {

// KWin's window of this process whose caption begins with `caption`; none when KWin shows none.
std::optional<KWinWindow> kwinWindowCaptioned(const QString& caption)
{
    if (const std::optional<std::vector<KWinWindow>> windows = kwinWindowsOf(QCoreApplication::applicationPid()))
        for (const KWinWindow& window : *windows)
            if (window.caption.startsWith(caption))
                return window;
    return std::nullopt;
}

} // namespace

// The Welcome card shows with the keys; the sheet shown then is stacked over it and takes a click on
// its card where the Welcome card lies beneath. Escape closes the sheet, the Welcome card has the
// keys again and its arrow key turns the page.
TEST(ShortcutOverlayManagerKWin, TheSheetShowsOverTheWelcomeCard)
{
    DZ_REQUIRE_WAYLAND();
    ASSERT_NE(PlatformServices::shared().windowFocus, nullptr) << "KWin did not take the script (see the log)";
    PortalKeyboard input;
    ASSERT_TRUE(input.start(30000, PortalKeyboard::keyboard | PortalKeyboard::pointer)) << input.answers.join(u"\n"_s).toStdString();

    QList<FeatureIntroScreen> pages;
    for (const QString& id : {u"first"_s, u"second"_s}) {
        FeatureIntroScreen page;
        page.id = page.title = page.description = id;
        pages << page;
    }
    FeatureIntroWindowController welcome(pages, true);
    FeatureIntroWindow& card = *welcome.window();
    card.setWindowTitle(u"welcome card"_s);
    welcome.show();
    const auto cardHasTheKeys = [&] { return QGuiApplication::focusWindow() == card.windowHandle(); };
    ASSERT_TRUE(QTest::qWaitFor(cardHasTheKeys, 5000)) << "KWin gave the Welcome card no keys";

    ShortcutOverlayManager::Dependencies deps;
    deps.settings = [] { return ShortcutOverlaySettings{}; };
    deps.activeScreen = [] { return QGuiApplication::primaryScreen(); };
    deps.isCompositing = [] { return true; };
    ShortcutOverlayManager manager(std::move(deps));
    manager.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.isVisible() && QGuiApplication::focusWindow() == manager.panel()->windowHandle(); }, 5000))
        << "KWin gave the sheet no keys";
    std::optional<KWinWindow> cardWindow, sheetWindow;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        cardWindow = kwinWindowCaptioned(card.windowTitle());
        sheetWindow = kwinWindowCaptioned(manager.panel()->windowTitle());
        return cardWindow && sheetWindow;
    }, 5000));
    EXPECT_GT(sheetWindow->stackingOrder, cardWindow->stackingOrder);

    // The portal moves the pointer by steps: on until KWin has it in the middle of the Welcome card.
    const QPoint middle = cardWindow->frame.center();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const std::optional<QPoint> now = kwinCursorPosition();
        return now && (*now == middle || (input.movePointer(middle - *now) && false));
    }, 5000)) << input.answers.join(u"\n"_s).toStdString();
    ReleasedWindows released;
    ASSERT_TRUE(input.click(BTN_LEFT)) << input.answers.join(u"\n"_s).toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !released.windows.isEmpty(); }, 5000)) << "the click reached no window of ours";
    EXPECT_EQ(released.windows.first(), manager.panel()->windowHandle()) << "the click went to the Welcome card";
    EXPECT_TRUE(manager.isVisible());
    sheetWindow = kwinWindowCaptioned(manager.panel()->windowTitle());
    cardWindow = kwinWindowCaptioned(card.windowTitle());
    ASSERT_TRUE(sheetWindow && cardWindow);
    EXPECT_GT(sheetWindow->stackingOrder, cardWindow->stackingOrder);

    ASSERT_TRUE(input.type({KEY_ESC})) << input.answers.join(u"\n"_s).toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.isVisible(); }, 5000)) << "Escape did not close the sheet";
    EXPECT_TRUE(QTest::qWaitFor(cardHasTheKeys, 5000)) << "the Welcome card did not get the keys back";
    ASSERT_TRUE(input.type({KEY_RIGHT})) << input.answers.join(u"\n"_s).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return welcome.view()->currentIndex() == 1; }, 5000));
}
