#pragma once

class FeatureAvailability;

// Removes history records past "history.retentionDays" and beyond "history.maxCount".
class CaptureHistoryRetentionService {
public:
    explicit CaptureHistoryRetentionService(const FeatureAvailability& availability);

    static CaptureHistoryRetentionService& shared();
    // Starts the service; it is not built yet and says so.
    void start();
    // Stops its timer.
    void stop() { m_started = false; }
    bool isStarted() const { return m_started; }

private:
    const FeatureAvailability& m_availability;
    bool m_started = false;
};
