// The card panel and the program's toasts under sway, placed as the program places its windows:
// they leave the keyboard focus with the window the user works in.

#include "Platform/QtScreenTopology.h"
#include "Common/Components/AppToastManager.h"
#include "Common/Components/EditorWindow.h"
#include "Features/QuickAccess/QuickAccessPanelController.h"
#include "Features/Recording/Components/OvetRecordPanelDependencies.h"
#include "Features/Recording/RecordingToolbarWindow.h"
#include "Platform/Audio/AudioSourceMonitor.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Wayland/SwayWindowPlacement.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/ScreenUtility.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/WaylandDesktop.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The containers of this process's windows, any title.
QList<QJsonObject> ownContainers()
{
    QList<QJsonObject> found;
    std::function<void(const QJsonObject&)> walk = [&](const QJsonObject& node) {
        if (node.value(u"pid"_s).toInteger() == QCoreApplication::applicationPid())
            found << node;
        for (const char* key : {"nodes", "floating_nodes"})
            for (const QJsonValue child : node.value(QLatin1String(key)).toArray())
                walk(child.toObject());
    };
    walk(swayAnswer(u"get_tree"_s).object());
    return found;
}

std::optional<qint64> containerTitled(const QString& title)
{
    for (const QJsonObject& node : ownContainers())
        if (node.value(u"name"_s).toString().startsWith(title))
            return node.value(u"id"_s).toInteger();
    return std::nullopt;
}

// Whether sway shows a floating window of ours at `frame` (placed where the program put it).
bool floatsAt(const QRect& frame)
{
    for (const QJsonObject& node : ownContainers()) {
        const QJsonObject r = node.value(u"rect"_s).toObject();
        if (node.value(u"type"_s).toString() == u"floating_con"_s
            && QRect(r.value(u"x"_s).toInt(), r.value(u"y"_s).toInt(), r.value(u"width"_s).toInt(), r.value(u"height"_s).toInt()) == frame)
            return true;
    }
    return false;
}

QRect rectOf(const QJsonObject& container)
{
    const QJsonObject r = container.value(u"rect"_s).toObject();
    return {r.value(u"x"_s).toInt(), r.value(u"y"_s).toInt(), r.value(u"width"_s).toInt(), r.value(u"height"_s).toInt()};
}

std::optional<QJsonObject> ownContainerTitled(const QString& title)
{
    for (const QJsonObject& node : ownContainers())
        if (node.value(u"name"_s).toString().startsWith(title))
            return node;
    return std::nullopt;
}

// A floating container's whole frame: its title bar lies above its rect.
QRect floatingFrameOf(const QJsonObject& container)
{
    const QJsonObject deco = container.value(u"deco_rect"_s).toObject();
    return rectOf(container).adjusted(0, -deco.value(u"height"_s).toInt(), 0, 0);
}

// A text view the user works in, focused on the first output, with sway's placement of the
// program's windows following this process's windows.
struct SwayFocusTest : ::testing::Test {
    WaylandOutputFocus output{u"HEADLESS-1"_s};
    std::unique_ptr<SwayWindowPlacement> placement = SwayWindowPlacement::create();
    QPlainTextEdit view;
    qint64 viewContainer = 0;
    QPoint onSecondOutput;

    void SetUp() override
    {
        DZ_REQUIRE_WAYLAND();
        ASSERT_NE(placement, nullptr) << "no sway socket";
        ASSERT_TRUE(output.focused);
        placement->follow();
        QScreen* second = screenNamed(u"HEADLESS-2"_s);
        ASSERT_NE(second, nullptr);
        // The pointer's output is where cards and toasts show.
        onSecondOutput = second->geometry().center();
        view.setWindowTitle(u"text view in use"_s);
        view.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == view.windowHandle(); }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return containerTitled(u"text view in use"_s).has_value(); }, 5000));
        viewContainer = *containerTitled(u"text view in use"_s);
        ASSERT_EQ(swayFocus(), viewContainer);
        ASSERT_EQ(swayFocusedOutput(), u"HEADLESS-1"_s);
    }
};

} // namespace

