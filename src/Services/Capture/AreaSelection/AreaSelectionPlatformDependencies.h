#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionController.h"

// What the process's area selection controller runs on: Qt's screens and pointer, overlay windows
// (AreaSelectionWindowBridge), the shared capture services, the last-area store, the quick-access
// hooks and a key monitor over the program's own windows. Builds nothing until called.
AreaSelectionController::Dependencies areaSelectionPlatformDependencies();
