#pragma once

class QWindow;

// The window manager's or compositor's own move of one of our windows from the press under way
// (QWindow::startSystemMove), as a user drags a panel by its background. A Wayland compositor
// keeps that press's release from the program, and Qt 6.4 then holds the button as pressed until
// the next click: the release is given to Qt once the compositor hands the pointer back (it enters
// one of the program's windows again), so that what waits for the button's release goes on (under
// sway, the keyboard handed back to the user's window). Qt's X11 platform does so on its own.
// True when the move started. GUI thread.
bool startWindowMove(QWindow& window);
