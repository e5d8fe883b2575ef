#include "Platform/PulseAudioSourceProbe.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>

namespace {

struct ProbeState {
    bool done = false;
    bool found = false;
};

void onSource(pa_context*, const pa_source_info* info, int eol, void* userdata)
{
    auto* state = static_cast<ProbeState*>(userdata);
    if (eol != 0) {
        state->done = true;
        return;
    }
    if (info && info->monitor_of_sink == PA_INVALID_INDEX)
        state->found = true;
}

void onContextState(pa_context* context, void* userdata)
{
    auto* state = static_cast<ProbeState*>(userdata);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        if (pa_operation* op = pa_context_get_source_info_list(context, onSource, state))
            pa_operation_unref(op);
        else
            state->done = true;
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        state->done = true;
        break;
    default:
        break;
    }
}

} // namespace

bool hasPulseAudioSource(std::chrono::milliseconds timeout)
{
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop)
        return false;
    ProbeState state;
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "dezavovuru-permission-probe");
    if (context) {
        pa_context_set_state_callback(context, onContextState, &state);
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            state.done = true;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!state.done) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                break;
            if (pa_mainloop_prepare(loop, static_cast<int>(left.count())) < 0 || pa_mainloop_poll(loop) < 0
                || pa_mainloop_dispatch(loop) < 0)
                break;
        }
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    pa_mainloop_free(loop);
    return state.done && state.found;
}
