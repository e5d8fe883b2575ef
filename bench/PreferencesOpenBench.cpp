// Opening the settings as a user does from a launcher, beside Flameshot: with both programs
// resident, `dezavovuru --action=openPreferences` and `flameshot config` are run alternately, and
// each is timed from the command's start until a new top-level window of the program is managed
// and viewable on the X server; the window is then closed through the window manager's delete
// request. Each side's first run opens its window for the first time, the rest reopen it.
// Needs a session bus (run it inside `dbus-run-session`); runs itself on an X server of its own
// when $DISPLAY is not set. Usage: dz_bench_PreferencesOpen [dezavovuru binary] [--benchmark…]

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

// The X side: the window manager's client list, a window's map state, the delete request.
class Windows {
public:
    Windows() : m_c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_c))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        m_clientList = atom("_NET_CLIENT_LIST");
        m_protocols = atom("WM_PROTOCOLS");
        m_delete = atom("WM_DELETE_WINDOW");
    }
    ~Windows() { xcb_disconnect(m_c); }
    bool ok() const { return !xcb_connection_has_error(m_c) && m_root; }

    QSet<xcb_window_t> clients() const
    {
        QSet<xcb_window_t> out;
        auto* reply = xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, m_root, m_clientList, XCB_ATOM_WINDOW, 0, 4096), nullptr);
        if (!reply)
            return out;
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            out.insert(ids[i]);
        std::free(reply);
        return out;
    }
    bool viewable(xcb_window_t window) const
    {
        auto* reply = xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, window), nullptr);
        const bool result = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return result;
    }
    void requestClose(xcb_window_t window) const
    {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = m_protocols;
        event.data.data32[0] = m_delete;
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(m_c);
    }

private:
    xcb_atom_t atom(const char* name) const
    {
        auto* reply = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : XCB_ATOM_NONE;
        std::free(reply);
        return result;
    }

    xcb_connection_t* m_c;
    xcb_window_t m_root = 0;
    xcb_atom_t m_clientList = 0, m_protocols = 0, m_delete = 0;
};

// Polls without sleeping longer than a millisecond: the figures are tens of milliseconds.
template <class F>
bool pollFor(F condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::usleep(500);
    }
    return true;
}

struct Side {
    QString program;
    QStringList arguments;
};

struct Rig {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    Windows windows;
    std::unique_ptr<QProcess> ours, flameshot;
    Side oursOpen, flameshotOpen;

    QString setUp(const QString& dezavovuru)
    {
        if (!windows.ok())
            return u"no X connection"_s;
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            return u"no session bus: run it inside dbus-run-session"_s;
        const QString flameshotPath = QStandardPaths::findExecutable(u"flameshot"_s);
        if (flameshotPath.isEmpty())
            return u"flameshot is not installed (apt-get install flameshot)"_s;
        if (!QFileInfo(dezavovuru).isExecutable())
            return u"no program at %1"_s.arg(dezavovuru);
        for (const auto& [name, folder] : {std::pair {"HOME", u""_s}, std::pair {"XDG_DATA_HOME", u"/.local/share"_s},
                 std::pair {"XDG_STATE_HOME", u"/.local/state"_s}, std::pair {"XDG_CONFIG_HOME", u"/.config"_s},
                 std::pair {"XDG_CACHE_HOME", u"/.cache"_s}}) {
            QDir().mkpath(home.path() + folder);
            env.insert(QString::fromLatin1(name), home.path() + folder);
        }
        env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        // The resident copies; the feature introduction of our first start is marked seen, so no
        // card takes the screen.
        QDir().mkpath(home.path() + u"/.config/didorazozavoru"_s);
        QFile defaults(home.path() + u"/.config/didorazozavoru/defaults.json"_s);
        if (defaults.open(QIODevice::WriteOnly))
            defaults.write(R"({"format": 1, "values": {"seenFeatureCampaigns": {"array": [{"string": "smart_element_capture"}]}}})");
        defaults.close();
        ours = start(dezavovuru, {});
        flameshot = start(flameshotPath, {});
        settle(3000);
        oursOpen = {dezavovuru, {u"--action=openPreferences"_s}};
        flameshotOpen = {flameshotPath, {u"config"_s}};
        return {};
    }
    std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->start(program, arguments);
        process->waitForStarted();
        return process;
    }
    ~Rig()
    {
        for (auto* p : {ours.get(), flameshot.get()}) {
            if (p && p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(3000))
                    p->kill();
            }
        }
    }

    // Milliseconds from the command's start to its new window being viewable; negative on a
    // time-out. The window is closed again afterwards.
    double open(const Side& side)
    {
        const QSet<xcb_window_t> before = windows.clients();
        QElapsedTimer timer;
        timer.start();
        QProcess command;
        command.setProcessEnvironment(env);
        command.setStandardOutputFile(QProcess::nullDevice());
        command.setStandardErrorFile(QProcess::nullDevice());
        command.start(side.program, side.arguments);
        std::optional<xcb_window_t> shown;
        const bool ok = pollFor(
            [&] {
                for (const xcb_window_t w : windows.clients())
                    if (!before.contains(w) && windows.viewable(w)) {
                        shown = w;
                        return true;
                    }
                return false;
            },
            10000);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        command.waitForFinished(5000);
        if (!ok)
            return -1;
        windows.requestClose(*shown);
        pollFor([&] { return !windows.clients().contains(*shown); }, 5000);
        settle(300);
        return ms;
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
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return runOnPrivateDisplay(argc, argv, "PreferencesOpenBench");
    QCoreApplication app(argc, argv);
    QString program = QDir(QCoreApplication::applicationDirPath()).filePath(u"../dezavovuru"_s);
    if (argc > 1 && argv[1][0] != '-') {
        program = QString::fromLocal8Bit(argv[1]);
        --argc;
        ++argv;
    }
    benchmark::Initialize(&argc, argv);
    Rig rig;
    if (const QString failure = rig.setUp(program); !failure.isEmpty()) {
        std::printf("PreferencesOpenBench skipped: %s\n", qPrintable(failure));
        return 0;
    }
    g_rig = &rig;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
