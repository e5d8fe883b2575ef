#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QUuid>

// The system-log category of the quick-access manager and its parts.
Q_DECLARE_LOGGING_CATEGORY(lcQuickAccessManager)

// The context values of quick access's log entries.
namespace QuickAccessLog {
// A card id: upper-case UUID text without braces.
QString itemId(const QUuid& id);
// The last path component of a card's file.
QString fileName(const QString& path);
} // namespace QuickAccessLog
