#pragma once

#include "Services/Configuration/VuroConfigurationResults.h"

#include <QString>

#include <optional>

class UserDefaults;
class VuroConfigurationService;
struct VuroConfigurationEnvironment;

enum class VuroConfigurationAutoImportStatus { applied, failed, skippedMissingFile, skippedPermissionRequired, skippedUnchanged };

// The outcome of checking "config.toml" and applying it when its content changed.
struct VuroConfigurationAutoImportResult {
    VuroConfigurationAutoImportStatus status = VuroConfigurationAutoImportStatus::skippedMissingFile;
    QString fileURL;  // the file considered (a path)
    std::optional<VuroConfigurationImportResult> importResult;  // when an import ran
    std::optional<QString> errorMessage;  // why the file could not be read

    int appliedChangeCount() const { return importResult ? importResult->appliedChangeCount : 0; }
    int warningCount() const { return importResult ? importResult->warningCount() : 0; }
    int errorCount() const { return importResult ? importResult->errorCount() : 0; }
    // The import ran and refused the file for its error issues (not an unreadable file).
    bool importFailedWithErrors() const { return status == VuroConfigurationAutoImportStatus::failed && errorCount() > 0; }
    // The message of the first error issue, else of the first issue; none without issues.
    std::optional<QString> firstIssueMessage() const;
};

// Applies the configuration file when its text differs from the one last applied or written by
// the program (ConfigurationSettingKeys::lastAppliedSignature). Runs on the GUI thread (the import changes
// GUI-thread stores); the file is read on the configuration file queue. Never fails otherwise
// than by a status.
namespace VuroConfigurationAutoImporter {
// The launch entry: the service's managed file, within the access its grant allows.
VuroConfigurationAutoImportResult applyIfNeededOnLaunch(VuroConfigurationService& service);
// The file at `file`; the caller has begun any access reading it needs.
VuroConfigurationAutoImportResult applyIfNeeded(const QString& file, UserDefaults& defaults,
                                                const VuroConfigurationEnvironment& environment);

// The lower-case hexadecimal SHA-256 digest of the text's UTF-8 bytes.
QString contentSignature(const QString& text);
// Stores the text's signature as the last applied one (no write when it is stored already).
void markCurrentFileApplied(const QString& text, UserDefaults& defaults);
}
