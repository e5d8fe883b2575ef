#pragma once

#include "Platform/Audio/PulseAudioApi.h"

// What the sound server's streams share on a threaded main loop.

// A context or stream that has failed or ended never becomes ready.
inline bool isPulseContextOver(pa_context_state_t state)
{
    return state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
}

inline bool isPulseStreamOver(pa_stream_state_t state)
{
    return state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED;
}

// Under the loop's lock: waits until `settled()` or `timedOut` (set by a timer that signals the loop).
template <typename Settled>
void waitOnPulseLoop(pa_threaded_mainloop* loop, const bool& timedOut, Settled settled)
{
    while (!settled() && !timedOut)
        pulse().pa_threaded_mainloop_wait(loop);
}
