#pragma once

class FeatureAvailability;

// Removes orphaned entries of the recording metadata store, now and every 30 minutes.
class RecordingMetadataCleanupScheduler {
public:
    explicit RecordingMetadataCleanupScheduler(const FeatureAvailability& availability);

    static RecordingMetadataCleanupScheduler& shared();
    // Starts the service; it is not built yet and says so.
    void start();
    // Stops its timer.
    void stop() { m_started = false; }
    bool isStarted() const { return m_started; }

private:
    const FeatureAvailability& m_availability;
    bool m_started = false;
};
