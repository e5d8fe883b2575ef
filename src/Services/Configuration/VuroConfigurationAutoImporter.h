#pragma once

#include <QString>

#include <optional>

class FeatureAvailability;
class UserDefaults;

// What one import of the configuration file changed.
struct VuroConfigurationImportResult {
    int appliedChangeCount = 0;
    int warningCount = 0;
    int errorCount = 0;
};

enum class VuroConfigurationAutoImportStatus { applied, failed, skippedMissingFile, skippedPermissionRequired, skippedUnchanged };

// The outcome of the launch-time import of "config.toml".
struct VuroConfigurationAutoImportResult {
    VuroConfigurationAutoImportStatus status = VuroConfigurationAutoImportStatus::skippedMissingFile;
    QString fileURL;  // the expected or used file (a path)
    std::optional<VuroConfigurationImportResult> importResult;
    std::optional<QString> errorMessage;

    int warningCount() const { return importResult ? importResult->warningCount : 0; }
    int errorCount() const { return importResult ? importResult->errorCount : 0; }
};

// Imports the configuration file at launch when its content changed. Reading the file is not
// built yet: an existing file is reported as failed (and said so), a missing one as missing.
class VuroConfigurationAutoImporter {
public:
    static VuroConfigurationAutoImportResult applyIfNeededOnLaunch(const QString& configurationFile, UserDefaults& defaults,
                                                                   const FeatureAvailability& availability);
};
