#include "App/LiveConfigurationStores.h"

void fillShortcutConfigurationStores(VuroConfigurationStores&) {}
