#pragma once

// Deletes dated log files older than "diagnostics.retentionDays" days, now and every 30 minutes.
class LogCleanupScheduler {
public:
    static LogCleanupScheduler& shared();
    // Starts the service; it is not built yet and says so.
    void start();
    // Stops its timer.
    void stop() { m_started = false; }
    bool isStarted() const { return m_started; }

private:
    bool m_started = false;
};
