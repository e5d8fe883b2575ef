#pragma once

// PulseAudio's headers only: libpulse (with libpulsecommon, libsndfile and its codec libraries) is
// opened with dlopen when a stream, a source list or the source monitor first needs the server,
// so the program does not map them at start. Include from Platform sources only.
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/rtclock.h>
#include <pulse/sample.h>
#include <pulse/stream.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include "Platform/Core/SharedLibrary.h"

#include <QString>

// Every libpulse function the program calls.
#define DZ_PULSE_FUNCTIONS(X)                                                                                                              \
    X(pa_bytes_to_usec)                                                                                                                    \
    X(pa_channel_map_init_auto)                                                                                                            \
    X(pa_channel_map_init_stereo)                                                                                                          \
    X(pa_context_connect)                                                                                                                  \
    X(pa_context_disconnect)                                                                                                               \
    X(pa_context_errno)                                                                                                                    \
    X(pa_context_get_server_info)                                                                                                          \
    X(pa_context_get_source_info_list)                                                                                                     \
    X(pa_context_get_state)                                                                                                                \
    X(pa_context_new)                                                                                                                      \
    X(pa_context_rttime_new)                                                                                                               \
    X(pa_context_set_state_callback)                                                                                                       \
    X(pa_context_set_subscribe_callback)                                                                                                   \
    X(pa_context_subscribe)                                                                                                                \
    X(pa_context_unref)                                                                                                                    \
    X(pa_frame_size)                                                                                                                       \
    X(pa_gettimeofday)                                                                                                                     \
    X(pa_mainloop_dispatch)                                                                                                                \
    X(pa_mainloop_free)                                                                                                                    \
    X(pa_mainloop_get_api)                                                                                                                 \
    X(pa_mainloop_iterate)                                                                                                                 \
    X(pa_mainloop_new)                                                                                                                     \
    X(pa_mainloop_poll)                                                                                                                    \
    X(pa_mainloop_prepare)                                                                                                                 \
    X(pa_mainloop_wakeup)                                                                                                                  \
    X(pa_operation_cancel)                                                                                                                 \
    X(pa_operation_unref)                                                                                                                  \
    X(pa_rtclock_now)                                                                                                                      \
    X(pa_sample_spec_valid)                                                                                                                \
    X(pa_stream_connect_playback)                                                                                                          \
    X(pa_stream_connect_record)                                                                                                            \
    X(pa_stream_cork)                                                                                                                      \
    X(pa_stream_disconnect)                                                                                                                \
    X(pa_stream_drain)                                                                                                                     \
    X(pa_stream_drop)                                                                                                                      \
    X(pa_stream_flush)                                                                                                                     \
    X(pa_stream_get_latency)                                                                                                               \
    X(pa_stream_get_state)                                                                                                                 \
    X(pa_stream_new)                                                                                                                       \
    X(pa_stream_peek)                                                                                                                      \
    X(pa_stream_readable_size)                                                                                                             \
    X(pa_stream_set_read_callback)                                                                                                         \
    X(pa_stream_set_state_callback)                                                                                                        \
    X(pa_stream_trigger)                                                                                                                   \
    X(pa_stream_unref)                                                                                                                     \
    X(pa_stream_writable_size)                                                                                                             \
    X(pa_stream_write)                                                                                                                     \
    X(pa_strerror)                                                                                                                         \
    X(pa_threaded_mainloop_free)                                                                                                           \
    X(pa_threaded_mainloop_get_api)                                                                                                        \
    X(pa_threaded_mainloop_lock)                                                                                                           \
    X(pa_threaded_mainloop_new)                                                                                                            \
    X(pa_threaded_mainloop_signal)                                                                                                         \
    X(pa_threaded_mainloop_start)                                                                                                          \
    X(pa_threaded_mainloop_stop)                                                                                                           \
    X(pa_threaded_mainloop_unlock)                                                                                                         \
    X(pa_threaded_mainloop_wait)                                                                                                           \
    X(pa_timeval_add)                                                                                                                      \
    X(pa_usec_to_bytes)

// libpulse's functions, resolved from the opened library.
struct PulseAudioApi {
    DZ_LIBRARY_FUNCTIONS(DZ_PULSE_FUNCTIONS)
};

namespace PulseAudioLibrary {

// The process's, opened on the first call and kept; null when the library or a function is
// missing (nothing then reaches the server). Any thread.
const PulseAudioApi* process();

// Says that the library could not be opened, naming it.
QString missingDescription();

} // namespace PulseAudioLibrary

// The process's functions; only once PulseAudioLibrary::process() gave them (a main loop exists).
inline const PulseAudioApi& pulse()
{
    return *PulseAudioLibrary::process();
}
