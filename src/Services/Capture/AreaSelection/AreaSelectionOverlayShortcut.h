#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionKeyEvent.h"
#include "Services/Capture/AreaSelection/SelectionMode.h"

#include <QLatin1StringView>

#include <cstdint>
#include <optional>

class UserDefaults;

// The key that switches a selection session between region and window picking, as stored under
// "shortcuts.area.applicationCapture" (and "shortcuts.recording.applicationCapture" for recording
// sessions): JSON {"keyCode", "modifiers"}; the four bytes "null" when the user removed it; an
// older text naming a letter or a blank; the A key without modifiers when nothing usable is stored.
struct AreaSelectionOverlayShortcut {
    uint32_t keyCode = 0;
    uint32_t modifiers = 0;

    static QLatin1StringView settingsKey(SelectionMode mode);
    // Read anew on every call; none when the user removed it.
    static std::optional<AreaSelectionOverlayShortcut> stored(SelectionMode mode, UserDefaults& defaults);
    // Stores the shortcut as JSON, or the four bytes "null" for none (the overlay then has no
    // shortcut rather than the default).
    static void store(SelectionMode mode, const std::optional<AreaSelectionOverlayShortcut>& shortcut, UserDefaults& defaults);
    // The key code and the whole modifier mask match.
    static bool matches(const AreaSelectionKeyEvent& event, SelectionMode mode, UserDefaults& defaults);

    bool operator==(const AreaSelectionOverlayShortcut&) const = default;
};
