// The keystroke badge and the click ripples on a real X server with openbox, once without and
// once with a compositing manager: a child copy of this test program runs the monitors and the
// windows on a private server and presses keys and buttons there with XTest; the root window's
// pixels show the badge and the rings and never a black area, and the pointer passes through.

#include "Features/Recording/Overlays/KeystrokeOverlayWindow.h"
#include "Features/Recording/Overlays/MouseClickHighlightWindow.h"
#include "Platform/CompositorStatus.h"
#include "Platform/GlobalInputMonitor.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/X11/WindowStacking.h"
#include "Platform/QtScreenTopology.h"
#include "Services/ScreenRecording/KeystrokeMonitorService.h"
#include "Services/ScreenRecording/MouseClickHighlightService.h"
#include "support/BlackArea.h"
#include "support/ChildTestSession.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kEffectsVariable = "DZ_RECORDING_EFFECT_RUNS";
// Where the parent puts the pointer to say: the compositing manager is as asked, go on.
const QPoint kGoPoint(3, 3);
// The recorded area in bottom-left points, and so at Qt (200, 280) on a 1080-point screen.
const QRectF kEffectArea(200, 200, 1000, 600);
const QPoint kClick(600, 500);

// Pixels of the highlight blue, over the light desktop or alone.
int bluePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.blue() > 150 && c.blue() > c.red() + 80;
        }
    return count;
}

// Whether the pointer at `rootPoint` goes past `window` to what lies below it.
bool passesThrough(QWidget& window, QPoint rootPoint)
{
    X11WindowFixture reader(qEnvironmentVariable("DISPLAY"));
    const uint32_t below = reader.topLevelAt(rootPoint);
    return below != 0 && below != WindowStacking::topLevelFrame(*window.windowHandle());
}

}  // namespace

TEST(RecordingEffectOverlayChild, ShowsABadgeAndARippleEachTimeThePointerSaysSo)
{
    const QStringList runs = ChildTestSession::entries(kEffectsVariable);
    if (runs.isEmpty())
        GTEST_SKIP() << "runs only as the child of the recording effect window tests";
    const QString display = qEnvironmentVariable("DISPLAY");
    const std::unique_ptr<CompositorStatus> compositor = CompositorStatus::makeForApplication();
    const std::shared_ptr<GlobalInputMonitor> input = GlobalInputMonitor::create();
    XTestInput xtest(display);
    ASSERT_TRUE(xtest.isConnected());
    const uint8_t control = KeyCodeMapping::xKeycode(59).value_or(0), c = KeyCodeMapping::xKeycode(8).value_or(0);
    for (int i = 0; i < runs.size(); ++i) {
        ChildTestSession::say(u"READY %1 waiting"_s.arg(i));
        ASSERT_TRUE(ChildTestSession::waitFor([] { return QCursor::pos() == kGoPoint; }, 20000));
        const auto environment = RecordingEffectOverlayWindow::environment([&] { return compositor->isCompositing(); });

        // Ctrl+C: the badge, dark, over the desktop's light grey.
        KeystrokeOverlayWindow badge(kEffectArea, KeystrokeOverlayConfiguration(), environment);
        badge.orderFront();
        ASSERT_TRUE(ChildTestSession::waitFor([&] { return badge.windowHandle()->isExposed(); }, 5000));
        KeystrokeMonitorService keys(KeystrokeMonitorService::defaultDependencies(input));
        keys.onKeystroke = [&](const QString& text) { badge.showKeystroke(text); };
        keys.start();
        xtest.keyState(control, true);
        xtest.key(c);
        xtest.keyState(control, false);
        const bool keyShown = ChildTestSession::waitFor([&] { return badge.text() == u"Ctrl+C"_s && badge.badgeOpacity() == 1; }, 5000);
        const QRect area = badge.geometry();
        const QPoint beside = (badge.badgeFrame().topLeft() + QPointF(4, badge.badgeFrame().height() / 2)).toPoint();
        // Until the server has the badge's last frame (or a while).
        QImage withBadge;
        const auto badgeRedNow = [&] {
            withBadge = BlackArea::rootPixelsAfterPaints(display, area);
            return withBadge.isNull() ? -1 : withBadge.pixelColor(beside).red();
        };
        ChildTestSession::waitFor([&] { return badgeRedNow() >= 0 && badgeRedNow() < 80; }, 3000);
        const int badgeRed = badgeRedNow();
        const int desktopRed = withBadge.isNull() ? -1 : withBadge.pixelColor(10, 10).red();
        const double badgeBlack = BlackArea::share(withBadge);
        const bool badgePassesThrough = ChildTestSession::waitFor(
            [&] { return passesThrough(badge, area.topLeft() + badge.badgeFrame().center().toPoint()); }, 2000);
        keys.stop();
        badge.close();

        // A press: rings grow from it, over the desktop, and are gone after the release.
        MouseClickHighlightWindow ripple(kEffectArea, MouseHighlightConfiguration(), environment, &pointerInBottomLeftPoints);
        ripple.orderFront();
        ASSERT_TRUE(ChildTestSession::waitFor([&] { return ripple.windowHandle()->isExposed(); }, 5000));
        MouseClickHighlightService pointer(MouseClickHighlightService::defaultDependencies(input));
        pointer.onMouseDown = [&](QPointF p) { ripple.showClickEffect(p); };
        pointer.onMouseUp = [&] { ripple.dismissClickEffect(); };
        pointer.onMouseDragged = [&](QPointF p) { ripple.moveClickEffect(p); };
        pointer.start(kEffectArea);
        xtest.move(kClick);
        xtest.button(1, true);
        const QRect around(kClick - QPoint(30, 30), QSize(60, 60));
        int mostBlue = 0;
        double worstBlack = 0;
        QElapsedTimer during;
        during.start();
        while (during.elapsed() < 400) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const QImage frame = BlackArea::rootPixelsAfterPaints(display, ripple.geometry());
            mostBlue = std::max(mostBlue, bluePixels(frame.copy(around.translated(-ripple.geometry().topLeft()))));
            worstBlack = std::max(worstBlack, BlackArea::share(frame));
        }
        // The server takes the window's empty input shape with its first frames: wait for it.
        const bool ripplePassesThrough = ChildTestSession::waitFor([&] { return passesThrough(ripple, kClick); }, 2000);
        xtest.button(1, false);
        const bool gone = ChildTestSession::waitFor([&] { return ripple.effects().ringCount() == 0 && ripple.drawnRegion().isEmpty(); }, 5000);
        const auto blueNow = [&] { return bluePixels(BlackArea::rootPixelsAfterPaints(display, around)); };
        ChildTestSession::waitFor([&] { return blueNow() == 0; }, 3000);
        const int blueAfter = blueNow();
        pointer.stop();
        ripple.close();

        ChildTestSession::say(u"RESULT %1 %2 %3 %4 %5 %6 %7 %8 %9 %10"_s.arg(i)
                                  .arg(int(keyShown)).arg(badgeRed).arg(desktopRed).arg(badgeBlack * 100, 0, 'f', 1)
                                  .arg(int(badgePassesThrough)).arg(mostBlue).arg(worstBlack * 100, 0, 'f', 1)
                                  .arg(int(ripplePassesThrough)).arg(QString::number(int(gone)) + u' ' + QString::number(blueAfter)));
    }
}

