#pragma once

#include "Shared/Localization/L10nCore.h"

// Quick-access cards and pinned windows.
// Defined in Tables/QuickAccessTable.cpp, the "QuickAccess" strings table.
namespace L10n::QuickAccess {
QString editVideo();
QString lockPinnedWindow();
QString unlockPinnedWindow();
QString zoomPinnedWindow();
QString fitPinnedWindow();
} // namespace L10n::QuickAccess
