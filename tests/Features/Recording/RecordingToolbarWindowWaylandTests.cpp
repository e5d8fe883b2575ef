// The record panel and the recording bar on the two-output sway desktop (its screen cast shows
// every window on the shared output), beside a window the user types in.

#include "Features/Recording/RecordingToolbarWindow.h"
#include "Platform/QtScreenTopology.h"

#include "Features/Recording/Components/OvetRecordPanelDependencies.h"
#include "Features/Recording/Components/OvetRecordingBarView.h"
#include "Features/Recording/RecordingBarTestEngine.h"
#include "Platform/Audio/AudioSourceMonitor.h"
#include "Platform/Wayland/SwayWindowPlacement.h"
#include "support/Session.h"
#include "support/WaylandDesktop.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QHash>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The outputs sway shows windows of this process on.
QStringList swayOutputsOfOurWindows()
{
    QProcess sway;
    sway.start(u"swaymsg"_s, {u"-r"_s, u"-t"_s, u"get_tree"_s});
    if (!sway.waitForFinished(10000))
        return {};
    QStringList outputs;
    std::function<void(const QJsonObject&, const QString&)> walk = [&](const QJsonObject& node, QString output) {
        if (node.value(u"type"_s).toString() == u"output")
            output = node.value(u"name"_s).toString();
        if (node.value(u"pid"_s).toInteger() == QCoreApplication::applicationPid() && node.value(u"visible"_s).toBool())
            outputs << output;
        for (const char* key : {"nodes", "floating_nodes"})
            for (const QJsonValue child : node.value(QLatin1String(key)).toArray())
                walk(child.toObject(), output);
    };
    walk(QJsonDocument::fromJson(sway.readAllStandardOutput()).object(), {});
    return outputs;
}

// The output sway shows a container on.
QString swayOutputOf(qint64 container)
{
    QString found;
    forEachSwayNode([&](const QJsonObject& node, const QJsonObject& workspace) {
        if (node.value(u"id"_s).toInteger() == container)
            found = workspace.value(u"output"_s).toString();
    });
    return found;
}

// The floating container of this process's window that is not `other`.
std::optional<QJsonObject> ownFloatingContainerBesides(qint64 other)
{
    std::optional<QJsonObject> found;
    forEachSwayNode([&](const QJsonObject& node, const QJsonObject&) {
        if (node.value(u"pid"_s).toInteger() == QCoreApplication::applicationPid() && node.value(u"id"_s).toInteger() != other
            && node.value(u"type"_s).toString() == u"floating_con"_s && node.value(u"visible"_s).toBool())
            found = node;
    });
    return found;
}

}  // namespace

// A recording of all of HEADLESS-1 has its bar on HEADLESS-2, out of the frames; one of an area
// with room below it keeps the bar below the area, on the same output.
TEST(RecordingToolbarWindowWayland, TheBarOfARecordingGoesClearOfTheRecordedOutput)
{
    DZ_REQUIRE_WAYLAND();
    const std::unique_ptr<SwayWindowPlacement> placement = SwayWindowPlacement::create();
    ASSERT_TRUE(placement) << "not a sway session";
    placement->follow();
    RunningRecorder recorder;
    ASSERT_TRUE(recorder.start());

    const ScreenTopology screens = qtScreenTopology();
    const auto first = std::ranges::find(screens.displays(), u"HEADLESS-1"_s, &DisplayInfo::name);
    ASSERT_NE(first, screens.displays().end());
    const struct {
        const char* name;
        QRectF area;  // bottom-left points
        QString output;
    } cases[] = {
        {"all of HEADLESS-1", first->frame, u"HEADLESS-2"_s},
        {"an area of HEADLESS-1 with room below", QRectF(first->frame.x() + 200, first->frame.y() + 300, 400, 200), u"HEADLESS-1"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaults defaults{QString()};
        RecordingToolbarWindow::Dependencies d = RecordingToolbarWindow::qtDependencies(
            defaults, RecordingAnnotationState::defaultDependencies(), [] { return true; }, [] { return ColorScheme::light; });
        d.framesLeaveOutOwnWindows = [] { return false; };
        RecordingToolbarWindow window(std::move(d), c.area);
        // The record panel goes and the bar comes once sway has let go of the panel, as in the
        // program, where the countdown lies between them. Qt 6.4's Wayland client handles frame
        // callbacks on a thread of its own, and a window hidden and shown again before that thread
        // has finished with the last frame of the hidden surface has its callback destroyed twice
        // (an abort in libwayland).
        window.orderOut();
        ASSERT_TRUE(QTest::qWaitFor([] { return swayOutputsOfOurWindows().isEmpty(); }, 10000));
        window.showRecordingBar(*recorder.engine, true);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return window.windowHandle() && window.screen() && window.screen()->name() == c.output
                   && swayOutputsOfOurWindows() == QStringList{c.output};
        }, 10000)) << "on " << (window.screen() ? window.screen()->name().toStdString() : "none") << ", sway: "
                   << swayOutputsOfOurWindows().join(u", "_s).toStdString();
        EXPECT_FALSE(window.chromeFrame().intersects(c.area)) << "the bar is in the frames";
        // Gone before it is destroyed, as the program's bar is at the stop.
        window.orderOut();
        ASSERT_TRUE(QTest::qWaitFor([] { return swayOutputsOfOurWindows().isEmpty(); }, 10000));
    }
}

