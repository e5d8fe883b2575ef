#pragma once

#include <QString>
#include <QStringList>

#include <expected>

class QWidget;
struct AppRelaunchError;
enum class AppRelaunchReopening;

// Whether `widget` is a window of the user's that is shown: not a tooltip, nor the tray icon's own
// widget.
bool isOpenApplicationWindow(const QWidget* widget);
// Whether any window of the application is open in that sense.
bool hasVisibleApplicationWindows();

// Replaces this instance with a new one that starts only once this process has ended, so the two
// never run side by side (nor share the bus name or the hot key grabs). Every window is asked to
// close first, as a quit would: one that refuses (an editor whose unsaved changes the user keeps)
// keeps this instance running and the relaunch fails with nothing started. Then the process holds
// a lock on "<lockFolder>/dezavovuru-relaunch-<pid>.lock" (close-on-exec, so only this process
// holds it; the folder is the user's own, none fails the relaunch) and a shell waits for it with "flock", removes the file and becomes `program` with
// `arguments`. The caller ends the event loop after a success. GUI thread.
struct ApplicationRelaunch {
    QString program;
    QString lockFolder;
    QStringList arguments;

    // The lock file of this process.
    QString lockFile() const;
    // On success the lock's descriptor, held until the process ends.
    std::expected<int, AppRelaunchError> startAfterThisProcessEnds() const;
};

// The start arguments that make the new instance open `reopening` (General: its Settings window on
// the General pane).
QStringList relaunchArguments(AppRelaunchReopening reopening);
