#include "BenchDesktop.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/Desktop/ShortcutConfig.h"
#include "Platform/Core/UserDefaults.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

// A full-screen capture as the user triggers it: the resident program is running, the launcher's
// action starts a second copy (`dezavovuru --action=captureFullscreen`), or the full-screen hot
// key is pressed through XTest, and the time runs until the PNG file is in place. Side by side,
// alternating within each iteration, with scrot and maim writing the same screen to a file. Each
// size runs on an X server of the bench's own, showing a desktop screenshot (the 1080p fixture,
// mirrored tile by tile on larger screens, so no tile repeats the one beside it byte for byte).
// Counters: the sides' median times, our median over theirs, and the resident program's memory at
// start, after the captures and after an idle pause; each side's min/median/max is printed.
namespace {

constexpr int kCapturesForMemory = 20;

// Polls every `pollMs` milliseconds.
bool waitFor(const std::function<bool()>& condition, int timeoutMs, int pollMs = 1)
{
    return benchWaitFor(condition, timeoutMs, pollMs * 1000);
}

// One X server of `size` with the desktop on it, a tray host, a session bus and a scratch home,
// and the resident program started there.
class Desk : public BenchDesk {
public:
    explicit Desk(QSize size)
        : BenchDesk({.size = size, .tray = true, .readyLogLine = u"Status bar item initialized"_s,
                     .settings = [](UserDefaults& defaults) {
                         // The default hot keys, so the full-screen one can be pressed too.
                         defaults.set(u"shortcuts.ovetDefaults.v1"_s, true);
                         defaults.set(u"fullscreenShortcut"_s, ShortcutConfig::defaultFullscreen.toJson());
                     }})
    {
    }

    QString exportFolder() const { return home() + u"/Desktop/Vuro Dezavovuru"_s; }
    QString scratch(const QString& name) const { return home() + u"/tmp/"_s + name; }

    // The path of the first PNG file to show in the export folder (the program writes a hidden
    // temporary file and renames it, so a visible name is a complete file); nothing after 30 s.
    std::optional<QString> awaitCapture() const
    {
        const QDir folder(exportFolder());
        QString found;
        if (!waitFor([&] {
                const QStringList files = folder.entryList({u"*.png"_s}, QDir::Files);
                if (files.isEmpty())
                    return false;
                found = folder.absoluteFilePath(files.first());
                return true;
            }, 30000))
            return std::nullopt;
        return found;
    }

    // Seconds from the second start until a new PNG file is in the export folder.
    std::optional<double> captureOurs()
    {
        QElapsedTimer timer;
        timer.start();
        QProcess second;
        second.setProcessEnvironment(environment());
        second.setStandardOutputFile(QProcess::nullDevice());
        second.start(benchProgramPath(), {u"--action=captureFullscreen"_s});
        const std::optional<QString> found = awaitCapture();
        const double seconds = timer.nsecsElapsed() / 1e9;
        second.waitForFinished(30000);
        if (!found || second.exitCode() != 0)
            return std::nullopt;
        QFile::remove(*found);
        return seconds;
    }

