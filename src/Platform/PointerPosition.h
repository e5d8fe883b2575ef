#pragma once

#include <QPointF>
#include <QString>

#include <optional>

// Whether QCursor::pos() says where the pointer is now. On X11 it asks the server. A Wayland
// client learns the pointer only from the events of its own surfaces: until one of its windows
// has had a pointer event, the position is a made-up or old one. GUI thread.
bool qtPointerPositionIsLive();

// Where the pointer is in Qt's global coordinates, to the pixel. Qt's own positions (QCursor::pos(),
// those of its mouse events) are whole units, which at a scale such as 2 fall between pixels.
// Asked of the X server each time; none where the platform does not say (Wayland) and without an
// answer. GUI thread.
std::optional<QPointF> exactQtPointerPosition();

// The output (by its name, as QScreen::name gives it) that the compositor gives the keyboard
// focus to, where it says: sway. None where the pointer says where the user is (X11) and where the
// compositor does not say. Asks the compositor each time. GUI thread.
std::optional<QString> focusedOutputName();
