#pragma once

#include <QString>

#include <optional>

// Whether QCursor::pos() says where the pointer is now. On X11 it asks the server. A Wayland
// client learns the pointer only from the events of its own surfaces: until one of its windows
// has had a pointer event, the position is a made-up or old one. GUI thread.
bool qtPointerPositionIsLive();

// The output (by its name, as QScreen::name gives it) that the compositor gives the keyboard
// focus to, where it says: sway. None where the pointer says where the user is (X11) and where the
// compositor does not say. Asks the compositor each time. GUI thread.
std::optional<QString> focusedOutputName();
