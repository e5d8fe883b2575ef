#pragma once

#include "Platform/Audio/AudioSourceMonitor.h"

#include <chrono>
#include <memory>

// The sources of the PulseAudio server that the environment names (PULSE_SERVER, else the user's
// runtime folder; never started by us), watched through a subscription to its source and server
// events. All talk with the server happens on one thread of the monitor's own; every event
// lists the sources again and the snapshot is replaced when the list differs. A lost or absent
// server is tried again every `retryInterval`.
class PulseAudioSourceMonitor final : public AudioSourceMonitor {
public:
    static constexpr std::chrono::milliseconds defaultRetryInterval{2000};

    explicit PulseAudioSourceMonitor(std::chrono::milliseconds retryInterval = defaultRetryInterval, QObject* parent = nullptr);
    // Stops the thread; GUI thread.
    ~PulseAudioSourceMonitor() override;

    void start() override;
    AudioSourceSnapshot snapshot() const override;
    bool isConnected() const override;

private:
    struct Worker;
    std::unique_ptr<Worker> m_worker;
};