TEST(RecordingEffectOverlayWindowX11, KeysAndClicksShowOverTheDesktopWithAndWithoutACompositingManager)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    fixture.setRootBackground(QColor(200, 200, 200));
    fixture.showManaged(QRect(100, 100, 1500, 900), QColor(200, 200, 200), u"Desktop"_s);
    XTestInput input(server.displayName());
    ASSERT_TRUE(input.isConnected());
    input.move(QPoint(1800, 1000));
    const bool compositor[] = {false, true};
    ChildTestSession child(server, {kEffectsVariable, {u"plain"_s, u"composited"_s}, u"RecordingEffectOverlayChild.*"_s, true});
    for (int i = 0; i < 2; ++i) {
        const char* run = compositor[i] ? "with a compositing manager" : "without a compositing manager";
        ASSERT_EQ(child.await(u"READY"_s, i), u"waiting"_s) << run;
        ASSERT_TRUE(compositor[i] ? server.startCompositor() : server.stopCompositor()) << run;
        input.move(kGoPoint);
        const QStringList r = child.await(u"RESULT"_s, i).split(u' ');
        ASSERT_EQ(r.size(), 10) << r.join(u' ').toStdString();
        EXPECT_EQ(r[0], u"1"_s) << run << ": Ctrl+C shown";
        EXPECT_LT(r[1].toInt(), 80) << run << ": the badge's background";
        EXPECT_EQ(r[2].toInt(), 200) << run << ": the desktop beside the badge";
        EXPECT_LT(r[3].toDouble(), 1.0) << run << ": % of the badge window black";
        EXPECT_EQ(r[4], u"1"_s) << run << ": the pointer passes through the badge";
        EXPECT_GT(r[5].toInt(), 20) << run << ": pixels of the rings at most";
        EXPECT_LT(r[6].toDouble(), 1.0) << run << ": % of the ripple window black at worst";
        EXPECT_EQ(r[7], u"1"_s) << run << ": the pointer passes through the rings";
        EXPECT_EQ(r[8], u"1"_s) << run << ": the rings end";
        EXPECT_EQ(r[9].toInt(), 0) << run << ": ring pixels left after the release";
    }
    EXPECT_TRUE(child.finishedCleanly());
}
