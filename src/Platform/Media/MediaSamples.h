#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Samples of the recording devices. Every stamp is CLOCK_MONOTONIC in nanoseconds, the one clock
// that screen frames, system audio and the microphone share (MediaClock::nowNanoseconds).

// One frame of a screen stream: Format_RGB32 (BGRA in memory) at the stream's output size.
struct ScreenFrame {
    QImage image;
    int64_t monotonicNs = 0;  // when its pixels were read
};

// A block of captured sound: 32-bit float, interleaved.
struct AudioBlock {
    std::vector<float> samples;
    int channels = 2;
    int sampleRate = 48000;
    int64_t monotonicNs = 0;  // when its first sample was heard: capture time less the device latency

    int frameCount() const { return channels > 0 ? int(samples.size() / size_t(channels)) : 0; }
};

// A failure of a capture device, a display connection or a codec library, as the layer above
// maps it (the domains of RecordingSystemError).
// A screen cast that shares a display other than the one holding the recorded area: the names of
// both, as the displays are named.
struct ScreenCastUnsharedArea {
    QString sharedDisplay;
    QString areaDisplay;

    bool operator==(const ScreenCastUnsharedArea&) const = default;
};

// Codes of the screenCast domain: how the desktop's screen sharing refused or ended.
enum class ScreenCastEnd : int {
    cancelled = 1,   // the user dismissed the desktop's sharing dialog
    unanswered = 2,  // the desktop's sharing dialog got no answer in time
    stopped = 3,     // the desktop ended a started sharing (its "stop sharing") or took its stream away
};

struct MediaDeviceError {
    enum class Domain { posix, x11, pulseAudio, ffmpeg, screenCast, other };
    Domain domain = Domain::other;
    int code = 0;         // errno, X error, PA_ERR_*, AVERROR, ScreenCastEnd
    QString description;  // the library's own words
    // Set when the stream ends because the cast's display does not hold the recorded area.
    std::optional<ScreenCastUnsharedArea> unsharedArea = std::nullopt;

    bool operator==(const MediaDeviceError&) const = default;
};

namespace MediaClock {
// CLOCK_MONOTONIC now, in nanoseconds.
int64_t nowNanoseconds();
}  // namespace MediaClock
