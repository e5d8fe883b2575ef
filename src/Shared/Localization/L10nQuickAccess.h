#pragma once

#include "Shared/Localization/L10nCore.h"

// The texts of the "QuickAccess" strings table, defined in Tables/QuickAccessTable.cpp. A fixed text is looked up
// once, at its first read, and kept for the process; a formatter looks its format up at every call.
namespace L10n {

// Quick-access cards and pinned windows.
namespace QuickAccess {
QString editVideo();
QString lockPinnedWindow();
QString unlockPinnedWindow();
QString zoomPinnedWindow();
QString fitPinnedWindow();
} // namespace QuickAccess

} // namespace L10n
