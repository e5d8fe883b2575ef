#pragma once

#include "Services/Configuration/VuroConfigurationStores.h"

class MenuBarCustomizationStore;
class PreferencesManager;
class QuickAccessActionConfigurationStore;
class QuickAccessManager;
class QuickAccessSwipeActionStore;
class QuickAccessTrackpadSwipeModeStore;

// The configuration tables' view of given stores; the live fill passes the process's own.
// Every store must outlive the answer.
void fillMenuBarConfigurationStores(VuroConfigurationGeneralStores& stores, MenuBarCustomizationStore& menuBar,
                                    std::function<bool()> hasCustomIcon);
VuroConfigurationCaptureStores captureConfigurationStores(PreferencesManager& preferences);
VuroConfigurationQuickAccessStores quickAccessConfigurationStores(QuickAccessManager& manager,
                                                                  QuickAccessActionConfigurationStore& actions,
                                                                  QuickAccessSwipeActionStore& swipes,
                                                                  QuickAccessTrackpadSwipeModeStore& trackpad);
