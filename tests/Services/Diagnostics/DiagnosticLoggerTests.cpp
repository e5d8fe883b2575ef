#include "Services/Diagnostics/DiagnosticLogger.h"

#include "Platform/Core/BuildInfo.h"
#include "Platform/Core/Clock.h"
#include "Platform/Desktop/Keychain.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticSessionHeader.h"
#include "support/QtPrinters.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QDateTime at(int day, int h, int m, int s, int ms = 0)
{
    return QDateTime(QDate(2025, 3, day), QTime(h, m, s, ms));  // local time of the pinned zone
}

QString readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct LoggerTest : testing::Test {
    TempHome home;
    UserDefaults defaults{home.paths().userDefaultsFile()};
    ManualClock clock{QDateTime()};
    CrashSentinel sentinel{defaults};
    DiagnosticSystemSources sources;

    LoggerTest()
    {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        clock.set(at(7, 9, 15, 2));
        sources.osReleaseFiles = {home.writeFile(u"etc/os-release"_s,
                                                 "NAME=\"Testix\"\nPRETTY_NAME=\"Testix 3 (owl)\"\nVERSION_ID=\"3\"\n")};
        sources.pciDevicesFolder = home.path() + u"/sys/pci"_s;
        sources.pciIdsFiles = {};
        sources.flatpakInfoFile = home.path() + u"/.flatpak-info"_s;
        sources.environment = QProcessEnvironment();
        sources.home = home.path();
    }

    std::unique_ptr<DiagnosticLogger> makeLogger()
    {
        return std::make_unique<DiagnosticLogger>(home.paths().logs(), defaults, clock, sentinel, sources);
    }
    QString dayFile(int day) const
    {
        return home.paths().logs() + u'/' + DiagnosticLogger::logFileName(QDate(2025, 3, day));
    }
    QString day(int d) const { return readFile(dayFile(d)); }
};

enum class SaveCode { diskFull = 4, denied = 7 };
struct SaveError {
    SaveCode code = SaveCode::denied;
    std::optional<QString> cause;
    QString description() const { return u"The file could not be saved."_s; }
    std::optional<QString> underlying() const { return cause; }
};
struct Plain {
    QString description() const { return u"plain"_s; }
};

void logFromANamedFunction(DiagnosticLogger& logger)
{
    logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture, u"Capture started"_s,
               {{u"mode"_s, u"area"_s}, {u"count"_s, 2}, {u"cancelled"_s, false}});
}

} // namespace

TEST_F(LoggerTest, FirstEntryCreatesFolderAndDayFileWithTheCallSite)
{
    ASSERT_FALSE(QFileInfo::exists(home.paths().logs()));
    auto logger = makeLogger();
    clock.set(at(7, 14, 3, 7, 512));
    logFromANamedFunction(*logger);
    const int line = __LINE__ + 1;
    [&] { logger->log(DiagnosticLogLevel::debug, DiagnosticLogCategory::ui, u"From a lambda"_s); }();
    ASSERT_TRUE(logger->flush());

    EXPECT_EQ(DiagnosticLogger::logFileName(QDate(2025, 3, 7)), u"vuro_2025-03-07.txt"_s);
    const QStringList lines = day(7).split(u'\n');
    ASSERT_EQ(lines.size(), 3) << day(7).toStdString();
    EXPECT_TRUE(QRegularExpression(uR"(^\[14:03:07\.512\]\[WRN\]\[CAPTURE\]\[DiagnosticLoggerTests\.cpp:\d+:)"
                                   uR"(logFromANamedFunction\(\)\] Capture started \{cancelled=false, count=2, mode=area\}$)"_s)
                    .match(lines[0])
                    .hasMatch())
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], u"[14:03:07.512][DBG][UI][DiagnosticLoggerTests.cpp:%1:TestBody()] From a lambda"_s.arg(line));
    EXPECT_EQ(lines[2], u""_s);
}

