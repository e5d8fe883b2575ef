#include "Features/History/HistoryRecordFilter.h"

bool includes(HistoryFloatingTimeFilter filter, const QDateTime& capturedAt, const QDateTime& now)
{
    qint64 windowSeconds = 0;
    switch (filter) {
    case HistoryFloatingTimeFilter::all:
        return true;
    case HistoryFloatingTimeFilter::last24Hours:
        windowSeconds = 86'400;
        break;
    case HistoryFloatingTimeFilter::last7Days:
        windowSeconds = 604'800;
        break;
    case HistoryFloatingTimeFilter::last30Days:
        windowSeconds = 2'592'000;
        break;
    }
    return capturedAt >= now.addSecs(-windowSeconds);
}

QList<CaptureHistoryRecord> filteredHistoryRecords(const QList<CaptureHistoryRecord>& records,
                                                   std::optional<CaptureHistoryType> typeFilter, const QString& searchText,
                                                   HistoryFloatingTimeFilter timeFilter, std::optional<int> limit,
                                                   const QDateTime& now)
{
    QList<CaptureHistoryRecord> kept;
    if (limit && *limit <= 0)
        return kept;
    const QString text = searchText.trimmed();
    // Nothing to leave out: the same list, shared rather than copied record by record (and so
    // freed once, not once per copy).
    if (!typeFilter && timeFilter == HistoryFloatingTimeFilter::all && text.isEmpty() && (!limit || *limit >= records.size()))
        return records;
    for (const CaptureHistoryRecord& record : records) {
        if (typeFilter && record.captureType != *typeFilter)
            continue;
        if (!includes(timeFilter, record.capturedAt, now))
            continue;
        if (!text.isEmpty() && !record.fileName.contains(text, Qt::CaseInsensitive))
            continue;
        kept.append(record);
        if (limit && kept.size() >= *limit)
            break;
    }
    return kept;
}
