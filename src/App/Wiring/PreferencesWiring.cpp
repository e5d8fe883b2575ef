#include "App/Wiring/PreferencesWiring.h"

#include "App/LivePreferencesPanes.h"

#include "App/LiveConfigurationService.h"
#include "Features/History/HistoryBackgroundStyle.h"
#include "Features/Preferences/CloudUploadHistoryWindowController.h"
#include "Features/Preferences/Components/PreferencesCloudUploadHistoryView.h"
#include "Features/Preferences/Managers/PreferencesLoginItemManager.h"
#include "Features/Preferences/Models/PreferencesNavigationState.h"
#include "Features/Preferences/Models/PreferencesOCRModelListViewModel.h"
#include "Features/Preferences/PreferencesWindowController.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Core/BuildInfo.h"
#include "Platform/Core/Clock.h"
#include "Platform/Desktop/LoginItemService.h"
#include "Platform/PlatformServices.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Cloud/CloudUploadHistoryStore.h"
#include "Services/Configuration/VuroConfigurationSyncCoordinator.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Network/NetworkURLSession.h"
#include "Services/TextRecognition/CustomOCRModelStore.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Styles/ThemeManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>

namespace {

CloudUploadHistoryWindowController& cloudUploadHistoryWindowControllerInstance()
{
    // Kept for the whole run: its window must not be torn down after the application object.
    static CloudUploadHistoryWindowController* controller = new CloudUploadHistoryWindowController({
        .makeContent = [](CloudUploadHistoryWindowController& owner) -> QWidget* {
            return new PreferencesCloudUploadHistoryView({
                .model = {.store = CloudUploadHistoryStore::shared(), .cloud = CloudManager::shared(),
                          .thumbnails = CloudManager::shared().thumbnails(),
                          .clock = Clock::system(),
                          .backgroundStyle = currentStoredHistoryBackgroundStyle(UserDefaults::shared())},
                .theme = &ThemeManager::shared(),
                .close = [controller = QPointer(&owner)] {
                    if (controller)
                        controller->closeWindow();
                },
            });
        },
        .storedPosition = [] { return CloudUploadFloatingPositions::stored(UserDefaults::shared()); },
        .globalInput = PlatformServices::shared().input,
    });
    return *controller;
}

PreferencesLoginItemManager& preferencesLoginItemManagerInstance()
{
    static PreferencesLoginItemManager instance({
        LoginItemService::shared(),
        DiagnosticLogger::shared(),
        [] {
            const QString id = QGuiApplication::desktopFileName();
            return PreferencesLoginItemManager::Identity{id.isEmpty() ? std::nullopt : std::optional(id),
                                                         QCoreApplication::applicationDirPath(), QDir::homePath(),
                                                         BuildInfo::installPrefix()};
        }(),
        [] { liveConfigurationSyncCoordinator().scheduleSync(VuroConfigurationSyncCoordinator::Reason::explicitChange); },
    });
    return instance;
}

PreferencesWindowController& preferencesWindowControllerInstance()
{
    // Lives as long as the process, like its window.
    static PreferencesWindowController* controller = new PreferencesWindowController({
        .navigation = PreferencesNavigationState::shared(),
        .activation = ApplicationActivation::shared(),
        .defaults = UserDefaults::shared(),
        .logger = DiagnosticLogger::shared(),
        .panes = &LivePreferencesPanes::make,
        .sidebarFooter = &LivePreferencesPanes::sidebarFooter,
    });
    return *controller;
}

RemoteOCRConnectionTester& remoteOCRConnectionTesterInstance()
{
    static RemoteOCRConnectionTester tester(CustomOCRModelStore::sharedKeychainStore(), NetworkURLSession::shared());
    return tester;
}

}  // namespace

void installPreferencesWiring()
{
    ProcessWiring<&CloudUploadHistoryWindowController::shared>::install(&cloudUploadHistoryWindowControllerInstance);
    ProcessWiring<&PreferencesLoginItemManager::shared>::install(&preferencesLoginItemManagerInstance);
    ProcessWiring<&PreferencesWindowController::shared>::install(&preferencesWindowControllerInstance);
    ProcessWiring<&RemoteOCRConnectionTester::shared>::install(&remoteOCRConnectionTesterInstance);
}
