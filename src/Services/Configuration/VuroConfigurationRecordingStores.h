#pragma once

// The process-wide stores behind [recording] and its sub-tables, as the configuration file reads and writes them.
struct VuroConfigurationRecordingStores {
};
