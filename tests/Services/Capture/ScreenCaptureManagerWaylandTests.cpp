#include "support/Session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The copy the permission probe starts answers for the desktop it was started on: granted where
// the compositor lends its pictures, with no X display beside it to ask.
TEST(ScreenCaptureManagerWayland, TheProgramAnswersTheProbeOnTheWaylandDesktop)
{
    DZ_REQUIRE_WAYLAND();
    // The program beside the test binaries' folder, as the build lays it out.
    const QString program = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(u"../dezavovuru-app"_s);
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
    QProcess copy;
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy.start(program, {u"--check-screen-capture-granted"_s});
    ASSERT_TRUE(copy.waitForFinished(20000));
    EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(copy.exitCode(), 0);
}
