#pragma once

#include <optional>

class FeatureAvailability;
enum class PreferencesTab : int;

// The preferences window. Not built yet.
class PreferencesWindowController {
public:
    explicit PreferencesWindowController(const FeatureAvailability& availability);

    static PreferencesWindowController& shared();
    void show(std::optional<PreferencesTab> tab);

private:
    const FeatureAvailability& m_availability;
};
