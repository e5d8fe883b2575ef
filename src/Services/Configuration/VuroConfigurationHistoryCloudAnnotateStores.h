#pragma once

// The process-wide stores behind [history], [cloud], [annotate], as the configuration file reads and writes them.
struct VuroConfigurationHistoryCloudAnnotateStores {
};
