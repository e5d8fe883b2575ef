#include "App/LiveLoginItemManager.h"

#include "App/LiveConfigurationService.h"
#include "Features/Preferences/Managers/PreferencesLoginItemManager.h"
#include "Platform/BuildInfo.h"
#include "Platform/LoginItemService.h"
#include "Services/Configuration/VuroConfigurationSyncCoordinator.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

PreferencesLoginItemManager& livePreferencesLoginItemManager()
{
    static PreferencesLoginItemManager manager({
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
    return manager;
}
