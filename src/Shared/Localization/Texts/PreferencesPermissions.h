#pragma once

#include "Shared/Localization/L10nCore.h"

// The permissions settings pane.
// Defined in Tables/PermissionsTable.cpp, the "Permissions" strings table.
namespace L10n::PreferencesPermissions {
QString intro();
} // namespace L10n::PreferencesPermissions
