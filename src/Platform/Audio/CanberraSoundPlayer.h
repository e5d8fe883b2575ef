#pragma once

#include "Platform/Audio/SoundPlayer.h"

#include <QByteArray>

#include <mutex>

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
    bool playAtVolume(const QString& eventID, double volume) override;

    // libcanberra's level for `volume` (0 to 1): decibels, "-10.46" for 0.3; null for silence.
    static QByteArray decibels(double volume);

private:
    // Created on the first sound (libcanberra is opened then); null when it cannot be. Any thread.
    ca_context* context();

    std::once_flag m_opened;
    ca_context* m_context = nullptr;
};
