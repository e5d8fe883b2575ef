#pragma once

#include "support/Session.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// A PulseAudio daemon of the test's own on a private runtime folder, loading `modules`; the
// environment of the test points PULSE_SERVER at it while it lives.
class PrivatePulseAudio {
public:
    explicit PrivatePulseAudio(const QStringList& modules);
    ~PrivatePulseAudio();
    PrivatePulseAudio(const PrivatePulseAudio&) = delete;
    PrivatePulseAudio& operator=(const PrivatePulseAudio&) = delete;

    static bool isInstalled();
    bool isRunning() const { return m_running; }
    // The PULSE_SERVER value that reaches this daemon.
    QString server() const;

    // Runs `pactl` against this daemon; its standard output when it succeeded.
    std::optional<QByteArray> pactl(const QStringList& args) const;
    // Loads a module ("module-null-sink sink_name=x") and answers its index.
    std::optional<int> loadModule(const QString& module) const;
    bool unloadModule(int index) const;
    // The index of the first loaded module whose name and arguments start with `prefix`.
    std::optional<int> moduleIndex(const QString& prefix) const;
    // Whether `pactl list short <kind>` ("sources", "sinks", "sink-inputs" …) names `name`.
    bool lists(const QString& kind, const QString& name) const;

private:
    QTemporaryDir m_runtime;
    QString m_socket;
    QProcess m_daemon;
    QByteArray m_previous;
    bool m_running = false;
};

// Points PULSE_SERVER at a socket nobody listens on while it lives.
class AbsentPulseAudio {
public:
    AbsentPulseAudio();
    ~AbsentPulseAudio();
    AbsentPulseAudio(const AbsentPulseAudio&) = delete;
    AbsentPulseAudio& operator=(const AbsentPulseAudio&) = delete;

private:
    QTemporaryDir m_empty;
    QByteArray m_previous;
};

#define DZ_REQUIRE_PULSEAUDIO()                                                                        \
    DZ_REQUIRE_SESSION_PART(!PrivatePulseAudio::isInstalled(),                                        \
                            "pulseaudio is not installed; scripts/deps.sh test installs it", \
                            "needs pulseaudio")
