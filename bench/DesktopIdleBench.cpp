// The resident program at rest, beside Flameshot's daemon: each repetition starts one side in a
// scratch home past our first-run tour, under a tray that embeds icons (trayer), and measures
//   - start → tray icon shown: from the command's start until a window of the process is
//     embedded in the tray and viewable (the manual time, and tray_ms);
//   - resident memory 5 s after the start: rss_mb, with anon_mb and file_mb (file-backed and
//     shared memory) from /proc/PID/status; and what the program alone costs, from
//     /proc/PID/smaps_rollup with one copy of it running: private_mb (Private_Clean +
//     Private_Dirty, the pages no other process maps), private_dirty_mb (Private_Dirty: its own
//     heap, stacks and written pages, what the machine gets back when it ends; clean file pages
//     stay in the page cache either way) and pss_mb (its proportional share of every page);
//   - the process's CPU time (utime + stime, cpu_ms; and the scheduler's nanosecond run time of
//     all its threads, sched_ms) while another client's full-screen window opens and closes 19
//     times, each time managed by the window manager and then destroyed;
// then ends the side. The sides' repetitions run interleaved in a random order; Flameshot's settings
// are those after its first run (no launch message). At the end, min, median and max of each
// measure per side and the ratio of the medians (ours over Flameshot's).
// Needs a session bus (run it inside `dbus-run-session`), trayer and flameshot; runs itself on an
// X server of its own when $DISPLAY is not set.
// Usage: dz_bench_DesktopIdle [dezavovuru binary] [--benchmark…]

#include "BenchFlameshot.h"
#include "DesktopProgramsBench.h"
#include "PrivateDisplayBench.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

double fewest(const std::vector<double>& values)
{
    return *std::ranges::min_element(values);
}
double most(const std::vector<double>& values)
{
    return *std::ranges::max_element(values);
}

// Resident memory of a process, in MB, from /proc/PID/status and /proc/PID/smaps_rollup.
struct ResidentMemory {
    double total = 0, anonymous = 0, fileBacked = 0;
    double privatePages = 0, privateDirty = 0, proportional = 0;
};

std::optional<ResidentMemory> residentMemory(qint64 pid)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    ResidentMemory memory;
    const auto kb = [](const QByteArray& line) { return line.simplified().split(' ').value(1).toDouble() / 1024; };
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            memory.total = kb(line);
        else if (line.startsWith("RssAnon:"))
            memory.anonymous = kb(line);
        else if (line.startsWith("RssFile:") || line.startsWith("RssShmem:"))
            memory.fileBacked += kb(line);
    }
    QFile rollup(u"/proc/%1/smaps_rollup"_s.arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        if (line.startsWith("Pss:"))
            memory.proportional = kb(line);
        else if (line.startsWith("Private_Clean:"))
            memory.privatePages += kb(line);
        else if (line.startsWith("Private_Dirty:")) {
            memory.privatePages += kb(line);
            memory.privateDirty = kb(line);
        }
    }
    return memory;
}

// utime + stime of all the process's threads, in ms (clock-tick resolution).
double cpuMilliseconds(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The fields after the command name, which may hold spaces: state is the first, utime the 12th.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return (fields[11].toDouble() + fields[12].toDouble()) * 1000 / double(::sysconf(_SC_CLK_TCK));
}

// The scheduler's run time of all the process's threads, in ms.
double scheduledMilliseconds(qint64 pid)
{
    double ns = 0;
    const QDir tasks(u"/proc/%1/task"_s.arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(task + u"/schedstat"_s));
        if (schedstat.open(QIODevice::ReadOnly))
            ns += schedstat.readAll().split(' ').value(0).toDouble();
    }
    return ns / 1e6;
}

struct Rig {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    DesktopWindows windows;
    std::unique_ptr<QProcess> tray;
    QString dezavovuru, flameshotPath;
    xcb_atom_t pidAtom = 0, stateAtom = 0, fullscreenAtom = 0;
    std::vector<xcb_window_t> trayWindows; // the tray program's own windows, where icons are embedded

    ~Rig()
    {
        if (tray) {
            tray->terminate();
            if (!tray->waitForFinished(3000))
                tray->kill();
        }
    }

