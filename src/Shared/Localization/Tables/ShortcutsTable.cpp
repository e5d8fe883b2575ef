#include "Shared/Localization/L10nShortcuts.h"

#include "Shared/Localization/L10nDefine.h"
#include "Shared/Localization/L10nTables.h"

// The texts of the "Shortcuts" strings table.

namespace L10n {
namespace {

constexpr Entry kSystemShortcuts[] = {
    {"macOSCaptureArea", QT_TRANSLATE_NOOP3("Shortcuts", "system-shortcuts.macos-capture-area",
         "Name of a system screenshot shortcut, shown where a shortcut clashes with it"),
        u"System Capture Area"},
    {"macOSCopyArea", QT_TRANSLATE_NOOP3("Shortcuts", "system-shortcuts.macos-copy-area",
         "Name of a system screenshot shortcut, shown where a shortcut clashes with it"),
        u"System Copy Area"},
    {"macOSCaptureFullscreen", QT_TRANSLATE_NOOP3("Shortcuts", "system-shortcuts.macos-capture-fullscreen",
         "Name of a system screenshot shortcut, shown where a shortcut clashes with it"),
        u"System Capture Fullscreen"},
    {"macOSCopyFullscreen", QT_TRANSLATE_NOOP3("Shortcuts", "system-shortcuts.macos-copy-fullscreen",
         "Name of a system screenshot shortcut, shown where a shortcut clashes with it"),
        u"System Copy Fullscreen"},
    {"macOSDadevovizaOptions", QT_TRANSLATE_NOOP3("Shortcuts", "system-shortcuts.macos-screenshot-options",
         "Name of a system screenshot shortcut, shown where a shortcut clashes with it"),
        u"System Dezavovuru & Recording Options"},
};

constexpr Area kAreas[] = {
    {"SystemShortcuts", "system-shortcuts.", "Shortcuts", kSystemShortcuts},
};

} // namespace

std::span<const Area> tables::shortcuts()
{
    return kAreas;
}

DZ_L10N_TEXT(SystemShortcuts, kSystemShortcuts, macOSCaptureArea)
DZ_L10N_TEXT(SystemShortcuts, kSystemShortcuts, macOSCopyArea)
DZ_L10N_TEXT(SystemShortcuts, kSystemShortcuts, macOSCaptureFullscreen)
DZ_L10N_TEXT(SystemShortcuts, kSystemShortcuts, macOSCopyFullscreen)
DZ_L10N_TEXT(SystemShortcuts, kSystemShortcuts, macOSDadevovizaOptions)

} // namespace L10n
