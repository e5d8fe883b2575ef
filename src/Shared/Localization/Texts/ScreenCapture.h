#pragma once

#include "Shared/Localization/L10nCore.h"

// Errors and toasts of screenshot capture and saving.
// Defined in Tables/CaptureTable.cpp, the "Capture" strings table.
namespace L10n::ScreenCapture {
QString permissionDenied();
QString noDisplayFound();
// The area capture shortcut as the key caps name it ("Ctrl+Shift+A").
QString repeatAreaNoPreviousSelection(const QString& shortcut);
// The tray menu entry that selects an area, used while no area shortcut is set.
QString repeatAreaNoPreviousSelectionFromMenu(const QString& menuEntry);
QString saveLocationPermissionRequired();
QString unableToCaptureSelectedArea();
QString failedToCropCapturedImage();
QString noActiveWindowToCapture();
// Window or active-window capture asked for on a desktop that lists no windows.
QString windowCaptureNotOffered();
QString webpEncodingFailed();
QString couldNotCreateImageDestination();
// The same with the file system's reason ("Read-only file system").
QString couldNotCreateImageDestinationBecause(const QString& reason);
QString failedToWriteImageToDisk();
// The same with the file system's reason ("No space left on device").
QString failedToWriteImageToDiskBecause(const QString& reason);
QString selectionOutsideDisplayBounds();
QString failedToCreateImageFromFrame();
QString cancelled();
QString captureFailed(const QString& reason);
QString saveFailed(const QString& reason);
// A screenshot that could not be saved: the notification's title, and what became of the picture.
QString unsavedCaptureTitle();
QString unsavedCaptureKeptAsTemporaryFile(const QString& reason, const QString& fileName);
QString unsavedCaptureKeptAndCopied(const QString& reason, const QString& fileName);
QString unsavedCaptureCopiedToClipboard(const QString& reason);
// The message's button that shows the kept file in the file manager.
QString unsavedCaptureShowInFolder();
QString couldNotCreateDirectory(const QString& reason);
QString fileWriteVerificationFailed(const QString& fileName);
QString applicationModeHint(const QString& shortcut);
QString manualModeHint(const QString& shortcut);
} // namespace L10n::ScreenCapture
