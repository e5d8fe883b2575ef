// The card panel and the program's toasts under KWin, with KWin told of the program's windows that
// take no focus as the program tells it: they leave the keyboard with the window the user works in.

#include "Common/Components/AppToastManager.h"
#include "Features/QuickAccess/QuickAccessPanelController.h"
#include "Platform/KWinWindowFocus.h"
#include "Shared/Extensions/ScreenUtility.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/WaylandRoundTrip.h"

#include <QDBusConnection>
#include <QApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A window's first frame is out once it is exposed; after a round trip KWin has shown it, and
// whatever KWin did with the keyboard then has reached this process.
::testing::AssertionResult shownByKWin(const QWidget& window)
{
    if (!window.windowHandle() || !QTest::qWaitFor([&] { return window.windowHandle()->isExposed(); }, 5000))
        return ::testing::AssertionFailure() << "never exposed";
    if (!waylandRoundTrip())
        return ::testing::AssertionFailure() << "no round trip to KWin";
    return ::testing::AssertionSuccess();
}

} // namespace

// Ten cards and ten toasts (every other one with a close control, so taking clicks) shown and
// closed while the user types in a text view: each time KWin has shown them, the view has the
// keyboard again, and they carry their own titles.
TEST(KWinWindowFocus, CardsAndToastsLeaveTheKeyboardWithTheViewInUse)
{
    DZ_REQUIRE_WAYLAND();
    std::unique_ptr<KWinWindowFocus> focus = KWinWindowFocus::create(QDBusConnection::sessionBus());
    ASSERT_NE(focus, nullptr) << "KWin's scripting is not on the session bus";
    ASSERT_TRUE(focus->follow());

    QPlainTextEdit view;
    view.setWindowTitle(u"text view in use"_s);
    view.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == view.windowHandle(); }, 5000));

    TestLogger log;
    const QPoint pointer = QGuiApplication::primaryScreen()->geometry().center();
    QuickAccessPanelEnvironment panelEnvironment = QuickAccessPanelEnvironment::defaultEnvironment();
    panelEnvironment.pointer = [&] { return pointer; };
    panelEnvironment.reduceMotion = [] { return true; };
    QuickAccessPanelController cards({.logger = log.logger(), .environment = panelEnvironment, .makeContent = {}});
    AppToastManager toasts(AppToastEnvironment{&ScreenUtility::currentScreens, [&] { return pointer; }, [] { return true; }},
                           AppToastTiming{.fade = 1, .move = 1, .contentChange = 1});

    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(round);
        cards.show(QSizeF(220, 160), 1, 1.0);
        ASSERT_NE(cards.panel(), nullptr);
        const std::optional<AppToastHandle> toast = toasts.show(u"Copied"_s, AppToastStyle::success, AppToastPosition::bottomCenter, std::nullopt,
                                                                AppToastVariant::regular, AppToastIconMode::symbol,
                                                                AppToastControls{.closable = round % 2 == 1});
        ASSERT_TRUE(toast.has_value());
        QWidget* toastWindow = toasts.panel();
        ASSERT_NE(toastWindow, nullptr);
        ASSERT_TRUE(shownByKWin(*cards.panel()));
        ASSERT_TRUE(shownByKWin(*toastWindow));
        EXPECT_EQ(QGuiApplication::focusWindow(), view.windowHandle());
        // The titles lent for KWin go back once KWin has seen the windows.
        const auto ownTitle = [](const QWidget* w) { return w->windowHandle()->title() == w->windowTitle(); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return ownTitle(cards.panel()) && ownTitle(toastWindow); }, 5000));

        toasts.dismiss(*toast);
        cards.hide();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !cards.isVisible() && !(toasts.panel() && toasts.panel()->isVisible()); }, 5000))
            << "the card and the toast close";
        ASSERT_TRUE(waylandRoundTrip());
        EXPECT_EQ(QGuiApplication::focusWindow(), view.windowHandle());
    }
    EXPECT_EQ(QGuiApplication::focusWindow(), view.windowHandle());
}

