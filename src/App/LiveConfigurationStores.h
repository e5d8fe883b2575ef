#pragma once

#include "Services/Configuration/VuroConfigurationStores.h"

// The program's own stores behind the configuration tables. Each group is filled in its own file.
void fillGeneralConfigurationStores(VuroConfigurationStores& stores);
void fillCaptureConfigurationStores(VuroConfigurationStores& stores);
void fillRecordingConfigurationStores(VuroConfigurationStores& stores);
void fillQuickAccessConfigurationStores(VuroConfigurationStores& stores);
void fillHistoryCloudAnnotateConfigurationStores(VuroConfigurationStores& stores);
void fillShortcutConfigurationStores(VuroConfigurationStores& stores);

// All groups, and the refreshes after an import. Built once, on the GUI thread.
const VuroConfigurationStores& liveConfigurationStores();
