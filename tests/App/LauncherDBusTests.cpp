#include "Platform/Desktop/DBusApplicationInstance.h"
#include "support/PrivateSessionBus.h"
#include "support/PrivateXServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// An X display number no server listens on.
int freeDisplayNumber()
{
    for (int n = 4321;; ++n)
        if (!QFile::exists(u"/tmp/.X11-unix/X%1"_s.arg(n)) && !QFile::exists(u"/tmp/.X%1-lock"_s.arg(n)))
            return n;
}

QString builtProgram(const QString& name)
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(u"../"_s + name);
}

// Copies of the launcher and the hand-over program in `folder`, without the full program: a start
// that would go on to the full program (and its display) fails there with 127.
bool copyLauncherAndHandOver(const QTemporaryDir& folder)
{
    return QFile::copy(builtProgram(u"dezavovuru"_s), folder.filePath(u"dezavovuru"_s))
        && QFile::copy(builtProgram(u"dezavovuru-handover"_s), folder.filePath(u"dezavovuru-handover"_s));
}

// The environment of a start that meets the instance on `bus` and has no display: none is named,
// and Qt's platform plugin is one that does not exist, which a GUI application aborts on.
QProcessEnvironment withoutDisplay(const QString& busAddress)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, busAddress);
    environment.remove(u"DZ_PLATFORM"_s);
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"nowhere"_s);
    return environment;
}

struct Outcome {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out, err;
};

// Runs `program` to its end while this thread's event loop serves the instance.
Outcome run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess start;
    start.setProcessEnvironment(environment);
    start.start(program, arguments);
    Outcome outcome;
    if (!QTest::qWaitFor([&] { return start.state() == QProcess::NotRunning; }, 30000)) {
        start.kill();
        start.waitForFinished();
        outcome.err = u"did not end"_s;
        return outcome;
    }
    outcome.status = start.exitStatus();
    outcome.code = start.exitCode();
    outcome.out = QString::fromUtf8(start.readAllStandardOutput());
    outcome.err = QString::fromUtf8(start.readAllStandardError());
    return outcome;
}

} // namespace

// A second start with a desktop action alone, or with no arguments, is handed to the running
// instance by the launcher itself: a copy of the launcher with neither the hand-over program nor
// the full program beside it delivers both and ends with success.
TEST(Launcher, HandsAnActionOrAnActivationOverWithoutAnotherProgram)
{
    const QString launcher = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(u"../dezavovuru"_s);
    if (!QFile::exists(launcher))
        GTEST_SKIP() << "the launcher is not built";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString alone = folder.filePath(u"dezavovuru"_s);
    ASSERT_TRUE(QFile::copy(launcher, alone));
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning());
    DBusApplicationInstance instance(bus.connect(u"instance"_s));
    ASSERT_EQ(instance.claim(), ApplicationInstance::Claim::primary);
    QSignalSpy actions(&instance, &ApplicationInstance::actionRequested);
    QSignalSpy activations(&instance, &ApplicationInstance::activateRequested);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, bus.address());
    environment.remove(u"DZ_PLATFORM"_s);
    const struct {
        QStringList arguments;
        QString action; // empty: a plain activation
    } cases[] = {
        {{u"--action=captureFullscreen"_s}, u"captureFullscreen"_s},
        {{u"--action"_s, u"captureArea"_s}, u"captureArea"_s},
        {{}, {}},
    };
    for (const auto& c : cases) {
        QProcess start;
        start.setProcessEnvironment(environment);
        start.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        start.start(alone, c.arguments);
        // The instance answers on this thread's event loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return start.state() == QProcess::NotRunning; }, 15000)) << c.arguments.join(u' ');
        EXPECT_EQ(start.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(start.exitCode(), 0) << c.arguments.join(u' ');
        if (c.action.isEmpty()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return activations.size() == 1; }, 5000));
            activations.clear();
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return actions.size() == 1; }, 5000)) << c.action;
            EXPECT_EQ(actions.takeFirst().at(0).toString(), c.action);
        }
    }
    EXPECT_TRUE(actions.isEmpty());
    EXPECT_TRUE(activations.isEmpty());
}

