#pragma once

#include "Shared/Localization/L10nCore.h"

// The screen-recording row of the permission screens.
// Defined in Tables/PermissionsTable.cpp, the "Permissions" strings table.
namespace L10n::PermissionRow {
QString screenRecordingUnavailableHint();
QString required();
QString granted();
QString optional();
} // namespace L10n::PermissionRow
