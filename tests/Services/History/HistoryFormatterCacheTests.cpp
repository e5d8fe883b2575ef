#include "Services/History/HistoryFormatterCache.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace Qt::StringLiterals;

TEST(HistoryFormatterCache, RelativeTimes)
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
    const QDateTime now(QDate(2025, 3, 30), QTime(12, 0, 0));
    const struct { QDateTime date; QString full; QString abbreviated; } cases[] = {
        {now, u"in 0 seconds"_s, u"in 0 sec."_s},
        {now.addSecs(-1), u"1 second ago"_s, u"1 sec. ago"_s},
        {now.addSecs(-59), u"59 seconds ago"_s, u"59 sec. ago"_s},
        {now.addSecs(-90), u"1 minute ago"_s, u"1 min. ago"_s},
        {now.addSecs(-2 * 3600 - 5), u"2 hours ago"_s, u"2 hr. ago"_s},
        // Across the spring-forward night: one calendar day, 23 hours.
        {now.addDays(-1), u"1 day ago"_s, u"1 day ago"_s},
        {now.addDays(-10), u"1 week ago"_s, u"1 wk. ago"_s},
        {now.addMonths(-2).addDays(-3), u"2 months ago"_s, u"2 mo. ago"_s},
        {now.addYears(-3), u"3 years ago"_s, u"3 yr. ago"_s},
        {now.addSecs(300), u"in 5 minutes"_s, u"in 5 min."_s},
        {now.addDays(2), u"in 2 days"_s, u"in 2 days"_s},
        {QDateTime(), u""_s, u""_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HistoryFormatterCache::relativeFull().localizedString(c.date, now), c.full) << c.date.toString();
        EXPECT_EQ(HistoryFormatterCache::relativeShort().localizedString(c.date, now), c.abbreviated) << c.date.toString();
    }
    EXPECT_EQ(&HistoryFormatterCache::relativeFull(), &HistoryFormatterCache::relativeFull());
}
