// The card panel and the program's toasts under KWin, with KWin told of the program's windows that
// take no focus as the program tells it: they leave the keyboard with the window the user works in,
// a window of another program (KWin activates a new window of one program over another's).

#include "Common/Components/AppToastManager.h"
#include "Features/QuickAccess/QuickAccessPanelController.h"
#include "Platform/PlatformServices.h"
#include "Shared/Extensions/ScreenUtility.h"
#include "support/ChildTestSession.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/WaylandRoundTrip.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kViewVariable = "DZ_KWIN_FOCUS_VIEW_ROUNDS";
constexpr int kRounds = 10;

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

// The child: a text view the user works in. Asked "check N", it answers, once every event KWin sent
// before has arrived, whether it has the keyboard and how often it lost it so far.
TEST(KWinWindowFocusView, AnswersWhetherItKeepsTheKeyboard)
{
    const QStringList rounds = ChildTestSession::entries(kViewVariable);
    if (rounds.isEmpty())
        GTEST_SKIP() << "runs only as the child of the KWin focus tests";
    QPlainTextEdit view;
    view.setWindowTitle(u"text view in use"_s);
    view.show();
    int losses = 0;
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &view, [&](QWindow* w) { losses += w != view.windowHandle(); });
    ASSERT_TRUE(ChildTestSession::waitFor([&] { return QGuiApplication::focusWindow() == view.windowHandle(); }, 5000));
    losses = 0;
    ChildTestSession::say(u"focus 0 in 0"_s);
    for (const QString& round : rounds) {
        ASSERT_TRUE(ChildTestSession::hear(u"check "_s + round, 30000));
        ASSERT_TRUE(waylandRoundTrip());
        const bool focused = QGuiApplication::focusWindow() == view.windowHandle();
        ChildTestSession::say(u"focus %1 %2 %3"_s.arg(round, focused ? u"in"_s : u"out"_s).arg(losses));
    }
    ChildTestSession::say(u"done 0 all checks answered"_s);
}

// Ten cards and ten toasts (every other one with a close control, so taking clicks) shown and
// closed while the user types in a text view of another program: each time KWin has shown them,
// and after they closed, the view has the keyboard and never lost it; they carry their own titles.
TEST(KWinWindowFocus, CardsAndToastsLeaveTheKeyboardWithTheViewInUse)
{
    DZ_REQUIRE_WAYLAND();
    // The program's own: loaded into KWin with the platform's services.
    ASSERT_NE(PlatformServices::shared().windowFocus, nullptr) << "KWin did not take the script (see the log)";

    QStringList checks;
    for (int check = 1; check <= 2 * kRounds; ++check)
        checks << QString::number(check);
    ChildTestSession view(qEnvironmentVariable("DISPLAY"), {kViewVariable, checks, u"KWinWindowFocusView.*"_s, true});
    ASSERT_EQ(view.await(u"focus"_s, 0), u"in 0"_s);
    int check = 0;
    const auto viewAnswer = [&] {
        view.tell(u"check %1"_s.arg(++check));
        return view.await(u"focus"_s, check);
    };

    TestLogger log;
    const QPoint pointer = QGuiApplication::primaryScreen()->geometry().center();
    QuickAccessPanelEnvironment panelEnvironment = QuickAccessPanelEnvironment::defaultEnvironment();
    panelEnvironment.pointer = [&] { return pointer; };
    panelEnvironment.reduceMotion = [] { return true; };
    QuickAccessPanelController cards({.logger = log.logger(), .environment = panelEnvironment, .makeContent = {}});
    AppToastManager toasts(AppToastEnvironment{&ScreenUtility::currentScreens, [&] { return pointer; }, [] { return true; }},
                           AppToastTiming{.fade = 1, .move = 1, .contentChange = 1});

    for (int round = 1; round <= kRounds; ++round) {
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
        EXPECT_EQ(viewAnswer(), u"in 0"_s) << "while the card and the toast are shown";
        // The titles lent for KWin go back once KWin has seen the windows.
        const auto ownTitle = [](const QWidget* w) { return w->windowHandle()->title() == w->windowTitle(); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return ownTitle(cards.panel()) && ownTitle(toastWindow); }, 5000));

        toasts.dismiss(*toast);
        cards.hide();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !cards.isVisible() && !(toasts.panel() && toasts.panel()->isVisible()); }, 5000))
            << "the card and the toast close";
        ASSERT_TRUE(waylandRoundTrip());
        EXPECT_EQ(viewAnswer(), u"in 0"_s) << "after the card and the toast closed";
    }
    // The child's test ran through; how long its process then takes to end under load is not this test's.
    EXPECT_EQ(view.await(u"done"_s, 0), u"all checks answered"_s);
}
