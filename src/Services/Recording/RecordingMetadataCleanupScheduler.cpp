#include "Services/Recording/RecordingMetadataCleanupScheduler.h"

#include "Platform/Core/Clock.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QLoggingCategory>
#include <QThreadPool>
#include <QTimer>

namespace {

Q_LOGGING_CATEGORY(recordingMetadataCleanupLogger, "dezavovuru.RecordingMetadataCleanup")

}  // namespace

RecordingMetadataCleanupScheduler::RecordingMetadataCleanupScheduler(RecordingMetadataStore& store, Clock& clock, QObject* parent)
    : QObject(parent), m_store(store), m_clock(clock), m_pool(std::make_unique<QThreadPool>())
{
    m_pool->setMaxThreadCount(1);
    m_pool->setThreadPriority(QThread::LowPriority);
    // A pass is rare: its thread ends once it is done rather than idle on.
    m_pool->setExpiryTimeout(1000);
}

RecordingMetadataCleanupScheduler::~RecordingMetadataCleanupScheduler()
{
    waitForCleanups();
}

RecordingMetadataCleanupScheduler& RecordingMetadataCleanupScheduler::shared()
{
    return ProcessWiring<&RecordingMetadataCleanupScheduler::shared>::make();
}

void RecordingMetadataCleanupScheduler::start()
{
    performCleanup();
    delete m_timer;
    m_timer = new QTimer(this);
    m_timer->setInterval(cleanupInterval);
    connect(m_timer, &QTimer::timeout, this, &RecordingMetadataCleanupScheduler::performCleanup);
    m_timer->start();
}

void RecordingMetadataCleanupScheduler::stop()
{
    delete m_timer;
    m_timer = nullptr;
}

void RecordingMetadataCleanupScheduler::performCleanupNow()
{
    performCleanup();
}

void RecordingMetadataCleanupScheduler::waitForCleanups()
{
    m_pool->waitForDone();
}

void RecordingMetadataCleanupScheduler::performCleanup()
{
    const QDateTime now = m_clock.now();
    m_pool->start([&store = m_store, now] {
        if (const auto pruned = store.performOrphanCleanup(now); !pruned)
            qCCritical(recordingMetadataCleanupLogger, "Failed to prune orphaned recording metadata: %s",
                       qUtf8Printable(pruned.error().description()));
    });
}
