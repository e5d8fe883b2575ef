#pragma once

// The process-wide stores behind [shortcuts] and its sub-tables, as the configuration file reads and writes them.
struct VuroConfigurationShortcutStores {
};
