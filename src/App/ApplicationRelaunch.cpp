#include "App/ApplicationRelaunch.h"

#include "App/ActionTable.h"
#include "Services/Localization/AppLanguageManager.h"
#include "Shared/Localization/Texts/PreferencesGeneral.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

bool isOpenApplicationWindow(const QWidget* widget)
{
    // Where the desktop's tray speaks the X11 embedding protocol, Qt's tray icon is a small
    // top-level widget of its own that stays: it is no window of the user's.
    return widget && widget->isWindow() && widget->isVisible() && !widget->windowFlags().testFlag(Qt::ToolTip)
        && !widget->inherits("QSystemTrayIconSys");
}

bool hasVisibleApplicationWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::ranges::any_of(windows, [](const QWidget* widget) { return isOpenApplicationWindow(widget); });
}

QString ApplicationRelaunch::lockFile() const
{
    return QDir(lockFolder).filePath(u"dezavovuru-relaunch-%1.lock"_s.arg(QCoreApplication::applicationPid()));
}

std::expected<int, AppRelaunchError> ApplicationRelaunch::startAfterThisProcessEnds() const
{
    const AppRelaunchError notStarted{L10n::PreferencesGeneral::languageRelaunchNotStarted()};
    const QString shell = QStandardPaths::findExecutable(u"sh"_s);
    if (shell.isEmpty() || QStandardPaths::findExecutable(u"flock"_s).isEmpty() || !QFileInfo(program).isExecutable()
        || lockFolder.isEmpty())
        return std::unexpected(notStarted);
    QApplication::closeAllWindows();
    if (hasVisibleApplicationWindows())
        return std::unexpected(AppRelaunchError{L10n::PreferencesGeneral::languageRelaunchWindowStayedOpen()});
    const QString file = lockFile();
    const int lock = ::open(QFile::encodeName(file).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock < 0)
        return std::unexpected(notStarted);
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock);
        return std::unexpected(notStarted);
    }
    // The paths are the script's arguments, never part of its text.
    static constexpr QLatin1StringView script{R"(flock "$1" true; rm -f "$1"; shift; exec "$0" "$@")"};
    if (!QProcess::startDetached(shell, QStringList{u"-c"_s, QString(script), program, file} + arguments)) {
        ::close(lock);
        QFile::remove(file);
        return std::unexpected(notStarted);
    }
    return lock;
}

QStringList relaunchArguments(AppRelaunchReopening reopening)
{
    switch (reopening) {
    case AppRelaunchReopening::nothing: return {};
    // The launcher's Settings action opens the window on General.
    case AppRelaunchReopening::generalSettings: return {u"--action="_s + actionInfo(Action::openPreferences).desktopId().toString()};
    }
    return {};
}
