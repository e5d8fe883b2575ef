#include "App/Wiring/PreferencesPaneWiring.h"

#include "App/AppStatusBarController.h"
#include "App/LiveConfigurationService.h"
#include "Features/Onboarding/OnboardingFlags.h"
#include "Features/Preferences/Components/PreferencesAdvancedSettingsView.h"
#include "Features/Preferences/Managers/PreferencesLoginItemManager.h"
#include "Features/Preferences/Models/PreferencesNavigationState.h"
#include "Platform/Core/BuildInfo.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/DelayScheduler.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Platform/Desktop/UrlOpener.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Configuration/VuroConfigurationSyncCoordinator.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/LogCleanupScheduler.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/InstallHealth/AppIdentityManager.h"
#include "Services/Update/UpdaterManager.h"

#include <QApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace PreferencesPaneWiring {

namespace {

void scheduleExplicitSync()
{
    liveConfigurationSyncCoordinator().scheduleSync(VuroConfigurationSyncCoordinator::Reason::explicitChange);
}

PreferencesUpdateChannelSetting::Followers channelFollowers()
{
    return {&scheduleExplicitSync, [] { UpdaterManager::shared().checkForUpdates(); }};
}

} // namespace

PreferencesGeneralSettingsModel::Dependencies general()
{
    return {
        UserDefaults::shared(),
        SandboxFileAccessManager::shared(),
        *UpdaterManager::shared().updater(),
        DelayScheduler::system(),
        [] { return PreferencesLoginItemManager::shared().isEnabled(); },
        [](bool on) { PreferencesLoginItemManager::shared().setEnabled(on, true); },
        [](bool visible) { AppStatusBarController::shared().setMenuBarIconVisible(visible); },
        &scheduleExplicitSync,
        [] { OnboardingFlowView::resetOnboarding(UserDefaults::shared()); },
        [] {
            if (QWidget* window = QApplication::activeWindow())
                window->close();
        },
        [] { NotificationCenter::shared().post(QString(AppStatusBarController::showOnboardingNotification)); },
        [] { return QDateTime::currentDateTime(); },
    };
}

PreferencesPermissionsSettingsModel::Dependencies permissions()
{
    PreferencesPermissionsSettingsModel::Dependencies d;
    d.screenRecordingStatus = [] { return ScreenCaptureManager::shared().permissionStatus(); };
    d.checkScreenRecording = [](std::function<void()> done) { ScreenCaptureManager::shared().checkPermission(false, std::move(done)); };
    d.installHealthIssues = [] {
        QStringList lines;
        for (const AppIdentityIssue& issue : AppIdentityManager::shared().health().issues)
            lines << issue.description();
        return lines;
    };
    d.refreshInstallHealth = [] { AppIdentityManager::shared().refresh(); };
    d.ensureExportLocationInitialized = [] { SandboxFileAccessManager::shared().ensureExportLocationInitialized(); };
    d.exportFolder = [] { return SandboxFileAccessManager::shared().exportLocationPath(); };
    d.hasPersistedExportPermission = [] { return SandboxFileAccessManager::shared().hasPersistedExportPermission(); };
    PreferencesPermissionsSettingsModel::addDesktopProbes(d);
    return d;
}

void observe(PreferencesPermissionsSettingsModel& model)
{
    QObject::connect(&ScreenCaptureManager::shared(), &ScreenCaptureManager::permissionStatusChanged, &model,
                     &PreferencesPermissionsSettingsModel::changed);
    QObject::connect(&AppIdentityManager::shared(), &AppIdentityManager::healthChanged, &model,
                     &PreferencesPermissionsSettingsModel::changed);
}

PreferencesAboutSettingsModel::Dependencies about()
{
    return {
        UserDefaults::shared(),
        *UpdaterManager::shared().updater(),
        BuildInfo::version(),
        BuildInfo::build(),
        channelFollowers(),
        [] { return QDateTime::currentDateTime(); },
        BuildInfo::websiteUrl(),
        [](const QUrl& url) { UrlOpener::shared().open(url); },
    };
}

PreferencesSidebarUpdateBadgeModel::Dependencies updateBadge()
{
    return {
        UserDefaults::shared(),
        BuildInfo::version(),
        channelFollowers(),
        [] { PreferencesNavigationState::shared().select(PreferencesTab::about); },
    };
}

PreferencesAdvancedSettingsModel::Dependencies advanced()
{
    return {
        .defaults = UserDefaults::shared(),
        .service = liveConfigurationService(),
        .coordinator = liveConfigurationSyncCoordinator(),
        .logger = DiagnosticLogger::shared(),
        .clock = Clock::system(),
        .logDirectory = DiagnosticLogger::shared().logDirectory(),
        .backupExportDirectory = SandboxFileAccessManager::shared().documentsDirectory(),
        .showNotice = {},
        .chooseImportFile = &choosePreferencesBackupToImport,
        .chooseExportFile = &choosePreferencesBackupExportFile,
        .openFile = {},
        .showFolder = {},
        .performLogCleanup = [] { LogCleanupScheduler::shared().performCleanupNow(); },
    };
}

} // namespace PreferencesPaneWiring
