#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <optional>

// One capture source of the sound server.
struct AudioSource {
    QString name;         // the server's stable name, e.g. "alsa_input.usb-…"
    QString description;  // the human-readable name
    bool isMonitor = false;  // the monitor of an output, not a microphone

    bool operator==(const AudioSource&) const = default;
};

// The server's sources with the name of its default source (empty when it names none).
struct AudioSourceSnapshot {
    QList<AudioSource> sources;
    QString defaultSourceName;

    bool operator==(const AudioSourceSnapshot&) const = default;
};

// The sources of the PulseAudio server (PipeWire's Pulse server answers too) that the environment
// names (PULSE_SERVER, else the user's runtime folder); never starts one. Blocks for at most
// `timeout`: call it off the GUI thread. None when there is no server, it refuses the connection
// or the time limit passes first.
namespace AudioSourceList {
std::optional<QList<AudioSource>> pulseAudioSources(std::chrono::milliseconds timeout);
// The same with the server's default source, under the same terms.
std::optional<AudioSourceSnapshot> pulseAudioServerSources(std::chrono::milliseconds timeout);
}
