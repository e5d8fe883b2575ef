#pragma once

#include "Platform/Core/SettingLatin1Key.h"
#include "Services/Diagnostics/DiagnosticsSettings.h"

#include <QDate>
#include <QLatin1StringView>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class Clock;
class QThreadPool;
class QTimer;
class UserDefaults;

// Keeps the folder of daily log files ("vuro_yyyy-MM-dd.txt") to the last
// DiagnosticsSettingKeys::retentionDays days, today included: a cleanup at start(), every 30
// minutes while started, and on demand. A cleanup removes only day files dated before the first day kept; it logs and reports nothing.
//
// start(), stop() and performCleanupNow() are called on the GUI thread; each cleanup runs on the
// scheduler's own background pool, so two may overlap (they remove the same files).
class LogCleanupScheduler : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds cleanupInterval{1800};
    static constexpr QLatin1StringView retentionDaysKey = latin1Key<DiagnosticsSettingKeys::retentionDays>;
    static constexpr int defaultRetentionDays = int(DiagnosticsSettingKeys::retentionDays.defaultValue);

    // `logDirectory` is the logger's folder; `clock` gives today's local date at each cleanup.
    LogCleanupScheduler(QString logDirectory, UserDefaults& defaults, Clock& clock, QObject* parent = nullptr);
    // Waits for cleanups still running.
    ~LogCleanupScheduler() override;

    // Over DiagnosticLogger::shared()'s folder, the user defaults and the system clock.
    static LogCleanupScheduler& shared();

    // Runs a cleanup now, then (queued on the GUI thread) replaces any running timer by a new one.
    void start();
    // Stops and forgets the timer; cleanups already queued still run.
    void stop();
    bool isStarted() const { return m_timer != nullptr; }
    // Runs a cleanup now, e.g. right after the retention setting changed.
    void performCleanupNow();
    // Blocks until every queued cleanup finished (termination and tests).
    void waitForCleanups();

    // The stored whole number clamped to 1…30; 3 when missing or of another kind.
    int retentionDays() const;

    // The day of a log file's name: "vuro_" + a strict "yyyy-MM-dd" date + ".txt", case-sensitive.
    static std::optional<QDate> dateFromLogFileName(const QString& name);
    // The cleanup itself, on the calling thread: removes the day files dated before the cutoff of
    // `today`. A folder that cannot be listed ends it; a failed removal is skipped.
    static void deleteOldFiles(const QString& directory, QDate today, int retentionDays);

private:
    void performCleanup();

    QString m_directory;
    UserDefaults& m_defaults;
    Clock& m_clock;
    std::unique_ptr<QThreadPool> m_pool;
    QTimer* m_timer = nullptr;
};
