#include "Services/Migration/SandboxOffDataMigrationService.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "support/QtPrinters.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <cerrno>

using namespace Qt::StringLiterals;
namespace fs = std::filesystem;
using Service = SandboxOffDataMigrationService;

namespace {

// A temporary home with an old Flatpak data folder and a service over it.
struct Home {
    TempHome home;
    std::optional<UserDefaults> defaults{std::in_place, home.paths().userDefaultsFile()};
    ManualClock clock{QDateTime(QDate(2025, 3, 7), QTime(9, 30), QTimeZone::utc())};
    Service::Configuration config = Service::Configuration::over(home.paths(), *defaults, clock);
    std::vector<std::pair<QtMsgType, QString>> messages;
    Service service{[this] { return config; }, [this](QtMsgType t, const QString& m) { messages.emplace_back(t, m); }};

    QString old(const QString& relative) const { return home.paths().sandboxContainer() + u'/' + relative; }
    QString oldSupport(const QString& relative) const { return old(u"data/Vuro Dezavovuru/"_s + relative); }
    QString newSupport(const QString& relative) const { return home.paths().applicationSupport() + u'/' + relative; }
    void write(const QString& path, const QByteArray& contents) const
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool logged(const QString& start) const
    {
        return std::ranges::any_of(messages, [&](const auto& m) { return m.second.startsWith(start); });
    }
};

SandboxOffDataMigrationResult run(Home& h)
{
    const auto result = h.service.runIfNeeded();
    EXPECT_TRUE(result) << (result ? "" : result.error().description().toStdString());
    return result.value_or(SandboxOffDataMigrationResult{});
}

} // namespace

TEST(SandboxOffDataMigration, FreshInstallMarksCompletionOnce)
{
    Home h;
    const auto first = run(h);
    EXPECT_TRUE(first.didRun);
    EXPECT_EQ(first.copiedApplicationSupportItems + first.importedPreferenceKeys + first.copiedLogItems, 0);
    EXPECT_EQ(h.defaults->boolValue(Service::completedKey), true);
    EXPECT_EQ(Home::read(h.newSupport(u".sandbox-off-migration-completed"_s)),
              ("completedAt=2025-03-07T09:30:00Z\nsource=" + h.home.paths().sandboxContainer()).toUtf8());
    EXPECT_FALSE(run(h).didRun);
}

TEST(SandboxOffDataMigration, EitherSignOfCompletionOrASandboxSkipsTheRun)
{
    {
        Home h;  // only the marker
        h.write(h.newSupport(u".sandbox-off-migration-completed"_s), "x");
        h.write(h.oldSupport(u"a.txt"_s), "old");
        EXPECT_FALSE(run(h).didRun);
        EXPECT_TRUE(QFileInfo::exists(h.oldSupport(u"a.txt"_s)));
    }
    {
        Home h;  // running sandboxed: nothing read or written
        h.config.isRunningSandboxed = true;
        EXPECT_FALSE(run(h).didRun);
        EXPECT_FALSE(h.defaults->hasStoredValue(Service::completedKey));
        EXPECT_FALSE(QFileInfo::exists(h.newSupport(u".sandbox-off-migration-completed"_s)));
    }
}

TEST(SandboxOffDataMigration, ConfigurationErrors)
{
    Home h;
    Service none([] { return std::nullopt; }, [](QtMsgType, const QString&) {});
    EXPECT_EQ(none.runIfNeeded().error().description(), u"Could not resolve user Library paths for sandbox data migration."_s);
    EXPECT_EQ(none.skipMigration().error().description(), u"Could not resolve user Library paths for sandbox data migration."_s);
    for (const std::optional<QString> id : {std::optional<QString>(), std::optional<QString>(u""_s)}) {
        h.config.bundleIdentifier = id;
        EXPECT_EQ(h.service.runIfNeeded().error().description(),
                  u"Could not resolve Dezavovuru V bundle identifier for sandbox data migration."_s);
        EXPECT_FALSE(h.service.skipMigration());
    }
}

