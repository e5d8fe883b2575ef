#pragma once

class PreferencesLoginItemManager;

// The process's login item: this user's autostart entry for this copy, this copy's identity (its
// desktop id, program folder, home folder and install prefix, as the updater decides a production
// install), and the configuration file's sync coordinator. Built on first use, on the GUI thread.
PreferencesLoginItemManager& livePreferencesLoginItemManager();
