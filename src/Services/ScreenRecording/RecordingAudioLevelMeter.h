#pragma once

#include "Platform/Media/MediaSamples.h"

#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class SerialQueue;

// Where a block of recorded sound comes from.
enum class AudioLevelSource { system, microphone };

// The meter's arithmetic: a decibel scale from -54 dB (0) to -6 dB (1), with a noise floor at
// -50 dB and a silence knee at 12 % of the scale.
namespace RecordingAudioLevel {
inline constexpr float attack = 0.5f;   // smoothing while the level rises
inline constexpr float decay = 0.08f;   // smoothing while it falls or holds
inline constexpr float noiseFloorDB = -50.0f;
inline constexpr float minDB = -54.0f;
inline constexpr float maxDB = -6.0f;
inline constexpr float silenceKnee = 0.12f;
inline constexpr double publishIntervalSeconds = 1.0 / 60.0;

// The RMS of every sample of the block, channels pooled; none for a block without samples or
// with a sample that is not finite.
std::optional<float> rms(const AudioBlock& block);
// The next smoothed RMS from the previous one and the louder source's RMS.
float smoothed(float previous, float peak);
// The displayed level, 0 to 1, of a smoothed RMS.
float level(float smoothedRMS);
// `level` in steps of 1/32, halves rounded away from zero.
float quantized(float level);
}  // namespace RecordingAudioLevel

// The live level of the sound being recorded, for the in-recording bar: one smoothed value of
// the louder of system audio and the microphone, published on the GUI thread at most 60 times a
// second and only when its 1/32 step changes.
//
// ingest() is called on the capture threads and measures the block there; the smoothing runs on
// the meter's own serial queue. `level`, setMonitoring() and the meter's life belong to the GUI
// thread; destroy the meter only once no capture thread calls ingest() any more.
class RecordingAudioLevelMeter : public QObject {
    Q_OBJECT
    Q_PROPERTY(float level READ level NOTIFY levelChanged)
public:
    // Monotonic nanoseconds, for the publish interval.
    using MonotonicClock = std::function<int64_t()>;

    explicit RecordingAudioLevelMeter(QObject* parent = nullptr);
    explicit RecordingAudioLevelMeter(MonotonicClock clock, QObject* parent = nullptr);
    ~RecordingAudioLevelMeter() override;

    // 0 to 1 in steps of 1/32.
    float level() const { return m_level; }

    // Blocks are measured only while monitoring; turning it off resets the meter.
    void setMonitoring(bool monitoring);
    // Any thread.
    void ingest(const AudioBlock& block, AudioLevelSource source);
    // Holds the level while the recording is paused; reset() also unfreezes.
    void freeze();
    void unfreeze();
    // Back to silence: both sources and the smoothing at 0, unfrozen, level 0.
    void reset();

    // Waits until what was handed to the meter so far has been measured; its level reaches the
    // GUI thread on a later turn of the event loop. False when `timeout` passed first.
    bool drain(std::chrono::milliseconds timeout);

signals:
    void levelChanged(float level);

private:
    struct Measurements;

    void recompute();
    void publish(float level);

    MonotonicClock m_clock;
    float m_level = 0;  // GUI thread
    std::mutex m_monitoringLock;
    bool m_isMonitoring = false;
    std::unique_ptr<Measurements> m_measurements;  // the queue's
    SerialQueue& queue();

    std::once_flag m_queueMade;
    std::unique_ptr<SerialQueue> m_queue;          // last: its tasks finish before the rest goes
};