// The user types in a window on HEADLESS-2 while the bar runs on HEADLESS-1, under sway's default
// settings (focus follows the mouse, the pointer warped to the output that takes the focus): a
// click on the bar's Stop stops, whether the pointer rests on it first or not, and the keyboard and
// the focused output stay with the user's window.
TEST(RecordingToolbarWindowWayland, StopOnOneOutputStopsWhileTheUserWorksOnTheOther)
{
    DZ_REQUIRE_WAYLAND();
    const std::unique_ptr<SwayWindowPlacement> placement = SwayWindowPlacement::create();
    ASSERT_TRUE(placement) << "not a sway session";
    placement->follow();
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DZ_WL_POINTER")) << "the session has no virtual pointer";
    RunningRecorder recorder;
    ASSERT_TRUE(recorder.start());

    // Opened on the second output, which has the focus; the first has it again after the test.
    WaylandOutputFocus second(u"HEADLESS-2"_s);
    ASSERT_TRUE(second.focused);
    QPlainTextEdit view;
    view.setWindowTitle(u"text view on the second output"_s);
    view.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ownSwayContainerTitled(u"text view on the second output"_s).has_value(); }, 5000));
    const qint64 viewContainer = *ownSwayContainerTitled(u"text view on the second output"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return swayFocus() == viewContainer && QGuiApplication::focusWindow() == view.windowHandle(); }, 5000));
    ASSERT_EQ(swayOutputOf(viewContainer), u"HEADLESS-2"_s);

    const ScreenTopology screens = qtScreenTopology();
    const auto first = std::ranges::find(screens.displays(), u"HEADLESS-1"_s, &DisplayInfo::name);
    ASSERT_NE(first, screens.displays().end());
    UserDefaults defaults{QString()};
    RecordingToolbarWindow::Dependencies d = RecordingToolbarWindow::qtDependencies(
        defaults, RecordingAnnotationState::defaultDependencies(), [] { return true; }, [] { return ColorScheme::light; });
    d.framesLeaveOutOwnWindows = [] { return false; };
    RecordingToolbarWindow window(std::move(d), QRectF(first->frame.x() + 200, first->frame.y() + 300, 400, 200));
    int stops = 0;
    window.onStop = [&] { ++stops; };
    window.orderOut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ownFloatingContainerBesides(viewContainer); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return swayFocus() == viewContainer; }, 5000)) << "the panel kept the keyboard";
    window.showRecordingBar(*recorder.engine, true);
    std::optional<QJsonObject> bar;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        bar = ownFloatingContainerBesides(viewContainer);
        return bar && swayOutputOf(bar->value(u"id"_s).toInteger()) == u"HEADLESS-1"_s
               && swayRect(*bar).topLeft() == window.geometry().topLeft();
    }, 10000));
    auto* barView = window.findChild<OvetRecordingBarView*>();
    ASSERT_NE(barView, nullptr);
    QWidget* stop = barView->stopButton();
    const QPoint stopAt = swayRect(*bar).topLeft() + stop->mapTo(&window, stop->rect().center());
    // Each click starts from the user's window, as the user comes from there.
    QRect viewRect;
    forEachSwayNode([&](const QJsonObject& node, const QJsonObject&) {
        if (node.value(u"id"_s).toInteger() == viewContainer)
            viewRect = swayRect(node);
    });
    const QStringList fromView{u"move"_s, QString::number(viewRect.center().x()), QString::number(viewRect.center().y()), u"sleep"_s, u"200"_s};

    const struct {
        const char* name;
        QStringList steps;
    } cases[] = {
        {"moved onto Stop and clicked at once", {u"move"_s, QString::number(stopAt.x()), QString::number(stopAt.y()), u"click"_s}},
        {"rested on Stop, then clicked",
         {u"move"_s, QString::number(stopAt.x()), QString::number(stopAt.y()), u"sleep"_s, u"400"_s, u"click"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int stopsBefore = stops;
        ASSERT_TRUE(waylandPointer(fromView + c.steps));
        EXPECT_TRUE(QTest::qWaitFor([&] { return stops == stopsBefore + 1; }, 5000)) << "the click did not land";
        EXPECT_TRUE(QTest::qWaitFor([&] { return swayFocus() == viewContainer && QGuiApplication::focusWindow() == view.windowHandle(); }, 5000))
            << "sway's focus: " << swayFocus();
        EXPECT_EQ(swayFocusedOutput(), u"HEADLESS-2"_s);
    }
    window.orderOut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ownFloatingContainerBesides(viewContainer); }, 10000));
}

