#include "Features/History/HistorySearchViewModel.h"

#include "Platform/Core/Clock.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent>

HistorySearchViewModel::HistorySearchViewModel(const Clock& clock, QObject* parent) : QObject(parent), m_clock(clock)
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kSearchDebounceMs);
    connect(&m_debounce, &QTimer::timeout, this, &HistorySearchViewModel::searchTextSettled);
    m_debounce.start();  // the first text passes the pause too
}

void HistorySearchViewModel::setRecords(const QList<CaptureHistoryRecord>& records)
{
    m_records = records;
    filter();
}

void HistorySearchViewModel::setSearchText(const QString& text)
{
    m_pendingText = text;
    m_debounce.start();
}

void HistorySearchViewModel::setTypeFilter(std::optional<CaptureHistoryType> filter)
{
    m_typeFilter = filter;
    this->filter();
}

void HistorySearchViewModel::setTimeFilter(HistoryFloatingTimeFilter filter)
{
    m_timeFilter = filter;
    this->filter();
}

void HistorySearchViewModel::searchTextSettled()
{
    if (m_searchText == m_pendingText)
        return;
    m_searchText = m_pendingText;
    filter();
}

void HistorySearchViewModel::filter()
{
    if (!m_searchText)
        return;  // the first text is still in its pause
    const int generation = ++m_generation;
    auto* watcher = new QFutureWatcher<QList<CaptureHistoryRecord>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != m_generation)
            return;  // a newer pass is under way
        m_filteredRecords = watcher->result();
        emit filteredRecordsChanged();
    });
    watcher->setFuture(QtConcurrent::run(filteredHistoryRecords, m_records, m_typeFilter, *m_searchText, m_timeFilter,
                                         std::optional<int>(), m_clock.now()));
}
