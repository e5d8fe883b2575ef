#include "Services/History/HistoryThumbnailPathWriter.h"

#include "Platform/Core/SerialQueue.h"

#include <QCoreApplication>

#include <chrono>

using namespace Qt::StringLiterals;

HistoryThumbnailPathWriter::HistoryThumbnailPathWriter(CaptureHistoryStore& store, int delayMs)
    : m_store(store)
    , m_queue(std::make_unique<SerialQueue>(u"didorazozavoru.capture-history.thumbnail-paths"_s))
{
    // Its timer runs on the GUI thread, where paths are reported.
    if (QCoreApplication* app = QCoreApplication::instance(); app && m_delay.thread() != app->thread())
        m_delay.moveToThread(app->thread());
    m_delay.setSingleShot(true);
    m_delay.setInterval(delayMs);
    QObject::connect(&m_delay, &QTimer::timeout, [this] { flush(); });
}

HistoryThumbnailPathWriter::~HistoryThumbnailPathWriter()
{
    flush();
    m_queue.reset();
}

void HistoryThumbnailPathWriter::record(const QUuid& id, const QString& path)
{
    if (!m_pending.contains(id))
        m_order.append(id);
    m_pending.insert(id, path);
    if (!m_delay.isActive())
        m_delay.start();
}

void HistoryThumbnailPathWriter::flush()
{
    m_delay.stop();
    if (m_order.isEmpty())
        return;
    QList<CaptureHistoryStore::ThumbnailPath> batch;
    batch.reserve(m_order.size());
    for (const QUuid& id : std::as_const(m_order))
        batch.append({id, m_pending.value(id)});
    m_order.clear();
    m_pending.clear();
    m_queue->async([store = &m_store, batch = std::move(batch)] { store->updateThumbnailPaths(batch); });
}

void HistoryThumbnailPathWriter::waitForWrites()
{
    m_queue->drain(std::chrono::hours(1));
}
