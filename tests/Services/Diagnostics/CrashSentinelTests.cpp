#include "Services/Diagnostics/CrashSentinel.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/DiagnosticSessionHeader.h"
#include "support/QtPrinters.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

enum class RunEnd { normal, killed };

// One run of the program over the same home: a fresh settings store, sentinel and logger, as
// the launch and termination sequences drive them. Answers the run's first entry's detail.
QString run(const TempHome& home, RunEnd end, bool logging = true)
{
    UserDefaults defaults(home.paths().userDefaultsFile());
    defaults.set(DiagnosticLogger::enabledKey, logging);
    ManualClock clock(QDateTime(QDate(2025, 3, 7), QTime(9, 0)));
    CrashSentinel sentinel(defaults);
    DiagnosticSystemSources sources;
    sources.home = home.path();
    DiagnosticLogger logger(home.paths().logs(), defaults, clock, sentinel, sources);

    const bool previousCrash = sentinel.checkAndReset();
    EXPECT_EQ(sentinel.didCrashLastSession(), previousCrash);
    logger.startSession();
    logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::lifecycle, u"App launch sequence started"_s,
               {{u"previousCrash"_s, previousCrash}});
    EXPECT_EQ(UserDefaults(home.paths().userDefaultsFile()).boolValue(CrashSentinel::sessionActiveKey), true);
    if (end == RunEnd::normal) {
        logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::lifecycle, u"App terminated normally"_s);
        sentinel.markTerminated();
        logger.shutdown();
    }
    return previousCrash ? u"true"_s : u"false"_s;
}

QString logText(const TempHome& home)
{
    QFile f(home.paths().logs() + u"/vuro_2025-03-07.txt"_s);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(CrashSentinel, ReportsARunThatSkippedNormalTermination)
{
    TempHome home;
    EXPECT_EQ(run(home, RunEnd::normal), u"false"_s);  // first launch ever
    EXPECT_EQ(run(home, RunEnd::killed), u"false"_s);  // after a normal quit
    EXPECT_EQ(run(home, RunEnd::normal), u"true"_s);   // after the kill
    EXPECT_EQ(run(home, RunEnd::normal), u"false"_s);

    const QString text = logText(home);
    QStringList crashes;
    for (const QString& line : text.split(u'\n'))
        if (line.startsWith(u"Previous crash: "_s))
            crashes << line.mid(16);
    EXPECT_EQ(crashes, (QStringList{u"NO"_s, u"NO"_s, u"YES"_s, u"NO"_s}));
    EXPECT_EQ(text.count(u"{previousCrash=true}"_s), 1);
    EXPECT_EQ(text.count(u"App terminated normally"_s), 3);
}

TEST(CrashSentinel, FlagIsKeptWithLoggingOff)
{
    TempHome home;
    run(home, RunEnd::killed, false);
    EXPECT_EQ(run(home, RunEnd::normal, false), u"true"_s);
    EXPECT_EQ(UserDefaults(home.paths().userDefaultsFile()).boolValue(CrashSentinel::sessionActiveKey), false);
    EXPECT_FALSE(QFile::exists(home.paths().logs()));
}

TEST(CrashSentinel, UnreadFlagAndOtherKindsCountAsNoCrash)
{
    UserDefaults defaults({});
    CrashSentinel sentinel(defaults);
    EXPECT_FALSE(sentinel.didCrashLastSession());
    defaults.set(CrashSentinel::sessionActiveKey, u"yes"_s);
    EXPECT_FALSE(sentinel.checkAndReset());
    EXPECT_EQ(defaults.boolValue(CrashSentinel::sessionActiveKey), true);
}
