#pragma once

// The process-wide stores behind [general], [updates], [diagnostics], [menu_bar], as the configuration file reads and writes them.
struct VuroConfigurationGeneralStores {
};
