#include "Features/Preferences/Managers/PreferencesLoginItemManager.h"

#include "Platform/Desktop/LoginItemService.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The real autostart service, counting what is asked of it.
class CountingService : public LoginItemServiceProviding {
public:
    explicit CountingService(LoginItemService& real) : m_real(real) {}
    LoginItemStatus status() const override { ++statusReads; return m_real.status(); }
    std::expected<void, LoginItemError> registerItem() override { ++registers; return m_real.registerItem(); }
    std::expected<void, LoginItemError> unregisterItem() override { ++unregisters; return m_real.unregisterItem(); }
    mutable int statusReads = 0;
    int registers = 0;
    int unregisters = 0;

private:
    LoginItemService& m_real;
};

// One copy of the program: where it lies, its autostart service in a temporary home and its manager.
struct Copy {
    explicit Copy(QString bundlePath, std::optional<QString> id = u"com.vuro.dadevoviza"_s, QString homeSuffix = {})
        : service(home.paths().configHome() + u"/autostart"_s, bundlePath + u"/dezavovuru"_s),
          counting(service),
          manager({counting, log, {std::move(id), bundlePath, home.path() + homeSuffix, u"/usr"_s}, [this] { ++syncs; }})
    {
    }

    QStringList lines() { return log.lines(); }
    QString entry() const { return service.entryFile(); }
    void writeEntryStarting(const QString& program)
    {
        home.writeFile(u".config/autostart/com.vuro.dadevoviza.desktop"_s,
                       "[Desktop Entry]\nType=Application\nExec=" + LoginItemService::execValue(program).toUtf8() + "\n");
    }

    TempHome home;
    TestLogger log;
    LoginItemService service;
    CountingService counting;
    PreferencesLoginItemManager manager;
    int syncs = 0;
};

} // namespace

