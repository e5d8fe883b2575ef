#pragma once

#include "Shared/Localization/L10nCore.h"

// What the user is told when the settings file (or config.toml) could not be read or written.
// Defined in Tables/CommonTable.cpp, the "Common" strings table.
namespace L10n::SettingsStore {
QString restored();
QString lost();
QString notSaved(const QString& reason);
// config.toml could not be brought in line with changed settings; `reason` is the system's.
QString configurationNotUpdated(const QString& reason);
} // namespace L10n::SettingsStore
