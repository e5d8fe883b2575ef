// Opening the settings as a user does from a launcher, beside Flameshot: with both programs
// resident, `dezavovuru --action=openPreferences` and `flameshot config` are run alternately, and
// each is timed from the command's start until a new top-level window of the program is managed
// and viewable on the X server; the window is then closed through the window manager's delete
// request. Each side's first run opens its window for the first time, the rest reopen it.
// Needs a session bus (run it inside `dbus-run-session`); runs itself on an X server of its own
// when $DISPLAY is not set. Usage: dz_bench_PreferencesOpen [dezavovuru binary] [--benchmark…]

#include "DesktopProgramsBench.h"
#include "PrivateDisplayBench.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

struct Rig : DesktopProgramsRig {
    DesktopCommand oursOpen, flameshotOpen;

    QString setUp(const QString& program)
    {
        if (QString failure = DesktopProgramsRig::setUp(program); !failure.isEmpty())
            return failure;
        oursOpen = {dezavovuru, {u"--action=openPreferences"_s}};
        flameshotOpen = {flameshotPath, {u"config"_s}};
        return {};
    }

    // Milliseconds from the command's start to its new window being viewable; negative on a
    // time-out. The window is closed again afterwards.
    double open(const DesktopCommand& command)
    {
        const auto shown = openWindow(command);
        if (!shown)
            return -1;
        closeWindow(shown->first);
        return shown->second;
    }
};

Rig* g_rig = nullptr;

void BM_OpenSettings(benchmark::State& state)
{
    QList<double> ours, theirs;
    for (auto _ : state) {
        const double a = g_rig->open(g_rig->oursOpen);
        const double b = g_rig->open(g_rig->flameshotOpen);
        if (a < 0 || b < 0) {
            state.SkipWithError(a < 0 ? "our settings window did not appear" : "flameshot's configuration window did not appear");
            return;
        }
        ours << a;
        theirs << b;
        state.SetIterationTime(a / 1000);
    }
    // The first run of each side opens its window for the first time.
    state.counters["dezavovuru_first_ms"] = ours.first();
    state.counters["flameshot_first_ms"] = theirs.first();
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    state.counters["dezavovuru_median_ms"] = ours[ours.size() / 2];
    state.counters["flameshot_median_ms"] = theirs[theirs.size() / 2];
    state.counters["ratio"] = ours[ours.size() / 2] / theirs[theirs.size() / 2];
}
BENCHMARK(BM_OpenSettings)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runDesktopProgramsBench(argc, argv, "PreferencesOpenBench", g_rig);
}
