#include "App/ApplicationRelaunch.h"

#include "App/ActionTable.h"
#include "App/LaunchHandOver.h"
#include "Services/Localization/AppLanguageManager.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A window that keeps itself open, as an editor does when the user keeps unsaved changes.
class StubbornWindow final : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// A "program" that leaves a marker with its arguments, one a line, when it runs, and the folder
// of its lock.
struct RelaunchFixture {
    QTemporaryDir dir;
    QString marker = dir.filePath(u"started"_s);
    ApplicationRelaunch relaunch;

    RelaunchFixture()
    {
        const QString program = dir.filePath(u"new instance.sh"_s);
        QFile script(program);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nd=\"$(dirname \"$0\")\"\nprintf '%s\\n' \"$@\" > \"$d/started.part\"\n"
                     "mv \"$d/started.part\" \"$d/started\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        relaunch = {program, dir.path()};
    }

    // Whether another holder could take the lock now.
    bool lockIsFree() const
    {
        const int fd = ::open(QFile::encodeName(relaunch.lockFile()).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            return true;
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return free;
    }
};

} // namespace

TEST(ApplicationRelaunch, TheNewInstanceStartsOnlyOnceTheLockOfThisProcessIsGone)
{
    RelaunchFixture f;
    QWidget window;
    window.show();
    const auto lock = f.relaunch.startAfterThisProcessEnds();
    ASSERT_TRUE(lock) << lock.error().message.toStdString();
    EXPECT_FALSE(window.isVisible()) << "every window was asked to close";
    EXPECT_FALSE(f.lockIsFree());
    EXPECT_FALSE(QFileInfo::exists(f.marker));
    EXPECT_EQ(::fcntl(*lock, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC) << "no child inherits the lock";

    // What the end of the process does to the descriptor.
    ::close(*lock);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(f.marker); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(f.relaunch.lockFile()); }, 10000));
}

// A language change in Settings: the new instance is started with what opens Settings on General.
TEST(ApplicationRelaunch, TheNewInstanceGetsTheArgumentsThatReopenSettingsOnGeneral)
{
    EXPECT_TRUE(relaunchArguments(AppRelaunchReopening::nothing).isEmpty());
    const QStringList arguments = relaunchArguments(AppRelaunchReopening::generalSettings);
    const LaunchRequest request = LaunchRequest::fromArguments(arguments, QDir::tempPath());
    ASSERT_TRUE(request.action);
    // The launcher's Settings action, which opens the window on General.
    EXPECT_EQ(actionForDesktopId(*request.action), Action::openPreferences);
    EXPECT_TRUE(request.urls.isEmpty());

    RelaunchFixture f;
    f.relaunch.arguments = arguments;
    const auto lock = f.relaunch.startAfterThisProcessEnds();
    ASSERT_TRUE(lock) << lock.error().message.toStdString();
    ::close(*lock);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(f.marker); }, 10000));
    QFile marker(f.marker);
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(marker.readAll()), arguments.join(u'\n') + u'\n');
}

TEST(ApplicationRelaunch, AWindowThatStaysOpenStopsTheRelaunch)
{
    RelaunchFixture f;
    StubbornWindow editor;
    editor.show();
    const auto lock = f.relaunch.startAfterThisProcessEnds();
    ASSERT_FALSE(lock);
    EXPECT_EQ(lock.error().message, u"A window stayed open, so Dezavovuru V did not quit. Close it and try again."_s);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(QFileInfo::exists(f.relaunch.lockFile())) << "nothing waits to start";
}

TEST(ApplicationRelaunch, AProgramThatCannotRunIsReportedBeforeAnyWindowCloses)
{
    RelaunchFixture f;
    f.relaunch.program = f.dir.filePath(u"missing"_s);
    QWidget window;
    window.show();
    const auto lock = f.relaunch.startAfterThisProcessEnds();
    ASSERT_FALSE(lock);
    EXPECT_EQ(lock.error().message, u"The new instance of Dezavovuru V could not be started."_s);
    EXPECT_TRUE(window.isVisible());
}