namespace {

// The keys each window of this process is given.
struct KeysSeen : QObject {
    KeysSeen() { qApp->installEventFilter(this); }
    ~KeysSeen() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWindowType())
            keys[static_cast<QWindow*>(watched)] << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
    QHash<QWindow*, QList<int>> keys;
};

}  // namespace

// The record panel takes the keys as it shows over the window the user types in: Escape reaches it
// (the session's key monitor ends the session with it) and Return presses its record button, typed
// on a virtual keyboard; none goes to the user's window. Once the user has clicked back into their
// window, the panel brought to the front again takes them again; hidden, it gives them back.
TEST(RecordingToolbarWindowWayland, ThePanelTakesEscapeAndReturn)
{
    DZ_REQUIRE_WAYLAND();
    const QString wtype = QStandardPaths::findExecutable(u"wtype"_s);
    if (wtype.isEmpty())
        GTEST_SKIP() << "wtype is not installed";
    const std::unique_ptr<SwayWindowPlacement> placement = SwayWindowPlacement::create();
    ASSERT_TRUE(placement) << "not a sway session";
    placement->follow();
    WaylandOutputFocus first(u"HEADLESS-1"_s);
    ASSERT_TRUE(first.focused);
    KeysSeen seen;
    QPlainTextEdit view;
    view.setWindowTitle(u"text view in use"_s);
    view.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ownSwayContainerTitled(u"text view in use"_s).has_value(); }, 5000));
    const qint64 viewContainer = *ownSwayContainerTitled(u"text view in use"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return swayFocus() == viewContainer && QGuiApplication::focusWindow() == view.windowHandle(); }, 5000));

    const ScreenTopology screens = qtScreenTopology();
    const auto firstDisplay = std::ranges::find(screens.displays(), u"HEADLESS-1"_s, &DisplayInfo::name);
    ASSERT_NE(firstDisplay, screens.displays().end());
    UserDefaults defaults{QString()};
    UnavailableAudioSourceMonitor sources;
    RecordingToolbarWindow panel(
        RecordingToolbarWindow::qtDependencies(defaults, RecordingAnnotationState::defaultDependencies(), [] { return true; },
                                               [] { return ColorScheme::light; },
                                               RecordingToolbarWindow::recordPanelFactory(OvetRecordPanelDependencies(sources))),
        QRectF(firstDisplay->frame.x() + 200, firstDisplay->frame.y() + 200, 600, 400));
    int records = 0;
    panel.onRecord = [&] { ++records; };
    const auto panelHasTheKeys = [&] {
        const std::optional<QJsonObject> container = ownFloatingContainerBesides(viewContainer);
        return container && swayFocus() == container->value(u"id"_s).toInteger() && QGuiApplication::focusWindow() == panel.windowHandle();
    };
    ASSERT_TRUE(QTest::qWaitFor(panelHasTheKeys, 5000)) << "sway's focus: " << swayFocus();

    ASSERT_TRUE(typeWaylandKey(wtype, u"Escape"_s));
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.keys.value(panel.windowHandle()).contains(Qt::Key_Escape); }, 5000));
    ASSERT_TRUE(typeWaylandKey(wtype, u"Return"_s));
    EXPECT_TRUE(QTest::qWaitFor([&] { return records == 1; }, 5000)) << "Return did not record";
    EXPECT_TRUE(seen.keys.value(view.windowHandle()).isEmpty()) << "the user's window had keys meant for the panel";

    // The user clicks into their window, then asks to record again: the panel comes forward.
    QRect viewRect;
    forEachSwayNode([&](const QJsonObject& node, const QJsonObject&) {
        if (node.value(u"id"_s).toInteger() == viewContainer)
            viewRect = swayRect(node);
    });
    ASSERT_TRUE(waylandPointer({u"move"_s, QString::number(viewRect.left() + 20), QString::number(viewRect.bottom() - 20), u"click"_s}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return swayFocus() == viewContainer && QGuiApplication::focusWindow() == view.windowHandle(); }, 5000));
    panel.orderFront();
    ASSERT_TRUE(QTest::qWaitFor(panelHasTheKeys, 5000)) << "sway's focus: " << swayFocus();
    seen.keys.clear();
    ASSERT_TRUE(typeWaylandKey(wtype, u"Escape"_s));
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.keys.value(panel.windowHandle()).contains(Qt::Key_Escape); }, 5000));

    panel.orderOut();
    EXPECT_TRUE(QTest::qWaitFor([&] { return swayFocus() == viewContainer && QGuiApplication::focusWindow() == view.windowHandle(); }, 5000))
        << "sway's focus: " << swayFocus() << ", the view's container: " << viewContainer;
    EXPECT_TRUE(QTest::qWaitFor([] { return swayFocusedOutput() == u"HEADLESS-1"_s; }, 5000));
}

