#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QDir>

#include <cstdlib>
#include <cstring>
#include <string>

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

} // namespace

// One QApplication per test process. The X11 binary talks to the X server the test command
// started; every other binary renders offscreen.
int main(int argc, char** argv)
{
    // By the program's own name: the folders above it may contain "x11" too.
    const char* slash = std::strrchr(argv[0], '/');
    const bool x11 = std::strstr(slash ? slash + 1 : argv[0], "x11") != nullptr;
    setenv("QT_QPA_PLATFORM", x11 ? "xcb" : "offscreen", 1);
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
    if (!home.empty())
        QDir(QString::fromStdString(home)).removeRecursively();
    return result;
}