TEST(SandboxOffDataMigration, MergesKeepingWhatIsAlreadyThereAndRemovesTheOldCopies)
{
    Home h;
    h.write(h.oldSupport(u"captures/one.png"_s), "old one");
    h.write(h.oldSupport(u"captures/deep/two.png"_s), "old two");
    h.write(h.oldSupport(u".hidden"_s), "hidden");
    h.write(h.oldSupport(u"both.txt"_s), "old both");
    h.write(h.newSupport(u"both.txt"_s), "new both");
    h.write(h.oldSupport(u"sessions/inside.txt"_s), "old inside");
    h.write(h.newSupport(u"sessions"_s), "a file where the old copy has a folder");
    fs::create_symlink("one.png", h.oldSupport(u"captures/link.png"_s).toStdString());
    h.write(h.old(u".local/state/DidoRazozavoru/logs/vuro_2025-03-01.txt"_s), "log");

    const auto result = run(h);
    EXPECT_TRUE(result.didRun);
    EXPECT_EQ(result.copiedApplicationSupportItems, 4);
    EXPECT_EQ(result.skippedApplicationSupportItems, 2);
    EXPECT_EQ(result.errorSkippedApplicationSupportItems, 0);
    EXPECT_EQ(result.copiedLogItems, 1);

    EXPECT_EQ(Home::read(h.newSupport(u"captures/one.png"_s)), "old one");
    EXPECT_EQ(Home::read(h.newSupport(u"captures/deep/two.png"_s)), "old two");
    EXPECT_EQ(Home::read(h.newSupport(u".hidden"_s)), "hidden");
    EXPECT_EQ(Home::read(h.newSupport(u"both.txt"_s)), "new both");
    EXPECT_TRUE(QFileInfo(h.newSupport(u"captures/link.png"_s)).isSymLink());
    EXPECT_TRUE(QFileInfo(h.newSupport(u"sessions"_s)).isFile());
    EXPECT_EQ(Home::read(h.home.paths().logs() + u"/vuro_2025-03-01.txt"_s), "log");
    EXPECT_TRUE(QDir(h.newSupport(u"captures"_s)).entryList({u".sandbox-migration-*"_s}, QDir::AllEntries | QDir::Hidden).isEmpty());

    EXPECT_FALSE(QFileInfo::exists(h.old(u"data/Vuro Dezavovuru"_s)));
    EXPECT_FALSE(QFileInfo::exists(h.old(u".local/state/DidoRazozavoru/logs"_s)));
    EXPECT_TRUE(h.logged(u"Sandbox data migration completed: appSupportCopied=4, appSupportSkipped=2, "
                         u"appSupportErrorSkipped=0, prefsImported=0, logsCopied=1"_s));
}

TEST(SandboxOffDataMigration, ImportsOldSettingsUnlessTheCurrentFileHasThem)
{
    // The current file counts only when the program found it at start: the launch's own writes
    // (a defaults migration's flag) come before the import and hold nothing of the user's.
    // Beside a stored value, a built-in registered value ("playSounds") wins; a setting's declared
    // fallback ("appearanceMode") does not, so the old choice is imported.
    const struct { bool fileAtStart; bool launchWrites; qint64 imported; qint64 skipped; QString theme; } cases[] = {
        {false, false, 4, 0, u"old"_s},
        {false, true, 4, 0, u"old"_s},
        {true, false, 2, 2, u"current"_s},
    };
    for (const auto& c : cases) {
        Home h;
        {
            UserDefaults old(h.old(u"config/didorazozavoru/defaults.json"_s));
            old.set(u"theme"_s, u"old"_s);
            old.set(u"playSounds"_s, true);
            old.set(u"appearanceMode"_s, u"Dark"_s);
            old.set(u"onlyOld"_s, true);
            old.set(Service::completedKey, true);
        }
        if (c.fileAtStart) {
            UserDefaults(h.home.paths().userDefaultsFile()).set(u"theme"_s, u"current"_s);
            h.defaults.emplace(h.home.paths().userDefaultsFile());
            h.config = Service::Configuration::over(h.home.paths(), *h.defaults, h.clock);
        }
        h.defaults->registerDefaults(
            {{u"playSounds"_s, false}, {u"appearanceMode"_s, u"System"_s}, {u"theme"_s, u"registered"_s}});
        if (c.launchWrites)
            h.defaults->set(u"migration.ovetDefaults.v1"_s, true);
        ASSERT_EQ(QFileInfo::exists(h.home.paths().userDefaultsFile()), c.fileAtStart || c.launchWrites);

        const auto result = run(h);
        EXPECT_EQ(result.importedPreferenceKeys, c.imported) << c.fileAtStart << c.launchWrites;
        EXPECT_EQ(result.skippedPreferenceKeys, c.skipped) << c.fileAtStart << c.launchWrites;
        EXPECT_EQ(h.defaults->string(u"theme"_s), c.theme);
        EXPECT_EQ(h.defaults->boolValue(u"onlyOld"_s), true);
        EXPECT_EQ(h.defaults->string(u"appearanceMode"_s), u"Dark"_s);
        EXPECT_EQ(h.defaults->boolValue(u"playSounds"_s), !c.fileAtStart);
        EXPECT_FALSE(QFileInfo::exists(h.old(u"config/didorazozavoru/defaults.json"_s)));
    }
}

