#include "App/LiveConfigurationStores.h"

void fillCaptureConfigurationStores(VuroConfigurationStores&) {}
