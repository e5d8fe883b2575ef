#pragma once

#include <QObject>

#include <chrono>
#include <memory>

class Clock;
class QThreadPool;
class QTimer;
class RecordingMetadataStore;

// Removes the orphaned records of the recording metadata store: one pass right after start() and
// one every 30 minutes while started (RecordingMetadataStore::performOrphanCleanup at the clock's
// time). A pass that fails is logged ("Failed to prune orphaned recording metadata: …", category
// "dezavovuru.RecordingMetadataCleanup"); one that succeeds logs nothing.
//
// start(), stop() and performCleanupNow() are called on the GUI thread, which only schedules: the
// passes run one after another on the scheduler's own background thread, since they read and
// search the disk. The store must outlive the scheduler.
class RecordingMetadataCleanupScheduler : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds cleanupInterval{1800};

    RecordingMetadataCleanupScheduler(RecordingMetadataStore& store, Clock& clock, QObject* parent = nullptr);
    // Waits for the pass under way.
    ~RecordingMetadataCleanupScheduler() override;

    static RecordingMetadataCleanupScheduler& shared();

    // A pass now, then the repeating timer; a second start() replaces the timer (one runs).
    void start();
    // Stops and forgets the timer; a pass already scheduled still runs.
    void stop();
    bool isStarted() const { return m_timer != nullptr; }
    const QTimer* timer() const { return m_timer; }
    // One pass now, at the clock's time.
    void performCleanupNow();
    // Blocks until the scheduled passes are done (termination and tests).
    void waitForCleanups();

private:
    void performCleanup();

    RecordingMetadataStore& m_store;
    Clock& m_clock;
    std::unique_ptr<QThreadPool> m_pool;
    QTimer* m_timer = nullptr;
};