// Items that could not be copied are the only copy of that data: they stay in the old folder.
TEST(SandboxOffDataMigration, KeepsWhatCouldNotBeCopied)
{
    Home h;
    h.write(h.oldSupport(u"good.txt"_s), "good");
    h.write(h.oldSupport(u"bad.txt"_s), "bad");
    h.write(h.oldSupport(u"locked/secret.txt"_s), "secret");
    h.write(h.oldSupport(u"sub/worse.txt"_s), "worse");
    h.write(h.oldSupport(u"sub/fine.txt"_s), "fine");
    const auto standard = Service::FileSystem::standard();
    h.config.fileSystem.list = [standard](const fs::path& folder, std::error_code& error) {
        if (folder.filename() == "locked") {
            error = std::error_code(EACCES, std::generic_category());
            return std::vector<fs::path>{};
        }
        return standard.list(folder, error);
    };
    h.config.fileSystem.copy = [standard](const fs::path& from, const fs::path& to, std::error_code& error) {
        if (from.filename() == "bad.txt")
            error = std::error_code(EIO, std::generic_category());
        else if (from.filename() == "worse.txt")
            error = std::error_code(EPERM, std::generic_category());
        else
            standard.copy(from, to, error);
    };

    const auto result = run(h);
    EXPECT_EQ(result.copiedApplicationSupportItems, 2);
    EXPECT_EQ(result.errorSkippedApplicationSupportItems, 3);
    EXPECT_TRUE(h.logged(u"Cannot list directory (permission denied), skipping: locked"_s));
    EXPECT_TRUE(h.logged(u"Skipping item (permission denied): worse.txt"_s));
    EXPECT_TRUE(h.logged(u"Skipping item (unexpected error): bad.txt — "_s));

    EXPECT_EQ(Home::read(h.oldSupport(u"bad.txt"_s)), "bad");
    EXPECT_EQ(Home::read(h.oldSupport(u"locked/secret.txt"_s)), "secret");
    EXPECT_EQ(Home::read(h.oldSupport(u"sub/worse.txt"_s)), "worse");
    EXPECT_FALSE(QFileInfo::exists(h.oldSupport(u"good.txt"_s)));
    EXPECT_FALSE(QFileInfo::exists(h.oldSupport(u"sub/fine.txt"_s)));
    EXPECT_FALSE(QFileInfo::exists(h.newSupport(u"bad.txt"_s)));
    EXPECT_EQ(Home::read(h.newSupport(u"sub/fine.txt"_s)), "fine");
}

TEST(SandboxOffDataMigration, TopLevelFailures)
{
    {
        Home h;  // the application-support merge fails at its top: nothing is marked or removed
        h.write(h.oldSupport(u"a.txt"_s), "a");
        h.write(h.home.paths().applicationSupport(), "a file where the folder belongs");
        EXPECT_FALSE(h.service.runIfNeeded());
        EXPECT_FALSE(h.defaults->hasStoredValue(Service::completedKey));
        EXPECT_TRUE(QFileInfo::exists(h.oldSupport(u"a.txt"_s)));
    }
    {
        Home h;  // the log merge fails at its top: logged, the run completes
        h.write(h.old(u".local/state/DidoRazozavoru/logs/vuro_2025-03-01.txt"_s), "log");
        h.write(h.home.paths().logs(), "a file where the folder belongs");
        const auto result = run(h);
        EXPECT_TRUE(result.didRun);
        EXPECT_EQ(result.copiedLogItems, 0);
        EXPECT_TRUE(h.logged(u"Log migration skipped: "_s));
        EXPECT_EQ(h.defaults->boolValue(Service::completedKey), true);
    }
}

TEST(SandboxOffDataMigration, StartFreshRecordsCompletionAndTouchesNothing)
{
    Home h;
    h.write(h.oldSupport(u"a.txt"_s), "a");
    ASSERT_TRUE(h.service.skipMigration());
    EXPECT_TRUE(QFileInfo::exists(h.oldSupport(u"a.txt"_s)));
    EXPECT_FALSE(QFileInfo::exists(h.newSupport(u"a.txt"_s)));
    EXPECT_EQ(h.defaults->boolValue(Service::completedKey), true);
    EXPECT_TRUE(QFileInfo::exists(h.newSupport(u".sandbox-off-migration-completed"_s)));
    EXPECT_TRUE(h.logged(u"Migration skipped by user (Start Fresh). Old data preserved at: "_s
                         + h.home.paths().sandboxContainer()));
    EXPECT_FALSE(run(h).didRun);
}
