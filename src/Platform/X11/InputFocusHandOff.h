#pragma once

#include <QPointer>
#include <QWindow>

#include <cstdint>

// Keyboard focus for a window of ours that must take keys without activating the program (no
// _NET_ACTIVE_WINDOW, so the window manager neither raises it nor marks it active), and its return
// to the program the user typed in. On Wayland the compositor's helper of this session
// (OwnWindowKeyboard) does it; without one, nothing.
namespace InputFocusHandOff {

// Notes the window that has the X input focus now, when it belongs to another program (a window of
// ours, the root or the window manager's own keep the earlier note: after one of our dialogs the
// window manager may park the focus on a window of its own), and gives the focus to `window`.
// Wayland: `window` takes the keys from now on (OwnWindowKeyboard::takesKeysProperty) and is given
// them.
void takeFocus(QWindow& window);
// Whether `window` takes the keys once shown, said before it shows: on Wayland the compositor
// decides as the window maps, and gives them to it then. Nothing on X11, where takeFocus after the
// window is exposed does it.
void takeFocusWhenShown(QWindow& window, bool takes);
// Gives the focus to `window` again and keeps the note: for a window of ours that had it before one
// of our dialogs, after which the window manager may have put it anywhere, even on a window of its
// own. Here the window manager is asked too (_NET_ACTIVE_WINDOW), so that its own choice after the
// dialog does not win.
void retakeFocus(QWindow& window);
// Gives the focus back to the noted window when it still exists and is viewable; nothing otherwise.
// The note stays for the next window of ours that takes the focus where no program had it.
// Wayland: the window of ours that has the keys takes them no more, and they go back to the window
// of another program that had them last.
void giveBack();
// Lets the window manager give `window` the focus (ICCCM WM_HINTS input), which
// Qt::WindowDoesNotAcceptFocus withholds: for a window of ours that takes the keys, so that the
// window manager hands them back to it after one of our dialogs. Qt writes the hint again at
// every show: call after it.
void letWindowManagerFocus(QWindow& window);
// Whether `window` has the X input focus (off X11: Qt's focus window).
bool hasFocus(const QWindow& window);
// The noted window; 0 when none.
uint32_t notedWindow();

// For the life of a modal dialog of ours: the window of ours that had the focus before takes it
// again after, when it is still shown.
class RetakenAfterDialog {
public:
    RetakenAfterDialog();
    ~RetakenAfterDialog();
    RetakenAfterDialog(const RetakenAfterDialog&) = delete;
    RetakenAfterDialog& operator=(const RetakenAfterDialog&) = delete;

private:
    QPointer<QWindow> m_window;
};

}  // namespace InputFocusHandOff