// Help, the version and a mistyped option are answered by the launcher itself, with an instance
// running: nothing is handed over, so no window opens. So is the screen-capture probe, which the
// full program answers for the display it is started on: 0 on one that captures, 1 on one with
// no server.
TEST(Launcher, AnswersHelpVersionAMistypedOptionAndTheProbeWithoutHandingOver)
{
    const QString launcher = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(u"../dezavovuru"_s);
    if (!QFile::exists(launcher))
        GTEST_SKIP() << "the launcher is not built";
    PrivateXServer screen(PrivateXServer::Options{.windowManager = false});
    ASSERT_TRUE(screen.isRunning()) << screen.failure().toStdString();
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
    const QString noServer = u":%1"_s.arg(freeDisplayNumber());
    const struct {
        QStringList arguments;
        int exitCode;
        QString out; // begins standard output
        QString err; // in standard error
        std::optional<QString> display = std::nullopt; // DISPLAY for this start
        bool checksErr = true;
    } cases[] = {
        {{u"--check-screen-capture-granted"_s}, 0, {}, {}, screen.displayName(), false},
        // Wherever it stands: an unknown option before it is not read.
        {{u"--bogus"_s, u"--check-screen-capture-granted"_s}, 0, {}, {}, screen.displayName(), false},
        // The probe names the display that did not open.
        {{u"--check-screen-capture-granted"_s}, 1, {}, u"cannot open the X display "_s + noServer, noServer},
        {{u"--help"_s}, 0, u"Usage: dezavovuru [--action=<name>]"_s, {}},
        {{u"--platform"_s, u"xcb"_s, u"--help"_s}, 0, u"Usage: dezavovuru"_s, {}},
        {{u"--version"_s}, 0, u"Dezavovuru V "_s, {}},
        {{u"--bogus"_s}, 2, {}, u"unknown option --bogus"_s},
        {{u"/tmp/a.png"_s, u"--platform=xcb"_s}, 2, {}, u"unknown option --platform=xcb"_s},
        {{u"--action="_s}, 2, {}, u"--action needs an action name"_s},
        {{u"--action"_s}, 2, {}, u"--action needs an action name"_s},
    };
    for (const auto& c : cases) {
        QProcessEnvironment startEnvironment = environment;
        if (c.display)
            startEnvironment.insert(u"DISPLAY"_s, *c.display);
        QProcess start;
        start.setProcessEnvironment(startEnvironment);
        start.start(launcher, c.arguments);
        ASSERT_TRUE(QTest::qWaitFor([&] { return start.state() == QProcess::NotRunning; }, 15000)) << c.arguments.join(u' ');
        const QString out = QString::fromUtf8(start.readAllStandardOutput());
        const QString err = QString::fromUtf8(start.readAllStandardError());
        EXPECT_EQ(start.exitCode(), c.exitCode) << c.arguments.join(u' ');
        EXPECT_TRUE(out.startsWith(c.out)) << c.arguments.join(u' ') << ": " << out.toStdString();
        if (c.checksErr && c.err.isEmpty()) {
            EXPECT_TRUE(err.isEmpty()) << err.toStdString();
        } else if (c.checksErr) {
            EXPECT_TRUE(err.contains(c.err)) << c.arguments.join(u' ') << ": " << err.toStdString();
        }
        if (c.exitCode != 0)
            EXPECT_TRUE(out.isEmpty()) << out.toStdString();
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

// A mistyped action is refused by the launcher with the names it knows and exit status 2, whether
// a copy runs or not: nothing is handed over and nothing starts (the full program is not beside
// this launcher, so a start would end with 127).
TEST(Launcher, RefusesAnUnknownActionWithTheKnownNames)
{
    if (!QFile::exists(builtProgram(u"dezavovuru"_s)) || !QFile::exists(builtProgram(u"dezavovuru-handover"_s)))
        GTEST_SKIP() << "the launcher is not built";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(copyLauncherAndHandOver(folder));
    const QString launcher = folder.filePath(u"dezavovuru"_s);
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning());
    auto instance = std::make_unique<DBusApplicationInstance>(bus.connect(u"instance"_s));
    ASSERT_EQ(instance->claim(), ApplicationInstance::Claim::primary);
    QSignalSpy actions(instance.get(), &ApplicationInstance::actionRequested);
    QSignalSpy opens(instance.get(), &ApplicationInstance::openRequested);
    QSignalSpy activations(instance.get(), &ApplicationInstance::activateRequested);

    const QStringList mistyped[] = {
        {u"--action=captureFulscreen"_s},
        {u"--action"_s, u"captureFulscreen"_s},
        {u"--action=CaptureFullscreen"_s},
        {u"--action=capture "_s},
        {u"didorazozavoru://settings"_s, u"--action=captureFulscreen"_s},
        {u"--action=yield-to-production"_s},
    };
    const auto expectRefused = [&](const QProcessEnvironment& environment, const char* where) {
        for (const QStringList& arguments : mistyped) {
            SCOPED_TRACE(arguments.join(u' ').toStdString() + " " + where);
            const Outcome outcome = run(launcher, arguments, environment);
            EXPECT_EQ(outcome.status, QProcess::NormalExit);
            EXPECT_EQ(outcome.code, 2) << outcome.err.toStdString();
            EXPECT_TRUE(outcome.out.isEmpty()) << outcome.out.toStdString();
            const QString name = arguments.last().section(u'=', -1);
            EXPECT_TRUE(outcome.err.startsWith(u"dezavovuru: unknown action "_s + name + u";"_s)) << outcome.err.toStdString();
            for (const QString& known : {u"capture,"_s, u"image-to-text,"_s, u"captureFullscreen,"_s, u"uploadClipboardToCloud"_s})
                EXPECT_TRUE(outcome.err.contains(known)) << outcome.err.toStdString();
        }
    };
    const QProcessEnvironment environment = withoutDisplay(bus.address());
    expectRefused(environment, "with a copy running");
    // Anything handed over would have reached the instance by the time a plain activation does.
    EXPECT_EQ(run(launcher, {}, environment).code, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations.size() == 1; }, 5000));
    EXPECT_TRUE(actions.isEmpty());
    EXPECT_TRUE(opens.isEmpty());

    instance.reset();
    expectRefused(environment, "with no copy running");
    QProcessEnvironment alone = environment;
    alone.insert(u"DZ_PLATFORM"_s, u"unavailable"_s);
    expectRefused(alone, "with the unavailable backend");
}

