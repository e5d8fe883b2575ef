#pragma once

#include "Features/Preferences/Models/PreferencesSettingRow.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcutSettings.h"
#include "Services/Shortcuts/GlobalShortcutKind.h"
#include "Services/QuickAccess/QuickAccessSettings.h"
#include "Services/Shortcuts/ShortcutSettings.h"
#include "Shared/Settings/AnnotateSettings.h"
#include "Shared/Settings/HistorySettings.h"

#include <array>
#include <span>
#include <utility>

// The stored settings the shortcuts pane changes (through the managers that own them), in the
// pane's order.
enum class ShortcutsPaneSetting {
    shortcutsEnabled,
    disabledGlobalActions,
    clearedGlobalActions,
    areaApplicationCapture,
    recordingApplicationCapture,
    disabledAnnotateActionShortcuts,
    disabledAnnotateToolShortcuts,
    historyToggleModeShortcut,
    historyToggleModeShortcutEnabled,
    openEditorShortcut,
    openEditorShortcutEnabled,
    cardActionShortcutsEnabled,
    cardActionShortcutsDisabled,
};

namespace PreferencesShortcutsSettingsTable {

using S = ShortcutsPaneSetting;
using Row = PreferencesSettingRow<ShortcutsPaneSetting>;
inline constexpr std::array rows{
    Row{S::shortcutsEnabled, &ShortcutSettingKeys::shortcutsEnabled},
    Row{S::disabledGlobalActions, &ShortcutSettingKeys::disabledGlobalActions},
    Row{S::clearedGlobalActions, &ShortcutSettingKeys::clearedGlobalActions},
    Row{S::areaApplicationCapture, &OverlayShortcutSettingKeys::areaApplicationCapture},
    Row{S::recordingApplicationCapture, &OverlayShortcutSettingKeys::recordingApplicationCapture},
    Row{S::disabledAnnotateActionShortcuts, &ShortcutSettingKeys::disabledAnnotateActionShortcuts},
    Row{S::disabledAnnotateToolShortcuts, &ShortcutSettingKeys::disabledAnnotateToolShortcuts},
    Row{S::historyToggleModeShortcut, &HistorySettingKeys::toggleModeShortcut},
    Row{S::historyToggleModeShortcutEnabled, &HistorySettingKeys::toggleModeShortcutEnabled},
    Row{S::openEditorShortcut, &QuickAccessSettingKeys::openEditorShortcut},
    Row{S::openEditorShortcutEnabled, &QuickAccessSettingKeys::openEditorShortcutEnabled},
    Row{S::cardActionShortcutsEnabled, &QuickAccessSettingKeys::actionShortcutsEnabled},
    Row{S::cardActionShortcutsDisabled, &QuickAccessSettingKeys::actionShortcutsDisabled},
};

// The editor's action shortcuts the pane records, in the editor's order.
inline constexpr std::span<const AnySetting> annotateActionRows{AnnotateSettingKeys::actionShortcuts};

template <std::size_t... I>
constexpr auto globalShortcutRows(std::index_sequence<I...>)
{
    return std::array{PreferencesSettingRow<GlobalShortcutKind>{kGlobalShortcutKinds[I].kind, kGlobalShortcutKinds[I].setting}...};
}
// Each global row's stored shortcut, in GlobalShortcutKind order.
inline constexpr auto globalRows = globalShortcutRows(std::make_index_sequence<kGlobalShortcutKinds.size()>());

}  // namespace PreferencesShortcutsSettingsTable
