#include "App/LiveConfigurationStores.h"

#include "App/ConfigurationStoreAdapters.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Services/Cloud/UnconfiguredCloudManager.h"

void fillHistoryCloudAnnotateConfigurationStores(VuroConfigurationStores& stores)
{
    static HistoryPanelConfigurationSettings historyPanel(HistoryFloatingManager::shared());
    stores.historyCloudAnnotate.historyPanel = &historyPanel;
    stores.reloadCloudState = [] { UnconfiguredCloudManager::shared().reloadStateFromDefaults(); };
}