// A flood of second starts (links through the hand-over program, desktop actions by the launcher
// itself), many at once: every one is handed over and ends with success, none reaching for a
// display (there is none, and a GUI start would fail without the full program beside them).
TEST(Launcher, AFloodOfSecondStartsIsHandedOverWithoutADisplay)
{
    if (!QFile::exists(builtProgram(u"dezavovuru"_s)) || !QFile::exists(builtProgram(u"dezavovuru-handover"_s)))
        GTEST_SKIP() << "the launcher is not built";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(copyLauncherAndHandOver(folder));
    const QString launcher = folder.filePath(u"dezavovuru"_s);
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning());
    DBusApplicationInstance instance(bus.connect(u"instance"_s));
    ASSERT_EQ(instance.claim(), ApplicationInstance::Claim::primary);
    QStringList opened;
    int actions = 0;
    QObject::connect(&instance, &ApplicationInstance::openRequested, [&opened](const QStringList& uris) { opened += uris; });
    QObject::connect(&instance, &ApplicationInstance::actionRequested, [&actions](const QString& name) {
        EXPECT_EQ(name, u"preferences"_s);
        ++actions;
    });

    constexpr int kStarts = 300;
    constexpr int kAtOnce = 24;
    const QProcessEnvironment environment = withoutDisplay(bus.address());
    QStringList links;
    std::deque<QProcess> starts; // stable addresses
    QStringList failures;
    int next = 0, finished = 0, actionStarts = 0;
    while (finished < kStarts) {
        while (next < kStarts && int(starts.size()) - finished < kAtOnce) {
            QProcess& start = starts.emplace_back();
            start.setProcessEnvironment(environment);
            start.setProcessChannelMode(QProcess::MergedChannels);
            if (next % 5 == 4) {
                start.start(launcher, {u"--action=preferences"_s});
                ++actionStarts;
            } else {
                links << u"didorazozavoru://settings?start=%1"_s.arg(next);
                start.start(launcher, {links.last()});
            }
            ++next;
        }
        // The instance answers on this thread's event loop.
        QTest::qWait(5);
        for (QProcess& start : starts) {
            if (start.state() != QProcess::NotRunning || start.property("ended").toBool())
                continue;
            start.setProperty("ended", true);
            ++finished;
            if (start.error() == QProcess::FailedToStart || start.exitStatus() != QProcess::NormalExit || start.exitCode() != 0)
                failures << u"%1 ended with %2: %3"_s.arg(start.arguments().join(u' ')).arg(start.exitCode())
                                .arg(QString::fromUtf8(start.readAll()));
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " of " << kStarts << ": " << failures.join(u'\n').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() == links.size() && actions == actionStarts; }, 10000))
        << opened.size() << " of " << links.size() << " links, " << actions << " of " << actionStarts << " actions";
    EXPECT_EQ(QSet<QString>(opened.begin(), opened.end()), QSet<QString>(links.begin(), links.end()));
}