    QString setUp(const QString& program)
    {
        if (!windows.ok())
            return u"no X connection"_s;
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            return u"no session bus: run it inside dbus-run-session"_s;
        const QString installed = QStandardPaths::findExecutable(u"flameshot"_s);
        if (installed.isEmpty())
            return u"flameshot is not installed (apt-get install flameshot)"_s;
        // Flameshot keeps one instance per user and program file, whatever the display: a copy of
        // the program in the scratch home starts its own daemon beside the user's.
        QDir().mkpath(home.path() + u"/bin"_s);
        flameshotPath = home.path() + u"/bin/flameshot"_s;
        if (!QFile::copy(installed, flameshotPath))
            return u"flameshot could not be copied into the scratch home"_s;
        const QString trayer = QStandardPaths::findExecutable(u"trayer"_s);
        if (trayer.isEmpty())
            return u"trayer is not installed (apt-get install trayer)"_s;
        if (!QFileInfo(program).isExecutable())
            return u"no program at %1"_s.arg(program);
        dezavovuru = program;
        prepareDesktopHome(home.path(), env);
        if (!seedFlameshotSettings(env.value(u"XDG_CONFIG_HOME"_s)))
            return u"flameshot's settings could not be written"_s;
        pidAtom = atom("_NET_WM_PID");
        stateAtom = atom("_NET_WM_STATE");
        fullscreenAtom = atom("_NET_WM_STATE_FULLSCREEN");
        tray = std::make_unique<QProcess>();
        tray->setProcessEnvironment(env);
        tray->setStandardOutputFile(QProcess::nullDevice());
        tray->setStandardErrorFile(QProcess::nullDevice());
        tray->start(trayer, {u"--edge"_s, u"top"_s, u"--align"_s, u"right"_s, u"--widthtype"_s, u"request"_s});
        if (!tray->waitForStarted() || !pollFor([&] { return trayManager() != 0; }, 10000))
            return u"trayer did not take the tray"_s;
        QThread::msleep(500);
        for (const xcb_window_t w : descendants(windows.root(), 3))
            if (windowPid(w) == quint32(tray->processId()))
                trayWindows.push_back(w);
        if (trayWindows.empty())
            return u"trayer's windows were not found"_s;
        // Each side's first start is not a cold start of its files.
        for (const QString& side : {dezavovuru, flameshotPath}) {
            auto process = start(side);
            pollFor([&] { return trayIconShown(process->processId()); }, 20000);
            QThread::msleep(1000);
            stop(*process);
        }
        return {};
    }

    xcb_atom_t atom(const char* name) const
    {
        xcb_connection_t* c = windows.connection();
        auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    xcb_window_t trayManager() const
    {
        static const xcb_atom_t selection = atom("_NET_SYSTEM_TRAY_S0");
        xcb_connection_t* c = windows.connection();
        auto* reply = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
        const xcb_window_t owner = reply ? reply->owner : 0;
        std::free(reply);
        return owner;
    }

    std::optional<quint32> windowPid(xcb_window_t window) const
    {
        xcb_connection_t* c = windows.connection();
        auto* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        std::optional<quint32> pid;
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
            pid = *static_cast<const quint32*>(xcb_get_property_value(reply));
        std::free(reply);
        return pid;
    }

    // The windows below `top`, `depth` levels deep.
    std::vector<xcb_window_t> descendants(xcb_window_t top, int depth) const
    {
        xcb_connection_t* c = windows.connection();
        std::vector<xcb_window_t> all, level {top};
        for (int i = 0; i < depth && !level.empty(); ++i) {
            std::vector<xcb_window_t> next;
            for (const xcb_window_t w : level)
                if (auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr)) {
                    const xcb_window_t* ids = xcb_query_tree_children(tree);
                    next.insert(next.end(), ids, ids + xcb_query_tree_children_length(tree));
                    std::free(tree);
                }
            all.insert(all.end(), next.begin(), next.end());
            level = std::move(next);
        }
        return all;
    }

    // Whether a viewable window of process `pid` is embedded in the tray's windows.
    bool trayIconShown(qint64 pid) const
    {
        for (const xcb_window_t trayWindow : trayWindows)
            for (const xcb_window_t w : descendants(trayWindow, 4))
                if (windowPid(w) == quint32(pid) && windows.viewable(w))
                    return true;
        return false;
    }

    std::unique_ptr<QProcess> start(const QString& program) const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start(program, {});
        process->waitForStarted();
        return process;
    }

    static void stop(QProcess& process)
    {
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(3000);
        }
    }

    // Another client's full-screen window: created, mapped and managed, then destroyed and gone
    // from the window manager's list.
    bool openAndCloseOtherWindow() const
    {
        xcb_connection_t* c = windows.connection();
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t values[] = {screen->black_pixel};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, screen->width_in_pixels, screen->height_in_pixels, 0,
            XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, values);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, stateAtom, XCB_ATOM_ATOM, 32, 1, &fullscreenAtom);
        xcb_map_window(c, w);
        xcb_flush(c);
        const bool shown = pollFor([&] { return windows.clients().contains(w) && windows.viewable(w); }, 5000);
        QThread::msleep(100);
        xcb_destroy_window(c, w);
        xcb_flush(c);
        const bool gone = pollFor([&] { return !windows.clients().contains(w); }, 5000);
        QThread::msleep(100);
        return shown && gone;
    }
};

