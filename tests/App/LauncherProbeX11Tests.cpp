// The screen-capture probe started through the launcher while a copy runs: it answers for the
// display it is started on and hands nothing to the running copy.

#include "Platform/Desktop/DBusApplicationInstance.h"
#include "support/PrivateSessionBus.h"
#include "support/Session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An X display number no server listens on.
int probeFreeDisplayNumber()
{
    for (int n = 4421;; ++n)
        if (!QFile::exists(u"/tmp/.X11-unix/X%1"_s.arg(n)) && !QFile::exists(u"/tmp/.X%1-lock"_s.arg(n)))
            return n;
}

} // namespace

// With a copy on the bus, "--check-screen-capture-granted" through the launcher answers 0 on a
// display that captures and 1 on one with no server, and the copy is asked for nothing.
TEST(LauncherProbe, AnswersForItsOwnDisplayWithACopyRunning)
{
    DZ_REQUIRE_X11();
    const QString launcher = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(u"../dezavovuru"_s);
    if (!QFile::exists(launcher))
        GTEST_SKIP() << "the launcher is not built";
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning());
    DBusApplicationInstance instance(bus.connect(u"instance"_s));
    ASSERT_EQ(instance.claim(), ApplicationInstance::Claim::primary);
    QSignalSpy actions(&instance, &ApplicationInstance::actionRequested);
    QSignalSpy activations(&instance, &ApplicationInstance::activateRequested);
    QSignalSpy opens(&instance, &ApplicationInstance::openRequested);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, bus.address());
    environment.remove(u"DZ_PLATFORM"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    const struct {
        QString display;
        int exitCode;
    } cases[] = {
        {qEnvironmentVariable("DISPLAY"), 0},
        {u":%1"_s.arg(probeFreeDisplayNumber()), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display.toStdString());
        QProcessEnvironment start = environment;
        start.insert(u"DISPLAY"_s, c.display);
        QProcess probe;
        probe.setProcessEnvironment(start);
        probe.start(launcher, {u"--check-screen-capture-granted"_s});
        // The instance would answer a hand-over on this thread's event loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return probe.state() == QProcess::NotRunning; }, 30000));
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(probe.exitCode(), c.exitCode) << probe.readAllStandardError().toStdString();
    }
    // Anything handed over would have reached the instance by the time a plain activation does.
    QProcess plain;
    plain.setProcessEnvironment(environment);
    plain.start(launcher, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return plain.state() == QProcess::NotRunning && !activations.isEmpty(); }, 15000));
    EXPECT_EQ(activations.size(), 1);
    EXPECT_TRUE(actions.isEmpty());
    EXPECT_TRUE(opens.isEmpty());
}
