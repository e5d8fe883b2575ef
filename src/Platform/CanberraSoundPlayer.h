#pragma once

#include "Platform/SoundPlayer.h"

struct ca_context;

// Event sounds through libcanberra: the XDG sound theme ("freedesktop" as fallback) on whatever
// output libcanberra finds (PulseAudio, PipeWire's Pulse server, ALSA).
class CanberraSoundPlayer final : public SoundPlayer {
public:
    CanberraSoundPlayer();
    ~CanberraSoundPlayer() override;

    CanberraSoundPlayer(const CanberraSoundPlayer&) = delete;
    CanberraSoundPlayer& operator=(const CanberraSoundPlayer&) = delete;

    bool preload(const QString& eventID) override;
    bool play(const QString& eventID) override;

private:
    ca_context* m_context = nullptr;
};
