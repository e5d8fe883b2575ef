// The recording session's start bench's driver (bench/recording/session-show-bench.sh): how long
// from asking the process's coordinator (as App wires it) for an area session until the record
// panel and the region overlay's border are on screen, read back from the X server's root window
// by a thread of its own.
//   dz_bench_recording_session_show --sessions N
// The area is the screen's middle half. A first session, not counted, finds where the panel's
// white and the border's accent show once settled; each counted session is done when both show at
// least 90 % of those pixels. Each session is ended with a delete and the screen waited back to
// rest before the next. Prints "compositing=", "latency_ms=" with every session's time, then
// "median_ms=", "p90_ms=" and "missed=" (sessions that showed nothing within 5 s). Exits 1 when
// the X server cannot be reached.
#include "App/Wiring/ProcessWiringInstall.h"
#include "App/Wiring/RecordingWiring.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Features/Recording/RecordingToolbarWindow.h"
#include "Platform/CompositorStatus.h"
#include "support/XTestInput.h"

#include "LatencyTrials.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using SteadyClock = std::chrono::steady_clock;
using namespace LatencyTrials;

namespace {

constexpr int kNear = 10;

bool isAccent(QRgb p)
{
    return std::abs(qRed(p) - 203) <= kNear && std::abs(qGreen(p) - 56) <= kNear && std::abs(qBlue(p) - 139) <= kNear;
}

bool isWhite(QRgb p)
{
    return qRed(p) >= 250 && qGreen(p) >= 250 && qBlue(p) >= 250;
}

int count(const QImage& image, bool (*test)(QRgb))
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += test(line[x]);
    }
    return n;
}

// What the main thread and the measuring thread share.
struct Shared {
    std::atomic<bool> active = false;
    std::atomic<bool> started = false;
    SteadyClock::time_point startTime;
    std::mutex panelMutex;
    QRect panel;  // the record panel's frame in root pixels, once shown
};

// The border's four edges, ±6 px across each.
std::array<QRect, 4> borderStrips(const QRect& area)
{
    constexpr int d = 6;
    return {QRect(area.left() - d, area.top() - d, area.width() + 2 * d, 2 * d),
            QRect(area.left() - d, area.bottom() - d, area.width() + 2 * d, 2 * d),
            QRect(area.left() - d, area.top() + d, 2 * d, area.height() - 2 * d),
            QRect(area.right() - d, area.top() + d, 2 * d, area.height() - 2 * d)};
}

Trials measure(const QString& display, QObject* main, Shared& shared, const QRectF& rectPoints, const QRect& area, int sessions)
{
    Trials trials;
    XTestInput x(display);
    if (!x.isConnected()) {
        trials.failed = true;
        return trials;
    }
    const auto strips = borderStrips(area);
    const auto accentPixels = [&] {
        int n = 0;
        for (const QRect& s : strips)
            n += count(x.rootImage(s), isAccent);
        return n;
    };
    const auto begin = [&] {
        shared.started = false;
        QMetaObject::invokeMethod(main, [&] {
            shared.startTime = SteadyClock::now();
            shared.started = true;
            RecordingCoordinator::shared().showToolbar(rectPoints, RecordingCaptureMode::area, std::nullopt, {});
        });
        while (!shared.started)
            std::this_thread::yield();
    };
    const auto end = [&](QRect panel) {
        onMain(main, [] { RecordingCoordinator::shared().deleteFromShortcut(); });
        const auto until = SteadyClock::now() + std::chrono::seconds(5);
        while (SteadyClock::now() < until && (shared.active || accentPixels() > 0 || (!panel.isEmpty() && count(x.rootImage(panel), isWhite) > 0)))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    };

    // The first session: where its pixels show once settled.
    begin();
    QRect panel;
    for (int i = 0; i < 500 && panel.isEmpty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::scoped_lock lock(shared.panelMutex);
        panel = shared.panel;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    const int settledAccent = accentPixels();
    const int settledWhite = panel.isEmpty() ? 0 : count(x.rootImage(panel), isWhite);
    std::fprintf(stderr, "panel=%d,%d %dx%d white=%d accent=%d\n", panel.x(), panel.y(), panel.width(), panel.height(),
                 settledWhite, settledAccent);
    end(panel);
    if (panel.isEmpty() || settledWhite == 0 || settledAccent == 0) {
        trials.failed = true;
        return trials;
    }
    const int wantAccent = std::max(1, settledAccent * 9 / 10), wantWhite = std::max(1, settledWhite * 9 / 10);

    for (int i = 0; i < sessions; ++i) {
        begin();
        bool seen = false, accentSeen = false, whiteSeen = false;
        while (SteadyClock::now() - shared.startTime < std::chrono::seconds(5)) {
            accentSeen = accentSeen || accentPixels() >= wantAccent;
            whiteSeen = whiteSeen || count(x.rootImage(panel), isWhite) >= wantWhite;
            if (accentSeen && whiteSeen) {
                trials.latencies.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - shared.startTime).count());
                seen = true;
                break;
            }
        }
        trials.missed += !seen;
        end(panel);
    }
    return trials;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QString home = makeScratchHome();
    int result = 0;
    {
        QApplication app(argc, argv);
        QCommandLineParser parser;
        parser.addOption({u"sessions"_s, u"sessions"_s, u"N"_s, u"20"_s});
        parser.process(app);
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) {
            std::fprintf(stderr, "dz_bench_recording_session_show: no screen\n");
            return 1;
        }
        const QRect root = screen->geometry();
        const QString display = qEnvironmentVariable("DISPLAY");
        const int sessions = parser.value(u"sessions"_s).toInt();
        const std::unique_ptr<CompositorStatus> compositor = CompositorStatus::makeForApplication();

        installProcessWiring();
        installRecordingWiring();
        Shared shared;
        RecordingCoordinator& coordinator = RecordingCoordinator::shared();
        QObject::connect(&coordinator, &RecordingCoordinator::isActiveChanged, &app, [&](bool active) { shared.active = active; });
        // The screen's middle half; bottom-left points, and root pixels (one screen, scale 1).
        const QRect area(root.width() / 4, root.height() / 4, root.width() / 2, root.height() / 2);
        const QRectF rectPoints(area.x(), root.height() - area.y() - area.height(), area.width(), area.height());

        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &app, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<RecordingToolbarWindow*>(w) && w->isVisible()) {
                    std::scoped_lock lock(shared.panelMutex);
                    if (shared.panel.isEmpty())
                        shared.panel = w->frameGeometry();
                }
        });
        watch.start(20);

        const Trials trials = measureWhileRunning(app, [&] { return measure(display, &app, shared, rectPoints, area, sessions); });
        print(compositor->isCompositing(), trials);
        result = trials.failed ? 1 : 0;
    }
    if (!home.isEmpty())
        QDir(home).removeRecursively();
    return result;
}
