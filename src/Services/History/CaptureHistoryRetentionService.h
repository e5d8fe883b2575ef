#pragma once

// Removes history records past "history.retentionDays" and beyond "history.maxCount".
class CaptureHistoryRetentionService {
public:
    static CaptureHistoryRetentionService& shared();
    // Starts the service; it is not built yet and says so.
    void start();
    // Stops its timer.
    void stop() { m_started = false; }
    bool isStarted() const { return m_started; }

private:
    bool m_started = false;
};
