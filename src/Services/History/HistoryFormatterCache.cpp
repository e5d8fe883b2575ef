#include "Services/History/HistoryFormatterCache.h"

#include "Shared/Localization/Texts/RelativeTime.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

enum Unit { year, month, week, day, hour, minute, second };

// The texts of one unit: spelled out or abbreviated, past or ahead.
struct UnitTexts {
    QString (*fullPast)(int);
    QString (*fullFuture)(int);
    QString (*shortPast)(int);
    QString (*shortFuture)(int);
};
namespace T = L10n::RelativeTime;
constexpr std::array<UnitTexts, 7> kUnits{{
    {T::yearsAgo, T::inYears, T::yearsAgoShort, T::inYearsShort},
    {T::monthsAgo, T::inMonths, T::monthsAgoShort, T::inMonthsShort},
    {T::weeksAgo, T::inWeeks, T::weeksAgoShort, T::inWeeksShort},
    {T::daysAgo, T::inDays, T::daysAgoShort, T::inDaysShort},
    {T::hoursAgo, T::inHours, T::hoursAgoShort, T::inHoursShort},
    {T::minutesAgo, T::inMinutes, T::minutesAgoShort, T::inMinutesShort},
    {T::secondsAgo, T::inSeconds, T::secondsAgoShort, T::inSecondsShort},
}};

// Whole calendar years, months, weeks, days, hours, minutes and seconds from `from` to `to`
// (`from` not later than `to`).
std::array<qint64, 7> components(const QDateTime& from, const QDateTime& to)
{
    std::array<qint64, 7> c{};
    QDateTime cursor = from;
    while (cursor.addYears(1) <= to) {
        cursor = cursor.addYears(1);
        ++c[year];
    }
    while (cursor.addMonths(1) <= to) {
        cursor = cursor.addMonths(1);
        ++c[month];
    }
    qint64 days = 0;
    while (cursor.addDays(1) <= to) {
        cursor = cursor.addDays(1);
        ++days;
    }
    c[week] = days / 7;
    c[day] = days % 7;
    qint64 rest = cursor.secsTo(to);
    c[hour] = rest / 3600;
    rest %= 3600;
    c[minute] = rest / 60;
    c[second] = rest % 60;
    return c;
}

} // namespace

QString RelativeDateTimeFormatter::localizedString(const QDateTime& date, const QDateTime& relativeTo) const
{
    if (!date.isValid() || !relativeTo.isValid())
        return {};
    const QDateTime a = date.toLocalTime();
    const QDateTime b = relativeTo.toLocalTime();
    const bool past = a < b;
    const auto c = past ? components(a, b) : components(b, a);

    int unit = second;
    for (int u = year; u <= second; ++u) {
        if (c[u] != 0) {
            unit = u;
            break;
        }
    }
    const int n = int(std::min<qint64>(c[unit], std::numeric_limits<int>::max()));
    const UnitTexts& texts = kUnits[unit];
    const bool full = m_style == UnitsStyle::full;
    return (full ? (past ? texts.fullPast : texts.fullFuture) : (past ? texts.shortPast : texts.shortFuture))(n);
}

namespace HistoryFormatterCache {

const RelativeDateTimeFormatter& relativeFull()
{
    static const RelativeDateTimeFormatter formatter(RelativeDateTimeFormatter::UnitsStyle::full);
    return formatter;
}

const RelativeDateTimeFormatter& relativeShort()
{
    static const RelativeDateTimeFormatter formatter(RelativeDateTimeFormatter::UnitsStyle::short_);
    return formatter;
}

} // namespace HistoryFormatterCache
