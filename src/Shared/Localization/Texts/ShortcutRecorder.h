#pragma once

#include "Shared/Localization/L10nCore.h"

// The shortcut and single-key recorder controls.
// Defined in Tables/ShortcutsTable.cpp, the "Shortcuts" strings table.
namespace L10n::ShortcutRecorder {
QString pressKeys();
QString clickToRecord();
QString turnOnToEdit();
QString usedBy(const QString& name);
QString modifierRequired();
QString keyNotSupported();
} // namespace L10n::ShortcutRecorder