TEST_F(LoggerTest, EnabledSwitch)
{
    const struct {
        QVariant stored;
        bool enabled;
    } cases[] = {{QVariant(), true}, {u"no"_s, true}, {0, true}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        defaults.set(DiagnosticLogger::enabledKey, c.stored);
        EXPECT_EQ(makeLogger()->isEnabled(), c.enabled) << c.stored.toString().toStdString();
    }

    // Off: nothing is built, not even the folder; switching back on takes effect at the next call.
    auto logger = makeLogger();
    defaults.set(DiagnosticLogger::enabledKey, false);
    logger->log(DiagnosticLogLevel::error, DiagnosticLogCategory::system, u"hidden"_s);
    logger->logError(DiagnosticLogCategory::system, std::make_error_code(std::errc::io_error), u"hidden"_s);
    ASSERT_TRUE(logger->flush());
    EXPECT_FALSE(QFileInfo::exists(home.paths().logs()));
    defaults.remove(DiagnosticLogger::enabledKey);
    logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::system, u"shown"_s);
    ASSERT_TRUE(logger->flush());
    EXPECT_TRUE(day(7).endsWith(u"] shown\n"_s));
    EXPECT_FALSE(day(7).contains(u"hidden"_s));
}

TEST_F(LoggerTest, HeaderOncePerProcessAndNeverWhenOffAtStart)
{
    defaults.set(DiagnosticLogger::enabledKey, false);
    auto off = makeLogger();
    off->startSession();
    defaults.set(DiagnosticLogger::enabledKey, true);
    off->log(DiagnosticLogLevel::info, DiagnosticLogCategory::lifecycle, u"entry"_s);
    ASSERT_TRUE(off->flush());
    EXPECT_TRUE(day(7).startsWith(u"[09:15:02.000][INF][LIFECYCLE]"_s)) << day(7).toStdString();
    off.reset();

    auto on = makeLogger();
    on->startSession();
    on->startSession();
    ASSERT_TRUE(on->flush());
    EXPECT_EQ(day(7).count(u"=== SESSION START"_s), 1);
}

TEST_F(LoggerTest, EntriesFollowTheirOwnDayAndTheNewDayGetsNoHeader)
{
    auto logger = makeLogger();
    logger->startSession();
    clock.set(at(7, 23, 59, 59, 900));
    logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::system, u"before midnight"_s);
    clock.set(at(8, 0, 0, 0, 100));
    logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::system, u"after midnight"_s);
    clock.set(at(7, 23, 59, 59, 950));
    logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::system, u"late on the old day"_s);
    ASSERT_TRUE(logger->flush());

    const QString first = day(7);
    const QString second = day(8);
    EXPECT_TRUE(first.startsWith(u"=== SESSION START 2025-03-07 09:15:02 ===\n"_s)) << first.toStdString();
    EXPECT_TRUE(first.contains(u"[23:59:59.900]"_s));
    EXPECT_TRUE(first.endsWith(u"] late on the old day\n"_s));
    EXPECT_FALSE(first.contains(u"after midnight"_s));
    EXPECT_TRUE(second.startsWith(u"[00:00:00.100][INF][SYSTEM]"_s)) << second.toStdString();
    EXPECT_EQ(second.count(u'\n'), 1);
}

TEST_F(LoggerTest, LocalTimeFollowsTheZonesOffsetChanges)
{
    // Berlin moves from UTC+1 to UTC+2 at 01:00 UTC on 30 March 2025, and back at 01:00 UTC on 26 October.
    auto logger = makeLogger();
    const QDateTime spring(QDate(2025, 3, 30), QTime(1, 0), Qt::UTC);
    const QDateTime autumn(QDate(2025, 10, 26), QTime(1, 0), Qt::UTC);
    for (const QDateTime& t : {spring.addMSecs(-1), spring, autumn.addMSecs(-1), autumn}) {
        clock.set(t);
        logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::system, u"tick"_s);
    }
    ASSERT_TRUE(logger->flush());
    const QString march = readFile(home.paths().logs() + u"/vuro_2025-03-30.txt"_s);
    const QString october = readFile(home.paths().logs() + u"/vuro_2025-10-26.txt"_s);
    EXPECT_TRUE(march.startsWith(u"[01:59:59.999]"_s)) << march;
    EXPECT_TRUE(march.contains(u"\n[03:00:00.000]"_s)) << march;
    EXPECT_TRUE(october.startsWith(u"[02:59:59.999]"_s)) << october;
    EXPECT_TRUE(october.contains(u"\n[02:00:00.000]"_s)) << october;
}

