#pragma once

class CaptureError;
class ScreenCaptureManager;

// Gives `manager` what it does with a capture it could not save: the process's temporary captures
// folder to keep it in, and a report through the shared toast, the desktop's notifications (while
// no window of ours shows) and the clipboard (when no file could keep it).
void wireUnsavedCaptures(ScreenCaptureManager& manager);

// Whether a window of ours other than the toast and the tray icon is shown now.
bool isOwnWindowShown();

// Shows why a capture failed: the shared toast with the error's description, and a desktop
// notification as well while no window of ours shows.
void showCaptureFailure(const CaptureError& error);
