#include "Platform/Audio/PulseAudioCaptureStream.h"

#include "Platform/Audio/PulseAudioApi.h"
#include "Platform/Audio/PulseAudioStates.h"

#include "Platform/Audio/CaptureBlockStamps.h"

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr pa_sample_spec kPulseCaptureSpec{PA_SAMPLE_FLOAT32LE, 48000, 2};
constexpr pa_usec_t kPulseCaptureFragmentUs = 10'000;
// How long the server may take to accept the connection and the stream.
constexpr pa_usec_t kPulseCaptureConnectTimeoutUs = 5'000'000;

MediaDeviceError pulseCaptureError(int code)
{
    return MediaDeviceError {MediaDeviceError::Domain::pulseAudio, code, QString::fromUtf8(pulse().pa_strerror(code))};
}

} // namespace

// Every field is read and written under the main loop's lock: by the loop's thread in the
// callbacks, by start() and stop() around them.
struct PulseAudioCaptureStream::Connection {
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    pa_time_event* timeout = nullptr;
    bool timedOut = false;
    bool delivering = false;  // between a successful start and stop() or the end
    BlockHandler onBlock;
    EndHandler onEnd;
    CaptureBlockStamps stamps{int(kPulseCaptureSpec.rate)};

    void end()
    {
        if (!delivering)
            return;
        delivering = false;
        const int code = pulse().pa_context_errno(context);
        if (onEnd)
            onEnd(pulseCaptureError(code != PA_OK ? code : PA_ERR_CONNECTIONTERMINATED));
    }

    void deliver(const void* data, size_t bytes)
    {
        const size_t frameBytes = pulse().pa_frame_size(&kPulseCaptureSpec);
        const size_t frames = bytes / frameBytes;
        if (frames == 0 || !onBlock)
            return;
        // What the stream holds (this block and what waits behind it) was recorded before now.
        const size_t waiting = pulse().pa_stream_readable_size(stream);
        const size_t held = waiting != size_t(-1) ? std::max(waiting, bytes) : bytes;
        std::optional<int64_t> reported;
        pa_usec_t latency = 0;
        int negative = 0;
        if (pulse().pa_stream_get_latency(stream, &latency, &negative) == 0 && !negative)
            reported = int64_t(latency) * 1000;
        const CaptureBlockStamps::Stamp stamp = stamps.stamp(
            int64_t(frames), MediaClock::nowNanoseconds(), int64_t(pulse().pa_bytes_to_usec(held, &kPulseCaptureSpec)) * 1000, reported);
        // Sound from before the stream ran is no part of it.
        const size_t kept = frames - size_t(stamp.droppedFrames);
        if (kept == 0)
            return;

        AudioBlock block;
        block.channels = kPulseCaptureSpec.channels;
        block.sampleRate = int(kPulseCaptureSpec.rate);
        block.monotonicNs = stamp.firstNs;
        block.samples.resize(kept * kPulseCaptureSpec.channels);
        std::memcpy(block.samples.data(), static_cast<const char*>(data) + size_t(stamp.droppedFrames) * frameBytes, kept * frameBytes);
        onBlock(std::move(block));
    }

    static void onContextState(pa_context* context, void* userdata)
    {
        auto* self = static_cast<Connection*>(userdata);
        if (isPulseContextOver(pulse().pa_context_get_state(context)))
            self->end();
        pulse().pa_threaded_mainloop_signal(self->loop, 0);
    }

    static void onStreamState(pa_stream* stream, void* userdata)
    {
        auto* self = static_cast<Connection*>(userdata);
        if (isPulseStreamOver(pulse().pa_stream_get_state(stream)))
            self->end();
        pulse().pa_threaded_mainloop_signal(self->loop, 0);
    }

    static void onReadable(pa_stream* stream, size_t, void* userdata)
    {
        auto* self = static_cast<Connection*>(userdata);
        for (;;) {
            const void* data = nullptr;
            size_t bytes = 0;
            if (pulse().pa_stream_peek(stream, &data, &bytes) != 0 || bytes == 0)
                return;
            // No data with a size is a hole: the next block starts that much later.
            if (data && self->delivering)
                self->deliver(data, bytes);
            else if (!data)
                self->stamps.skip(int64_t(bytes / pulse().pa_frame_size(&kPulseCaptureSpec)));
            pulse().pa_stream_drop(stream);
        }
    }

    static void onTimeout(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* userdata)
    {
        auto* self = static_cast<Connection*>(userdata);
        self->timedOut = true;
        pulse().pa_threaded_mainloop_signal(self->loop, 0);
    }

    // Under the lock.
    void cancelTimeout()
    {
        if (timeout) {
            pulse().pa_threaded_mainloop_get_api(loop)->time_free(timeout);
            timeout = nullptr;
        }
    }

