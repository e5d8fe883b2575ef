#include "Services/Diagnostics/LogCleanupScheduler.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "support/QtPrinters.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// A log folder with the given files and a scheduler over it whose clock shows 2025-03-10, 15:00.
struct LogFolder {
    TempHome home;
    UserDefaults defaults{home.paths().userDefaultsFile()};
    ManualClock clock{QDateTime(QDate(2025, 3, 10), QTime(15, 0))};
    LogCleanupScheduler scheduler{home.paths().logs(), defaults, clock};

    explicit LogFolder(const QStringList& names)
    {
        QDir().mkpath(home.paths().logs());
        for (const QString& name : names)
            add(name);
    }
    void add(const QString& name) const
    {
        QFile f(home.paths().logs() + u'/' + name);
        f.open(QIODevice::WriteOnly);
        f.write("x");
    }
    QStringList remaining() const
    {
        return QDir(home.paths().logs()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    QStringList cleanNow()
    {
        scheduler.performCleanupNow();
        scheduler.waitForCleanups();
        return remaining();
    }
};

const QStringList kFiveDays{u"vuro_2025-03-06.txt"_s, u"vuro_2025-03-07.txt"_s, u"vuro_2025-03-08.txt"_s,
                            u"vuro_2025-03-09.txt"_s, u"vuro_2025-03-10.txt"_s};

} // namespace

TEST(LogCleanupScheduler, RetentionDaysClampsTheStoredWholeNumber)
{
    const struct { QVariant stored; int days; } cases[] = {
        {QVariant(), 3},          {QVariant(qint64(0)), 1}, {QVariant(qint64(-4)), 1},  {QVariant(qint64(1)), 1},
        {QVariant(qint64(7)), 7}, {QVariant(qint64(30)), 30}, {QVariant(qint64(45)), 30}, {QVariant(u"7"_s), 3},
        {QVariant(7.0), 3},       {QVariant(true), 3},
    };
    LogFolder folder({});
    for (const auto& c : cases) {
        if (c.stored.isValid())
            folder.defaults.set(LogCleanupScheduler::retentionDaysKey, c.stored);
        else
            folder.defaults.remove(LogCleanupScheduler::retentionDaysKey);
        EXPECT_EQ(folder.scheduler.retentionDays(), c.days) << c.stored.toString();
    }
}

TEST(LogCleanupScheduler, DateFromLogFileNameAcceptsOnlyTheLoggersNames)
{
    const struct { QString name; std::optional<QDate> day; } cases[] = {
        {u"vuro_2025-03-07.txt"_s, QDate(2025, 3, 7)},
        {u"vuro_2024-02-29.txt"_s, QDate(2024, 2, 29)},
        {u"vuro_2025-02-30.txt"_s, std::nullopt},
        {u"vuro_2025-3-7.txt"_s, std::nullopt},
        {u"vuro_.txt"_s, std::nullopt},
        {u"vuro_2025-03-07.log"_s, std::nullopt},
        {u"VURO_2025-03-07.txt"_s, std::nullopt},
        {u"vuro_2025-03-07.TXT"_s, std::nullopt},
        {u"notes.txt"_s, std::nullopt},
        {u"vuro_2025-03-07.txt.bak"_s, std::nullopt},
        {u"vuro_ 2025-03-07.txt"_s, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LogCleanupScheduler::dateFromLogFileName(c.name), c.day) << c.name;
}

TEST(LogCleanupScheduler, KeepsTheRetainedDaysTodayIncluded)
{
    const struct { std::optional<qint64> retention; QStringList kept; } cases[] = {
        {std::nullopt, kFiveDays.mid(2)},
        {qint64(3), kFiveDays.mid(2)},
        {qint64(1), kFiveDays.mid(4)},
        {qint64(0), kFiveDays.mid(4)},
        {qint64(5), kFiveDays},
        {qint64(45), kFiveDays},
    };
    for (const auto& c : cases) {
        LogFolder folder(kFiveDays);
        if (c.retention)
            folder.defaults.set(LogCleanupScheduler::retentionDaysKey, *c.retention);
        EXPECT_EQ(folder.cleanNow(), c.kept) << c.retention.value_or(-1);
    }
}

TEST(LogCleanupScheduler, NeverTouchesOtherItemsOrFutureDays)
{
    const QStringList others{u"VURO_2025-03-07.txt"_s, u"notes.txt"_s, u"vuro_.txt"_s, u"vuro_2025-02-30.txt"_s,
                             u"vuro_2025-03-07.log"_s, u"vuro_2025-03-11.txt"_s, u"vuro_2031-01-01.txt"_s};
    LogFolder folder(others + QStringList{u"vuro_2020-01-01.txt"_s});
    QDir(folder.home.paths().logs()).mkdir(u"vuro_archive"_s);
    folder.defaults.set(LogCleanupScheduler::retentionDaysKey, qint64(1));
    QStringList expected = others + QStringList{u"vuro_archive"_s};
    expected.sort();
    EXPECT_EQ(folder.cleanNow(), expected);
}

TEST(LogCleanupScheduler, RetentionChangeTakesEffectAtTheNextCleanup)
{
    LogFolder folder(kFiveDays);
    folder.defaults.set(LogCleanupScheduler::retentionDaysKey, qint64(5));
    EXPECT_EQ(folder.cleanNow(), kFiveDays);
    folder.defaults.set(LogCleanupScheduler::retentionDaysKey, qint64(2));
    EXPECT_EQ(folder.cleanNow(), kFiveDays.mid(3));
}

TEST(LogCleanupScheduler, CutoffFollowsTheClocksCalendarDay)
{
    LogFolder folder(kFiveDays);
    // Just after midnight the 10th is a new day: the 8th is the oldest kept with 3 days.
    folder.clock.set(QDateTime(QDate(2025, 3, 10), QTime(0, 0, 1)));
    EXPECT_EQ(folder.cleanNow(), kFiveDays.mid(2));
    folder.clock.set(QDateTime(QDate(2025, 3, 11), QTime(23, 59)));
    EXPECT_EQ(folder.cleanNow(), kFiveDays.mid(3));
}

TEST(LogCleanupScheduler, MissingFolderEndsQuietly)
{
    TempHome home;
    UserDefaults defaults(home.paths().userDefaultsFile());
    ManualClock clock(QDateTime(QDate(2025, 3, 10), QTime(12, 0)));
    LogCleanupScheduler scheduler(home.path() + u"/absent/logs"_s, defaults, clock);
    scheduler.performCleanupNow();
    scheduler.waitForCleanups();
    EXPECT_FALSE(QDir(home.path() + u"/absent"_s).exists());
}

TEST(LogCleanupScheduler, StartCleansAtOnceAndArmsTheTimerOnTheEventLoop)
{
    LogFolder folder(kFiveDays);
    folder.scheduler.start();
    folder.scheduler.waitForCleanups();
    EXPECT_EQ(folder.remaining(), kFiveDays.mid(2));
    EXPECT_FALSE(folder.scheduler.isStarted());
    QCoreApplication::processEvents();
    EXPECT_TRUE(folder.scheduler.isStarted());

    // The timer's ticks clean with the clock of their time.
    folder.clock.set(QDateTime(QDate(2025, 3, 12), QTime(9, 0)));
    auto* timer = folder.scheduler.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1800 * 1000);
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
    folder.scheduler.waitForCleanups();
    EXPECT_EQ(folder.remaining(), QStringList{u"vuro_2025-03-10.txt"_s});

    folder.scheduler.stop();
    EXPECT_FALSE(folder.scheduler.isStarted());
}
