#pragma once

#include "Shared/Localization/L10nCore.h"

// Results of shortcut validation in the shortcut settings.
// Defined in Tables/ShortcutsTable.cpp, the "Shortcuts" strings table.
namespace L10n::ShortcutValidation {
QString quickAccessModifierRequired();
QString quickAccessFnUnsupported();
QString alreadyUsedBy(const QString& name);
QString quickAccessShadowsGlobal(const QString& name);
QString alreadyUsedByInAnnotate(const QString& name);
QString matchesSystemConflict(const QString& name);
QString heldByAnotherProgram();
QString boundByDesktopAs(const QString& key);
} // namespace L10n::ShortcutValidation
