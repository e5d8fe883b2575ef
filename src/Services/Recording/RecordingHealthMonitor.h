#pragma once

#include "Services/Recording/RecordingInterruption.h"
#include "Services/Recording/RecordingSystemError.h"

#include <QObject>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>

class DiagnosticLogger;

// The reason texts an interruption is logged with.
namespace RecordingInterruptionReason {
inline constexpr QStringView streamStopped = u"stream stopped";
inline constexpr QStringView writerFailure = u"writer failure";
inline constexpr QStringView writerFailed = u"writer failed";
inline constexpr QStringView microphoneDisconnected = u"microphone disconnected";
inline constexpr QStringView lowDiskSpace = u"low disk space";
}

// Watches a running recording for what should end it early (the capture stream stopping, the
// movie writer failing, the recorded microphone going away, the disk filling up) and reports the
// first of them, once per recording, through onInterruption. It never stops the recording
// itself: the owner of the handler does, through the normal stop.
//
// The recording engine owns one and forwards its members of the same names to it. Everything
// runs on the GUI thread except the observers it hands out, which may be called from any thread
// and move to the GUI thread before they report.
class RecordingHealthMonitor : public QObject {
    Q_OBJECT
public:
    // Below this many free bytes (200 MiB) the disk counts as full.
    static constexpr qint64 lowDiskSpaceBytes = 209'715'200;
    // The health check acts on every fifth clock tick.
    static constexpr int ticksPerHealthCheck = 5;

    // Called by the writer once when it fails, on the thread that was appending.
    using WriterFailureHook = std::function<void(const std::optional<RecordingSystemError>& error)>;
    // A writer in the failed status, with its error when it has one.
    struct WriterFailure {
        std::optional<RecordingSystemError> error;
    };

    struct Dependencies {
        DiagnosticLogger& logger;
        // Whether the engine records or is paused; reports in other states do nothing.
        std::function<bool()> isRecordingOrPaused;
        // Whole seconds recorded, pauses left out.
        std::function<int()> elapsedSeconds;
        // The file the writer writes; empty when there is none.
        std::function<QString()> outputFilePath;
        // Installs the writer's failure hook, or with an empty one removes it, under the
        // writer's lock.
        std::function<void(WriterFailureHook hook)> setOnWriterFailure;
        // The current writer's failure, read under the writer's lock; none when there is no
        // writer or it has not failed.
        std::function<std::optional<WriterFailure>()> currentWriterFailure;
        // The bytes free for the user on the volume that holds `folder`; none when unknown.
        std::function<std::optional<qint64>(const QString& folder)> availableBytes = storageAvailableBytes;
    };

    // QStorageInfo's bytes available to the user; none for a folder it cannot answer for.
    static std::optional<qint64> storageAvailableBytes(const QString& folder);

    explicit RecordingHealthMonitor(Dependencies dependencies, QObject* parent = nullptr);
    // Removes the writer's hook when still armed.
    ~RecordingHealthMonitor() override;

    // Called at most once per armed recording, on the GUI thread.
    void setOnInterruption(std::function<void(RecordingInterruption)> handler) { m_onInterruption = std::move(handler); }

    // At the end of a successful start: a new recording that has reported nothing, the tick count
    // at 0, the writer's hook installed and, when the microphone is recorded, its loss watched.
    void arm(bool capturesMicrophone);
    // At the clean-up: the hook removed, the microphone no longer watched. The report flag and
    // the tick count keep their values until the next arming.
    void disarm();

    // Logs and hands on the first interruption of a recording that is recording or paused;
    // everything after it, or in another state, does nothing.
    void reportInterruption(RecordingInterruption interruption, QStringView reason);
    // One tick of the recording clock while recording. Every fifth: a failed writer, else less
    // than 200 MiB free beside the output file, is reported.
    void checkRecordingHealth();

    // For the microphone capture: any thread; the recorded microphone went away. Reported when
    // the recording that armed the monitor watches the microphone.
    std::function<void()> microphoneDisconnectionObserver();
    // For the capture stream: any thread; the stream stopped with `error`.
    std::function<void(const RecordingSystemError& error)> streamStopObserver();

    bool isArmed() const { return m_armed; }
    bool didReportInterruption() const { return m_didReportInterruption; }
    int healthCheckTick() const { return m_healthCheckTick; }

private:
    // Runs a report on the GUI thread when the arming it was made in still lasts.
    std::function<void(std::function<void(RecordingHealthMonitor&)>)> laterWhileArmed();

    Dependencies m_dependencies;
    std::function<void(RecordingInterruption)> m_onInterruption;
    bool m_armed = false;
    bool m_watchesMicrophone = false;
    bool m_didReportInterruption = false;
    int m_healthCheckTick = 0;
    uint64_t m_generation = 0;  // one more at each arming and disarming
};
