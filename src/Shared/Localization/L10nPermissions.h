#pragma once

#include "Shared/Localization/L10nCore.h"

// The texts of the "Permissions" strings table, defined in Tables/PermissionsTable.cpp. A fixed text is looked up
// once, at its first read, and kept for the process; a formatter looks its format up at every call.
namespace L10n {

// The folder chooser and the alert when a chosen folder cannot be remembered.
namespace FileAccess {
QString chooseFolderPrompt();
QString bookmarkSaveFailedTitle();
QString bookmarkSaveFailedMessage();
} // namespace FileAccess

// The screen-recording row of the permission screens.
namespace PermissionRow {
QString screenRecordingUnavailableHint();
QString required();
QString granted();
QString optional();
} // namespace PermissionRow

// The permissions settings pane.
namespace PreferencesPermissions {
QString intro();
} // namespace PreferencesPermissions

} // namespace L10n
