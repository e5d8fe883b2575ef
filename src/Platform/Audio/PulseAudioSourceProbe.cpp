#include "Platform/Audio/PulseAudioSourceProbe.h"

#include "Platform/Audio/AudioSourceList.h"

#include <algorithm>

bool hasPulseAudioSource(std::chrono::milliseconds timeout)
{
    const std::optional<QList<AudioSource>> sources = AudioSourceList::pulseAudioSources(timeout);
    return sources && std::ranges::any_of(*sources, [](const AudioSource& source) { return !source.isMonitor; });
}
