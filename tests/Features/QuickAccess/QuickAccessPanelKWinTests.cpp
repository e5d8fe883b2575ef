// The card panel, the program's toasts and the record panel under KWin, with KWin told of the
// program's windows that take no focus or stay on top as the program tells it: cards and toasts
// leave the keyboard with the window the user works in, a window of another program (KWin
// activates a new window of one program over another's), and all of them stay above it.

#include "Platform/QtScreenTopology.h"
#include "Common/Components/AppToastManager.h"
#include "Features/QuickAccess/QuickAccessPanelController.h"
#include "Features/Recording/Components/OvetRecordPanelDependencies.h"
#include "Features/Recording/RecordingToolbarWindow.h"
#include "Platform/Audio/AudioSourceMonitor.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/PlatformServices.h"
#include "Shared/Extensions/ScreenUtility.h"
#include "support/ChildTestSession.h"
#include "support/KWinWindows.h"
#include "support/PortalKeyboard.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/WaylandRoundTrip.h"

#include <QApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include <utility>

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

// The keys a window is typed.
struct KeyCount : QObject {
    explicit KeyCount(const QWidget& window) : window(window) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched == window.windowHandle())
            keys << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
    const QWidget& window;
    QList<int> keys;
};

} // namespace

// The child: a 640 x 480 text view the user works in. Asked "check N", it answers, once every
// event KWin sent before has arrived, whether it has the keyboard, how often it lost it so far and
// how many keys it was typed.
TEST(KWinWindowFocusView, AnswersWhetherItKeepsTheKeyboard)
{
    const QStringList rounds = ChildTestSession::entries(kViewVariable);
    if (rounds.isEmpty())
        GTEST_SKIP() << "runs only as the child of the KWin focus tests";
    QPlainTextEdit view;
    view.setWindowTitle(u"text view in use"_s);
    view.resize(640, 480);
    view.show();
    const KeyCount typed(view);
    int losses = 0;
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &view, [&](QWindow* w) { losses += w != view.windowHandle(); });
    ASSERT_TRUE(ChildTestSession::waitFor([&] { return QGuiApplication::focusWindow() == view.windowHandle(); }, 5000));
    losses = 0;
    ChildTestSession::say(u"focus 0 in 0 0"_s);
    for (const QString& round : rounds) {
        ASSERT_TRUE(ChildTestSession::hear(u"check "_s + round, 30000));
        ASSERT_TRUE(waylandRoundTrip());
        const bool focused = QGuiApplication::focusWindow() == view.windowHandle();
        ChildTestSession::say(u"focus %1 %2 %3 %4"_s.arg(round, focused ? u"in"_s : u"out"_s).arg(losses).arg(typed.keys.size()));
    }
    ChildTestSession::say(u"done 0 all checks answered"_s);
}

namespace {

// Whether each window of this process that KWin shows stays above the child's view, kept above.
::testing::AssertionResult oursAboveTheView(const QJsonArray& windows, int expected)
{
    std::optional<int> view;
    QList<QJsonObject> ours;
    for (const QJsonValue value : windows) {
        const QJsonObject window = value.toObject();
        if (window.value(u"caption"_s).toString().startsWith(u"text view in use"_s))
            view = window.value(u"stackingOrder"_s).toInt();
        else if (window.value(u"pid"_s).toInteger() == QCoreApplication::applicationPid())
            ours << window;
    }
    if (!view)
        return ::testing::AssertionFailure() << "KWin shows no view: " << QJsonDocument(windows).toJson().toStdString();
    if (ours.size() != expected)
        return ::testing::AssertionFailure() << ours.size() << " windows of ours: " << QJsonDocument(windows).toJson().toStdString();
    for (const QJsonObject& window : std::as_const(ours))
        if (window.value(u"stackingOrder"_s).toInt() < *view || !window.value(u"keepAbove"_s).toBool())
            return ::testing::AssertionFailure() << window.value(u"caption"_s).toString().toStdString() << " is under the view or not kept above: "
                                                 << QJsonDocument(windows).toJson().toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace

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
    ASSERT_EQ(view.await(u"focus"_s, 0), u"in 0 0"_s);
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
        EXPECT_EQ(viewAnswer(), u"in 0 0"_s) << "while the card and the toast are shown";
        // The titles lent for KWin go back once KWin has seen the windows.
        const auto ownTitle = [](const QWidget* w) { return w->windowHandle()->title() == w->windowTitle(); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return ownTitle(cards.panel()) && ownTitle(toastWindow); }, 5000));

        toasts.dismiss(*toast);
        cards.hide();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !cards.isVisible() && !(toasts.panel() && toasts.panel()->isVisible()); }, 5000))
            << "the card and the toast close";
        ASSERT_TRUE(waylandRoundTrip());
        EXPECT_EQ(viewAnswer(), u"in 0 0"_s) << "after the card and the toast closed";
    }
    // The child's test ran through; how long its process then takes to end under load is not this test's.
    EXPECT_EQ(view.await(u"done"_s, 0), u"all checks answered"_s);
}

