// The recording result card's bench's driver (bench/recording/stop-to-card-bench.sh): how long
// from a stop from the tray (the process's coordinator as App wires it, recording the screen's
// middle half) until the result card is on screen, read back from the X server's root window by a
// thread of its own.
//   dz_bench_recording_stop_to_card --runs N [--seconds S]
// Each run starts a session, presses record, lets the engine record S seconds (default 2) and
// stops. The first run, not counted, finds the card's control strip and its background colour
// once settled; each counted run is done when 90 % of that background shows. The next session closes the card. Prints "compositing=",
// "latency_ms=" with every run's time, then "median_ms=", "p90_ms=" and "missed=" (runs that
// showed no card within 10 s). Exits 1 when the X server cannot be reached or no card showed.
#include "App/Wiring/ProcessWiringInstall.h"
#include "App/Wiring/RecordingWiring.h"
#include "Features/Recording/Result/RecordingResultWindow.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Features/Recording/RecordingToolbarWindow.h"
#include "Platform/CompositorStatus.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "support/XTestInput.h"

#include "LatencyTrials.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QHash>
#include <QScreen>
#include <QTimer>

#include <algorithm>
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

// The most common colour of `image` (the card's strip, at rest: its background).
QRgb mostCommon(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] & 0xffffff];
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return best;
}

int pixelsOf(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += (line[x] & 0xffffff) == colour;
    }
    return n;
}

struct Shared {
    std::mutex mutex;
    QRect card;  // the card window's frame in root pixels, once shown
    std::atomic<bool> recording = false;
    std::atomic<bool> stopped = false;
    SteadyClock::time_point stopTime;
};

Trials measure(const QString& display, QObject* main, Shared& shared, const QRectF& rectPoints, int runs, int seconds)
{
    Trials trials;
    XTestInput x(display);
    if (!x.isConnected()) {
        trials.failed = true;
        return trials;
    }
    const auto waitUntil = [](const std::function<bool()>& done, std::chrono::milliseconds limit) {
        const auto until = SteadyClock::now() + limit;
        while (SteadyClock::now() < until) {
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    };
    // A session, record, S seconds, then the stop: true once stopped.
    const auto recordAndStop = [&] {
        shared.recording = false;
        onMain(main, [&] {
            {
                std::scoped_lock lock(shared.mutex);
                shared.card = {};
            }
            RecordingCoordinator::shared().showToolbar(rectPoints, RecordingCaptureMode::area, std::nullopt, {});
        });
        bool pressed = false;
        waitUntil(
            [&] {
                onMain(main, [&] {
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (auto* toolbar = qobject_cast<RecordingToolbarWindow*>(w); toolbar && toolbar->isVisible() && toolbar->onRecord) {
                            toolbar->onRecord();
                            pressed = true;
                            break;
                        }
                });
                return pressed;
            },
            std::chrono::seconds(5));
        if (!pressed) {
            std::fprintf(stderr, "no record panel to press\n");
            return false;
        }
        if (!waitUntil([&] { return shared.recording.load(); }, std::chrono::seconds(15))) {
            std::fprintf(stderr, "the engine did not start recording\n");
            return false;
        }
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        onMain(main, [&] {
            shared.stopTime = SteadyClock::now();
            RecordingCoordinator::shared().stopFromStatusItem();
        });
        return true;
    };
    const auto card = [&] {
        std::scoped_lock lock(shared.mutex);
        return shared.card;
    };

    // The first run: the card at rest, and the screen without it.
    if (!recordAndStop() || !waitUntil([&] { return !card().isEmpty(); }, std::chrono::seconds(10))) {
        std::fprintf(stderr, "no result card\n");
        trials.failed = true;
        return trials;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // The control strip at the card's foot (inside the window's 16-pixel margin), by its
    // background: the preview above it shows each recording's own frames, and its buttons come
    // on once the file is through the after-capture actions.
    const QRect window = card();
    const QRect frame(window.left() + 16, window.bottom() - 16 - 52 + 1, window.width() - 32, 52);
    const QImage settled = x.rootImage(frame);
    const QRgb background = mostCommon(settled);
    const int want = pixelsOf(settled, background) * 9 / 10;
    std::fprintf(stderr, "card=%d,%d %dx%d background=%06x pixels=%d\n", frame.x(), frame.y(), frame.width(), frame.height(),
                 unsigned(background), want);
    onMain(main, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<RecordingResultWindow*>(w))
                w->hide();
    });
    if (want <= 0) {
        trials.failed = true;
        return trials;
    }

    for (int i = 0; i < runs; ++i) {
        if (!recordAndStop()) {
            ++trials.missed;
            continue;
        }
        const bool seen = waitUntil([&] { return pixelsOf(x.rootImage(frame), background) >= want; }, std::chrono::seconds(10));
        if (seen)
            trials.latencies.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - shared.stopTime).count());
        trials.missed += !seen;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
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
        // The program's identity, which the recording's start checks.
        QApplication::setApplicationName(u"Dezavovuru V"_s);
        QApplication::setDesktopFileName(u"com.vuro.dadevoviza"_s);
        QCommandLineParser parser;
        parser.addOption({u"runs"_s, u"runs"_s, u"N"_s, u"10"_s});
        parser.addOption({u"seconds"_s, u"seconds recorded"_s, u"S"_s, u"2"_s});
        parser.process(app);
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) {
            std::fprintf(stderr, "dz_bench_recording_stop_to_card: no screen\n");
            return 1;
        }
        const QRect root = screen->geometry();
        const QString display = qEnvironmentVariable("DISPLAY");
        const std::unique_ptr<CompositorStatus> compositor = CompositorStatus::makeForApplication();

        installProcessWiring();
        installRecordingWiring();
        Shared shared;
        QObject::connect(&ScreenRecordingManager::shared(), &ScreenRecordingManager::stateChanged, &app,
                         [&](RecordingState state) { shared.recording = state == RecordingState::recording; });
        const QRect area(root.width() / 4, root.height() / 4, root.width() / 2, root.height() / 2);
        const QRectF rectPoints(area.x(), root.height() - area.y() - area.height(), area.width(), area.height());

        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &app, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<RecordingResultWindow*>(w) && w->isVisible()) {
                    std::scoped_lock lock(shared.mutex);
                    if (shared.card.isEmpty())
                        shared.card = w->frameGeometry();
                }
        });
        watch.start(20);

        const int runs = parser.value(u"runs"_s).toInt(), seconds = std::max(1, parser.value(u"seconds"_s).toInt());
        const Trials trials = measureWhileRunning(app, [&] { return measure(display, &app, shared, rectPoints, runs, seconds); });
        print(compositor->isCompositing(), trials);
        result = trials.failed ? 1 : 0;
    }
    if (!home.isEmpty())
        QDir(home).removeRecursively();
    return result;
}
