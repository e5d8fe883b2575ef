#include "App/LiveConfigurationStores.h"

void fillGeneralConfigurationStores(VuroConfigurationStores&) {}
