#pragma once

#include <memory>

class GlobalShortcutSuppression;
class KeyboardShortcutManager;

// What the shortcut recorders hold while they listen: suppressions of a shortcut manager's hot keys.
std::unique_ptr<GlobalShortcutSuppression> makeShortcutRecorderSuppression(KeyboardShortcutManager& manager);
// Over KeyboardShortcutManager::shared(), for the recorders of the settings window. GUI thread.
GlobalShortcutSuppression& shortcutRecorderSuppression();