namespace {

// This machine's id as D-Bus reads it; empty without one.
QString machineId()
{
    for (const QString& path : {u"/var/lib/dbus/machine-id"_s, u"/etc/machine-id"_s}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (const QString id = QString::fromLatin1(file.readAll()).trimmed(); id.size() == 32)
            return id;
    }
    return {};
}

} // namespace

// A session whose bus dbus-launch started for the X display (no address in the environment, no
// bus in the runtime folder): a second start finds the bus in the file dbus-launch keeps for that
// display, not by asking the display (which has no server here), and hands over.
TEST(Launcher, FindsTheBusDbusLaunchStartedForTheDisplayWithoutConnectingToIt)
{
    if (!QFile::exists(builtProgram(u"dezavovuru"_s)) || !QFile::exists(builtProgram(u"dezavovuru-handover"_s)))
        GTEST_SKIP() << "the launcher is not built";
    const QString machine = machineId();
    if (machine.isEmpty())
        GTEST_SKIP() << "this machine has no D-Bus machine id";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(copyLauncherAndHandOver(folder));
    const QString launcher = folder.filePath(u"dezavovuru"_s);
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning());
    DBusApplicationInstance instance(bus.connect(u"instance"_s));
    ASSERT_EQ(instance.claim(), ApplicationInstance::Claim::primary);
    QSignalSpy actions(&instance, &ApplicationInstance::actionRequested);
    QSignalSpy opens(&instance, &ApplicationInstance::openRequested);

    // As dbus-launch writes it for display ":<n>.0".
    const int display = freeDisplayNumber();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath(u".dbus/session-bus"_s));
    QFile saved(home.filePath(u".dbus/session-bus/%1-%2"_s.arg(machine).arg(display)));
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.write(u"# This file allows processes on the machine with id %1 using \n"
                "# display :%2.0 to find the D-Bus session bus with the below address.\n"
                "DBUS_SESSION_BUS_ADDRESS='%3'\nDBUS_SESSION_BUS_PID=1\nDBUS_SESSION_BUS_WINDOWID=8388609\n"_s
                    .arg(machine)
                    .arg(display)
                    .arg(bus.address())
                    .toUtf8());
    saved.close();
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment environment = withoutDisplay(bus.address());
    environment.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    environment.insert(u"DISPLAY"_s, u":%1.0"_s.arg(display));

    const Outcome link = run(launcher, {u"didorazozavoru://capture/area"_s}, environment);
    EXPECT_EQ(link.status, QProcess::NormalExit);
    EXPECT_EQ(link.code, 0) << link.err.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return opens.size() == 1; }, 5000));
    EXPECT_EQ(opens.takeFirst().at(0).toStringList(), QStringList{u"didorazozavoru://capture/area"_s});
    const Outcome action = run(launcher, {u"--action=captureFullscreen"_s}, environment);
    EXPECT_EQ(action.code, 0) << action.err.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return actions.size() == 1; }, 5000));
    EXPECT_EQ(actions.takeFirst().at(0).toString(), u"captureFullscreen"_s);
}

