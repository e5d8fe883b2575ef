#pragma once

#include "Platform/Core/Setting.h"

#include <array>
#include <span>
#include <vector>

// A pane's row bound to a declared setting: the pane's own name for the row, and the declaration
// that gives its key, kind, default and range.
template <class Row>
struct PreferencesSettingRow {
    Row row;
    AnySetting setting;

    QStringView key() const { return settingKey(setting); }
};

// The settings a pane's table binds, for the check that every declaration is reachable.
template <class Row, std::size_t N>
std::vector<AnySetting> boundSettings(const std::array<PreferencesSettingRow<Row>, N>& rows)
{
    std::vector<AnySetting> settings;
    settings.reserve(N);
    for (const auto& row : rows)
        settings.push_back(row.setting);
    return settings;
}

// Whether `rows` give the rows of their enumeration in its order, each once, up to `last`: a
// row's name then indexes its row.
template <class Row, std::size_t N>
constexpr bool rowsFollowTheEnumeration(const std::array<PreferencesSettingRow<Row>, N>& rows, Row last)
{
    for (std::size_t i = 0; i < N; ++i)
        if (std::size_t(rows[i].row) != i)
            return false;
    return N == std::size_t(last) + 1;
}

namespace PreferencesSettingBindings {
// Every setting some pane's table binds.
std::vector<AnySetting> all();
}
