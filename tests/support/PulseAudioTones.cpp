#include "support/PulseAudioTones.h"

#include <QProcess>

#include <chrono>
#include <cmath>

using namespace Qt::StringLiterals;

std::optional<int> PulseAudioModules::load(const QString& name, const QStringList& arguments)
{
    QProcess pactl;
    pactl.start(u"pactl"_s, QStringList{u"load-module"_s, name} + arguments);
    if (!pactl.waitForFinished(20000) || pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0)
        return std::nullopt;
    bool ok = false;
    const int index = QString::fromUtf8(pactl.readAllStandardOutput()).trimmed().toInt(&ok);
    return ok ? std::optional<int>(index) : std::nullopt;
}

bool PulseAudioModules::unload(int index)
{
    return pactl({u"unload-module"_s, QString::number(index)});
}

bool PulseAudioModules::pactl(const QStringList& arguments)
{
    QProcess pactl;
    pactl.start(u"pactl"_s, arguments);
    return pactl.waitForFinished(20000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

void AudioBlockCollector::add(AudioBlock&& block)
{
    std::lock_guard lock(m_mutex);
    m_frames += block.frameCount();
    m_blocks.push_back(std::move(block));
    m_changed.notify_all();
}

void AudioBlockCollector::end()
{
    std::lock_guard lock(m_mutex);
    ++m_ends;
    m_changed.notify_all();
}

void AudioBlockCollector::clear()
{
    std::lock_guard lock(m_mutex);
    m_blocks.clear();
    m_frames = 0;
    m_ends = 0;
}

bool AudioBlockCollector::waitForFrames(int frames, int timeoutSeconds)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(timeoutSeconds), [&] { return m_frames >= frames || m_ends > 0; })
           && m_frames >= frames;
}

bool AudioBlockCollector::waitForEnd(int timeoutSeconds)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(timeoutSeconds), [&] { return m_ends > 0; });
}

std::vector<AudioBlock> AudioBlockCollector::blocks() const
{
    std::lock_guard lock(m_mutex);
    return m_blocks;
}

int AudioBlockCollector::frames() const
{
    std::lock_guard lock(m_mutex);
    return m_frames;
}

int AudioBlockCollector::ends() const
{
    std::lock_guard lock(m_mutex);
    return m_ends;
}

std::vector<float> firstChannel(const std::vector<AudioBlock>& blocks)
{
    std::vector<float> out;
    for (const AudioBlock& block : blocks)
        for (size_t i = 0; i + size_t(block.channels) <= block.samples.size(); i += size_t(block.channels))
            out.push_back(block.samples[i]);
    return out;
}

double toneFrequency(const std::vector<float>& samples, int rate)
{
    int crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0)
            ++crossings;
    return samples.empty() ? 0 : crossings * double(rate) / double(samples.size());
}

double rootMeanSquare(const std::vector<float>& samples)
{
    double sum = 0;
    for (float s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}
