#pragma once

#include "Features/Preferences/Models/PreferencesSettingRow.h"
#include "Shared/Settings/AnnotateSettings.h"

#include <array>

// The switches of the annotate pane, in the pane's order.
enum class AnnotateSettingsSwitch {
    rememberLastTool,
    quickPropertiesSync,
    combineSaveAsEdit,
    cropSnapToEdges,
    highlighterTextSnapping,
    closeAfterDrag,
    bringForwardAfterDrag,
};

// The pickers bound to a stored setting: the annotate pane's two, and the default canvas preset
// picker that the capture pane shows.
enum class AnnotateSettingsPicker { defaultTool, clipboardImageOpenBehavior, defaultCanvasPreset };

namespace AnnotateSettingsTable {

namespace Keys = AnnotateSettingKeys;

inline constexpr std::array<PreferencesSettingRow<AnnotateSettingsSwitch>, 7> switches{{
    {AnnotateSettingsSwitch::rememberLastTool, &Keys::rememberLastTool},
    {AnnotateSettingsSwitch::quickPropertiesSync, &Keys::quickPropertiesSyncEnabled},
    {AnnotateSettingsSwitch::combineSaveAsEdit, &Keys::combineSaveAsEdit},
    {AnnotateSettingsSwitch::cropSnapToEdges, &Keys::cropSnapToEdgesEnabled},
    {AnnotateSettingsSwitch::highlighterTextSnapping, &Keys::highlighterTextSnappingEnabled},
    {AnnotateSettingsSwitch::closeAfterDrag, &Keys::closeAfterDrag},
    {AnnotateSettingsSwitch::bringForwardAfterDrag, &Keys::bringForwardAfterDrag},
}};

inline constexpr std::array<PreferencesSettingRow<AnnotateSettingsPicker>, 3> pickers{{
    {AnnotateSettingsPicker::defaultTool, &Keys::defaultTool},
    {AnnotateSettingsPicker::clipboardImageOpenBehavior, &Keys::clipboardImageOpenBehavior},
    {AnnotateSettingsPicker::defaultCanvasPreset, &Keys::defaultCanvasPresetId},
}};

// The Boolean a switch binds.
constexpr const Setting<bool>& flag(AnnotateSettingsSwitch id)
{
    for (const auto& row : switches)
        if (row.row == id)
            return *std::get<const Setting<bool>*>(row.setting);
    return *std::get<const Setting<bool>*>(switches.front().setting);
}

// The text a picker binds.
constexpr const Setting<QString>& text(AnnotateSettingsPicker id)
{
    for (const auto& row : pickers)
        if (row.row == id)
            return *std::get<const Setting<QString>*>(row.setting);
    return *std::get<const Setting<QString>*>(pickers.front().setting);
}

}  // namespace AnnotateSettingsTable
