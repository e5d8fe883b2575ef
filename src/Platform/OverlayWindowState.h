#pragma once

class QWindow;

// Window-manager state of the program's full-screen overlays that Qt's window flags do not carry:
// shown on every desktop (sticky), left out of the task bar and the pager. Qt::WindowStaysOnTopHint
// gives the "above" state. Does nothing off X11.
namespace OverlayWindowState {

// Before the window is mapped: writes the state for the window manager to read at map time.
// After: asks the window manager to add it (EWMH client messages).
void applyAllDesktopsAboveState(QWindow& window);

// After the window was hidden: waits (at most `timeoutMs`) until the window manager has let go of
// it, so that no frame of the window manager still shows its last pixels. True when it has.
bool waitUntilWithdrawn(QWindow& window, int timeoutMs);

}  // namespace OverlayWindowState
