#pragma once

#include "Services/Configuration/VuroConfigurationCaptureStores.h"
#include "Services/Configuration/VuroConfigurationGeneralStores.h"
#include "Services/Configuration/VuroConfigurationHistoryCloudAnnotateStores.h"
#include "Services/Configuration/VuroConfigurationQuickAccessStores.h"
#include "Services/Configuration/VuroConfigurationRecordingStores.h"
#include "Services/Configuration/VuroConfigurationShortcutStores.h"

#include <functional>

// Everything outside the settings store that the configuration tables read and write, filled in by
// the application (the stores live in layers above this one) and by tests with their own.
struct VuroConfigurationStores {
    VuroConfigurationGeneralStores general;
    VuroConfigurationCaptureStores capture;
    VuroConfigurationRecordingStores recording;
    VuroConfigurationQuickAccessStores quickAccess;
    VuroConfigurationHistoryCloudAnnotateStores historyCloudAnnotate;
    VuroConfigurationShortcutStores shortcuts;

    // Run after every applied import, so the services that keep settings in memory follow the file.
    std::function<void()> refreshShortcutRegistration;
    std::function<void()> reloadCloudState;
    std::function<void()> reloadCustomOCRModels;   // only for the program's own settings store
};
