#pragma once

#include "Shared/Localization/L10nCore.h"

// The folder chooser and the alert when a chosen folder cannot be remembered.
// Defined in Tables/PermissionsTable.cpp, the "Permissions" strings table.
namespace L10n::FileAccess {
QString chooseFolderPrompt();
QString bookmarkSaveFailedTitle();
QString bookmarkSaveFailedMessage();
} // namespace L10n::FileAccess