TEST(PreferencesLoginItemManager, TheProductionInstallIsTheProductionIdUnderAnInstallFolder)
{
    TempHome home;
    const QString h = home.path();
    const struct { std::optional<QString> id; QString bundle; QString homePath; bool production; } cases[] = {
        {u"com.vuro.dadevoviza"_s, u"/usr/bin"_s, h, true},
        {u"com.vuro.dadevoviza"_s, h + u"/.local/bin"_s, h, true},
        {u"com.vuro.dadevoviza"_s, h + u"/.local/bin"_s, h + u"/"_s, true},
        {u"com.vuro.dadevoviza"_s, h + u"/src/dezavovuru/build/debug"_s, h, false},
        {u"com.vuro.dadevoviza"_s, h + u"/Downloads"_s, h, false},
        {u"com.vuro.dadevoviza.debug"_s, u"/usr/bin"_s, h, false},
        {u"COM.VURO.DADEVOVIZA"_s, u"/usr/bin"_s, h, false},
        {std::nullopt, u"/usr/bin"_s, h, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PreferencesLoginItemManager::canRegisterLoginItem({c.id, c.bundle, c.homePath, u"/usr"_s}), c.production)
            << c.id.value_or(u"nil"_s) << " " << c.bundle;
}

TEST(PreferencesLoginItemManager, TheProductionInstallRegistersLogsAndSchedulesASync)
{
    Copy copy(u"/usr/bin"_s);
    EXPECT_FALSE(copy.manager.isEnabled());

    copy.manager.setEnabled(true);
    EXPECT_EQ(copy.counting.registers, 1);
    EXPECT_TRUE(copy.manager.isEnabled());
    EXPECT_EQ(LoginItemService::execArguments(QString::fromUtf8(read(copy.entry())).split(u'\n').filter(u"Exec="_s).value(0).mid(5)),
              QStringList{u"/usr/bin/dezavovuru"_s});
    EXPECT_EQ(copy.syncs, 1);
    EXPECT_EQ(copy.lines().filter(u"Launch at login preference updated"_s).filter(u"true"_s).size(), 1) << copy.lines().join(u'\n');

    // Enabling again registers again; disabling without a sync request schedules none.
    copy.manager.setEnabled(true);
    EXPECT_EQ(copy.counting.registers, 2);
    copy.manager.setEnabled(false, false);
    EXPECT_EQ(copy.counting.unregisters, 1);
    EXPECT_FALSE(QFile::exists(copy.entry()));
    EXPECT_FALSE(copy.manager.isEnabled());
    EXPECT_EQ(copy.syncs, 2);
    EXPECT_EQ(copy.lines().filter(u"Launch at login preference updated"_s).filter(u"false"_s).size(), 1);
    // Disabling what is not registered asks the service anyway.
    copy.manager.setEnabled(false);
    EXPECT_EQ(copy.counting.unregisters, 2);
    EXPECT_EQ(copy.syncs, 3);
}

TEST(PreferencesLoginItemManager, AFailedRegistrationIsLoggedAndSchedulesNoSync)
{
    Copy copy(u"/usr/bin"_s);
    copy.home.writeFile(u".config/autostart"_s, "a file where the folder belongs");
    copy.manager.setEnabled(true);
    EXPECT_EQ(copy.syncs, 0);
    EXPECT_FALSE(copy.manager.isEnabled());
    const QStringList failed = copy.lines().filter(u"Launch at login preference update failed: The autostart entry "_s);
    ASSERT_EQ(failed.size(), 1) << copy.lines().join(u'\n');
    EXPECT_TRUE(failed[0].contains(u"LoginItemService"_s)) << failed[0];
    EXPECT_TRUE(copy.lines().filter(u"Launch at login preference updated"_s).isEmpty());
}

TEST(PreferencesLoginItemManager, ACopyElsewhereRemovesItsOwnItemAndRegistersNothing)
{
    Copy copy(u"/home/u/Downloads/Vuro Dezavovuru"_s);
    copy.writeEntryStarting(copy.service.program());
    EXPECT_FALSE(copy.manager.isEnabled());

    copy.manager.setEnabled(true);
    EXPECT_EQ(copy.counting.registers, 0);
    EXPECT_FALSE(QFile::exists(copy.entry()));
    EXPECT_EQ(copy.syncs, 0);
    const QStringList lines = copy.lines();
    const qsizetype removed = lines.indexOf(lines.filter(u"Unregistered stale non-production login item"_s).value(0));
    const qsizetype skipped =
        lines.indexOf(lines.filter(u"Skipped launch at login registration for non-production app bundle"_s).value(0));
    ASSERT_GE(removed, 0) << lines.join(u'\n');
    ASSERT_GT(skipped, removed) << lines.join(u'\n');
    EXPECT_TRUE(lines[skipped].contains(u"/home/u/Downloads/Vuro Dezavovuru"_s)) << lines[skipped];
    EXPECT_TRUE(lines[skipped].contains(u"true"_s)) << lines[skipped];
}

TEST(PreferencesLoginItemManager, CleanupLeavesTheInstalledCopysItemAlone)
{
    Copy copy(u"/home/u/src/dezavovuru/build/debug"_s);
    copy.writeEntryStarting(u"/usr/bin/dezavovuru"_s);
    const QByteArray before = read(copy.entry());

    EXPECT_FALSE(copy.manager.cleanupNonProductionRegistrationIfNeeded());
    copy.manager.setEnabled(false);
    EXPECT_EQ(read(copy.entry()), before);
    EXPECT_EQ(copy.counting.unregisters, 0);
    EXPECT_TRUE(copy.lines().filter(u"Unregistered stale"_s).isEmpty());
}

TEST(PreferencesLoginItemManager, CleanupWithNothingToRemoveDoesNothing)
{
    {
        Copy copy(u"/home/u/src/dezavovuru/build/debug"_s);
        EXPECT_FALSE(copy.manager.cleanupNonProductionRegistrationIfNeeded());
        EXPECT_EQ(copy.counting.statusReads, 1);
        EXPECT_EQ(copy.counting.unregisters, 0);
        EXPECT_TRUE(copy.lines().isEmpty()) << copy.lines().join(u'\n');
    }
    {
        // The production install keeps its item and the status is not even read.
        Copy copy(u"/usr/bin"_s);
        copy.writeEntryStarting(copy.service.program());
        EXPECT_FALSE(copy.manager.cleanupNonProductionRegistrationIfNeeded());
        EXPECT_EQ(copy.counting.statusReads, 0);
        EXPECT_TRUE(QFile::exists(copy.entry()));
    }
    {
        // No identifier: not the production install, even in the install folder.
        Copy copy(u"/usr/bin"_s, std::nullopt);
        copy.writeEntryStarting(copy.service.program());
        EXPECT_TRUE(copy.manager.cleanupNonProductionRegistrationIfNeeded());
        EXPECT_FALSE(QFile::exists(copy.entry()));
        EXPECT_TRUE(copy.lines().filter(u"Unregistered stale non-production login item"_s).value(0).contains(u"nil"_s));
    }
}