    // Not on the loop's thread. Afterwards no handler runs.
    void close()
    {
        if (!loop)
            return;
        pulse().pa_threaded_mainloop_lock(loop);
        delivering = false;
        cancelTimeout();
        if (stream) {
            pulse().pa_stream_set_state_callback(stream, nullptr, nullptr);
            pulse().pa_stream_set_read_callback(stream, nullptr, nullptr);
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

    // Under the lock: the failure's code, or none once the stream runs.
    int connect(const AudioCaptureRequest& request)
    {
        pulse().pa_context_set_state_callback(context, onContextState, this);
        if (pulse().pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return pulse().pa_context_errno(context);
        timeout = pulse().pa_context_rttime_new(context, pulse().pa_rtclock_now() + kPulseCaptureConnectTimeoutUs, onTimeout, this);
        waitOnPulseLoop(loop, timedOut, [&] {
            const pa_context_state_t state = pulse().pa_context_get_state(context);
            return state == PA_CONTEXT_READY || isPulseContextOver(state);
        });
        if (pulse().pa_context_get_state(context) != PA_CONTEXT_READY)
            return timedOut ? PA_ERR_TIMEOUT : pulse().pa_context_errno(context);

        pa_channel_map map;
        pulse().pa_channel_map_init_stereo(&map);
        stream = pulse().pa_stream_new(context, "Recording", &kPulseCaptureSpec, &map);
        if (!stream)
            return pulse().pa_context_errno(context);
        pulse().pa_stream_set_state_callback(stream, onStreamState, this);
        pulse().pa_stream_set_read_callback(stream, onReadable, this);
        pa_buffer_attr attributes;
        std::memset(&attributes, 0xff, sizeof attributes);
        attributes.fragsize = uint32_t(pulse().pa_usec_to_bytes(kPulseCaptureFragmentUs, &kPulseCaptureSpec));
        int flags = PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_INTERPOLATE_TIMING;
        if (request.stayOnSource)
            flags |= PA_STREAM_DONT_MOVE;
        const QByteArray source = request.sourceName.toUtf8();
        if (pulse().pa_stream_connect_record(stream, source.isEmpty() ? nullptr : source.constData(), &attributes, pa_stream_flags_t(flags))
            < 0)
            return pulse().pa_context_errno(context);
        waitOnPulseLoop(loop, timedOut, [&] {
            const pa_stream_state_t state = pulse().pa_stream_get_state(stream);
            return state == PA_STREAM_READY || isPulseStreamOver(state);
        });
        if (pulse().pa_stream_get_state(stream) != PA_STREAM_READY)
            return timedOut ? PA_ERR_TIMEOUT : pulse().pa_context_errno(context);
        cancelTimeout();
        stamps.start(MediaClock::nowNanoseconds());
        delivering = true;
        return PA_OK;
    }
};

PulseAudioCaptureStream::PulseAudioCaptureStream(AudioCaptureRequest request) : m_request(std::move(request)) {}

PulseAudioCaptureStream::~PulseAudioCaptureStream()
{
    stop();
}

std::expected<void, MediaDeviceError> PulseAudioCaptureStream::start(BlockHandler onBlock, EndHandler onEnd)
{
    if (m_connection)
        return std::unexpected(MediaDeviceError{MediaDeviceError::Domain::other, 0, u"The capture stream is already running"_s});
    if (!PulseAudioLibrary::process())
        return std::unexpected(
            MediaDeviceError {MediaDeviceError::Domain::pulseAudio, PA_ERR_NOTSUPPORTED, PulseAudioLibrary::missingDescription()});
    auto connection = std::make_unique<Connection>();
    connection->onBlock = std::move(onBlock);
    connection->onEnd = std::move(onEnd);
    connection->loop = pulse().pa_threaded_mainloop_new();
    if (!connection->loop)
        return std::unexpected(pulseCaptureError(PA_ERR_INTERNAL));
    connection->context = pulse().pa_context_new(pulse().pa_threaded_mainloop_get_api(connection->loop), "Dezavovuru V");
    if (!connection->context) {
        connection->close();
        return std::unexpected(pulseCaptureError(PA_ERR_INTERNAL));
    }
    if (pulse().pa_threaded_mainloop_start(connection->loop) < 0) {
        connection->close();
        return std::unexpected(pulseCaptureError(PA_ERR_INTERNAL));
    }
    pulse().pa_threaded_mainloop_lock(connection->loop);
    const int code = connection->connect(m_request);
    pulse().pa_threaded_mainloop_unlock(connection->loop);
    if (code != PA_OK || !connection->delivering) {
        connection->close();
        return std::unexpected(pulseCaptureError(code != PA_OK ? code : PA_ERR_UNKNOWN));
    }
    m_connection = std::move(connection);
    return {};
}

void PulseAudioCaptureStream::stop()
{
    if (!m_connection)
        return;
    m_connection->close();
    m_connection.reset();
}

namespace {

class PulseAudioCaptureStreamFactory final : public AudioCaptureStreamFactory {
public:
    std::unique_ptr<AudioCaptureStream> open(const AudioCaptureRequest& request) override
    {
        return std::make_unique<PulseAudioCaptureStream>(request);
    }
};

} // namespace

AudioCaptureStreamFactory& pulseAudioCaptureStreams()
{
    static PulseAudioCaptureStreamFactory factory;
    return factory;
}

