#pragma once

#include "Shared/Localization/L10nCore.h"

// The texts of the "Shortcuts" strings table, defined in Tables/ShortcutsTable.cpp. A fixed text is looked up
// once, at its first read, and kept for the process; a formatter looks its format up at every call.
namespace L10n {

// Names of the system's own screenshot shortcuts.
namespace SystemShortcuts {
QString macOSCaptureArea();
QString macOSCopyArea();
QString macOSCaptureFullscreen();
QString macOSCopyFullscreen();
QString macOSDadevovizaOptions();
} // namespace SystemShortcuts

} // namespace L10n
