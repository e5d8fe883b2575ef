#pragma once

#include "Services/Configuration/VuroConfigurationAutoImporter.h"

#include <QString>

#include <expected>
#include <optional>

class VuroConfigurationService;

// The folder grant's outcome: "config.toml" in the granted folder and the import that followed.
struct VuroConfigurationAccessGrantResult {
    QString configURL;
    VuroConfigurationAutoImportResult autoImportResult;
};

struct VuroConfigurationAccessGrantError {
    enum class Code { unexpectedDirectory, fileError };
    Code code = Code::unexpectedDirectory;
    QString expectedPath;                  // unexpectedDirectory: the suggested folder
    std::optional<VuroConfigurationSyncError> underlying;  // fileError

    // unexpectedDirectory: "Choose <path> to keep Dezavovuru V config in the default dotfiles location."
    QString description() const;
};

// Asks the user (inside Flatpak) for the configuration folder: the folder chooser opens at the
// suggested folder (or the nearest existing parent); the folder itself, ".config" or the home
// folder are accepted, each meaning the suggested folder. The folder is created, its record kept
// under ConfigurationSettingKeys::directoryBookmark, "config.toml" written when missing, and the file
// applied when it changed. GUI thread (the chooser is modal).
namespace VuroConfigurationAccessGranting {
// None when the user cancels. Absent texts take the advanced pane's defaults.
std::expected<std::optional<VuroConfigurationAccessGrantResult>, VuroConfigurationAccessGrantError>
grantSuggestedConfigAccess(VuroConfigurationService& service, const std::optional<QString>& title = std::nullopt,
                           const std::optional<QString>& message = std::nullopt, const std::optional<QString>& prompt = std::nullopt);
// Where the chooser opens: the suggested folder, else its parent, else the home folder.
QString initialDirectoryURL(const VuroConfigurationService& service);
}
