#pragma once

#include "Shared/Localization/L10nCore.h"

// The context menu of a pinned screenshot.
// Defined in Tables/QuickAccessTable.cpp, the "QuickAccess" strings table.
namespace L10n::DadevovizaPin {
QString copyImage();
QString downloadImage();
QString editImage();
QString rotate();
QString restoreImageSize();
} // namespace L10n::DadevovizaPin
