#pragma once

#include "Platform/Audio/AudioSourceMonitor.h"

// A sound server the test describes: set() replaces the list and emits `sourcesChanged` at once.
class FakeAudioSourceMonitor final : public AudioSourceMonitor {
public:
    using AudioSourceMonitor::AudioSourceMonitor;

    void start() override { ++starts; }
    AudioSourceSnapshot snapshot() const override { return m_snapshot; }
    bool isConnected() const override { return m_connected; }

    void set(AudioSourceSnapshot snapshot, bool connected = true)
    {
        m_snapshot = std::move(snapshot);
        m_connected = connected;
        emit sourcesChanged();
    }

    int starts = 0;

private:
    AudioSourceSnapshot m_snapshot;
    bool m_connected = false;
};
