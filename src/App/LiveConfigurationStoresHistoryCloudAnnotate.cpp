#include "App/LiveConfigurationStores.h"

#include "App/ConfigurationStoreAdapters.h"
#include "Features/History/HistoryFloatingManager.h"

void fillHistoryCloudAnnotateConfigurationStores(VuroConfigurationStores& stores)
{
    static HistoryPanelConfigurationSettings historyPanel(HistoryFloatingManager::shared());
    stores.historyCloudAnnotate.historyPanel = &historyPanel;
}
