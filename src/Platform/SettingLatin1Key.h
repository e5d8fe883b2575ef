#pragma once

#include "Platform/Setting.h"

#include <QLatin1StringView>

#include <array>

namespace SettingLatin1Detail {
template <const auto& setting>
inline constexpr auto chars = [] {
    std::array<char, setting.key.size() + 1> text{};
    for (qsizetype i = 0; i < setting.key.size(); ++i) {
        const char16_t unit = setting.key[i].unicode();
        if (unit > 0x7f)
            throw "a Latin-1 view is only given for an ASCII key";  // stops the compilation
        text[std::size_t(i)] = char(unit);
    }
    return text;
}();
}  // namespace SettingLatin1Detail

// A declared (ASCII) key as Latin-1, for the older interfaces that name keys that way.
template <const auto& setting>
constexpr QLatin1StringView latin1Key()
{
    return QLatin1StringView(SettingLatin1Detail::chars<setting>.data(), setting.key.size());
}
