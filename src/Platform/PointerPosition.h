#pragma once

// Whether QCursor::pos() says where the pointer is now. On X11 it asks the server. A Wayland
// client learns the pointer only from the events of its own surfaces: until one of its windows
// has had a pointer event, the position is a made-up or old one. GUI thread.
bool qtPointerPositionIsLive();
