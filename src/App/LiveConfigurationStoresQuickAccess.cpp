#include "App/LiveConfigurationStores.h"

void fillQuickAccessConfigurationStores(VuroConfigurationStores&) {}
