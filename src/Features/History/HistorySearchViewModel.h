#pragma once

#include "Features/History/HistoryRecordFilter.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class Clock;

// The records the history browser shows: the history narrowed by the search text, the kind and
// the time window. Typing is followed after a 150 ms pause (a text equal to the last one passed
// on starts nothing); records and filters at once. Each pass runs on a worker thread over copies;
// the newest pass's result is published on the GUI thread, an older one that ends later is dropped.
// Nothing is published until the first text has passed its pause. GUI thread.
class HistorySearchViewModel : public QObject {
    Q_OBJECT
public:
    static constexpr int kSearchDebounceMs = 150;

    explicit HistorySearchViewModel(const Clock& clock, QObject* parent = nullptr);

    void setRecords(const QList<CaptureHistoryRecord>& records);
    void setSearchText(const QString& text);
    void setTypeFilter(std::optional<CaptureHistoryType> filter);
    void setTimeFilter(HistoryFloatingTimeFilter filter);

    const QList<CaptureHistoryRecord>& filteredRecords() const { return m_filteredRecords; }
    // Passes started so far.
    int passCount() const { return m_generation; }

signals:
    void filteredRecordsChanged();

private:
    void searchTextSettled();
    void filter();

    const Clock& m_clock;
    QTimer m_debounce;
    QList<CaptureHistoryRecord> m_records;
    QString m_pendingText;
    std::optional<QString> m_searchText;  // the last text passed on; none before the first
    std::optional<CaptureHistoryType> m_typeFilter;
    HistoryFloatingTimeFilter m_timeFilter = HistoryFloatingTimeFilter::all;
    QList<CaptureHistoryRecord> m_filteredRecords;
    int m_generation = 0;
};
