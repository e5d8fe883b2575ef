// The recording bar on the KDE desktop (one 1280x720 output), whose screen cast shows every window
// on the shared output, with the program's windows placed as the program does under KWin.

#include "Features/Recording/RecordingToolbarWindow.h"

#include "Features/Recording/RecordingBarTestEngine.h"
#include "Platform/QtScreenTopology.h"
#include "Platform/Wayland/KWinWindowPlacement.h"
#include "support/KWinWindowList.h"
#include "support/Session.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// KWin's frames of this process's windows; none while KWin has not answered.
std::optional<std::vector<QRect>> kwinFramesOfOurs()
{
    const auto windows = kwinWindowsOf(QCoreApplication::applicationPid());
    if (!windows)
        return std::nullopt;
    std::vector<QRect> frames;
    for (const KWinWindow& window : *windows)
        frames.push_back(window.frame);
    return frames;
}

}  // namespace

// KWin put the bar of a 640x360 recording at 301,209 inside the area (its own place for a new
// window, the output's centre) where the program puts it below; one of an area on the bottom edge
// goes above it. KWin shows the bar where the program put it, clear of the recorded area.
TEST(RecordingToolbarWindowKWin, TheBarOfARecordingIsShownOutsideTheRecordedArea)
{
    DZ_REQUIRE_WAYLAND();
    const std::unique_ptr<KWinWindowPlacement> placement = KWinWindowPlacement::create();
    ASSERT_TRUE(placement) << "KWin offers no plasma-shell protocol";
    placement->follow();
    RunningRecorder recorder;
    ASSERT_TRUE(recorder.start());

    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 720));
    const ScreenTopology screens = qtScreenTopology();
    const struct {
        const char* name;
        QRectF area;  // Qt's coordinates
    } cases[] = {
        {"room above and below", QRectF(301, 209, 640, 360)},
        {"on the bottom edge", QRectF(200, 420, 700, 300)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaults defaults{QString()};
        RecordingToolbarWindow::Dependencies d = RecordingToolbarWindow::qtDependencies(
            defaults, RecordingAnnotationState::defaultDependencies(), [] { return true; }, [] { return ColorScheme::light; });
        d.framesLeaveOutOwnWindows = [] { return false; };
        const QRectF area = screens.bottomLeftFromQt(c.area);
        RecordingToolbarWindow window(std::move(d), area);
        // The record panel goes and the bar comes once KWin has let go of the panel, as in the
        // program, where the countdown lies between them.
        window.orderOut();
        ASSERT_TRUE(QTest::qWaitFor([] { return kwinFramesOfOurs() == std::vector<QRect>{}; }, 10000));
        window.showRecordingBar(*recorder.engine, true);

        const QRect placed = screens.qtFromBottomLeft(window.frame()).toRect();
        std::optional<std::vector<QRect>> shown;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (shown = kwinFramesOfOurs()) == std::vector<QRect>{placed}; }, 10000))
            << "KWin shows " << (shown && !shown->empty() ? shown->front().x() : -1) << "," << (shown && !shown->empty() ? shown->front().y() : -1)
            << ", the program put it at " << placed.x() << "," << placed.y();
        const QRectF chrome = screens.qtFromBottomLeft(window.chromeFrame());
        EXPECT_FALSE(chrome.intersects(c.area)) << "the bar is in the frames";
        window.orderOut();
        ASSERT_TRUE(QTest::qWaitFor([] { return kwinFramesOfOurs() == std::vector<QRect>{}; }, 10000));
    }
}
