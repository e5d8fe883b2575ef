#pragma once

#include "Shared/Localization/L10nCore.h"

// The folder chooser and the alert when a chosen folder cannot be remembered.
// Defined in Tables/PermissionsTable.cpp, the "Permissions" strings table.
namespace L10n::FileAccess {
QString chooseFolderPrompt();
QString bookmarkSaveFailedTitle();
QString bookmarkSaveFailedMessage();
QString folderDoesNotExist(const QString& name);
QString fileDoesNotExist(const QString& name);
} // namespace L10n::FileAccess
