#pragma once

#include "Platform/Core/Setting.h"

#include <QLatin1StringView>

#include <array>

namespace SettingDetail {
// The key's characters as Latin-1, made at compile time; keys are ASCII.
template <const auto& setting>
inline constexpr auto latin1KeyText = [] {
    std::array<char, std::size_t(setting.key.size())> text{};
    for (qsizetype i = 0; i < setting.key.size(); ++i) {
        if (setting.key[i].unicode() > 0x7f)
            throw "a setting key is ASCII";
        text[std::size_t(i)] = char(setting.key[i].unicode());
    }
    return text;
}();
} // namespace SettingDetail

// A declared setting's key as a QLatin1StringView, for the names older callers pass where a text
// is expected, so that the declaration stays the only place the key is spelled.
//
//   static constexpr QLatin1StringView enabledKey = latin1Key<DiagnosticsSettingKeys::enabled>;
template <const auto& setting>
inline constexpr QLatin1StringView latin1Key{SettingDetail::latin1KeyText<setting>.data(),
                                             qsizetype(SettingDetail::latin1KeyText<setting>.size())};
