#pragma once

#include <QString>
#include <QStringList>

class CaptureError;
class ScreenCaptureManager;

// Where a capture its save folder refused is kept: the temporary captures folder, else the
// session's runtime folder (`runtimeFolder`, none when empty), which a full or read-only home
// does not reach.
QStringList unsavedCaptureFolders(const QString& runtimeFolder);

// Gives `manager` what it does with a capture it could not save: the process's temporary captures
// folder to keep it in (the session's runtime folder when that fails too), and a report through
// the shared toast, the desktop's notifications (while no window of ours shows) and the clipboard.
void wireUnsavedCaptures(ScreenCaptureManager& manager);
// The same with `runtimeFolder` in place of the session's runtime folder (AppPaths::runtime).
void wireUnsavedCaptures(ScreenCaptureManager& manager, const QString& runtimeFolder);

// Whether a window of ours other than the toast and the tray icon is shown now.
bool isOwnWindowShown();

// Shows why a capture failed: the shared toast with the error's description, and a desktop
// notification as well while no window of ours shows. The failed save the unsaved-capture report
// has just told of (with where the picture is) is not shown again.
void showCaptureFailure(const CaptureError& error);
