#include "Features/Preferences/Components/PreferencesGeneralSettingsModel.h"
#include "Features/Preferences/Components/PreferencesGeneralSettingsView.h"

#include "Features/Preferences/Managers/PreferencesLoginItemManager.h"
#include "Platform/Desktop/LoginItemService.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/Update/UpdaterManager.h"
#include "support/ManualDelayScheduler.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kGeneralNow(QDate(2026, 3, 14), QTime(12, 0));

// The pane over real parts: the autostart entry in a temporary XDG_CONFIG_HOME for a production
// copy, the file-access manager with a scripted folder chooser, the updater's stored switches.
struct General {
    explicit General(bool sandboxed = false)
        : service(home.paths().configHome() + u"/autostart"_s, home.path() + u"/.local/bin/dezavovuru"_s),
          login({service, log, {u"com.vuro.dadevoviza"_s, home.path() + u"/.local/bin"_s, home.path(), u"/usr"_s},
                 [this] { calls << u"loginSync"_s; }})
    {
        SandboxFileAccessPlatform platform;
        platform.chooseDirectory = [this](const FolderChooserRequest& request) {
            chooser << request.message << request.prompt << request.startFolder;
            return chosen;
        };
        platform.startAccessing = [this](const QString&) { return sandboxGrants; };
        platform.stopAccessing = [](const QString&) {};
        platform.showBookmarkSaveFailedAlert = [] {};
        fileAccess = std::make_unique<SandboxFileAccessManager>(defaults, home.paths(), sandboxed, log.logger(), platform);
        model = std::make_unique<PreferencesGeneralSettingsModel>(PreferencesGeneralSettingsModel::Dependencies{
            defaults, *fileAccess, updater, scheduler, [this] { return login.isEnabled(); },
            [this](bool on) { login.setEnabled(on); }, [this](bool on) { calls << u"trayIcon:%1"_s.arg(on); },
            [this] { calls << u"sync"_s; }, [this] { calls << u"reset"_s; }, [this] { calls << u"close"_s; },
            [this] { calls << u"showOnboarding"_s; }, [] { return kGeneralNow; }});
    }

    TempHome home;
    TestLogger log;
    UserDefaults defaults{QString()};
    LoginItemService service;
    PreferencesLoginItemManager login;
    SoftwareUpdater updater{defaults};
    ManualDelayScheduler scheduler;
    QStringList chooser;
    std::optional<QString> chosen;
    bool sandboxGrants = true;
    QStringList calls;
    std::unique_ptr<SandboxFileAccessManager> fileAccess;
    std::unique_ptr<PreferencesGeneralSettingsModel> model;
};

} // namespace

TEST(PreferencesGeneralSettingsModel, StartAtLoginWritesTheAutostartEntryAndShowsTheRealStateOnAppearing)
{
    General g;
    g.model->appear();
    EXPECT_FALSE(g.model->startAtLogin());

    g.model->setStartAtLogin(true);
    EXPECT_TRUE(QFileInfo::exists(g.service.entryFile()));
    EXPECT_EQ(g.calls, QStringList{u"loginSync"_s});

    // Removed behind the pane's back: the next appearance shows it.
    QFile::remove(g.service.entryFile());
    EXPECT_TRUE(g.model->startAtLogin());
    g.model->appear();
    EXPECT_FALSE(g.model->startAtLogin());

    g.model->setStartAtLogin(true);
    g.model->setStartAtLogin(false);
    EXPECT_FALSE(QFileInfo::exists(g.service.entryFile()));
}

TEST(PreferencesGeneralSettingsModel, SwitchesStoreTheirValues)
{
    General g;
    EXPECT_FALSE(g.model->playSounds());
    EXPECT_TRUE(g.model->showMenuBarIcon());

    g.model->setPlaySounds(true);
    g.model->setShowMenuBarIcon(false);
    EXPECT_EQ(g.defaults.boolValue(u"playSounds"_s), true);
    EXPECT_EQ(g.defaults.boolValue(u"showMenuBarIcon"_s), false);
    EXPECT_EQ(g.calls, QStringList{u"trayIcon:0"_s});

    g.model->setChecksAutomatically(false);
    g.model->setDownloadsAutomatically(true);
    EXPECT_FALSE(g.updater.automaticallyChecksForUpdates());
    EXPECT_TRUE(g.model->downloadsAutomatically());
    EXPECT_EQ(g.calls, (QStringList{u"trayIcon:0"_s, u"sync"_s, u"sync"_s}));
}