// Ten cards and ten toasts (half of them with a close control) shown and closed on the other output while the user types in a text
// view: sway's keyboard focus never leaves the view, not for a moment, and the focused output
// stays the view's; after each toast and card closes, the view still has the focus.
TEST_F(SwayFocusTest, CardsAndToastsLeaveTheFocusWithTheViewInUse)
{
    TestLogger log;
    QuickAccessPanelEnvironment panelEnvironment = QuickAccessPanelEnvironment::defaultEnvironment();
    panelEnvironment.pointer = [&] { return onSecondOutput; };
    panelEnvironment.reduceMotion = [] { return true; };
    QuickAccessPanelController cards({.logger = log.logger(), .environment = panelEnvironment, .makeContent = {}});
    AppToastManager toasts(AppToastEnvironment{&ScreenUtility::currentScreens, [&] { return onSecondOutput; }, [] { return true; }},
                           AppToastTiming{.fade = 1, .move = 1, .contentChange = 1});

    QSignalSpy focusMoves(qGuiApp, &QGuiApplication::focusWindowChanged);
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(round);
        cards.show(QSizeF(220, 160), 1, 1.0);
        ASSERT_NE(cards.panel(), nullptr);
        // Every other toast has a control, and so takes clicks.
        const std::optional<AppToastHandle> toast = toasts.show(u"Copied"_s, AppToastStyle::success, AppToastPosition::bottomCenter, std::nullopt,
                                                                AppToastVariant::regular, AppToastIconMode::symbol,
                                                                AppToastControls{.closable = round % 2 == 1});
        ASSERT_TRUE(toast.has_value());
        // Both placed on the second output: sway has mapped, floated and moved them.
        const QRect card = *cards.restingFrame();
        ASSERT_TRUE(screenNamed(u"HEADLESS-2"_s)->geometry().contains(card));
        ASSERT_TRUE(QTest::qWaitFor([&] { return floatsAt(card) && floatsAt(toasts.panelFrame()); }, 5000));
        EXPECT_EQ(swayFocus(), viewContainer);
        EXPECT_EQ(swayFocusedOutput(), u"HEADLESS-1"_s);

        toasts.dismiss(*toast);
        cards.hide();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ownContainers().size() == 1; }, 5000)) << "the card and the toast close";
        EXPECT_EQ(swayFocus(), viewContainer);
        EXPECT_EQ(swayFocusedOutput(), u"HEADLESS-1"_s);
    }
    EXPECT_EQ(focusMoves.count(), 0) << "the view lost the keyboard for a moment";
    EXPECT_EQ(QGuiApplication::focusWindow(), view.windowHandle());
}

// Where sway focuses a card all the same (a click on it; the pointer entering it, as focus follows
// the mouse), the focus goes back to the view.
TEST_F(SwayFocusTest, AClickOnACardGivesTheFocusBackToTheView)
{
    const QString pointer = qEnvironmentVariable("DZ_WL_POINTER");
    ASSERT_FALSE(pointer.isEmpty()) << "the session has no virtual pointer";
    TestLogger log;
    QuickAccessPanelEnvironment panelEnvironment = QuickAccessPanelEnvironment::defaultEnvironment();
    panelEnvironment.pointer = [&] { return onSecondOutput; };
    panelEnvironment.reduceMotion = [] { return true; };
    QuickAccessPanelController cards({.logger = log.logger(), .environment = panelEnvironment, .makeContent = {}});
    cards.show(QSizeF(220, 160), 1, 1.0);
    const QRect card = *cards.restingFrame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return floatsAt(card); }, 5000));
    QWindow* cardWindow = cards.panel()->windowHandle();

    bool cardFocused = false;
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, cards.panel(), [&](QWindow* w) { cardFocused |= w == cardWindow; });
    QRect layout;
    for (QScreen* screen : QGuiApplication::screens())
        layout |= screen->geometry();
    // On the card's strip of cards, at its bottom.
    const QPoint at(card.center().x(), card.bottom() - 20);
    QProcess click;
    click.start(pointer, {u"%1x%2"_s.arg(layout.right() + 1).arg(layout.bottom() + 1), u"move"_s, QString::number(at.x()),
                          QString::number(at.y()), u"click"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return click.state() == QProcess::NotRunning; }, 10000));
    ASSERT_EQ(click.exitCode(), 0);
    // sway gave the card the keyboard, and it went back.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cardFocused; }, 5000)) << "sway no longer focuses a clicked window: nothing to give back";
    EXPECT_TRUE(QTest::qWaitFor([&] { return swayFocus() == viewContainer && QGuiApplication::focusWindow() == view.windowHandle(); }, 5000));
    EXPECT_EQ(swayFocusedOutput(), u"HEADLESS-1"_s);
    cards.deleteWindows();
}

