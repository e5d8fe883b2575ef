#pragma once

#include <optional>

enum class PreferencesTab : int;

// The preferences window. Not built yet.
class PreferencesWindowController {
public:
    static PreferencesWindowController& shared();
    void show(std::optional<PreferencesTab> tab);
};
