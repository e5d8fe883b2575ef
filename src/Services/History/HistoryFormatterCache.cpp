#include "Services/History/HistoryFormatterCache.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

enum Unit { year, month, week, day, hour, minute, second };

struct UnitNames {
    QStringView fullOne, fullMany, shortOne, shortMany;
};
constexpr std::array<UnitNames, 7> kUnits{{
    {u"year", u"years", u"yr.", u"yr."},
    {u"month", u"months", u"mo.", u"mo."},
    {u"week", u"weeks", u"wk.", u"wk."},
    {u"day", u"days", u"day", u"days"},
    {u"hour", u"hours", u"hr.", u"hr."},
    {u"minute", u"minutes", u"min.", u"min."},
    {u"second", u"seconds", u"sec.", u"sec."},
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
    const qint64 n = c[unit];
    const UnitNames& names = kUnits[unit];
    const QStringView name = m_style == UnitsStyle::full ? (n == 1 ? names.fullOne : names.fullMany)
                                                         : (n == 1 ? names.shortOne : names.shortMany);
    const QString amount = QString::number(n) + u' ' + name.toString();
    return past ? amount + u" ago"_s : u"in "_s + amount;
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
