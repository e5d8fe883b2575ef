// What the recording's pointer track sampler costs (bench/recording/pointer-track-bench.sh): runs
// RecordingMouseTracker over the whole primary screen with the desktop's pointer and move monitor,
// as the recording engine has it, for N seconds while a thread of its own moves the pointer like
// a mouse through XTest, and prints the process's CPU time over that span as a share of one core,
// less what the moving thread used. Before it, the same span's idle event loop is measured for
// comparison. Target: the sampler under 1 % of a core.
//   dz_bench_pointer_track [--seconds 60] [--fps 60] [--moves-per-second 125] [--fixed-pointer]
// --fixed-pointer reads no pointer at all, to tell the timer's share from the pointer reads'.
// Prints "key=value" lines; needs an X display ($DISPLAY).
#include "Platform/GlobalInputMonitor.h"
#include "Services/Recording/RecordingMouseTracker.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include <time.h>

using namespace Qt::StringLiterals;

namespace {

double cpuSeconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Runs the event loop for `seconds`; the process's CPU seconds meanwhile.
double runLoop(double seconds)
{
    const double before = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(qint64(seconds * 1000)), &loop, &QEventLoop::quit);
    loop.exec();
    return cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - before;
}

// Moves the pointer around a circle through XTest until stopped; its own CPU seconds at the end.
class PointerMover {
public:
    PointerMover(QPoint centre, int radius, int movesPerSecond)
    {
        m_thread = std::thread([=, this] {
            xcb_connection_t* c = xcb_connect(nullptr, nullptr);
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
            const auto period = std::chrono::nanoseconds(1'000'000'000 / std::max(1, movesPerSecond));
            auto next = std::chrono::steady_clock::now();
            for (int step = 0; !m_stop.load(); ++step) {
                const double angle = step * 0.05;
                xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root,
                                    int16_t(centre.x() + radius * std::cos(angle)), int16_t(centre.y() + radius * std::sin(angle)), 0);
                xcb_flush(c);
                next += period;
                std::this_thread::sleep_until(next);
            }
            xcb_disconnect(c);
            m_cpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        });
    }
    double stop()
    {
        m_stop = true;
        m_thread.join();
        return m_cpu;
    }

private:
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    double m_cpu = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption secondsOption(u"seconds"_s, u"Seconds to sample."_s, u"N"_s, u"60"_s);
    const QCommandLineOption fpsOption(u"fps"_s, u"The recording's frame rate."_s, u"F"_s, u"60"_s);
    const QCommandLineOption movesOption(u"moves-per-second"_s, u"Pointer moves a second."_s, u"M"_s, u"125"_s);
    const QCommandLineOption fixedOption(u"fixed-pointer"_s, u"Reads no pointer (what the rest costs)."_s);
    parser.addOptions({secondsOption, fpsOption, movesOption, fixedOption});
    parser.process(app);
    const double seconds = std::max(1.0, parser.value(secondsOption).toDouble());
    const int fps = parser.value(fpsOption).toInt();
    const int moves = parser.value(movesOption).toInt();
    if (QGuiApplication::platformName() != u"xcb"_s || !QGuiApplication::primaryScreen()) {
        std::fprintf(stderr, "needs an X display\n");
        return 1;
    }

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const double idle = runLoop(std::min(seconds, 5.0)) / std::min(seconds, 5.0);

    const auto input = GlobalInputMonitor::create();
    RecordingMouseTracker::Dependencies dependencies = RecordingMouseTracker::platformDependencies(input);
    if (parser.isSet(fixedOption))
        dependencies.mouseLocationProvider = [] { return QPointF(10, 10); };
    RecordingMouseTracker tracker(QRectF(0, 0, screen.width(), screen.height()), fps, std::move(dependencies));
    PointerMover mover(screen.center(), std::min(screen.width(), screen.height()) / 4, moves);
    const double before = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    tracker.start();
    runLoop(seconds);
    const std::vector<RecordedMouseSample> track = tracker.stop();
    const double used = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - before;
    const double moverCpu = mover.stop();
    const double share = (used - moverCpu) / seconds;

    std::printf("seconds=%.1f\n", seconds);
    std::printf("samples_per_second_setting=%d\n", tracker.samplesPerSecond());
    std::printf("samples=%zu\n", track.size());
    if (const auto& d = tracker.diagnostics())
        std::printf("effective_samples_per_second=%.2f\np95_interval_ms=%.2f\n", d->effectiveSamplesPerSecond, d->p95IntervalMs);
    std::printf("idle_loop_cpu_percent=%.3f\n", idle * 100);
    std::printf("sampler_cpu_percent=%.3f\n", share * 100);
    std::printf("target_cpu_percent=1.000\n");
    std::printf("within_target=%s\n", share < 0.01 ? "true" : "false");
    return 0;
}
