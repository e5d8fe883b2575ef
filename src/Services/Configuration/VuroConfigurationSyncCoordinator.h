#pragma once

#include "Services/Configuration/VuroConfigurationResults.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>

class Clock;
class DiagnosticLogger;
class QTimer;
class UserDefaults;
class VuroConfigurationService;

// A single-shot wait on the GUI thread; starting it again restarts the wait.
class VuroConfigurationSyncTimer {
public:
    virtual ~VuroConfigurationSyncTimer() = default;
    virtual void start(std::chrono::milliseconds interval, std::function<void()> fire) = 0;
    virtual void cancel() = 0;
};

// The process's timer: a QTimer.
class QtVuroConfigurationSyncTimer final : public VuroConfigurationSyncTimer {
public:
    QtVuroConfigurationSyncTimer();
    ~QtVuroConfigurationSyncTimer() override;
    void start(std::chrono::milliseconds interval, std::function<void()> fire) override;
    void cancel() override;

private:
    std::unique_ptr<QTimer> m_timer;
    std::function<void()> m_fire;
};

// Keeps "config.toml" in step with the settings: every settings change schedules a
// synchronisation one interval (1.2 s) after the last change, postponed while the area selection
// is on screen and skipped when the exported settings did not change since the last attempt. Runs
// never overlap in their effect on the status: each takes a sequence number and only the newest
// reports. A change during a run asks for one follow-up. The file work is the service's; no file
// watcher runs. GUI thread only.
class VuroConfigurationSyncCoordinator : public QObject {
    Q_OBJECT
public:
    enum class Reason { appLaunch, appTerminate, defaultsChanged, explicitChange, manual, openConfig };
    static QString toRaw(Reason reason);

    struct Status {
        enum class Kind { idle, scheduled, syncing, upToDate, synced, conflict, needsPermission, failed };
        Kind kind = Kind::idle;
        QDateTime date;    // upToDate, synced
        QString fileURL;   // conflict
        QString message;   // failed: the error's description
        bool operator==(const Status&) const = default;
    };

    using SyncResult = std::expected<VuroConfigurationSyncResult, VuroConfigurationSyncError>;

    // What a synchronisation does; the service's operations in the process.
    struct Operations {
        std::function<SyncResult()> syncManagedConfigIfSafe;
        // Its file work off the GUI thread; `done` runs later on the GUI thread. Empty: the
        // synchronous one stands in.
        std::function<void(std::function<void(SyncResult)> done)> syncManagedConfigIfSafeInBackground;
        std::function<std::expected<QString, VuroConfigurationSyncError>(const std::optional<QString>& file,
                                                                         const std::optional<QString>& expectedFileSignature)>
            syncCurrentSettings;
        // The content signature of the current settings' export.
        std::function<QString()> currentSettingsSignature;
    };

    struct Dependencies {
        // Whose changes schedule a synchronisation (delivered queued on the GUI thread).
        UserDefaults& defaults;
        Operations operations;
        // Whether the area selection is on screen: a synchronisation waits until it is gone.
        std::function<bool()> isAreaSelectionPresenting;
        DiagnosticLogger& logger;
        const Clock& clock;
        std::chrono::milliseconds debounceInterval{1200};
        // Empty: a QTimer.
        std::unique_ptr<VuroConfigurationSyncTimer> timer = {};
        // Told of each failure of a synchronisation the coordinator started on its own (after a
        // settings change), once it is logged; GUI thread. Empty: it is only logged.
        std::function<void(const VuroConfigurationSyncError& error)> backgroundSyncFailed = {};
    };

    explicit VuroConfigurationSyncCoordinator(Dependencies dependencies, QObject* parent = nullptr);
    ~VuroConfigurationSyncCoordinator() override;

    // The service's operations; the background one answers only while `context` lives.
    static Operations operations(VuroConfigurationService& service, QObject* context);

    // What the pane shows: the coordinator's own status, or the held import failure in place of
    // any but a running, a permission or a failed one.
    const Status& status() const { return m_shownStatus; }
    void setStatus(Status status);
    // A failed import of config.toml (its description), held until the file imports or the
    // program writes it (or finds it holding the current settings); none: the file imported.
    void setImportFailure(std::optional<QString> message);
    const std::optional<QString>& importFailure() const { return m_importFailure; }
    bool isStarted() const { return m_isStarted; }
    std::optional<QString> lastAttemptedSettingsSignature() const { return m_lastAttemptedSettingsSignature; }

    void start();
    void stop();
    // Ignored unless started; while a run is active only asks for a follow-up.
    void scheduleSync(Reason reason);
    SyncResult syncNow(Reason reason);
    // `done` (optional) runs on the GUI thread with the outcome.
    void syncNowInBackground(Reason reason, std::function<void(const SyncResult&)> done = {});
    // Runs now when a synchronisation is pending, running or asked to follow; else nothing.
    std::expected<std::optional<VuroConfigurationSyncResult>, VuroConfigurationSyncError> flushPendingSync(Reason reason);
    // Writes the current settings over a file the user confirmed (the signature they saw).
    std::expected<QString, VuroConfigurationSyncError> syncCurrentSettingsAfterConfirmation(const std::optional<QString>& file,
                                                                                            const std::optional<QString>& expectedFileSignature);
    void cancelPendingSync();

signals:
    void statusChanged();

private:
    bool isSyncing() const { return m_activeSyncCount > 0; }
    qint64 beginSync();
    void debouncedSyncFired(Reason reason, std::source_location scheduledAt);
    void updateStatus(const VuroConfigurationSyncResult& result, qint64 sequence);
    void updateFailureStatus(const VuroConfigurationSyncError& error, qint64 sequence);
    void finishSyncing(const VuroConfigurationSyncResult* result, qint64 sequence);
    void log(const VuroConfigurationSyncResult& result, Reason reason);
    void publishStatus();
    // The status a wait that ended without a run leaves: what the wait replaced when that still
    // holds of the file (a conflict, a missing grant, a failure), else idle.
    Status statusAfterWait() const;

    UserDefaults& m_defaults;
    Operations m_operations;
    std::function<bool()> m_isAreaSelectionPresenting;
    DiagnosticLogger& m_logger;
    const Clock& m_clock;
    std::chrono::milliseconds m_debounceInterval;
    std::unique_ptr<VuroConfigurationSyncTimer> m_timer;
    std::function<void(const VuroConfigurationSyncError&)> m_backgroundSyncFailed;

    Status m_status;
    Status m_shownStatus;
    Status m_statusBeforeWait;  // what the status was when the pending wait began
    std::optional<QString> m_importFailure;
    QMetaObject::Connection m_defaultsObserver;
    bool m_hasPendingDebounce = false;
    bool m_isStarted = false;
    int m_activeSyncCount = 0;
    bool m_needsFollowUpSync = false;
    std::optional<QString> m_lastAttemptedSettingsSignature;
    qint64 m_nextSyncSequence = 0;
    qint64 m_latestStatusSequence = 0;
};