namespace {

// grim's picture of `area` (layout points) at the pixels of its output (scale 1.5 on HEADLESS-2).
QImage grimArea(const QRect& area, const QString& file)
{
    if (QProcess::execute(u"grim"_s, {u"-g"_s, u"%1,%2 %3x%4"_s.arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()), file}) != 0)
        return {};
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// The share of the pixels of `shown` that are as in `desktop`, the same place without the bar.
double shareOfDesktop(const QImage& shown, const QImage& desktop)
{
    if (shown.size() != desktop.size() || shown.isNull())
        return 1;
    qint64 same = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            same += shown.pixel(x, y) == desktop.pixel(x, y);
    return double(same) / (qint64(shown.width()) * shown.height());
}

}  // namespace

// The user works in foot on the first output, all of which is recorded, so the bar is on the
// second. sway focuses the bar at each click on it (its pause button, its time) and the focus goes
// back to foot on the other output, tiled or floating: the bar is drawn whole after each, panel and
// buttons, as grim sees it, and foot has the keyboard again.
TEST(RecordingToolbarWindowWayland, TheBarIsWholeAfterEveryClickWhileTheUserWorksOnTheOtherOutput)
{
    DZ_REQUIRE_WAYLAND();
    const std::unique_ptr<SwayWindowPlacement> placement = SwayWindowPlacement::create();
    ASSERT_TRUE(placement) << "not a sway session";
    placement->follow();
    RunningRecorder recorder;
    ASSERT_TRUE(recorder.start());
    WaylandOutputFocus first(u"HEADLESS-1"_s);
    ASSERT_TRUE(first.focused);
    FootWindow foot(u"dz-terminal-in-use"_s);
    ASSERT_TRUE(foot.container) << "foot is not installed or did not open";
    ASSERT_TRUE(QTest::qWaitFor([&] { return swayFocus() == *foot.container; }, 5000));

    const ScreenTopology screens = qtScreenTopology();
    const auto firstDisplay = std::ranges::find(screens.displays(), u"HEADLESS-1"_s, &DisplayInfo::name);
    ASSERT_NE(firstDisplay, screens.displays().end());
    UserDefaults defaults{QString()};
    RecordingToolbarWindow::Dependencies d = RecordingToolbarWindow::qtDependencies(
        defaults, RecordingAnnotationState::defaultDependencies(), [] { return true; }, [] { return ColorScheme::light; });
    d.framesLeaveOutOwnWindows = [] { return false; };
    RecordingToolbarWindow window(std::move(d), firstDisplay->frame);
    window.orderOut();
    ASSERT_TRUE(QTest::qWaitFor([] { return swayOutputsOfOurWindows().isEmpty(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return swayFocus() == *foot.container; }, 5000));
    window.showRecordingBar(*recorder.engine, true);
    std::optional<QJsonObject> bar;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        bar = ownFloatingContainerBesides(-1);
        return bar && swayOutputOf(bar->value(u"id"_s).toInteger()) == u"HEADLESS-2"_s && swayRect(*bar).size() == window.size();
    }, 10000));
    const QRect barRect = swayRect(*bar);
    auto* barView = window.findChild<OvetRecordingBarView*>();
    ASSERT_NE(barView, nullptr);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"bar.png"_s);
    // The desktop where the bar is, the bar hidden for a moment.
    window.windowHandle()->hide();
    ASSERT_TRUE(QTest::qWaitFor([] { return swayOutputsOfOurWindows().isEmpty(); }, 10000));
    QImage desktop;
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::exchange(desktop, grimArea(barRect, file)) == desktop && !desktop.isNull(); }, 10000));
    window.windowHandle()->setVisible(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return swayOutputsOfOurWindows() == QStringList{u"HEADLESS-2"_s}; }, 10000));
    // The bar drawn whole: what of the desktop shows around its panel, and no more.
    QImage whole;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        whole = grimArea(barRect, file);
        return shareOfDesktop(whole, desktop) < 0.5;
    }, 10000)) << "the bar was never drawn";
    const double through = shareOfDesktop(whole, desktop);

    const auto centreOf = [&](QWidget* widget) { return barRect.topLeft() + widget->mapTo(&window, widget->rect().center()); };
    const struct {
        const char* name;
        bool floating;
        QWidget* target;
    } cases[] = {
        {"pause, foot tiled", false, barView->pauseButton()},
        {"resume, foot tiled", false, barView->pauseButton()},
        {"the time, foot floating", true, barView->timeText()},
        {"the time again, foot floating", true, barView->timeText()},
        {"pause, foot floating", true, barView->pauseButton()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.floating && foot.node()->value(u"type"_s).toString() != u"floating_con"_s)
            ASSERT_TRUE(foot.floatAt(QRect(200, 120, 700, 420)));
        const QRect footRect = swayRect(*foot.node());
        const QPoint at = centreOf(c.target);
        // From foot, as the user comes from there.
        ASSERT_TRUE(waylandPointer({u"move"_s, QString::number(footRect.center().x()), QString::number(footRect.center().y()), u"sleep"_s,
                                    u"200"_s, u"move"_s, QString::number(at.x()), QString::number(at.y()), u"click"_s}));
        // The bar takes no keyboard: foot has it again after every click, also after a click on
        // the bar's background (its time), which moves nothing.
        EXPECT_TRUE(QTest::qWaitFor([&] { return swayFocus() == *foot.container; }, 5000)) << "sway's focus: " << swayFocus();
        QImage shown;
        EXPECT_TRUE(QTest::qWaitFor([&] { return shareOfDesktop(shown = grimArea(barRect, file), desktop) <= through + 0.02; }, 5000))
            << "the bar is not drawn whole (" << shareOfDesktop(shown, desktop) << " of it is desktop)";
    }
    window.orderOut();
    ASSERT_TRUE(QTest::qWaitFor([] { return swayOutputsOfOurWindows().isEmpty(); }, 10000));
}
