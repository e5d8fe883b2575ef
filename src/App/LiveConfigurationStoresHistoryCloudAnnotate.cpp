#include "App/LiveConfigurationStores.h"

#include "App/ConfigurationStoreAdapters.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Services/Cloud/CloudManager.h"

void fillHistoryCloudAnnotateConfigurationStores(VuroConfigurationStores& stores)
{
    static HistoryPanelConfigurationSettings historyPanel(HistoryFloatingManager::shared());
    stores.historyCloudAnnotate.historyPanel = &historyPanel;
    stores.reloadCloudState = [] { CloudManager::shared().reloadStateFromDefaults(); };
}
