#include "Platform/PlatformBackend.h"
#include "Platform/ScreenCaptureServices.h"
#include "Platform/ScreenGrabber.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QDir>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

// The process's shared services (settings, logs, database) resolve their folders from the
// environment: point every XDG folder into a scratch home so no test touches the user's files.
std::string makeScratchHome()
{
    std::string home = (QDir::tempPath() + QStringLiteral("/dz-test-XXXXXX")).toStdString();
    if (!mkdtemp(home.data()))
        return {};
    for (const char* var : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        const std::string dir = home + "/" + var;
        setenv(var, dir.c_str(), 1);
    }
    setenv("HOME", home.c_str(), 1);
    return home;
}

// The Wayland desktop the test command started (its variables under DZ_WAYLAND_*), taken in
// place of the X server and the test bus. Run by hand inside a desktop, the process keeps its own.
// Without one it renders offscreen and the tests that need the desktop skip.
// The KDE desktop's variables are under DZ_KWIN_*.
bool enterWaylandSession(const char* prefix)
{
    for (const char* name : {"WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SWAYSOCK", "DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP"}) {
        const std::string prefixed = std::string(prefix) + name;
        if (const char* value = std::getenv(prefixed.c_str()); value && *value)
            setenv(name, value, 1);
    }
    const char* display = std::getenv("WAYLAND_DISPLAY");
    if (!display || !*display)
        return false;
    unsetenv("DISPLAY");
    setenv("XDG_SESSION_TYPE", "wayland", 1);
    setenv("DZ_PLATFORM", "wayland", 1);
    // No GPU here: buffers go through shared memory. A client-buffer integration that does not
    // exist keeps Mesa's software driver out (the leak checker reports its set-up, made once, and
    // cannot name it once it is unloaded); Qt warns once and uses shared memory.
    setenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none", 1);
    return true;
}

// Waits (at most 5 s) until the threads of Qt's thread pools, which the application's end told
// to stop, have ended. Until one has, Qt's record of it is held only in its thread-local storage,
// which the leak check does not scan (use_tls=0): the check at exit would report it as lost.
void waitForPoolThreadsToEnd()
{
    using namespace std::chrono_literals;
    const auto anyPooled = [] {
        std::error_code error;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
            std::ifstream comm(task.path() / "comm");
            std::string name;
            if (std::getline(comm, name) && name == "Thread (pooled)")
                return true;
        }
        return false;
    };
    for (auto waited = 0ms; waited < 5s && anyPooled(); waited += 10ms)
        std::this_thread::sleep_for(10ms);
}

} // namespace

// One QApplication per test process. The X11 binary talks to the X server the test command
// started, the Wayland one to its Wayland desktop; every other binary renders offscreen.
int main(int argc, char** argv)
{
    // By the program's own name: the folders above it may contain "x11" too.
    const char* slash = std::strrchr(argv[0], '/');
    const char* program = slash ? slash + 1 : argv[0];
    const bool x11 = std::strstr(program, "x11") != nullptr;
    const bool kwin = std::strstr(program, "_kwin") != nullptr;
    const bool wayland = kwin || std::strstr(program, "wayland") != nullptr;
    const bool inWayland = wayland && enterWaylandSession(kwin ? "DZ_KWIN_" : "DZ_WAYLAND_");
    setenv("QT_QPA_PLATFORM", x11 ? "xcb" : inWayland ? "wayland" : "offscreen", 1);
    // An offscreen binary leaves the session's X server alone: its clipboard, for one, belongs to
    // the X11 binaries running beside it, which may be too busy to answer in time.
    if (!x11 && !inWayland)
        setenv(PlatformBackends::variable, LaunchNames::unavailablePlatform, 0);
    // A screen capture permission probe of an object a test made starts this program itself:
    // it answers as the program does, and never runs the tests (each copy would probe again).
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--check-screen-capture-granted") == 0)
            return ScreenCaptureServices::create().permission->preflight() ? 0 : 1;
    testing::InitGoogleTest(&argc, argv);
    // Listing tests must not need a display.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    const std::string home = makeScratchHome();
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
        // End as the program does: a last turn of the event loop and aboutToQuit, on which the
        // process's objects let go of their windows while the application still exists.
        // exit(), not quit(): a window that refuses to close must not keep the loop running.
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
        app.exec();
    }
    waitForPoolThreadsToEnd();
    if (!home.empty())
        QDir(QString::fromStdString(home)).removeRecursively();
    return result;
}
