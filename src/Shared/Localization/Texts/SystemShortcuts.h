#pragma once

#include "Shared/Localization/L10nCore.h"

// Names of the system's own screenshot shortcuts.
// Defined in Tables/ShortcutsTable.cpp, the "Shortcuts" strings table.
namespace L10n::SystemShortcuts {
QString macOSCaptureArea();
QString macOSCopyArea();
QString macOSCaptureFullscreen();
QString macOSCopyFullscreen();
QString macOSDadevovizaOptions();
} // namespace L10n::SystemShortcuts
