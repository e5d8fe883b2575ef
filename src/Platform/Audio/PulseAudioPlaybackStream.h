#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>

// One playback stream of interleaved 32-bit float samples to the sound server's default output,
// over a threaded main loop of its own. Starts corked. Used from one thread at a time (a media
// player's worker); the main loop's own thread only runs the server's callbacks.
class PulseAudioPlaybackStream {
public:
    // Connects to the server (no autospawn) and opens the stream; the server's words on failure.
    static std::expected<std::unique_ptr<PulseAudioPlaybackStream>, QString> connect(int sampleRate, int channels,
                                                                                     const QString& mediaName);
    ~PulseAudioPlaybackStream();
    PulseAudioPlaybackStream(const PulseAudioPlaybackStream&) = delete;
    PulseAudioPlaybackStream& operator=(const PulseAudioPlaybackStream&) = delete;

    int sampleRate() const;
    int channels() const;
    // False once the server or the stream failed; nothing is played from then on.
    bool isGood() const;
    // Frames the server takes now, up to its target buffer (about 150 ms); 0 once failed.
    size_t writableFrames();
    bool write(const float* samples, size_t frames);
    // Microseconds from a frame written now until it is heard (what waits in the buffers and the
    // device's delay); none before the server's first timing report.
    std::optional<int64_t> latencyUs();
    void setCorked(bool corked);
    // Drops what was written and not yet played; a drain asked before is forgotten.
    void flush();
    // Plays what is buffered even when it is less than the start threshold, and notes when all
    // of it has been played (drained()).
    void drain();
    bool drained();

private:
    struct Connection;
    explicit PulseAudioPlaybackStream(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> m_connection;
};
