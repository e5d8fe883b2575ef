#pragma once

#include "Services/History/CaptureHistoryRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The time window of the history browser.
enum class HistoryFloatingTimeFilter { all, last24Hours, last7Days, last30Days };

// Whether a capture taken at `capturedAt` lies in the window ending at `now`; its first instant
// counts (exactly 24 hours old is still in the last 24 hours).
bool includes(HistoryFloatingTimeFilter filter, const QDateTime& capturedAt, const QDateTime& now);

// The records the history panel lists: of the kind, in the time window, whose file name contains
// the text (trimmed; ignoring letter case, not accents), at most `limit` (none: all; below zero:
// none), in the order given (the store's, newest first).
QList<CaptureHistoryRecord> filteredHistoryRecords(const QList<CaptureHistoryRecord>& records,
                                                   std::optional<CaptureHistoryType> typeFilter, const QString& searchText,
                                                   HistoryFloatingTimeFilter timeFilter, std::optional<int> limit,
                                                   const QDateTime& now);