// Over the 640 x 480 view the user types in (another program's), a card and a toast show, then the
// record panel: KWin keeps each above the view in its stacking order, though it raises the view
// each time the activation goes back to it. The record panel takes the keys as it shows: Escape
// reaches it and Return records, typed on the desktop portal's keyboard, and the view gets none;
// hidden, it gives them back to the view, and the card and the toast stay above. Then the view's
// program ends under them.
TEST(KWinWindowFocus, CardsToastsAndThePanelStayAboveTheViewInUse)
{
    DZ_REQUIRE_WAYLAND();
    ASSERT_NE(PlatformServices::shared().windowFocus, nullptr) << "KWin did not take the script (see the log)";
    // The desktop's keyboard first: its portal may ask in a window of its own.
    PortalKeyboard keyboard;
    ASSERT_TRUE(keyboard.start()) << keyboard.answers.join(u"\n"_s).toStdString();

    // Three checks: with the card and the toast, with the panel, after the panel.
    ChildTestSession view(qEnvironmentVariable("DISPLAY"), {kViewVariable, {u"1"_s, u"2"_s, u"3"_s}, u"KWinWindowFocusView.*"_s, true});
    ASSERT_EQ(view.await(u"focus"_s, 0), u"in 0 0"_s);
    int check = 0;
    // Whether the view has the keyboard, and how many keys it was typed.
    const auto viewAnswer = [&] {
        view.tell(u"check %1"_s.arg(++check));
        const QStringList words = view.await(u"focus"_s, check).split(u' ');
        return std::pair{words.value(0), words.value(2).toInt()};
    };

    TestLogger log;
    const QPoint pointer = QGuiApplication::primaryScreen()->geometry().center();
    QuickAccessPanelEnvironment panelEnvironment = QuickAccessPanelEnvironment::defaultEnvironment();
    panelEnvironment.pointer = [&] { return pointer; };
    panelEnvironment.reduceMotion = [] { return true; };
    QuickAccessPanelController cards({.logger = log.logger(), .environment = panelEnvironment, .makeContent = {}});
    AppToastManager toasts(AppToastEnvironment{&ScreenUtility::currentScreens, [&] { return pointer; }, [] { return true; }},
                           AppToastTiming{.fade = 1, .move = 1, .contentChange = 1});
    cards.show(QSizeF(220, 160), 1, 1.0);
    const std::optional<AppToastHandle> toast = toasts.show(u"Window capture is not offered"_s, AppToastStyle::warning,
                                                            AppToastPosition::bottomCenter, std::nullopt, AppToastVariant::regular,
                                                            AppToastIconMode::symbol, AppToastControls{.closable = true});
    ASSERT_TRUE(toast.has_value());
    ASSERT_TRUE(shownByKWin(*cards.panel()));
    ASSERT_TRUE(shownByKWin(*toasts.panel()));
    EXPECT_EQ(viewAnswer().first, u"in"_s) << "the card or the toast took the keyboard";

    UserDefaults defaults{QString()};
    UnavailableAudioSourceMonitor sources;
    const ScreenTopology screens = qtScreenTopology();
    RecordingToolbarWindow panel(
        RecordingToolbarWindow::qtDependencies(defaults, RecordingAnnotationState::defaultDependencies(), [] { return true; },
                                               [] { return ColorScheme::light; },
                                               RecordingToolbarWindow::recordPanelFactory(OvetRecordPanelDependencies(sources))),
        screens.mainDisplay()->frame.adjusted(300, 200, -300, -200));
    int records = 0;
    panel.onRecord = [&] { ++records; };
    const KeyCount panelKeys(panel);
    ASSERT_TRUE(shownByKWin(panel));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == panel.windowHandle(); }, 5000)) << "KWin gave the panel no keys";
    std::optional<QJsonArray> windows = KWinWindows::read();
    ASSERT_TRUE(windows.has_value()) << "KWin ran no script of the test's";
    EXPECT_TRUE(oursAboveTheView(*windows, 3));

    ASSERT_TRUE(keyboard.type({KEY_ESC})) << keyboard.answers.join(u"\n"_s).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return panelKeys.keys.contains(Qt::Key_Escape); }, 5000)) << "Escape did not reach the panel";
    ASSERT_TRUE(keyboard.type({KEY_ENTER})) << keyboard.answers.join(u"\n"_s).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return records == 1; }, 5000)) << "Return did not record";
    const auto [focusWithPanel, keysWithPanel] = viewAnswer();
    EXPECT_EQ(focusWithPanel, u"out"_s);
    EXPECT_EQ(keysWithPanel, 0) << "the view had keys meant for the panel";

    // Once KWin has taken the panel away, it has handed the activation on.
    panel.orderOut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == nullptr; }, 5000));
    ASSERT_TRUE(waylandRoundTrip());
    windows = KWinWindows::read();
    ASSERT_TRUE(windows.has_value());
    EXPECT_TRUE(oursAboveTheView(*windows, 2));
    EXPECT_EQ(viewAnswer().first, u"in"_s) << "the view did not get the keys back";
    EXPECT_EQ(view.await(u"done"_s, 0), u"all checks answered"_s);
    // The view's program ends while the card and the toast are up: KWin hands the activation on
    // from a window it is deleting, and lives on.
    EXPECT_TRUE(view.finishedCleanly());
    EXPECT_TRUE(KWinWindows::read().has_value()) << "KWin is gone";
    toasts.dismiss(*toast);
    cards.hide();
}
