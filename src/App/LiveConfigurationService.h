#pragma once

class VuroConfigurationService;
class VuroConfigurationSyncCoordinator;

// The process's configuration file service over the settings store, the program's stores and the
// recognition keychain, and its sync coordinator (1.2 s, postponed while the area selection is on
// screen). Built on first use, on the GUI thread; never destroyed.
VuroConfigurationService& liveConfigurationService();
VuroConfigurationSyncCoordinator& liveConfigurationSyncCoordinator();
