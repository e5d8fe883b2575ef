#pragma once

// The process-wide stores behind [capture] and [capture.after.*], custom recognition models, as the configuration file reads and writes them.
struct VuroConfigurationCaptureStores {
};