namespace {

// Whether every floating window of ours on the workspace where `view` floats is stacked above it
// (sway draws a workspace's floating windows in their order, the last on top), `expected` of them.
::testing::AssertionResult oursAbove(qint64 view, int expected)
{
    std::optional<::testing::AssertionResult> result;
    forEachSwayNode([&](const QJsonObject& node, const QJsonObject&) {
        const QJsonArray floating = node.value(u"floating_nodes"_s).toArray();
        if (node.value(u"type"_s).toString() != u"workspace"_s
            || std::ranges::none_of(floating, [&](const QJsonValue& v) { return v.toObject().value(u"id"_s).toInteger() == view; }))
            return;
        bool seenView = false;
        int ours = 0;
        QStringList order;
        for (const QJsonValue value : floating) {
            const QJsonObject window = value.toObject();
            order << window.value(u"name"_s).toString();
            if (window.value(u"id"_s).toInteger() == view) {
                seenView = true;
            } else if (window.value(u"pid"_s).toInteger() == QCoreApplication::applicationPid()) {
                ++ours;
                if (!seenView)
                    result = ::testing::AssertionFailure() << "under the view: " << order.join(u" < "_s).toStdString();
            }
        }
        if (!result)
            result = ours == expected ? ::testing::AssertionSuccess()
                                      : ::testing::AssertionFailure() << ours << " of ours: " << order.join(u" < "_s).toStdString();
    });
    return result.value_or(::testing::AssertionFailure() << "the view floats nowhere");
}

// The record panel for an area of the first output (`area` from its bottom-left corner, points);
// none without that output.
struct RecordPanelOnTheFirstOutput {
    UserDefaults defaults{QString()};
    UnavailableAudioSourceMonitor sources;
    std::unique_ptr<RecordingToolbarWindow> panel;

    explicit RecordPanelOnTheFirstOutput(const QRectF& area)
    {
        const ScreenTopology screens = qtScreenTopology();
        const auto display = std::ranges::find(screens.displays(), u"HEADLESS-1"_s, &DisplayInfo::name);
        if (display == screens.displays().end())
            return;
        panel = std::make_unique<RecordingToolbarWindow>(
            RecordingToolbarWindow::qtDependencies(defaults, RecordingAnnotationState::defaultDependencies(), [] { return true; },
                                                   [] { return ColorScheme::light; },
                                                   RecordingToolbarWindow::recordPanelFactory(OvetRecordPanelDependencies(sources))),
            area.translated(display->frame.topLeft()));
    }
};

} // namespace

