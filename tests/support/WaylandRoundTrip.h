#pragma once

// A round trip to the Wayland compositor over Qt's own connection: once it returns, the
// compositor has handled every request Qt sent before (a window's first frame, its title) and
// every event it sent back meanwhile (keyboard focus) has reached the application's windows.
// GUI thread; Qt on its wayland platform.
bool waylandRoundTrip();
