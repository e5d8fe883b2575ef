#pragma once

#include "Platform/Media/MediaSamples.h"

#include <QString>

#include <expected>
#include <functional>
#include <memory>

// What to capture from the sound server.
struct AudioCaptureRequest {
    // The source's name; "@DEFAULT_MONITOR@" is the monitor of the default output (system audio).
    QString sourceName;
    // Stay on this source: when it goes away the stream ends instead of moving to another one.
    bool stayOnSource = false;
};

// One capture stream of the sound server, delivering 48 kHz stereo float blocks.
class AudioCaptureStream {
public:
    // Called on the stream's own thread, never after stop() has returned.
    using BlockHandler = std::function<void(AudioBlock&& block)>;
    // Called once, on the stream's own thread, when the stream ends without stop(): the source
    // went away, the server quit or the stream failed.
    using EndHandler = std::function<void(const MediaDeviceError& error)>;

    virtual ~AudioCaptureStream() = default;

    // Connects and starts; returns once the server has accepted the stream or refused it.
    virtual std::expected<void, MediaDeviceError> start(BlockHandler onBlock, EndHandler onEnd) = 0;
    // Ends the stream; blocks until no handler runs any more. Safe to call more than once.
    virtual void stop() = 0;
};

// Opens capture streams; the PulseAudio one (PipeWire's Pulse server answers too) reaches the
// server the environment names.
class AudioCaptureStreamFactory {
public:
    virtual ~AudioCaptureStreamFactory() = default;
    virtual std::unique_ptr<AudioCaptureStream> open(const AudioCaptureRequest& request) = 0;
};
