// The recording bar on the two-output sway desktop, whose screen cast shows every window on the
// shared output.

#include "Features/Recording/RecordingToolbarWindow.h"

#include "Features/Recording/RecordingBarTestEngine.h"
#include "Platform/Wayland/SwayWindowPlacement.h"
#include "support/Session.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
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

    const ScreenTopology screens = RecordingToolbarWindow::qtScreenTopology();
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
