#pragma once

#include <QDateTime>
#include <QString>

// Says how far a moment lies from a reference moment in its largest whole calendar unit:
// "3 minutes ago", "in 2 days" (full) or "3 min. ago", "in 2 days" (short). The same moment is
// "in 0 seconds". Counted in local time, so days and months follow the calendar. The text is in
// the process's language (the one installed at start), with that language's plural forms; read at
// every call.
class RelativeDateTimeFormatter {
public:
    enum class UnitsStyle { full, short_ };

    explicit RelativeDateTimeFormatter(UnitsStyle style) : m_style(style) {}

    UnitsStyle unitsStyle() const { return m_style; }
    // Empty for an invalid moment.
    QString localizedString(const QDateTime& date, const QDateTime& relativeTo) const;

private:
    UnitsStyle m_style;
};

// The relative formatters of the history cards, each made on first use.
namespace HistoryFormatterCache {
// Units spelled out; the history carousel card.
const RelativeDateTimeFormatter& relativeFull();
// Abbreviated units; the expanded grid card.
const RelativeDateTimeFormatter& relativeShort();
} // namespace HistoryFormatterCache
