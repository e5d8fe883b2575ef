// Scrolling capture of a ten-screen page at 1080p, as App wires it, on an X server of the bench's
// own (1920x1080, openbox): a scrolling window of known content (10800 rows, 1900 wide, 60 pixels
// a wheel click) fills the screen; the session selects its viewport less 10 pixels around, takes
// the first frame, then either runs auto-scroll to "reached bottom" or has a user's wheel turn one
// click every 50 ms to the end, and copies. Each run is checked against the window's own content.
// Modes: "auto" and "manual" without a compositing manager, "auto-composited" under xcompmgr.
//
// Counters per mode: "seconds_to_copy" (from auto-scroll's start, or the first click, to the PNG
// on the clipboard), "seconds_a_screen" (the same over the number of screens the page holds),
// "misplaced_rows" and "missing_rows" (target 0) and "matched_rows".
//
// Run: build/release/bench/dz_bench_ScrollingCapture (needs Xvfb, openbox, xcompmgr).

#include "App/Wiring/ProcessWiringInstall.h"
#include "App/Wiring/ScrollingCaptureWiring.h"
#include "Platform/PlatformServices.h"
#include "support/PrivateXServer.h"
#include "support/ScrollTargetWindow.h"
#include "support/StitchedImageComparison.h"
#include "support/XTestInput.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr int pageRows = 10800;

struct Outcome {
    bool ok = false;
    double seconds = 0;
    StitchComparison compared;
};

// Runs the event loop until `done` holds; false after `timeoutMs`.
bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(500);
    }
    return true;
}

void waitMs(int ms)
{
    QElapsedTimer timer;
    timer.start();
    waitFor([&] { return timer.elapsed() >= ms; }, ms + 1000);
}

Outcome runOnce(const QString& display, bool automatic)
{
    Outcome outcome;
    ScrollTargetWindow target(display, {u"--scroll-area"_s, u"--rows"_s, QString::number(pageRows), u"--width"_s, u"1900"_s,
                                        u"--geometry"_s, u"1916x1000+0+0"_s});
    if (!target.waitUntilShown()) {
        std::fprintf(stderr, "target: %s\n", qPrintable(target.failure()));
        return outcome;
    }
    ScrollingCaptureCoordinator coordinator(scrollingCaptureDependencies(PlatformServices::shared()));
    XTestInput input(display);
    const QRect region = target.viewport().adjusted(10, 10, -10, -10);
    const ScreenTopology topology = PlatformServices::shared().capture.topology->currentTopology().value_or(ScreenTopology());
    coordinator.beginSession(topology.bottomLeftFromRootPixels(QRectF(region)), ImageFormat::png(), {}, nullptr, {});
    coordinator.startCapture();
    if (!waitFor([&] { return coordinator.sessionModel()->acceptedFrameCount() == 1; }, 20000))
        return outcome;

    QElapsedTimer clock;
    clock.start();
    if (automatic) {
        coordinator.toggleAutoScrolling();
        if (!waitFor([&] { return coordinator.sessionModel()->phase() == ScrollingCapturePhase::stopped; }, 120000))
            return outcome;
    } else {
        input.move(region.center());
        const int clicks = (pageRows - target.viewport().height()) / ScrollTargetWindow::kWheelStep + 2;
        for (int i = 0; i < clicks; ++i) {
            input.button(5, true);
            input.button(5, false);
            waitMs(50);
        }
        // The last scroll's commit.
        waitMs(400);
    }
    coordinator.complete(ScrollingCaptureCompletionAction::copyToClipboard);
    if (!waitFor([&] { return !coordinator.isActive(); }, 60000))
        return outcome;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QImage copied = data ? QImage::fromData(data->data(u"image/png"_s)) : QImage();
    outcome.seconds = clock.nsecsElapsed() / 1e9;
    if (copied.isNull())
        return outcome;
    outcome.compared = compareStitched(copied, target.truth(), 10, 0);
    outcome.ok = true;
    return outcome;
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    for (const char* var : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(var, (home.path() + u'/' + QString::fromLatin1(var)).toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    PrivateXServer server;
    if (!server.isRunning()) {
        std::fprintf(stderr, "no X server: %s\n", qPrintable(server.failure()));
        return 1;
    }
    qputenv("DISPLAY", server.displayName().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(u"com.vuro.dadevoviza"_s);
    qputenv("DZ_SCROLL_TARGET", QDir(QCoreApplication::applicationDirPath()).filePath(u"dz_bench_scroll_target"_s).toLocal8Bit());
    installProcessWiring();

    const double screens = double(pageRows) / 1000;
    int failures = 0;
    // Without a compositing manager the chrome inside the full-screen region would show in live
    // frames, so auto-scroll takes stills; with one it takes the live stream's frames.
    const struct {
        const char* mode;
        bool automatic;
        bool composited;
    } runs[] = {{"auto", true, false}, {"manual", false, false}, {"auto-composited", true, true}};
    for (const auto& run : runs) {
        if (run.composited && !server.startCompositor()) {
            std::printf("%s: no compositing manager\n", run.mode);
            ++failures;
            continue;
        }
        const Outcome o = runOnce(server.displayName(), run.automatic);
        const char* mode = run.mode;
        if (!o.ok) {
            std::printf("%s: failed\n", mode);
            ++failures;
            continue;
        }
        std::printf("%s: seconds_to_copy=%.2f seconds_a_screen=%.2f misplaced_rows=%d missing_rows=%d extra_rows=%d matched_rows=%d (%s)\n",
                    mode, o.seconds, o.seconds / screens, o.compared.misplacedRows, o.compared.missingRows, o.compared.extraRows,
                    o.compared.matchedRows, qPrintable(o.compared.describe()));
        std::fflush(stdout);
    }
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    app.exec();
    return failures;
}
