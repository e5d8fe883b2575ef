#pragma once

class QPoint;
class QWidget;
class QWindow;

// Stacking and focus of the program's own windows beyond what Qt's flags carry (X11). Does
// nothing off X11 or before the windows exist. GUI thread.
namespace WindowStacking {

// Puts `window` (an override-redirect window of ours) directly below `above`'s top-level frame:
// the window manager's frame when it has one, else `above` itself.
void restackBelow(QWindow& window, QWindow& above);

// Gives `window` the X input focus (it must be viewable); keys then go to it.
void takeInputFocus(QWindow& window);

// Shows `window` (a top-level of ours, hidden or shown) behind the other windows without making it
// active. Hidden, it is mapped with a user time of 0 (as Qt::WA_ShowWithoutActivating does), so that the
// window manager neither focuses it nor lets it keep the top the window manager gives a window it
// has just framed: it is lowered again once exposed. Off X11, where the compositor stacks the
// windows, it is shown without activating and the keyboard goes back to the window of another
// program that had it (OwnWindowKeyboard), where the compositor's helper can.
void orderBack(QWidget& window);

// Shows a hidden `window` (a top-level of ours) without making it active and without raising it:
// mapped with a user time of 0, the window manager neither focuses it nor puts it above the window
// that has the focus. Off X11 the keyboard goes back to the window of another program that had it
// (OwnWindowKeyboard), where the compositor's helper can. Nothing for a shown window.
void showWithoutActivating(QWidget& window);

// Whether no managed window stacked above `window`'s top-level frame covers `rootPixel` (root
// coordinates, device pixels): there the pointer is over `window` when it is inside its frame. Menus and tooltips (override-redirect) do not
// count. True off X11.
bool isUncoveredAt(QWindow& window, QPoint rootPixel);

// Keeps `window` (a top-level of ours) above `parent` while both are shown: `window` becomes
// transient for `parent` (WM_TRANSIENT_FOR, now when it is mapped and at each later map), and the
// window manager raises transients with their parent, so a click that raises `parent` leaves
// `window` above it. Null `parent`: transient for the program's group again, as Qt makes its tool
// windows.
void keepAbove(QWindow& window, QWindow* parent);

// The window directly below the root that holds `window` (its window manager's frame, or itself);
// 0 off X11.
unsigned topLevelFrame(QWindow& window);

}  // namespace WindowStacking