Rig* g_rig = nullptr;

// Each measure's values per side, for the closing table.
std::map<std::string, std::map<bool, std::vector<double>>> g_values;

void printSummary()
{
    if (g_values.empty())
        return;
    const auto middle = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? -1.0 : v[v.size() / 2];
    };
    std::printf("\n%-16s %28s %28s %8s\n", "measure", "dezavovuru min/median/max", "flameshot min/median/max", "ratio");
    for (const auto& [measure, sides] : g_values) {
        const auto row = [&](bool ours) {
            const auto it = sides.find(ours);
            if (it == sides.end() || it->second.empty())
                return std::string("-");
            const auto [lo, hi] = std::ranges::minmax(it->second);
            char text[64];
            std::snprintf(text, sizeof text, "%.1f/%.1f/%.1f", lo, middle(it->second), hi);
            return std::string(text);
        };
        const auto ours = sides.find(true), theirs = sides.find(false);
        const double ratio = ours != sides.end() && theirs != sides.end() && middle(theirs->second) != 0
            ? middle(ours->second) / middle(theirs->second)
            : -1;
        std::printf("%-16s %28s %28s %8.2f\n", measure.c_str(), row(true).c_str(), row(false).c_str(), ratio);
    }
}

// Argument 0: ours, 1: Flameshot's daemon.
void BM_Resident(benchmark::State& state)
{
    const bool ours = state.range(0) == 0;
    state.SetLabel(ours ? "dezavovuru" : "flameshot daemon");
    for (auto _ : state) {
        QElapsedTimer sinceStart;
        sinceStart.start();
        const auto process = g_rig->start(ours ? g_rig->dezavovuru : g_rig->flameshotPath);
        const qint64 pid = process->processId();
        if (!pollFor([&] { return g_rig->trayIconShown(pid); }, 20000)) {
            Rig::stop(*process);
            state.SkipWithError("the tray icon was not shown");
            return;
        }
        const double trayMs = double(sinceStart.nsecsElapsed()) / 1e6;
        state.SetIterationTime(trayMs / 1000);
        QThread::msleep(uint(std::max<qint64>(0, 5000 - sinceStart.elapsed())));
        const std::optional<ResidentMemory> memory = residentMemory(pid);
        const double cpuBefore = cpuMilliseconds(pid), schedBefore = scheduledMilliseconds(pid);
        bool opened = true;
        for (int i = 0; i < 19 && opened; ++i)
            opened = g_rig->openAndCloseOtherWindow();
        // What the last window's end queued reaches the program.
        QThread::msleep(300);
        const double cpu = cpuMilliseconds(pid) - cpuBefore, sched = scheduledMilliseconds(pid) - schedBefore;
        Rig::stop(*process);
        if (!memory || !opened) {
            state.SkipWithError(!memory ? "the process ended before its memory was read" : "the other window was not managed");
            return;
        }
        state.counters["tray_ms"] = trayMs;
        state.counters["rss_mb"] = memory->total;
        state.counters["anon_mb"] = memory->anonymous;
        state.counters["file_mb"] = memory->fileBacked;
        state.counters["private_mb"] = memory->privatePages;
        state.counters["private_dirty_mb"] = memory->privateDirty;
        state.counters["pss_mb"] = memory->proportional;
        state.counters["cpu_ms"] = cpu;
        state.counters["sched_ms"] = sched;
        for (const auto& [measure, value] : {std::pair {"tray_ms", trayMs}, {"rss_mb", memory->total}, {"anon_mb", memory->anonymous},
                 {"file_mb", memory->fileBacked}, {"private_mb", memory->privatePages}, {"private_dirty_mb", memory->privateDirty},
                 {"pss_mb", memory->proportional}, {"cpu_ms", cpu}, {"sched_ms", sched}})
            g_values[measure][ours].push_back(value);
    }
}
BENCHMARK(BM_Resident)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fewest)
    ->ComputeStatistics("max", most);

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        arguments.push_back(interleave);
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    const int status = runDesktopProgramsBench(count, arguments.data(), "DesktopIdleBench", g_rig);
    printSummary();
    return status;
}
