#include "Platform/Audio/PulseAudioPlaybackStream.h"

#include "Platform/Audio/PulseAudioApi.h"
#include "Platform/Audio/PulseAudioStates.h"

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The server keeps about this much ahead of what is heard.
constexpr pa_usec_t kPlaybackTargetUs = 150'000;
// How long the server may take to accept the connection and the stream.
constexpr pa_usec_t kPlaybackConnectTimeoutUs = 3'000'000;

// Runs under the main loop's lock for as long as it lives.
class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop)
        : m_loop(loop)
    {
        pulse().pa_threaded_mainloop_lock(m_loop);
    }
    ~LoopLock() { pulse().pa_threaded_mainloop_unlock(m_loop); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* m_loop;
};

}  // namespace

// Every field is read and written under the main loop's lock.
struct PulseAudioPlaybackStream::Connection {
    pa_sample_spec sampleFormat{};
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    pa_time_event* timeout = nullptr;
    pa_operation* draining = nullptr;
    bool timedOut = false;
    bool drained = false;

    static void onContextState(pa_context*, void* userdata)
    {
        pulse().pa_threaded_mainloop_signal(static_cast<Connection*>(userdata)->loop, 0);
    }
    static void onStreamState(pa_stream*, void* userdata)
    {
        pulse().pa_threaded_mainloop_signal(static_cast<Connection*>(userdata)->loop, 0);
    }
    static void onTimeout(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* userdata)
    {
        auto* self = static_cast<Connection*>(userdata);
        self->timedOut = true;
        pulse().pa_threaded_mainloop_signal(self->loop, 0);
    }
    static void onDrained(pa_stream*, int success, void* userdata)
    {
        // A drain that failed is over too: nothing more of the stream will be heard.
        (void)success;
        static_cast<Connection*>(userdata)->drained = true;
    }

    void cancelTimeout()
    {
        if (timeout) {
            pulse().pa_threaded_mainloop_get_api(loop)->time_free(timeout);
            timeout = nullptr;
        }
    }

    void forgetDrain()
    {
        if (draining) {
            pulse().pa_operation_cancel(draining);
            pulse().pa_operation_unref(draining);
            draining = nullptr;
        }
        drained = false;
    }

    bool good() const
    {
        return stream && pulse().pa_stream_get_state(stream) == PA_STREAM_READY
            && pulse().pa_context_get_state(context) == PA_CONTEXT_READY;
    }

    // Under the lock: the failure's code, or PA_OK once the stream is ready.
    int open(const QString& mediaName)
    {
        pulse().pa_context_set_state_callback(context, onContextState, this);
        if (pulse().pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return pulse().pa_context_errno(context);
        timeout = pulse().pa_context_rttime_new(context, pulse().pa_rtclock_now() + kPlaybackConnectTimeoutUs, onTimeout, this);
        waitOnPulseLoop(loop, timedOut, [&] {
            const pa_context_state_t state = pulse().pa_context_get_state(context);
            return state == PA_CONTEXT_READY || isPulseContextOver(state);
        });
        if (pulse().pa_context_get_state(context) != PA_CONTEXT_READY)
            return timedOut ? PA_ERR_TIMEOUT : pulse().pa_context_errno(context);

        pa_channel_map map;
        pulse().pa_channel_map_init_auto(&map, sampleFormat.channels, PA_CHANNEL_MAP_DEFAULT);
        stream = pulse().pa_stream_new(context, mediaName.toUtf8().constData(), &sampleFormat, &map);
        if (!stream)
            return pulse().pa_context_errno(context);
        pulse().pa_stream_set_state_callback(stream, onStreamState, this);
        pa_buffer_attr attributes;
        std::memset(&attributes, 0xff, sizeof attributes);
        attributes.tlength = uint32_t(pulse().pa_usec_to_bytes(kPlaybackTargetUs, &sampleFormat));
        const auto flags = pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE
                                             | PA_STREAM_INTERPOLATE_TIMING);
        if (pulse().pa_stream_connect_playback(stream, nullptr, &attributes, flags, nullptr, nullptr) < 0)
            return pulse().pa_context_errno(context);
        waitOnPulseLoop(loop, timedOut, [&] {
            const pa_stream_state_t state = pulse().pa_stream_get_state(stream);
            return state == PA_STREAM_READY || isPulseStreamOver(state);
        });
        if (pulse().pa_stream_get_state(stream) != PA_STREAM_READY)
            return timedOut ? PA_ERR_TIMEOUT : pulse().pa_context_errno(context);
        cancelTimeout();
        return PA_OK;
    }

    // Not on the loop's thread. Afterwards no callback runs.
    void close()
    {
        if (!loop)
            return;
        pulse().pa_threaded_mainloop_lock(loop);
        cancelTimeout();
        forgetDrain();
        if (stream) {
            pulse().pa_stream_set_state_callback(stream, nullptr, nullptr);
            if (PA_STREAM_IS_GOOD(pulse().pa_stream_get_state(stream)))
                pulse().pa_stream_disconnect(stream);
            pulse().pa_stream_unref(stream);
            stream = nullptr;
        }
        if (context) {
            pulse().pa_context_set_state_callback(context, nullptr, nullptr);
            pulse().pa_context_disconnect(context);
            pulse().pa_context_unref(context);
            context = nullptr;
        }
        pulse().pa_threaded_mainloop_unlock(loop);
        pulse().pa_threaded_mainloop_stop(loop);
        pulse().pa_threaded_mainloop_free(loop);
        loop = nullptr;
    }
};

