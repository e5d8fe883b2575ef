#include "Platform/Audio/AudioSourceList.h"

#include "Platform/Audio/PulseAudioApi.h"

namespace {

struct ListState {
    bool done = false;
    bool complete = false;
    bool serverAnswered = false;
    QList<AudioSource> sources;
    QString defaultSourceName;
};

void onListedServerInfo(pa_context*, const pa_server_info* info, void* userdata)
{
    auto* state = static_cast<ListState*>(userdata);
    if (info && info->default_source_name)
        state->defaultSourceName = QString::fromUtf8(info->default_source_name);
    state->serverAnswered = true;
}

void onSource(pa_context*, const pa_source_info* info, int eol, void* userdata)
{
    auto* state = static_cast<ListState*>(userdata);
    if (eol != 0) {
        // The server answers in order: its information came before the end of the list.
        state->done = true;
        state->complete = eol > 0 && state->serverAnswered;
        return;
    }
    if (info)
        state->sources.append(AudioSource{QString::fromUtf8(info->name ? info->name : ""),
                                          QString::fromUtf8(info->description ? info->description : ""),
                                          info->monitor_of_sink != PA_INVALID_INDEX});
}

void onContextState(pa_context* context, void* userdata)
{
    auto* state = static_cast<ListState*>(userdata);
    switch (pulse().pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        if (pa_operation* info = pulse().pa_context_get_server_info(context, onListedServerInfo, state)) {
            pulse().pa_operation_unref(info);
        } else {
            state->done = true;
            break;
        }
        if (pa_operation* op = pulse().pa_context_get_source_info_list(context, onSource, state))
            pulse().pa_operation_unref(op);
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

std::optional<QList<AudioSource>> AudioSourceList::pulseAudioSources(std::chrono::milliseconds timeout)
{
    std::optional<AudioSourceSnapshot> snapshot = pulseAudioServerSources(timeout);
    if (!snapshot)
        return std::nullopt;
    return std::move(snapshot->sources);
}

std::optional<AudioSourceSnapshot> AudioSourceList::pulseAudioServerSources(std::chrono::milliseconds timeout)
{
    if (!PulseAudioLibrary::process())
        return std::nullopt;
    pa_mainloop* loop = pulse().pa_mainloop_new();
    if (!loop)
        return std::nullopt;
    ListState state;
    pa_context* context = pulse().pa_context_new(pulse().pa_mainloop_get_api(loop), "dezavovuru-audio-sources");
    if (context) {
        pulse().pa_context_set_state_callback(context, onContextState, &state);
        if (pulse().pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            state.done = true;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!state.done) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                break;
            if (pulse().pa_mainloop_prepare(loop, static_cast<int>(left.count())) < 0 || pulse().pa_mainloop_poll(loop) < 0
                || pulse().pa_mainloop_dispatch(loop) < 0)
                break;
        }
        pulse().pa_context_set_state_callback(context, nullptr, nullptr);
        pulse().pa_context_disconnect(context);
        pulse().pa_context_unref(context);
    }
    pulse().pa_mainloop_free(loop);
    if (!state.complete)
        return std::nullopt;
    return AudioSourceSnapshot{std::move(state.sources), std::move(state.defaultSourceName)};
}
