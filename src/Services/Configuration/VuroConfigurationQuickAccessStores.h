#pragma once

// The process-wide stores behind [quick_access], as the configuration file reads and writes them.
struct VuroConfigurationQuickAccessStores {
};