TEST(PreferencesGeneralSettingsModel, SaveLocationText)
{
    {
        General g;
        EXPECT_EQ(g.model->exportLocationDisplay(), u"Desktop/Vuro Dezavovuru"_s);
        g.model->appear();  // stores the default folder
        EXPECT_EQ(g.model->exportLocationDisplay(), u"Vuro Dezavovuru"_s);
        g.defaults.set(u"exportLocation"_s, u"/data/shots/"_s);
        EXPECT_EQ(g.model->exportLocationDisplay(), u"shots"_s);
    }
    {
        General g(true);
        g.sandboxGrants = false;
        g.defaults.set(u"exportLocation"_s, g.home.path() + u"/Pictures"_s);
        EXPECT_EQ(g.model->exportLocationDisplay(), u"Pictures (Access not granted)"_s);
    }
}

TEST(PreferencesGeneralSettingsModel, ChooseSaveLocation)
{
    General g;
    g.model->appear();
    const QString before = g.defaults.string(u"exportLocation"_s).value_or(QString());

    g.model->chooseExportLocation();  // cancelled
    ASSERT_EQ(g.chooser.size(), 3);
    EXPECT_EQ(g.chooser[0], u"Choose where Dezavovuru V saves captures"_s);
    EXPECT_EQ(g.chooser[1], u"Save Here"_s);
    EXPECT_EQ(g.chooser[2], before);
    EXPECT_EQ(g.defaults.string(u"exportLocation"_s), before);

    const QString folder = g.home.path() + u"/Captures"_s;
    QDir().mkpath(folder);
    g.chosen = folder;
    g.model->chooseExportLocation();
    EXPECT_EQ(g.defaults.string(u"exportLocation"_s), folder);
    EXPECT_EQ(g.model->exportLocationDisplay(), u"Captures"_s);
}

TEST(PreferencesGeneralSettingsModel, LastCheckedAndRestartOnboarding)
{
    General g;
    EXPECT_EQ(g.model->lastCheckedText(), u"Never"_s);
    g.updater.setLastUpdateCheckDate(kGeneralNow.addSecs(-2 * 3600));
    EXPECT_EQ(g.model->lastCheckedText(), u"2 hours ago"_s);

    g.model->restartOnboarding();
    EXPECT_EQ(g.calls, (QStringList{u"reset"_s, u"close"_s}));
    g.model.reset();  // the closing window takes the pane along
    g.scheduler.advance(std::chrono::milliseconds(299));
    EXPECT_EQ(g.calls.size(), 2);
    g.scheduler.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(g.calls.last(), u"showOnboarding"_s);
}

// The pane's "Last checked" time keeps counting while it stays open, on the pane's own ticker.
TEST(PreferencesGeneralSettingsModel, PaneLastCheckedTimeAdvancesWhileShown)
{
    General g;
    g.updater.setLastUpdateCheckDate(kGeneralNow.addSecs(-5 * 60));
    PreferencesGeneralSettingsView view(*g.model);
    auto* lastChecked = view.findChild<QLabel*>(u"lastChecked"_s);
    auto* ticker = view.findChild<QTimer*>(u"relativeTimeTicker"_s);
    ASSERT_TRUE(lastChecked && ticker);
    EXPECT_TRUE(ticker->isActive());
    EXPECT_EQ(lastChecked->text(), u"5 minutes ago"_s);

    g.updater.setLastUpdateCheckDate(kGeneralNow.addSecs(-2 * 3600));
    QMetaObject::invokeMethod(ticker, "timeout");
    EXPECT_EQ(lastChecked->text(), u"2 hours ago"_s);
}