TEST_F(LoggerTest, LaterRunOnTheSameDayAppendsItsOwnHeaderBelow)
{
    for (const char16_t* run : {u"run one", u"run two"}) {
        auto logger = makeLogger();
        logger->startSession();
        logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::lifecycle, QString::fromUtf16(run));
    }
    const QString text = day(7);
    EXPECT_EQ(text.count(u"=== SESSION START"_s), 2);
    const qsizetype one = text.indexOf(u"] run one\n"_s);
    const qsizetype secondHeader = text.lastIndexOf(u"=== SESSION START"_s);
    EXPECT_GT(one, 0);
    EXPECT_GT(secondHeader, one);
    EXPECT_GT(text.indexOf(u"] run two\n"_s), secondHeader);
}

TEST_F(LoggerTest, SessionHeaderDescribesTheMachine)
{
    home.writeFile(u"sys/pci/0000:00:01.0/class"_s, "0x020000\n");
    home.writeFile(u"sys/pci/0000:00:01.0/vendor"_s, "0x1af4\n");
    home.writeFile(u"sys/pci/0000:00:01.0/device"_s, "0x1041\n");
    home.writeFile(u"sys/pci/0000:00:02.0/class"_s, "0x030000\n");
    home.writeFile(u"sys/pci/0000:00:02.0/vendor"_s, "0x8086\n");
    home.writeFile(u"sys/pci/0000:00:02.0/device"_s, "0x5916\n");
    sources.pciIdsFiles = {home.writeFile(u"pci.ids"_s, "# ids\n1af4  Red Hat, Inc.\n\t1041  Virtio network\n"
                                                        "8086  Intel Corporation\n\t5915  Other\n"
                                                        "\t\t1028 5916  Subsystem\n\t5916  HD Graphics 620\n")};
    sources.environment.insert(u"FLATPAK_ID"_s, u"com.vuro.dadevoviza"_s);
    QCoreApplication::setApplicationVersion(u"2.3.1"_s);
    sentinel.checkAndReset();
    auto logger = makeLogger();
    logger->startSession();
    ASSERT_TRUE(logger->flush());

    const QStringList lines = day(7).split(u'\n');
    ASSERT_EQ(lines.size(), 8) << day(7).toStdString();
    EXPECT_EQ(lines[0], u"=== SESSION START 2025-03-07 09:15:02 ==="_s);
    // The build is the one the build system stamped.
    EXPECT_EQ(lines[1], u"Testix 3 (owl) | Vuro Dezavovuru 2.3.1 ("_s + BuildInfo::build() + u") | "_s + QSysInfo::buildCpuArchitecture());
    EXPECT_TRUE(QRegularExpression(uR"(^\d+GB RAM \| Intel Corporation HD Graphics 620 \| \d+\.\dGB free$)"_s)
                    .match(lines[2])
                    .hasMatch())
        << lines[2].toStdString();
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    EXPECT_EQ(lines[3], u"1 screen (%1x%2@1x) | PID %3"_s.arg(screen->geometry().width())
                            .arg(screen->geometry().height())
                            .arg(QCoreApplication::applicationPid()));
    EXPECT_EQ(lines[4], u"Locale: %1 | Thermal: unknown | Sandbox: YES"_s.arg(QLocale().name()));
    EXPECT_EQ(lines[5], u"Previous crash: NO"_s);
    EXPECT_EQ(lines[6], QString(48, u'='));
    EXPECT_EQ(lines[7], u""_s);
}

