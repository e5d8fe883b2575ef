#pragma once

#include <functional>

class QObject;
class QScreen;
class QWidget;
class QWindow;

// Window-manager state of the program's full-screen overlays and floating windows that Qt's window
// flags do not carry: shown on every desktop (sticky), left out of the task bar and the pager.
// Qt::WindowStaysOnTopHint gives the "above" state; the functions for that state alone change it
// without the flag. Does nothing off X11.
namespace OverlayWindowState {

// Before the window is mapped: writes the state for the window manager to read at map time.
// After: asks the window manager to add it (EWMH client messages). Kept from then on: written
// again each time the window is shown after a hide.
void applyAllDesktopsAboveState(QWindow& window);
// The "above" state alone (_NET_WM_STATE_ABOVE), without Qt's stays-on-top flag: written into the
// properties while Qt has not shown the window, asked of the window manager once it has (also
// before the window manager has mapped it).
void applyAboveState(QWindow& window);
// Takes the "above" state away in the same way; the window's other states and Qt's flag stay.
void clearAboveState(QWindow& window);

// Whether a window that covers one output must be a full-screen window there: a Wayland client
// cannot place its windows, only ask for full screen on an output. False on X11, where the
// overlay is placed on the output's rectangle.
bool coversOutputAsFullScreen();

// Shows an overlay window that covers `screen`: as placed on X11, full screen on that output where
// the window cannot be placed. Nothing when it is shown already.
void showCovering(QWidget& window, QScreen* screen);

// After the window was hidden: waits (at most `timeoutMs`) until the window manager has let go of
// it, so that no frame of the window manager still shows its last pixels. True when it has.
bool waitUntilWithdrawn(QWindow& window, int timeoutMs);

// The same without blocking: calls `then` on the GUI thread (while `context` lives) once the window
// manager has let go of the hidden window, or after `timeoutMs`. False, and `then` is not called,
// where this cannot be known (off X11).
bool whenWithdrawn(QWindow& window, QObject* context, int timeoutMs, std::function<void()> then);

// Before a picture of the screen: waits (at most `timeoutMs` in all) until every window of the
// program that was hidden is off the screen, its unmap sent and the window manager's frame gone.
void waitUntilHiddenWindowsWithdrawn(int timeoutMs);

}  // namespace OverlayWindowState
