#pragma once

#include <cstdint>

class QWindow;

// Keyboard focus for a window of ours that must take keys without activating the program (no
// _NET_ACTIVE_WINDOW, so the window manager neither raises it nor marks it active), and its return
// to the program the user typed in. X11 only; does nothing elsewhere.
namespace InputFocusHandOff {

// Notes the window that has the X input focus now, when it belongs to another program (a window of
// ours keeps the earlier note), and gives the focus to `window`.
void takeFocus(QWindow& window);
// Gives the focus to `window` again and keeps the note: for a window of ours that had it before one
// of our dialogs, after which the window manager may have put it anywhere, even on a window of its
// own. Here the window manager is asked too (_NET_ACTIVE_WINDOW), so that its own choice after the
// dialog does not win.
void retakeFocus(QWindow& window);
// Gives the focus back to the noted window when it still exists and is viewable; nothing otherwise.
// The note is cleared.
void giveBack();
// Whether `window` has the X input focus (off X11: Qt's focus window).
bool hasFocus(const QWindow& window);
// The noted window; 0 when none.
uint32_t notedWindow();

}  // namespace InputFocusHandOff
