#pragma once

#include "Platform/Audio/AudioSourceList.h"

#include <QObject>

#include <memory>

// The capture sources of the sound server, kept up to date as devices come and go, so that
// readers never wait for the server.
//
// start() may be called any number of times from the GUI thread; the first call begins watching.
// snapshot() and isConnected() may be called from any thread and never block for the server.
// `sourcesChanged` is emitted on the thread the monitor belongs to (the GUI thread) after the
// snapshot changed: a source added, removed or renamed, the default source changed, the server
// reached or lost.
class AudioSourceMonitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start() = 0;
    // The last list the server gave; empty (and no default) while no server answers.
    virtual AudioSourceSnapshot snapshot() const = 0;
    // True while a server is connected and has given its list.
    virtual bool isConnected() const = 0;

    // The PulseAudio monitor (PipeWire's Pulse server answers too).
    static std::shared_ptr<AudioSourceMonitor> create();

signals:
    void sourcesChanged();
};

// No sound server: an empty list, never connected.
class UnavailableAudioSourceMonitor final : public AudioSourceMonitor {
public:
    using AudioSourceMonitor::AudioSourceMonitor;
    void start() override {}
    AudioSourceSnapshot snapshot() const override { return {}; }
    bool isConnected() const override { return false; }
};
