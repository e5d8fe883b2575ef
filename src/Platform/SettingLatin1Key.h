#pragma once

#include "Platform/Setting.h"

#include <QLatin1StringView>

#include <array>

namespace SettingLatin1Detail {
template <const auto& setting>
inline constexpr auto chars = [] {
    std::array<char, setting.key.size() + 1> text{};
    for (qsizetype i = 0; i < setting.key.size(); ++i)
        text[std::size_t(i)] = char(setting.key[i].unicode());
    return text;
}();
}  // namespace SettingLatin1Detail

// A declared (ASCII) key as Latin-1, for the older interfaces that name keys that way.
template <const auto& setting>
constexpr QLatin1StringView latin1Key()
{
    return QLatin1StringView(SettingLatin1Detail::chars<setting>.data(), setting.key.size());
}