// The user's window floats in the middle of the first output and a card, a toast and the record
// panel show over it. Whatever sway focuses next (the panel as it shows, a click back into the view,
// which sway brings up, the pointer resting on the card, a click on the card), ours stay above the
// view in sway's stacking, and after the card the keyboard is the view's again.
TEST_F(SwayFocusTest, CardsToastsAndThePanelStayAboveAFloatingWindowInUse)
{
    ASSERT_TRUE(swayCommand({u"[con_id=%1] floating enable, resize set 800 500, move position center"_s.arg(viewContainer)}));
    const QRect first = screenNamed(u"HEADLESS-1"_s)->geometry();
    TestLogger log;
    QuickAccessPanelEnvironment panelEnvironment = QuickAccessPanelEnvironment::defaultEnvironment();
    panelEnvironment.pointer = [&] { return first.center(); };
    panelEnvironment.reduceMotion = [] { return true; };
    QuickAccessPanelController cards({.logger = log.logger(), .environment = panelEnvironment, .makeContent = {}});
    AppToastManager toasts(AppToastEnvironment{&ScreenUtility::currentScreens, [&] { return first.center(); }, [] { return true; }},
                           AppToastTiming{.fade = 1, .move = 1, .contentChange = 1});
    cards.show(QSizeF(220, 160), 1, 1.0);
    const std::optional<AppToastHandle> toast = toasts.show(u"Window capture is not offered"_s, AppToastStyle::warning,
                                                            AppToastPosition::bottomCenter, std::nullopt, AppToastVariant::regular,
                                                            AppToastIconMode::symbol, AppToastControls{.closable = true});
    ASSERT_TRUE(toast.has_value());
    const QRect card = *cards.restingFrame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return floatsAt(card) && floatsAt(toasts.panelFrame()); }, 5000));

    RecordPanelOnTheFirstOutput recording(QRectF(700, 150, 500, 420));
    ASSERT_TRUE(recording.panel);
    RecordingToolbarWindow& panel = *recording.panel;
    ASSERT_TRUE(QTest::qWaitFor([&] { return floatsAt(panel.geometry()); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == panel.windowHandle(); }, 5000)) << "the panel has no keys";
    EXPECT_TRUE(oursAbove(viewContainer, 3));

    // A click into the view's corner, clear of ours: sway brings it up, and ours come up again.
    const QRect viewRect = rectOf(*ownContainerTitled(u"text view in use"_s));
    const QStringList toView{u"move"_s, QString::number(viewRect.left() + 20), QString::number(viewRect.top() + 20)};
    ASSERT_TRUE(waylandPointer(toView + QStringList{u"click"_s}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return swayFocus() == viewContainer; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(oursAbove(viewContainer, 3)); }, 5000)) << oursAbove(viewContainer, 3).message();

    // The pointer rests on the card, then clicks it, coming from the view.
    const QPoint onCard(card.center().x(), card.bottom() - 20);
    const QStringList toCard{u"move"_s, QString::number(onCard.x()), QString::number(onCard.y()), u"sleep"_s, u"300"_s};
    for (const QStringList& steps : {toCard, toCard + QStringList{u"click"_s}}) {
        SCOPED_TRACE(steps.join(u' ').toStdString());
        ASSERT_TRUE(waylandPointer(toView + steps));
        EXPECT_TRUE(QTest::qWaitFor([&] { return swayFocus() == viewContainer && QGuiApplication::focusWindow() == view.windowHandle(); }, 5000));
        EXPECT_TRUE(oursAbove(viewContainer, 3));
    }
    toasts.dismiss(*toast);
    cards.deleteWindows();
}

