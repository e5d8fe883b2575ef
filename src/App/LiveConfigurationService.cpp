#include "App/LiveConfigurationService.h"

#include "App/LiveConfigurationStores.h"
#include "App/SettingsStoreReporter.h"
#include "Platform/Core/AppPaths.h"
#include "Platform/Core/BuildInfo.h"
#include "Platform/Core/Clock.h"
#include "Platform/Desktop/Keychain.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionController.h"
#include "Services/Cloud/CloudConfigurationReset.h"
#include "Services/Configuration/VuroConfigurationPaths.h"
#include "Services/Configuration/VuroConfigurationService.h"
#include "Services/Configuration/VuroConfigurationSyncCoordinator.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/TextRecognition/OCRKeychainStore.h"

#include <QProcessEnvironment>

VuroConfigurationService& liveConfigurationService()
{
    static OCRKeychainStore keychain(Keychain::shared(), DiagnosticLogger::shared());
    static VuroConfigurationService service = [] {
        const bool sandboxed = SandboxFileAccessManager::isSandboxedEnvironment(QProcessEnvironment::systemEnvironment());
        // HOME (which Flatpak leaves the real one), else the account's.
        QString home = VuroConfigurationPaths::userHomeDirectory();
        if (home.isEmpty())
            home = AppPaths::shared().home();
        VuroConfigurationEnvironment environment{liveConfigurationStores(), keychain, home, BuildInfo::version(), true};
        return VuroConfigurationService({
            .defaults = UserDefaults::shared(),
            .environment = environment,
            .suggestedConfigFile = VuroConfigurationService::suggestedConfigFile(AppPaths::shared().configurationFile(), sandboxed, home),
            .isRunningSandboxed = sandboxed,
            .clearCloudConfiguration =
                [] { CloudConfigurationReset::clearConfiguration(UserDefaults::shared(), Keychain::shared(), DiagnosticLogger::shared()); },
        });
    }();
    return service;
}

VuroConfigurationSyncCoordinator& liveConfigurationSyncCoordinator()
{
    static VuroConfigurationSyncCoordinator* coordinator = new VuroConfigurationSyncCoordinator(
        {
            .defaults = UserDefaults::shared(),
            .operations = VuroConfigurationSyncCoordinator::operations(liveConfigurationService(), nullptr),
            .isAreaSelectionPresenting = [] { return AreaSelectionController::shared().isPresenting(); },
            .logger = DiagnosticLogger::shared(),
            .clock = Clock::system(),
            .backgroundSyncFailed =
                [](const VuroConfigurationSyncError& error) { SettingsStoreReporter::shared().reportConfigurationSyncFailure(error); },
        });
    return *coordinator;
}
