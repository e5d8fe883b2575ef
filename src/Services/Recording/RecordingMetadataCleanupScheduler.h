#pragma once

// Removes orphaned entries of the recording metadata store, now and every 30 minutes.
class RecordingMetadataCleanupScheduler {
public:
    static RecordingMetadataCleanupScheduler& shared();
    // Starts the service; it is not built yet and says so.
    void start();
    // Stops its timer.
    void stop() { m_started = false; }
    bool isStarted() const { return m_started; }

private:
    bool m_started = false;
};
