#include "App/LiveConfigurationStores.h"

void fillRecordingConfigurationStores(VuroConfigurationStores&) {}
