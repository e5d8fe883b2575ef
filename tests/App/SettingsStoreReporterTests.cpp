#include "App/SettingsStoreReporter.h"

#include "Services/Configuration/VuroConfigurationResults.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/SettingsStore.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"

#include "support/MountedFolder.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

struct SettingsStoreReporterTest : testing::Test {
    TempHome home;
    ManualClock clock{QDateTime(QDate(2025, 3, 7), QTime(14, 30, 5))};
    UserDefaults loggerDefaults{{}};
    CrashSentinel sentinel{loggerDefaults};
    DiagnosticLogger logger{home.paths().logs(), loggerDefaults, clock, sentinel};
    QStringList toasts;
    std::shared_ptr<QString> writeFailure = std::make_shared<QString>();

    QString file() const { return home.paths().userDefaultsFile(); }
    // A store whose writes fail with `writeFailure` while it is set.
    std::unique_ptr<UserDefaults> store(const QString& path) const
    {
        return std::make_unique<UserDefaults>(path, [failure = writeFailure](const QString& path, const QByteArray& contents)
                                                          -> std::expected<void, QString> {
            if (!failure->isEmpty())
                return std::unexpected(*failure);
            return UserDefaults::writeAtomically(path, contents);
        });
    }
    SettingsStoreReporter::Toast toast()
    {
        return [this](const QString& message) {
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            toasts.append(message);
        };
    }
    // The log's lines of level error.
    QStringList errorLines()
    {
        logger.flush();
        QStringList out;
        const QDir dir(home.paths().logs());
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::ReadOnly)) {
                for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts))
                    if (line.contains(u"][ERR][PREFERENCES]["_s))
                        out.append(line);
            }
        }
        return out;
    }
};

} // namespace

TEST_F(SettingsStoreReporterTest, TellsOnceWhatLoadingTheSettingsFileCameTo)
{
    const struct {
        const char* name;
        bool keepGoodCopy;
        QString toast;
    } cases[] = {
        {"restored", true, L10n::SettingsStore::restored()},
        {"lost", false, L10n::SettingsStore::lost()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempHome settingsHome;
        const QString path = settingsHome.paths().userDefaultsFile();
        toasts.clear();
        const qsizetype before = errorLines().size();
        if (c.keepGoodCopy) {
            UserDefaults d(path);
            d.set(u"a"_s, 1);
            d.set(u"b"_s, 2);
        }
        settingsHome.writeFile(QDir(settingsHome.path()).relativeFilePath(path), "{ not json");
        auto defaults = store(path);
        SettingsStoreReporter reporter(*defaults, logger, toast());
        reporter.start();
        reporter.start();

        ASSERT_EQ(toasts, QStringList{c.toast});
        const QStringList errors = errorLines().mid(before);
        ASSERT_EQ(errors.size(), 1) << errors.join(u'\n').toStdString();
        const QString& line = errors[0];
        SCOPED_TRACE(line.toStdString());
        EXPECT_TRUE(line.contains(u"file="_s + path + u","_s));
        EXPECT_TRUE(line.contains(u"keptCopy="_s + path + u".last-good"_s));
        EXPECT_TRUE(line.contains(u"movedTo="_s + path + u".corrupt-"_s));
    }
}

TEST_F(SettingsStoreReporterTest, AnIntactFileIsNotMentioned)
{
    {
        UserDefaults d(file());
        d.set(u"a"_s, 1);
    }
    auto defaults = store(file());
    SettingsStoreReporter reporter(*defaults, logger, toast());
    reporter.start();
    EXPECT_TRUE(toasts.isEmpty());
    EXPECT_TRUE(errorLines().isEmpty());
}

// The settings folder on a full volume: every failed write is logged with the system's reason and
// the user is told once.
TEST_F(SettingsStoreReporterTest, LogsEveryFailedWriteAndTellsTheUserOnce)
{
    MountedFolder volume(u"512k"_s);
    const QString file = volume.path(u"defaults.json"_s);
    auto defaults = std::make_unique<UserDefaults>(file);
    defaults->set(u"exportLocation"_s, u"/home/someone/Pictures"_s);
    DZ_REQUIRE_FULL_VOLUME(volume);
    // A failure before the reporter started is reported when it starts.
    defaults->set(u"diagnostics.sessionActive"_s, true);
    SettingsStoreReporter reporter(*defaults, logger, toast());
    reporter.start();
    defaults->set(u"cloud.bucket"_s, u"secret-bucket-name"_s);
    defaults->remove(u"diagnostics.sessionActive"_s);
    // A write on another thread reaches the reporter on this one.
    std::thread([&] { defaults->set(u"exportLocation"_s, u"/home/someone/Private"_s); }).join();
    QCoreApplication::processEvents();

    EXPECT_EQ(toasts, QStringList{L10n::SettingsStore::notSaved(u"no space left on the device"_s)});
    EXPECT_EQ(toasts.value(0), u"Your settings could not be saved: no space left on the device"_s);
    const QStringList errors = errorLines();
    ASSERT_EQ(errors.size(), 4) << errors.join(u'\n').toStdString();
    const QStringList keys{u"diagnostics.sessionActive"_s, u"cloud.bucket"_s, u"diagnostics.sessionActive"_s, u"exportLocation"_s};
    for (qsizetype i = 0; i < errors.size(); ++i) {
        SCOPED_TRACE(errors[i].toStdString());
        EXPECT_TRUE(errors[i].contains(keys[i]));
        EXPECT_TRUE(errors[i].contains(u"no space left on the device"_s));
        EXPECT_TRUE(errors[i].contains(file));
        // Key names only, never the values.
        EXPECT_FALSE(errors[i].contains(u"secret-bucket-name"_s));
        EXPECT_FALSE(errors[i].contains(u"Private"_s));
    }
}

// config.toml that a settings change could not reach: the user is told once per run with the
// system's reason (the coordinator logs each failure itself).
TEST_F(SettingsStoreReporterTest, TellsOnceThatConfigTomlCouldNotBeUpdated)
{
    UserDefaults defaults{QString()};
    SettingsStoreReporter reporter(defaults, logger, toast());
    reporter.start();
    reporter.reportConfigurationSyncFailure({VuroConfigurationSyncError::Code::fileUnwritable, u"no space left on the device."_s});
    reporter.reportConfigurationSyncFailure({VuroConfigurationSyncError::Code::fileUnreadable, u"permission denied."_s});
    EXPECT_EQ(toasts, QStringList{u"config.toml could not be updated with your settings: no space left on the device."_s});
}
