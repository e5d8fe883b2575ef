#pragma once

#include "Platform/Media/MediaSamples.h"

#include <QString>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

// Modules of the test's own PulseAudio daemon (PrivatePulseAudio) loaded and unloaded while it
// runs, through pactl.
namespace PulseAudioModules {
// The module's index, or none when pactl failed.
std::optional<int> load(const QString& name, const QStringList& arguments);
bool unload(int index);
// Runs pactl with `arguments`; true when it succeeded.
bool pactl(const QStringList& arguments);
}

// What a capture stream delivered, from its thread; the test waits on it.
class AudioBlockCollector {
public:
    void add(AudioBlock&& block);
    void end();
    void clear();
    // Waits until `frames` frames of sound arrived; false after `timeout` seconds or an end.
    bool waitForFrames(int frames, int timeoutSeconds = 20);
    bool waitForEnd(int timeoutSeconds = 20);

    std::vector<AudioBlock> blocks() const;
    int ends() const;
    int frames() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<AudioBlock> m_blocks;
    int m_frames = 0;
    int m_ends = 0;
};

// The first channel of `blocks`, joined.
std::vector<float> firstChannel(const std::vector<AudioBlock>& blocks);
// The tone's frequency in Hz from the upward zero crossings of `samples` at `rate`.
double toneFrequency(const std::vector<float>& samples, int rate);
double rootMeanSquare(const std::vector<float>& samples);