TEST_F(LoggerTest, ErrorVariantAddsDomainCodeAndUnderlying)
{
    auto logger = makeLogger();
    logger->logError(DiagnosticLogCategory::fileAccess, SaveError{SaveCode::diskFull, u"No space left on device"_s},
                     u"Save failed"_s, {{u"code"_s, u"x"_s}, {u"name"_s, u"a.png"_s}});
    logger->logError(DiagnosticLogCategory::export_, SaveError{}, u"Save failed"_s,
                     {{u"underlying"_s, u"kept"_s}});
    logger->logError(DiagnosticLogCategory::cloud, std::make_error_code(std::errc::connection_refused), u""_s);
    logger->logError(DiagnosticLogCategory::ui, Plain{}, u"Shown"_s);
    logger->logError(DiagnosticLogCategory::cloud, KeychainError{KeychainErrorCode::unavailable, u"none"_s},
                     u"Read failed"_s);
    ASSERT_TRUE(logger->flush());

    const QStringList lines = day(7).split(u'\n');
    ASSERT_EQ(lines.size(), 6) << day(7).toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"[09:15:02.000][ERR][FILE_ACCESS][DiagnosticLoggerTests.cpp:"_s));
    EXPECT_TRUE(lines[0].endsWith(u":TestBody()] Save failed: The file could not be saved. "
                                  u"{code=4, domain=SaveError, name=a.png, underlying=No space left on device}"_s))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(u"] Save failed: The file could not be saved. "
                                  u"{code=7, domain=SaveError, underlying=kept}"_s))
        << lines[1].toStdString();
    // An empty message keeps the separator.
    EXPECT_TRUE(lines[2].endsWith(u"] : Connection refused {code=%1, domain=generic}"_s.arg(int(std::errc::connection_refused))))
        << lines[2].toStdString();
    EXPECT_TRUE(lines[3].endsWith(u"] Shown: plain {code=0, domain=Plain}"_s)) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].endsWith(u"] Read failed: %1 {code=%2, domain=KeychainError}"_s.arg(
        KeychainError{KeychainErrorCode::unavailable, u"none"_s}.description()).arg(int(KeychainErrorCode::unavailable))))
        << lines[4].toStdString();
}

TEST_F(LoggerTest, ShutdownWritesTheFinalEntryBeforeReturning)
{
    auto logger = makeLogger();
    logger->startSession();
    for (int i = 0; i < 2000; ++i)
        logger->log(DiagnosticLogLevel::debug, DiagnosticLogCategory::system, u"busy"_s, {{u"i"_s, i}});
    logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::lifecycle, u"App terminated normally"_s);
    ASSERT_TRUE(logger->shutdown());
    // Read while the logger still exists: nothing else waits for its queue.
    EXPECT_TRUE(day(7).endsWith(u"] App terminated normally\n"_s));

    // Entries after shutdown reopen the file.
    logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::lifecycle, u"late"_s);
    ASSERT_TRUE(logger->flush());
    EXPECT_TRUE(day(7).endsWith(u"] late\n"_s));
}

TEST_F(LoggerTest, ShutdownWaitIsBounded)
{
    // A FIFO as the day file: opening it for writing blocks until a reader appears.
    QDir().mkpath(home.paths().logs());
    ASSERT_EQ(mkfifo(QFile::encodeName(dayFile(7)).constData(), 0600), 0);
    auto logger = makeLogger();
    logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::lifecycle, u"App terminated normally"_s);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(logger->shutdown(200ms));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);

    const int reader = ::open(QFile::encodeName(dayFile(7)).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(logger->flush(5s));
    char buffer[512] = {};
    const ssize_t n = ::read(reader, buffer, sizeof buffer - 1);
    ::close(reader);
    ASSERT_GT(n, 0);
    EXPECT_TRUE(QString::fromUtf8(buffer, n).endsWith(u"] App terminated normally\n"_s));
}

TEST_F(LoggerTest, UnopenableFileDropsTheEntryAndTheNextOneRetries)
{
    // A folder where the day file should be: opening fails.
    QDir().mkpath(dayFile(7));
    auto logger = makeLogger();
    logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::system, u"dropped"_s);
    ASSERT_TRUE(logger->flush());
    QDir(dayFile(7)).removeRecursively();
    logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::system, u"written"_s);
    ASSERT_TRUE(logger->flush());
    EXPECT_TRUE(day(7).endsWith(u"] written\n"_s));
    EXPECT_FALSE(day(7).contains(u"dropped"_s));
}
