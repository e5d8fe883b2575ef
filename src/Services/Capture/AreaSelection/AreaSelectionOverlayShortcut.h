#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionKeyEvent.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcutSettings.h"
#include "Services/Capture/AreaSelection/SelectionMode.h"

#include <QLatin1StringView>
#include <QStringList>

#include <cstdint>
#include <optional>

class QKeyEvent;
class UserDefaults;

// The key that switches a selection session between region and window picking, as stored under
// OverlayShortcutSettingKeys::areaApplicationCapture (recordingApplicationCapture for recording
// sessions): JSON {"keyCode", "modifiers"}; the four bytes "null" when the user removed it; an
// older text naming a letter or a blank; the A key without modifiers when nothing usable is stored.
struct AreaSelectionOverlayShortcut {
    uint32_t keyCode = 0;
    uint32_t modifiers = 0;

    // The declaration a session's key is stored under, and its key.
    static const Setting<QByteArray>& setting(SelectionMode mode);
    static QLatin1StringView settingsKey(SelectionMode mode);
    // Read anew on every call; none when the user removed it.
    static std::optional<AreaSelectionOverlayShortcut> stored(SelectionMode mode, UserDefaults& defaults);
    // Stores the shortcut as JSON, or the four bytes "null" for none (the overlay then has no
    // shortcut rather than the default).
    static void store(SelectionMode mode, const std::optional<AreaSelectionOverlayShortcut>& shortcut, UserDefaults& defaults);
    // Removes the stored value, so the next read gives the default.
    static void reset(SelectionMode mode, UserDefaults& defaults);
    // The A key without modifiers, for both kinds of session.
    static constexpr AreaSelectionOverlayShortcut defaultShortcut(SelectionMode) { return {}; }

    // From a key press: none for other events and for Escape. With Ctrl, Shift, Alt or Super held,
    // whatever ShortcutConfig::fromKeyEvent accepts; without, only a key whose first typed character
    // (lower-cased) is a letter, a digit or a blank.
    static std::optional<AreaSelectionOverlayShortcut> fromKeyEvent(const QKeyEvent& event);
    bool hasModifiers() const { return modifiers != 0; }
    // The key caps: ShortcutConfig's with modifiers, else the key's name alone.
    QStringList displayParts() const;

    // The key code and the whole modifier mask match.
    static bool matches(const AreaSelectionKeyEvent& event, SelectionMode mode, UserDefaults& defaults);

    bool operator==(const AreaSelectionOverlayShortcut&) const = default;
};
