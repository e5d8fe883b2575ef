#pragma once

// What a sound server's error code (a MediaDeviceError of the pulseAudio domain) says, for callers
// that choose a text by it.
bool isSoundServerUnreachable(int code);  // refused or cut off
bool isSoundServerAccessDenied(int code);
