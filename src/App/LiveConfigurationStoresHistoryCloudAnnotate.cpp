#include "App/LiveConfigurationStores.h"

void fillHistoryCloudAnnotateConfigurationStores(VuroConfigurationStores&) {}
