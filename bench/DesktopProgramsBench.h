#pragma once

// For the benches that time our program beside another desktop program: both run resident in a
// temporary home under the bench's session bus and X server, and are driven from outside over
// xcb, as a user drives them.

#include "PrivateDisplayBench.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

// A scratch home for a resident program under the bench's X server: its folders in `env`, and
// settings past the first-run tour with the feature introduction seen.
inline void prepareDesktopHome(const QString& home, QProcessEnvironment& env)
{
    for (const auto& [variable, folder] : scratchHomeFolders(home))
        env.insert(QString::fromLatin1(variable), folder);
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    QDir().mkpath(home + u"/.config/didorazozavoru"_s);
    QFile defaults(home + u"/.config/didorazozavoru/defaults.json"_s);
    if (defaults.open(QIODevice::WriteOnly))
        defaults.write(R"({"format": 1, "values": {"onboardingCompleted": {"bool": true}, )"
                       R"("seenFeatureCampaigns": {"array": [{"string": "smart_element_capture"}]}}})");
}

// The X side: the window manager's client list, a window's map state and place, the delete
// request.
class DesktopWindows {
public:
    DesktopWindows() : m_c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_c))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        m_clientList = atom("_NET_CLIENT_LIST");
        m_protocols = atom("WM_PROTOCOLS");
        m_delete = atom("WM_DELETE_WINDOW");
        m_moveResize = atom("_NET_MOVERESIZE_WINDOW");
        m_name = atom("_NET_WM_NAME");
        m_utf8 = atom("UTF8_STRING");
    }
    ~DesktopWindows() { xcb_disconnect(m_c); }
    DesktopWindows(const DesktopWindows&) = delete;
    DesktopWindows& operator=(const DesktopWindows&) = delete;

    bool ok() const { return !xcb_connection_has_error(m_c) && m_root; }
    xcb_connection_t* connection() const { return m_c; }
    xcb_window_t root() const { return m_root; }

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
    QString title(xcb_window_t window) const
    {
        auto* reply = xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, window, m_name, m_utf8, 0, 1024), nullptr);
        if (!reply)
            return {};
        const QString result = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                                 xcb_get_property_value_length(reply));
        std::free(reply);
        return result;
    }
    // The window's top-left corner on the root window.
    std::optional<std::pair<int, int>> origin(xcb_window_t window) const
    {
        auto* reply = xcb_translate_coordinates_reply(m_c, xcb_translate_coordinates(m_c, window, m_root, 0, 0), nullptr);
        if (!reply)
            return std::nullopt;
        const std::pair<int, int> result {reply->dst_x, reply->dst_y};
        std::free(reply);
        return result;
    }
    // Asks the window manager to place the window's frame at x, y.
    void move(xcb_window_t window, int x, int y) const
    {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = m_moveResize;
        // North-west gravity, x and y given, from a pager-like tool.
        event.data.data32[0] = 1 | (1 << 8) | (1 << 9) | (2 << 12);
        event.data.data32[1] = uint32_t(x);
        event.data.data32[2] = uint32_t(y);
        xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(m_c);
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
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    xcb_connection_t* m_c;
    xcb_window_t m_root = 0;
    xcb_atom_t m_clientList = 0, m_protocols = 0, m_delete = 0, m_moveResize = 0, m_name = 0, m_utf8 = 0;
};

// Polls without sleeping longer than half a millisecond: the figures are milliseconds.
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

// A command line of one of the programs.
struct DesktopCommand {
    QString program;
    QStringList arguments;
    QString title {};  // when set, the window to wait for has this title
};

// Our program and Flameshot, resident in a temporary home (XDG folders inside it), past our
// first-run tour and with the feature introduction marked seen, so that no window of ours takes
// the screen (a tour window also slows every capture: the program hides its own windows first).
struct DesktopProgramsRig {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    DesktopWindows windows;
    std::unique_ptr<QProcess> ours, flameshot;
    std::vector<std::unique_ptr<QProcess>> commands;
    QString dezavovuru, flameshotPath;

    // Empty when both run; else why the bench cannot.
    QString setUp(const QString& ourProgram)
    {
        if (!windows.ok())
            return u"no X connection"_s;
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            return u"no session bus: run it inside dbus-run-session"_s;
        flameshotPath = QStandardPaths::findExecutable(u"flameshot"_s);
        if (flameshotPath.isEmpty())
            return u"flameshot is not installed (apt-get install flameshot)"_s;
        if (!QFileInfo(ourProgram).isExecutable())
            return u"no program at %1"_s.arg(ourProgram);
        dezavovuru = ourProgram;
        prepareDesktopHome(home.path(), env);
        ours = start(dezavovuru, {});
        flameshot = start(flameshotPath, {});
        settle(3000);
        return {};
    }
    std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments) const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->start(program, arguments);
        process->waitForStarted();
        return process;
    }
    ~DesktopProgramsRig()
    {
        commands.push_back(std::move(ours));
        commands.push_back(std::move(flameshot));
        for (const auto& p : commands) {
            if (p && p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(3000))
                    p->kill();
            }
        }
    }

    // Runs the command and waits for a new top-level window of it to be viewable: the window and
    // the milliseconds from the command's start; none on a time-out. The command keeps running
    // (`flameshot config` is the window's own process) until the rig ends.
    std::optional<std::pair<xcb_window_t, double>> openWindow(const DesktopCommand& command)
    {
        const QSet<xcb_window_t> before = windows.clients();
        QElapsedTimer timer;
        timer.start();
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start(command.program, command.arguments);
        commands.push_back(std::move(process));
        std::optional<xcb_window_t> shown;
        const bool ok = pollFor(
            [&] {
                for (const xcb_window_t w : windows.clients())
                    if (!before.contains(w) && windows.viewable(w) && (command.title.isEmpty() || windows.title(w) == command.title)) {
                        shown = w;
                        return true;
                    }
                return false;
            },
            10000);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (!ok)
            return std::nullopt;
        return std::pair {*shown, ms};
    }
    void closeWindow(xcb_window_t window) const
    {
        windows.requestClose(window);
        pollFor([&] { return !windows.clients().contains(window); }, 5000);
        settle(300);
    }
};

// The main() of such a bench: on an X server of its own without $DISPLAY; the program under test
// is the first argument when one is given (else the dezavovuru beside the bench's folder); the
// rig is set up, `current` points at it while the benchmarks run. A rig that cannot be set up is a
// skip.
template <class Rig>
int runDesktopProgramsBench(int argc, char** argv, const char* name, Rig*& current)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return runOnPrivateDisplay(argc, argv, name);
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
        std::printf("%s skipped: %s\n", name, qPrintable(failure));
        return 0;
    }
    current = &rig;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    current = nullptr;
    return 0;
}
