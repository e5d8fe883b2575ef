#pragma once

#include "Shared/Localization/L10nCore.h"

// The appearance modes.
// Defined in Tables/CommonTable.cpp, the "Common" strings table.
namespace L10n::Appearance {
QString system();
QString light();
QString dark();
} // namespace L10n::Appearance
