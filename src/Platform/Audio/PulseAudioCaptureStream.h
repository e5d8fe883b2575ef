#pragma once

#include "Platform/Audio/AudioCaptureStream.h"

#include <memory>

// A record stream of the PulseAudio server that the environment names (PULSE_SERVER, else the
// user's runtime folder; PipeWire's Pulse server answers too), on libpulse's threaded main loop.
// The server converts the source to 48 kHz stereo float; blocks come in fragments of about 10 ms.
// Each block's stamp is the monotonic clock when it is read less the stream's latency (source
// latency plus what waits in the stream), so it tells when its first sample was heard. Stamps
// never go back: a block that the latency estimate would place before the end of the block ahead
// of it starts where that one ended. Sound captured before the stream ran (a source that hands
// over a second or so at once when it connects) is dropped, so what follows keeps its time. A
// hole in the data is skipped; the next block's stamp carries the gap.
//
// Errors: no server, a refused connection or an unknown source give start()'s error in the
// pulseAudio domain with the PA_ERR_* code and libpulse's text for it. With `stayOnSource` the
// stream may not move: the source going away ends it (EndHandler, once), as does the server
// quitting.
//
// start() and stop() are for one thread at a time, never a handler of this stream; a stopped
// stream can be started again. The destructor stops.
class PulseAudioCaptureStream final : public AudioCaptureStream {
public:
    explicit PulseAudioCaptureStream(AudioCaptureRequest request);
    ~PulseAudioCaptureStream() override;

    PulseAudioCaptureStream(const PulseAudioCaptureStream&) = delete;
    PulseAudioCaptureStream& operator=(const PulseAudioCaptureStream&) = delete;

    std::expected<void, MediaDeviceError> start(BlockHandler onBlock, EndHandler onEnd) override;
    void stop() override;

    struct Connection;

private:
    AudioCaptureRequest m_request;
    std::unique_ptr<Connection> m_connection;
};

// The process's factory of PulseAudio capture streams; it holds no state.
AudioCaptureStreamFactory& pulseAudioCaptureStreams();