// Of two first starts at once, the one whose claim finds the name taken hands over before it opens
// a display: the full program, told the launcher has just asked the bus, meets the instance at its
// claim and hands its action over, though neither its display nor its display platform exists.
TEST(Launcher, AFirstStartThatLosesTheClaimHandsOverBeforeOpeningADisplay)
{
    const QString program = builtProgram(u"dezavovuru-app"_s);
    if (!QFile::exists(program))
        GTEST_SKIP() << "the full program is not built";
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning());
    DBusApplicationInstance instance(bus.connect(u"instance"_s));
    ASSERT_EQ(instance.claim(), ApplicationInstance::Claim::primary);
    QSignalSpy actions(&instance, &ApplicationInstance::actionRequested);

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = withoutDisplay(bus.address());
    for (const auto& [name, folder] : {std::pair{u"HOME"_s, u""_s}, {u"XDG_CONFIG_HOME"_s, u"/config"_s},
                                       {u"XDG_DATA_HOME"_s, u"/data"_s}, {u"XDG_STATE_HOME"_s, u"/state"_s},
                                       {u"XDG_CACHE_HOME"_s, u"/cache"_s}})
        environment.insert(name, home.path() + folder);
    // An X display with no server: a GUI application would abort on it.
    environment.insert(u"DISPLAY"_s, u":%1"_s.arg(freeDisplayNumber()));
    // The launcher's mark names the process it becomes; the shell execs in place.
    const Outcome outcome = run(u"/bin/sh"_s,
                                {u"-c"_s, u"DZ_LAUNCH_CHECKED=$$ exec \"$0\" \"$@\""_s, program, u"-platform"_s, u"nowhere"_s,
                                 u"--action=captureFullscreen"_s},
                                environment);
    EXPECT_EQ(outcome.status, QProcess::NormalExit);
    EXPECT_EQ(outcome.code, 0) << outcome.err.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return actions.size() == 1; }, 5000));
    EXPECT_EQ(actions.takeFirst().at(0).toString(), u"captureFullscreen"_s);
}

// A first start with no display at all declines with its message and status 1, through the
// launcher and as the full program, whichever plugin Qt was told to load: none is left to end the
// process with a core dump. A display that is named but has no server is no display either.
TEST(Launcher, AFirstStartWithNoDisplayDeclinesWithItsMessage)
{
    if (!QFile::exists(builtProgram(u"dezavovuru"_s)) || !QFile::exists(builtProgram(u"dezavovuru-app"_s)))
        GTEST_SKIP() << "the programs are not built";
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = withoutDisplay(bus.address());
    environment.remove(u"QT_QPA_PLATFORM"_s);
    environment.remove(u"XDG_SESSION_TYPE"_s);
    environment.remove(u"WAYLAND_SOCKET"_s);
    // No compositor's socket where Qt's wayland plugin would look.
    for (const auto& [name, folder] : {std::pair{u"HOME"_s, u""_s}, {u"XDG_CONFIG_HOME"_s, u"/config"_s},
                                       {u"XDG_DATA_HOME"_s, u"/data"_s}, {u"XDG_STATE_HOME"_s, u"/state"_s},
                                       {u"XDG_CACHE_HOME"_s, u"/cache"_s}, {u"XDG_RUNTIME_DIR"_s, u"/runtime"_s}}) {
        ASSERT_TRUE(QDir().mkpath(home.path() + folder));
        environment.insert(name, home.path() + folder);
    }
    QFile::setPermissions(home.path() + u"/runtime"_s, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const struct {
        const char* program;
        const char* variable;
        QString value;
    } cases[] = {
        {"dezavovuru", nullptr, {}},
        {"dezavovuru", "QT_QPA_PLATFORM", u"xcb"_s},
        {"dezavovuru", "QT_QPA_PLATFORM", u"wayland"_s},
        {"dezavovuru", "DISPLAY", u":%1"_s.arg(freeDisplayNumber())},
        {"dezavovuru-app", nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + (c.variable ? c.variable : "") + "=" + c.value.toStdString());
        QProcessEnvironment start = environment;
        if (c.variable)
            start.insert(QString::fromLatin1(c.variable), c.value);
        const Outcome outcome = run(builtProgram(QString::fromLatin1(c.program)), {}, start);
        EXPECT_EQ(outcome.status, QProcess::NormalExit) << outcome.err.toStdString();
        EXPECT_EQ(outcome.code, 1) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.contains(u"dezavovuru: no display to start on"_s)) << outcome.err.toStdString();
    }
}
