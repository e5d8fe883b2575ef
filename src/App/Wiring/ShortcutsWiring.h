#pragma once

// The process's shortcuts: the global hot keys, the desktop's screenshot shortcuts, the validation
// over every shortcut owner and the cheat sheet.
void installShortcutsWiring();