// foot, the user's terminal, floats focused in the middle of the first output under a card, a toast
// and the record panel. A click into foot that moves the focus to it brings it up (sway tells of
// the focus), and so does a click into foot that has the focus already (sway tells of nothing):
// after each, ours stand above it in sway's stacking again, and foot keeps the keyboard.
TEST(SwayStacking, OursComeUpAgainOverAFloatingWindowWhateverBroughtItUp)
{
    DZ_REQUIRE_WAYLAND();
    WaylandOutputFocus output{u"HEADLESS-1"_s};
    ASSERT_TRUE(output.focused);
    std::unique_ptr<SwayWindowPlacement> placement = SwayWindowPlacement::create();
    ASSERT_NE(placement, nullptr) << "no sway socket";
    placement->follow();
    FootWindow foot(u"dz-floating-terminal"_s);
    ASSERT_TRUE(foot.container) << "foot is not installed or did not open";
    const QRect footRect(240, 100, 800, 520);
    ASSERT_TRUE(foot.floatAt(footRect));

    const QRect first = screenNamed(u"HEADLESS-1"_s)->geometry();
    TestLogger log;
    QuickAccessPanelEnvironment panelEnvironment = QuickAccessPanelEnvironment::defaultEnvironment();
    panelEnvironment.pointer = [&] { return first.center(); };
    panelEnvironment.reduceMotion = [] { return true; };
    QuickAccessPanelController cards({.logger = log.logger(), .environment = panelEnvironment, .makeContent = {}});
    AppToastManager toasts(AppToastEnvironment{&ScreenUtility::currentScreens, [&] { return first.center(); }, [] { return true; }},
                           AppToastTiming{.fade = 1, .move = 1, .contentChange = 1});
    cards.show(QSizeF(220, 160), 1, 1.0);
    const std::optional<AppToastHandle> toast = toasts.show(u"Copied"_s, AppToastStyle::success, AppToastPosition::bottomCenter, std::nullopt,
                                                            AppToastVariant::regular, AppToastIconMode::symbol, AppToastControls{});
    ASSERT_TRUE(toast.has_value());
    ASSERT_TRUE(QTest::qWaitFor([&] { return floatsAt(*cards.restingFrame()) && floatsAt(toasts.panelFrame()); }, 5000));
    RecordPanelOnTheFirstOutput recording(QRectF(300, 200, 500, 300));
    ASSERT_TRUE(recording.panel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return floatsAt(recording.panel->geometry()) && bool(oursAbove(*foot.container, 3)); }, 5000))
        << oursAbove(*foot.container, 3).message();

    // In foot's top-left corner, clear of ours.
    const QStringList inFoot{u"move"_s, QString::number(footRect.left() + 30), QString::number(footRect.top() + 30), u"click"_s};
    for (const char* click : {"the focus moves to foot", "foot has the focus already", "and again"}) {
        SCOPED_TRACE(click);
        ASSERT_TRUE(waylandPointer(inFoot));
        ASSERT_TRUE(QTest::qWaitFor([&] { return swayFocus() == *foot.container; }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return bool(oursAbove(*foot.container, 3)); }, 5000)) << oursAbove(*foot.container, 3).message();
        EXPECT_EQ(swayFocus(), *foot.container);
    }
    toasts.dismiss(*toast);
    cards.deleteWindows();
}

// An editor window under sway floats at the size and place the program gives it, its frame fitted
// to the output, title bar and all, rather than tiled to fill the output.
TEST(SwayEditorWindow, AnEditorFloatsInsideItsOutputWhole)
{
    DZ_REQUIRE_WAYLAND();
    WaylandOutputFocus output{u"HEADLESS-1"_s};
    ASSERT_TRUE(output.focused);
    std::unique_ptr<SwayWindowPlacement> placement = SwayWindowPlacement::create();
    ASSERT_NE(placement, nullptr) << "no sway socket";
    placement->follow();
    QScreen* first = screenNamed(u"HEADLESS-1"_s);
    ASSERT_NE(first, nullptr);
    const QRect area = first->availableGeometry();

    // As the editors make their window.
    EditorWindow editor;
    editor.setWindowTitle(u"editor under sway"_s);
    editor.setMinimumSize(800, 600);
    editor.setGeometry(EditorWindow::fittedContentRect(QSize(1200, 768), area));
    editor.fitFirstFrameInto(area);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    std::optional<QJsonObject> container;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        container = ownContainerTitled(u"editor under sway"_s);
        return container && container->value(u"type"_s).toString() == u"floating_con"_s && first->geometry().contains(floatingFrameOf(*container));
    }, 5000)) << (container ? QJsonDocument(*container).toJson().toStdString() : std::string("not in sway's tree"));
}
