#include "Services/ScreenRecording/RecordingAudioLevelMeter.h"

#include "Platform/Core/SerialQueue.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

std::optional<float> RecordingAudioLevel::rms(const AudioBlock& block)
{
    if (block.frameCount() <= 0)
        return std::nullopt;
    double sum = 0;
    for (const float sample : block.samples) {
        if (!std::isfinite(sample))
            return std::nullopt;
        sum += double(sample * sample);
    }
    return float(std::sqrt(sum / double(block.samples.size())));
}

float RecordingAudioLevel::smoothed(float previous, float peak)
{
    const float c = previous < peak ? attack : decay;
    return peak * c + previous * (1 - c);
}

float RecordingAudioLevel::level(float smoothedRMS)
{
    float db = 20 * std::log10(std::max(smoothedRMS, 1e-7f));
    if (db < noiseFloorDB)
        db = minDB;
    const float n = (db - minDB) / (maxDB - minDB);
    if (n >= 1)
        return 1;
    if (n > silenceKnee)
        return (n - silenceKnee) / (1 - silenceKnee);
    return 0;
}

float RecordingAudioLevel::quantized(float level)
{
    return std::round(level * 32) / 32;
}

struct RecordingAudioLevelMeter::Measurements {
    float systemRMS = 0;
    float micRMS = 0;
    float smoothed = 0;
    bool isFrozen = false;
    double lastPublish = 0;  // seconds of the meter's clock
    float lastPublishedLevel = 0;
};

RecordingAudioLevelMeter::RecordingAudioLevelMeter(QObject* parent)
    : RecordingAudioLevelMeter(MediaClock::nowNanoseconds, parent)
{
}

RecordingAudioLevelMeter::RecordingAudioLevelMeter(MonotonicClock clock, QObject* parent)
    : QObject(parent),
      m_clock(std::move(clock)),
      m_measurements(std::make_unique<Measurements>())
{
}

// Made on first use: the engine exists from start-up, its meter's thread only once sound flows.
SerialQueue& RecordingAudioLevelMeter::queue()
{
    std::call_once(m_queueMade, [this] { m_queue = std::make_unique<SerialQueue>(u"com.vuro.dadevoviza.recording.audiolevel"_s); });
    return *m_queue;
}

RecordingAudioLevelMeter::~RecordingAudioLevelMeter()
{
    m_queue.reset();
}

void RecordingAudioLevelMeter::setMonitoring(bool monitoring)
{
    {
        std::lock_guard lock(m_monitoringLock);
        if (m_isMonitoring == monitoring)
            return;
        m_isMonitoring = monitoring;
    }
    if (!monitoring)
        reset();
}

void RecordingAudioLevelMeter::ingest(const AudioBlock& block, AudioLevelSource source)
{
    {
        std::lock_guard lock(m_monitoringLock);
        if (!m_isMonitoring)
            return;
    }
    const std::optional<float> value = RecordingAudioLevel::rms(block);
    if (!value)
        return;
    queue().async([this, rms = *value, source] {
        if (m_measurements->isFrozen)
            return;
        (source == AudioLevelSource::system ? m_measurements->systemRMS : m_measurements->micRMS) = rms;
        recompute();
    });
}

void RecordingAudioLevelMeter::freeze()
{
    queue().async([this] { m_measurements->isFrozen = true; });
}

void RecordingAudioLevelMeter::unfreeze()
{
    queue().async([this] { m_measurements->isFrozen = false; });
}

void RecordingAudioLevelMeter::reset()
{
    queue().async([this] {
        Measurements& m = *m_measurements;
        m.systemRMS = 0;
        m.micRMS = 0;
        m.smoothed = 0;
        m.isFrozen = false;
        m.lastPublish = 0;
        publish(0);
    });
}

bool RecordingAudioLevelMeter::drain(std::chrono::milliseconds timeout)
{
    return queue().drain(timeout);
}

void RecordingAudioLevelMeter::recompute()
{
    Measurements& m = *m_measurements;
    m.smoothed = RecordingAudioLevel::smoothed(m.smoothed, std::max(m.systemRMS, m.micRMS));
    const float value = RecordingAudioLevel::level(m.smoothed);
    const double now = double(m_clock()) / 1e9;
    if (now - m.lastPublish < RecordingAudioLevel::publishIntervalSeconds)
        return;
    m.lastPublish = now;
    publish(value);
}

void RecordingAudioLevelMeter::publish(float level)
{
    const float value = RecordingAudioLevel::quantized(level);
    if (value == m_measurements->lastPublishedLevel)
        return;
    m_measurements->lastPublishedLevel = value;
    runOnGuiThread(
        [this, value] {
            m_level = value;
            emit levelChanged(value);
        },
        this);
}
