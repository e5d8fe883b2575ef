#include "Services/History/HistoryFormatterCache.h"

#include "Shared/Localization/L10nCore.h"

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

// The cards' texts follow the language the program installed, with its plural forms.
TEST(HistoryFormatterCache, RelativeTimesInEachLanguage)
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
    const QString folder = L10n::translationsFolder();
    const QDateTime now(QDate(2025, 3, 30), QTime(12, 0, 0));
    const struct { QString language; QDateTime date; QString full; QString abbreviated; } cases[] = {
        {u"de"_s, now.addSecs(-300), u"vor 5 Minuten"_s, u"vor 5 Min."_s},
        {u"de"_s, now.addSecs(-3600), u"vor 1 Stunde"_s, u"vor 1 Std."_s},
        {u"de"_s, now.addDays(2), u"in 2 Tagen"_s, u"in 2 Tagen"_s},
        {u"es"_s, now.addSecs(-300), u"hace 5 minutos"_s, u"hace 5 min"_s},
        {u"es"_s, now.addYears(-1), u"hace 1 año"_s, u"hace 1 a"_s},
        // French counts 0 and 1 alike.
        {u"fr"_s, now, u"dans 0 seconde"_s, u"dans 0\u00a0s"_s},
        {u"fr"_s, now.addDays(-14), u"il y a 2 semaines"_s, u"il y a 2 sem."_s},
        {u"ja"_s, now.addSecs(-300), u"5 分前"_s, u"5 分前"_s},
        {u"ja"_s, now.addDays(2), u"2 日後"_s, u"2 日後"_s},
        {u"ko"_s, now.addDays(-14), u"2주 전"_s, u"2주 전"_s},
        // Russian: one, few and many.
        {u"ru"_s, now.addSecs(-60), u"1 минуту назад"_s, u"1 мин. назад"_s},
        {u"ru"_s, now.addSecs(-2 * 3600), u"2 часа назад"_s, u"2 ч назад"_s},
        {u"ru"_s, now.addDays(-5), u"5 дней назад"_s, u"5 дн. назад"_s},
        {u"ru"_s, now.addSecs(-21 * 3600), u"21 час назад"_s, u"21 ч назад"_s},
        {u"ru"_s, now.addYears(-12), u"12 лет назад"_s, u"12 л. назад"_s},
        {u"ru"_s, now.addSecs(120), u"через 2 минуты"_s, u"через 2 мин."_s},
        {u"vi"_s, now.addDays(2), u"sau 2 ngày nữa"_s, u"sau 2 ngày nữa"_s},
        {u"zh-Hans"_s, now.addSecs(-30), u"30秒钟前"_s, u"30秒前"_s},
        {u"zh-Hant"_s, now.addSecs(-300), u"5 分鐘前"_s, u"5 分鐘前"_s},
    };
    for (const auto& c : cases) {
        // A fresh folder drops the language installed before.
        L10n::setTranslationsFolder(QStringLiteral(DZ_TRANSLATIONS_DIR));
        ASSERT_TRUE(L10n::installLanguage(c.language)) << c.language.toStdString();
        EXPECT_EQ(HistoryFormatterCache::relativeFull().localizedString(c.date, now), c.full) << c.language.toStdString();
        EXPECT_EQ(HistoryFormatterCache::relativeShort().localizedString(c.date, now), c.abbreviated) << c.language.toStdString();
    }
    L10n::setTranslationsFolder(folder);
    EXPECT_EQ(HistoryFormatterCache::relativeFull().localizedString(now.addSecs(-300), now), u"5 minutes ago"_s);
}
