#include "Platform/Desktop/DBusApplicationInstance.h"
#include "support/PrivateSessionBus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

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
// running: nothing is handed over, so no window opens.
TEST(Launcher, AnswersHelpVersionAndAMistypedOptionWithoutHandingOver)
{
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
    const struct {
        QStringList arguments;
        int exitCode;
        QString out; // begins standard output
        QString err; // in standard error
    } cases[] = {
        {{u"--help"_s}, 0, u"Usage: dezavovuru [--action=<id>]"_s, {}},
        {{u"--platform"_s, u"xcb"_s, u"--help"_s}, 0, u"Usage: dezavovuru"_s, {}},
        {{u"--version"_s}, 0, u"Dezavovuru V "_s, {}},
        {{u"--bogus"_s}, 2, {}, u"unknown option --bogus"_s},
        {{u"/tmp/a.png"_s, u"--platform=xcb"_s}, 2, {}, u"unknown option --platform=xcb"_s},
        {{u"--action="_s}, 2, {}, u"--action needs an action name"_s},
        {{u"--action"_s}, 2, {}, u"--action needs an action name"_s},
    };
    for (const auto& c : cases) {
        QProcess start;
        start.setProcessEnvironment(environment);
        start.start(launcher, c.arguments);
        ASSERT_TRUE(QTest::qWaitFor([&] { return start.state() == QProcess::NotRunning; }, 15000)) << c.arguments.join(u' ');
        const QString out = QString::fromUtf8(start.readAllStandardOutput());
        const QString err = QString::fromUtf8(start.readAllStandardError());
        EXPECT_EQ(start.exitCode(), c.exitCode) << c.arguments.join(u' ');
        EXPECT_TRUE(out.startsWith(c.out)) << c.arguments.join(u' ') << ": " << out.toStdString();
        if (c.err.isEmpty())
            EXPECT_TRUE(err.isEmpty()) << err.toStdString();
        else
            EXPECT_TRUE(err.contains(c.err)) << c.arguments.join(u' ') << ": " << err.toStdString();
        if (c.exitCode != 0)
            EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    }
    // Anything handed over would have reached the instance by the time a plain activation does.
    QProcess plain;
    plain.setProcessEnvironment(environment);
    plain.start(launcher, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return activations.size() == 1; }, 15000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return plain.state() == QProcess::NotRunning; }, 15000));
    EXPECT_TRUE(actions.isEmpty());
    EXPECT_TRUE(opens.isEmpty());
}
