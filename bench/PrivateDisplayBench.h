#pragma once

#include "BenchEventWait.h"
#include "support/PrivateXServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

// For the benches that show windows on a real X server. Without $DISPLAY, a bench runs itself
// again on a server of its own (Xvfb, with openbox when installed): without a compositing manager
// first, then (when xcompmgr is installed) with one. Its exit code; a missing server is a skip.
inline int runOnPrivateDisplay(int argc, char** argv, const char* name)
{
    QCoreApplication app(argc, argv);
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty()) {
        std::printf("%s needs an X server: DISPLAY is not set and Xvfb is not installed; skipped.\n", name);
        return 0;
    }
    const bool windowManager = !QStandardPaths::findExecutable(u"openbox"_s).isEmpty();
    if (!windowManager)
        std::puts("openbox is not installed: the windows map without a window manager.");
    PrivateXServer server(PrivateXServer::Options{.windowManager = windowManager});
    if (!server.isRunning()) {
        std::printf("%s could not start an X server (%s); skipped.\n", name, qPrintable(server.failure()));
        return 0;
    }
    const bool compositor = !QStandardPaths::findExecutable(u"xcompmgr"_s).isEmpty();
    if (!compositor)
        std::puts("xcompmgr is not installed: the pass with a compositing manager is skipped.");
    int result = 0;
    for (const bool compositing : {false, true}) {
        if (compositing && (!compositor || !server.startCompositor()))
            break;
        std::printf("\n%s a compositing manager:\n", compositing ? "With" : "Without");
        std::fflush(stdout);
        QProcess bench;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DISPLAY"_s, server.displayName());
        env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        env.remove(u"WAYLAND_DISPLAY"_s);
        bench.setProcessEnvironment(env);
        bench.setProcessChannelMode(QProcess::ForwardedChannels);
        bench.start(QCoreApplication::applicationFilePath(), app.arguments().mid(1));
        if (!bench.waitForStarted() || !bench.waitForFinished(-1))
            return 1;
        if (bench.exitStatus() != QProcess::NormalExit || bench.exitCode() != 0)
            result = 1;
    }
    return result;
}

// Whether $DISPLAY opens (QApplication ends the process when it cannot); says so when it does not.
inline bool privateDisplayReachable(const char* name)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool reachable = !xcb_connection_has_error(c);
    xcb_disconnect(c);
    if (!reachable)
        std::printf("%s cannot open the X display %s; skipped.\n", name, qgetenv("DISPLAY").constData());
    return reachable;
}

// HOME and the XDG folders of a scratch home at `root`, created: (variable, folder) pairs, for a
// bench that keeps every file of the program out of the user's home.
inline std::vector<std::pair<const char*, QString>> scratchHomeFolders(const QString& root)
{
    std::vector<std::pair<const char*, QString>> folders {{"HOME", root},
                                                          {"XDG_DATA_HOME", root + u"/.local/share"_s},
                                                          {"XDG_STATE_HOME", root + u"/.local/state"_s},
                                                          {"XDG_CONFIG_HOME", root + u"/.config"_s},
                                                          {"XDG_CACHE_HOME", root + u"/.cache"_s}};
    for (const auto& [name, folder] : folders)
        QDir().mkpath(folder);
    return folders;
}


inline void settle(int ms)
{
    waitFor([] { return false; }, ms);
}

// Until the X server has handled everything the application sent it so far.
inline void xRoundTrip()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* c = x11->connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}
