#include "App/LiveConfigurationStores.h"

const VuroConfigurationStores& liveConfigurationStores()
{
    static const VuroConfigurationStores stores = [] {
        VuroConfigurationStores s;
        fillGeneralConfigurationStores(s);
        fillCaptureConfigurationStores(s);
        fillRecordingConfigurationStores(s);
        fillQuickAccessConfigurationStores(s);
        fillHistoryCloudAnnotateConfigurationStores(s);
        fillShortcutConfigurationStores(s);
        return s;
    }();
    return stores;
}
