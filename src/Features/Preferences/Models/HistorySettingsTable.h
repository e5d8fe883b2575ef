#pragma once

#include "Features/Preferences/Models/PreferencesSettingRow.h"
#include "Shared/Settings/HistorySettings.h"

#include <array>

// Every stored setting of the history pane, in the pane's order.
enum class HistorySetting {
    floatingPanelEnabled,
    panelPosition,
    defaultFilter,
    backgroundStyle,
    panelSize,
    maxDisplayedItems,
    retentionDays,
    maxCount,
};

namespace HistorySettingsTable {

inline constexpr std::array<PreferencesSettingRow<HistorySetting>, 8> rows{{
    {HistorySetting::floatingPanelEnabled, &HistorySettingKeys::floatingEnabled},
    {HistorySetting::panelPosition, &HistorySettingKeys::floatingPosition},
    {HistorySetting::defaultFilter, &HistorySettingKeys::floatingDefaultFilter},
    {HistorySetting::backgroundStyle, &HistorySettingKeys::backgroundStyle},
    {HistorySetting::panelSize, &HistorySettingKeys::floatingScale},
    {HistorySetting::maxDisplayedItems, &HistorySettingKeys::floatingMaxDisplayedItems},
    {HistorySetting::retentionDays, &HistorySettingKeys::retentionDays},
    {HistorySetting::maxCount, &HistorySettingKeys::maxCount},
}};

constexpr const PreferencesSettingRow<HistorySetting>& row(HistorySetting setting)
{
    for (const auto& r : rows)
        if (r.row == setting)
            return r;
    return rows.front();
}

// The slider's bounds and step its row's declaration gives.
constexpr SettingRange range(HistorySetting setting)
{
    return std::visit([](const auto* declaration) { return declaration->range; }, row(setting).setting);
}

} // namespace HistorySettingsTable