std::expected<std::unique_ptr<PulseAudioPlaybackStream>, QString> PulseAudioPlaybackStream::connect(int sampleRate, int channels,
                                                                                                    const QString& mediaName)
{
    if (!PulseAudioLibrary::process())
        return std::unexpected(PulseAudioLibrary::missingDescription());
    auto connection = std::make_unique<Connection>();
    connection->sampleFormat = pa_sample_spec{PA_SAMPLE_FLOAT32LE, uint32_t(sampleRate), uint8_t(channels)};
    if (!pulse().pa_sample_spec_valid(&connection->sampleFormat))
        return std::unexpected(QString::fromUtf8(pulse().pa_strerror(PA_ERR_INVALID)));
    connection->loop = pulse().pa_threaded_mainloop_new();
    if (!connection->loop)
        return std::unexpected(QString::fromUtf8(pulse().pa_strerror(PA_ERR_INTERNAL)));
    connection->context = pulse().pa_context_new(pulse().pa_threaded_mainloop_get_api(connection->loop), "Dezavovuru V");
    if (!connection->context || pulse().pa_threaded_mainloop_start(connection->loop) < 0) {
        connection->close();
        return std::unexpected(QString::fromUtf8(pulse().pa_strerror(PA_ERR_INTERNAL)));
    }
    int code = PA_OK;
    {
        LoopLock lock(connection->loop);
        code = connection->open(mediaName);
    }
    if (code != PA_OK) {
        connection->close();
        return std::unexpected(QString::fromUtf8(pulse().pa_strerror(code)));
    }
    return std::unique_ptr<PulseAudioPlaybackStream>(new PulseAudioPlaybackStream(std::move(connection)));
}

PulseAudioPlaybackStream::PulseAudioPlaybackStream(std::unique_ptr<Connection> connection) : m_connection(std::move(connection)) {}

PulseAudioPlaybackStream::~PulseAudioPlaybackStream()
{
    m_connection->close();
}

int PulseAudioPlaybackStream::sampleRate() const
{
    return int(m_connection->sampleFormat.rate);
}

int PulseAudioPlaybackStream::channels() const
{
    return m_connection->sampleFormat.channels;
}

bool PulseAudioPlaybackStream::isGood() const
{
    LoopLock lock(m_connection->loop);
    return m_connection->good();
}

size_t PulseAudioPlaybackStream::writableFrames()
{
    LoopLock lock(m_connection->loop);
    if (!m_connection->good())
        return 0;
    const size_t bytes = pulse().pa_stream_writable_size(m_connection->stream);
    return bytes == size_t(-1) ? 0 : bytes / pulse().pa_frame_size(&m_connection->sampleFormat);
}

bool PulseAudioPlaybackStream::write(const float* samples, size_t frames)
{
    LoopLock lock(m_connection->loop);
    if (!m_connection->good())
        return false;
    const size_t bytes = frames * pulse().pa_frame_size(&m_connection->sampleFormat);
    return pulse().pa_stream_write(m_connection->stream, samples, bytes, nullptr, 0, PA_SEEK_RELATIVE) == 0;
}

std::optional<int64_t> PulseAudioPlaybackStream::latencyUs()
{
    LoopLock lock(m_connection->loop);
    if (!m_connection->good())
        return std::nullopt;
    pa_usec_t latency = 0;
    int negative = 0;
    if (pulse().pa_stream_get_latency(m_connection->stream, &latency, &negative) != 0)
        return std::nullopt;
    return negative ? 0 : int64_t(latency);
}

void PulseAudioPlaybackStream::setCorked(bool corked)
{
    LoopLock lock(m_connection->loop);
    if (!m_connection->good())
        return;
    if (pa_operation* op = pulse().pa_stream_cork(m_connection->stream, corked ? 1 : 0, nullptr, nullptr))
        pulse().pa_operation_unref(op);
}

void PulseAudioPlaybackStream::flush()
{
    LoopLock lock(m_connection->loop);
    m_connection->forgetDrain();
    if (!m_connection->good())
        return;
    if (pa_operation* op = pulse().pa_stream_flush(m_connection->stream, nullptr, nullptr))
        pulse().pa_operation_unref(op);
}

void PulseAudioPlaybackStream::drain()
{
    LoopLock lock(m_connection->loop);
    if (!m_connection->good() || m_connection->draining)
        return;
    if (pa_operation* op = pulse().pa_stream_trigger(m_connection->stream, nullptr, nullptr))
        pulse().pa_operation_unref(op);
    m_connection->drained = false;
    m_connection->draining = pulse().pa_stream_drain(m_connection->stream, Connection::onDrained, m_connection.get());
    m_connection->drained = !m_connection->draining;
}

bool PulseAudioPlaybackStream::drained()
{
    LoopLock lock(m_connection->loop);
    return m_connection->drained;
}
