// The recording effects bench's driver (bench/recording/effects-bench.sh): how long from a key
// press or a button press (XTest) to the first frame on screen that shows its badge or its
// ripple, read back from the X server's root window by a thread of its own.
//   dz_bench_recording_effects keystroke --presses N     our badge (Ctrl+C) over the whole screen
//   dz_bench_recording_effects ripple --clicks N         our ripple, a press in the screen's middle
//   dz_bench_recording_effects watch --rect X,Y,W,H --presses N
//                                                        another program's window (screenkey)
// --rect is the watched area in root pixels (default: 240 x 100 above the bottom centre). Prints
// "latency_ms=" with every press's time, then "median_ms=", "p90_ms=" and "missed=" (presses
// that showed nothing within 2 s). Exits 1 when the X server cannot be reached.
#include "Features/Recording/Overlays/KeystrokeOverlayWindow.h"
#include "Features/Recording/Overlays/MouseClickHighlightWindow.h"
#include "Platform/CompositorStatus.h"
#include "Platform/GlobalInputMonitor.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/QtScreenTopology.h"
#include "Services/ScreenRecording/KeystrokeMonitorService.h"
#include "Services/ScreenRecording/MouseClickHighlightService.h"
#include "support/XTestInput.h"

#include "LatencyTrials.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;
using namespace LatencyTrials;

namespace {

constexpr int kShade = 16;

// Pixels that differ from the picture before by more than a faint shade (6 % of the range).
int changedPixels(const QImage& now, const QImage& before)
{
    if (now.size() != before.size())
        return 0;
    int changed = 0;
    for (int y = 0; y < now.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(now.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        for (int x = 0; x < now.width(); ++x)
            changed += std::abs(qRed(a[x]) - qRed(b[x])) > kShade || std::abs(qGreen(a[x]) - qGreen(b[x])) > kShade
                       || std::abs(qBlue(a[x]) - qBlue(b[x])) > kShade;
    }
    return changed;
}

// Pixels changed for a frame to count as showing the effect.
constexpr int kShownPixels = 6;

// A picture of `area` once it has stopped changing (two equal reads 10 ms apart, within 2 s).
QImage settled(XTestInput& x, const QRect& area)
{
    QImage before = x.rootImage(area);
    for (int i = 0; i < 200; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        QImage again = x.rootImage(area);
        if (changedPixels(again, before) == 0)
            break;
        before = std::move(again);
    }
    return before;
}

// Waits until `area` shows what it showed before (the effect went), at most `seconds`.
bool waitUntilBack(XTestInput& x, const QRect& area, const QImage& before, double seconds)
{
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
        if (changedPixels(x.rootImage(area), before) == 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// Presses (the keys, or the button at `click`) `count` times; each time the time until `area`
// changes. Runs on a thread of its own, with its own connections.
Trials measure(const QString& display, const QRect& area, int count, std::optional<QPoint> click)
{
    Trials trials;
    XTestInput x(display);
    if (!x.isConnected())
        return trials;
    const uint8_t control = KeyCodeMapping::xKeycode(59).value_or(37), c = KeyCodeMapping::xKeycode(8).value_or(54);
    if (click)
        x.move(*click);
    const QImage atRest = settled(x, area);
    for (int i = 0; i < count; ++i) {
        // Timed from the C of Ctrl+C: what Ctrl alone shows (screenkey shows it) is the picture before.
        QImage before = atRest;
        if (!click) {
            x.keyState(control, true);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            before = settled(x, area);
        }
        const auto start = Clock::now();
        if (click)
            x.button(1, true);
        else
            x.keyState(c, true);
        bool seen = false;
        while (Clock::now() - start < std::chrono::seconds(2)) {
            if (changedPixels(x.rootImage(area), before) >= kShownPixels) {
                trials.latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                seen = true;
                break;
            }
        }
        trials.missed += !seen;
        if (click) {
            x.button(1, false);
        } else {
            x.keyState(c, false);
            x.keyState(control, false);
        }
        waitUntilBack(x, area, atRest, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    return trials;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(u"mode"_s, u"keystroke, ripple or watch"_s);
    parser.addOption({u"presses"_s, u"key presses"_s, u"N"_s, u"20"_s});
    parser.addOption({u"clicks"_s, u"button presses"_s, u"N"_s, u"20"_s});
    parser.addOption({u"rect"_s, u"watched area"_s, u"X,Y,W,H"_s});
    parser.process(app);
    const QString mode = parser.positionalArguments().value(0);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "dz_bench_recording_effects: no screen\n");
        return 1;
    }
    const QRect root = screen->geometry();
    const QString display = qEnvironmentVariable("DISPLAY");
    QRect area(root.center().x() - 120, root.bottom() - 140, 240, 100);
    if (parser.isSet(u"rect"_s)) {
        const QStringList p = parser.value(u"rect"_s).split(u',');
        if (p.size() == 4)
            area = QRect(p[0].toInt(), p[1].toInt(), p[2].toInt(), p[3].toInt());
    }
    const std::unique_ptr<CompositorStatus> compositor = CompositorStatus::makeForApplication();
    const auto environment = RecordingEffectOverlayWindow::environment([&] { return compositor->isCompositing(); });
    const std::shared_ptr<GlobalInputMonitor> input = GlobalInputMonitor::create();
    // The whole screen is recorded.
    const QRectF everything(0, 0, root.width(), root.height());

    std::unique_ptr<KeystrokeOverlayWindow> badge;
    std::unique_ptr<KeystrokeMonitorService> keys;
    std::unique_ptr<MouseClickHighlightWindow> ripple;
    std::unique_ptr<MouseClickHighlightService> pointer;
    std::optional<QPoint> click;
    int count = parser.value(u"presses"_s).toInt();
    if (mode == u"keystroke"_s) {
        KeystrokeOverlayConfiguration config;
        config.displayDuration = 0.3;
        badge = std::make_unique<KeystrokeOverlayWindow>(everything, config, environment);
        badge->orderFront();
        keys = std::make_unique<KeystrokeMonitorService>(KeystrokeMonitorService::defaultDependencies(input));
        keys->onKeystroke = [&](const QString& text) { badge->showKeystroke(text); };
        keys->start();
    } else if (mode == u"ripple"_s) {
        ripple = std::make_unique<MouseClickHighlightWindow>(everything, MouseHighlightConfiguration(), environment,
                                                             &pointerInBottomLeftPoints);
        ripple->orderFront();
        pointer = std::make_unique<MouseClickHighlightService>(MouseClickHighlightService::defaultDependencies(input));
        pointer->onMouseDown = [&](QPointF p) { ripple->showClickEffect(p); };
        pointer->onMouseUp = [&] { ripple->dismissClickEffect(); };
        pointer->start(everything);
        click = root.center();
        area = QRect(root.center() - QPoint(40, 40), QSize(80, 80));
        count = parser.value(u"clicks"_s).toInt();
    } else if (mode != u"watch"_s) {
        parser.showHelp(1);
    }

    // Once the window is on screen and the event loop runs.
    const Trials trials = measureWhileRunning(app, [&] { return measure(display, area, count, click); });
    print(compositor->isCompositing(), trials);
    return 0;
}
