#pragma once

#include <QString>

#include <cstdint>

// The process's shortcuts: the global hot keys, the desktop's screenshot shortcuts, the validation
// over every shortcut owner and the cheat sheet.
void installShortcutsWiring();

// The text a desktop shows for one of the process's hot keys in its own settings (the global
// shortcut's name); empty for an id that is none of them.
QString globalHotKeyDescription(uint32_t hotkeyID);
