#pragma once

#include "Services/History/CaptureHistoryStore.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QTimer>
#include <QUuid>

#include <memory>

class SerialQueue;

// Hands the thumbnail paths the thumbnail cache reports to the history store in batches, on a
// queue of its own: the thumbnails of one screen of cards cost one commit, and one new list of
// every record, instead of one each, and the GUI thread waits for none. A path waits at most
// `delayMs` before its batch starts; the last path given for a record wins. The paths only spare
// a lookup (a thumbnail is found by its file name), so one lost with the process costs nothing.
// `record` on the GUI thread.
class HistoryThumbnailPathWriter {
public:
    static constexpr int kDefaultDelayMs = 250;

    explicit HistoryThumbnailPathWriter(CaptureHistoryStore& store, int delayMs = kDefaultDelayMs);
    // Writes what is still waiting, then waits for the batches started.
    ~HistoryThumbnailPathWriter();
    HistoryThumbnailPathWriter(const HistoryThumbnailPathWriter&) = delete;
    HistoryThumbnailPathWriter& operator=(const HistoryThumbnailPathWriter&) = delete;

    void record(const QUuid& id, const QString& path);
    // Starts the waiting batch now.
    void flush();
    // Waits until every batch started so far has been written (for tests).
    void waitForWrites();

private:
    CaptureHistoryStore& m_store;
    QTimer m_delay;
    QList<QUuid> m_order; // first report first
    QHash<QUuid, QString> m_pending;
    std::unique_ptr<SerialQueue> m_queue;
};
