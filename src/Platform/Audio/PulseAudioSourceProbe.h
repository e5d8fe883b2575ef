#pragma once

#include <chrono>

// Whether the sound server offers a microphone: a PulseAudio source (PipeWire's Pulse server
// answers too) that is not the monitor of an output. Connects to the server the environment names
// (PULSE_SERVER, else the user's runtime folder), never starts one. Blocks for at most `timeout`:
// call it off the GUI thread. No server, a refused connection or the time limit answer false.
bool hasPulseAudioSource(std::chrono::milliseconds timeout);