    // Seconds from the full-screen hot key (Ctrl+Shift+3, through XTest) until a new PNG file is
    // in the export folder.
    std::optional<double> captureOursByHotKey()
    {
        xcb_connection_t* c = xcb_connect(display().toLocal8Bit().constData(), nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const uint8_t keys[] = {37 /* Control_L */, 50 /* Shift_L */,
                                KeyCodeMapping::xKeycode(ShortcutConfig::defaultFullscreen.keyCode).value_or(12)};
        QElapsedTimer timer;
        timer.start();
        for (const uint8_t k : keys)
            xcb_test_fake_input(c, XCB_KEY_PRESS, k, XCB_CURRENT_TIME, root, 0, 0, 0);
        for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
            xcb_test_fake_input(c, XCB_KEY_RELEASE, *it, XCB_CURRENT_TIME, root, 0, 0, 0);
        xcb_flush(c);
        const std::optional<QString> found = awaitCapture();
        const double seconds = timer.nsecsElapsed() / 1e9;
        xcb_disconnect(c);
        if (!found)
            return std::nullopt;
        QFile::remove(*found);
        return seconds;
    }

    // Seconds for a peer to write the screen to a file; nothing when it failed.
    std::optional<double> capturePeer(const QString& program)
    {
        const QString out = scratch(program + u".png"_s);
        QProcess peer;
        peer.setProcessEnvironment(environment());
        peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        peer.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        peer.start(program, {out});
        const bool done = peer.waitForFinished(60000) && peer.exitStatus() == QProcess::NormalExit && peer.exitCode() == 0;
        const double seconds = timer.nsecsElapsed() / 1e9;
        const bool written = QFileInfo(out).size() > 0;
        QFile::remove(out);
        if (!done || !written)
            return std::nullopt;
        return seconds;
    }
};

struct Peer {
    QString name;
    bool installed;
    std::vector<double> seconds;
};

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// min/median/max of one side, in ms.
void printSide(const QString& name, const std::vector<double>& seconds)
{
    std::printf("  %-10s min %7.1f  median %7.1f  max %7.1f ms  (%zu runs)\n", qPrintable(name),
                *std::ranges::min_element(seconds) * 1000, median(seconds) * 1000, *std::ranges::max_element(seconds) * 1000,
                seconds.size());
}

void endToEnd(benchmark::State& state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    Desk desk(size);
    if (const QString failure = desk.start(); !failure.isEmpty()) {
        state.SkipWithError(failure.toStdString().c_str());
        return;
    }
    std::array<Peer, 2> peers{Peer{u"scrot"_s, !QStandardPaths::findExecutable(u"scrot"_s).isEmpty()},
                              Peer{u"maim"_s, !QStandardPaths::findExecutable(u"maim"_s).isEmpty()}};
    for (const Peer& peer : peers)
        if (!peer.installed)
            std::printf("%s is not installed: its side is skipped.\n", qPrintable(peer.name));

    const double rssStart = residentMiB(desk.programPid());
    std::vector<double> ours;
    int captures = 0;
    int turn = 0;
    for (auto _ : state) {
        // A/B: ours first on even turns, the peers first on odd ones.
        const auto runPeers = [&] {
            for (Peer& peer : peers) {
                if (!peer.installed)
                    continue;
                if (const auto seconds = desk.capturePeer(peer.name))
                    peer.seconds.push_back(*seconds);
            }
        };
        if (turn % 2 == 1)
            runPeers();
        const auto seconds = state.range(2) ? desk.captureOursByHotKey() : desk.captureOurs();
        if (!seconds) {
            state.SkipWithError("the capture did not arrive");
            return;
        }
        state.SetIterationTime(*seconds);
        ours.push_back(*seconds);
        ++captures;
        if (turn % 2 == 0)
            runPeers();
        ++turn;
    }
    // The memory goal is for twenty captures; top up when the run had fewer.
    while (captures < kCapturesForMemory && (state.range(2) ? desk.captureOursByHotKey() : desk.captureOurs()))
        ++captures;
    const double rssAfter = residentMiB(desk.programPid());
    QThread::msleep(5000);
    const double rssIdle = residentMiB(desk.programPid());

    // Medians: a run the shared machine stalled moves them least.
    const double oursMedian = median(ours);
    std::printf("%dx%d, %s:\n", size.width(), size.height(), state.range(2) ? "hot key" : "second start");
    printSide(u"ours"_s, ours);
    state.counters["ours_s"] = oursMedian;
    for (const Peer& peer : peers) {
        if (peer.seconds.empty())
            continue;
        const double theirs = median(peer.seconds);
        printSide(peer.name, peer.seconds);
        std::printf("  ours/%s (medians) %.2fx\n", qPrintable(peer.name), oursMedian / theirs);
        state.counters[(peer.name + u"_s"_s).toStdString()] = theirs;
        state.counters[(u"ours_vs_"_s + peer.name).toStdString()] = oursMedian / theirs;
    }
    state.counters["rss_start_MiB"] = rssStart;
    state.counters["rss_after_MiB"] = rssAfter;
    state.counters["rss_idle_MiB"] = rssIdle;
    state.counters["rss_growth_MiB"] = rssIdle - rssStart;
    state.counters["captures"] = captures;
}

} // namespace

// The third argument: 0 starts the capture as the launcher does (a second start of the program),
// 1 with the full-screen hot key.
BENCHMARK(endToEnd)->Args({1920, 1080, 0})->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(endToEnd)->Args({3840, 2160, 0})->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(endToEnd)->Args({1920, 1080, 1})->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(endToEnd)->Args({3840, 2160, 1})->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
// Key to file on the largest screen (goal under 0.8 s).
BENCHMARK(endToEnd)->Args({7680, 4320, 1})->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--show-desktop") == 0)
        return showBenchDesktop(argc, argv);
    QCoreApplication app(argc, argv);
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty() || QStandardPaths::findExecutable(u"dbus-daemon"_s).isEmpty()) {
        std::puts("EndToEndBench needs Xvfb and dbus-daemon; skipped.");
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
