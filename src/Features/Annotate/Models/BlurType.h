#pragma once

#include <QStringView>

#include <array>
#include <optional>
#include <utility>

// The look of a blur or mosaic region; its case name is its stored raw value.
enum class BlurType { gaussian, pixelated, solid, hexagonal, crystallized, pointillism, halftone, tape, washi };

inline constexpr std::array<std::pair<BlurType, QStringView>, 9> kBlurTypeRawValues{{
    {BlurType::gaussian, u"gaussian"},
    {BlurType::pixelated, u"pixelated"},
    {BlurType::solid, u"solid"},
    {BlurType::hexagonal, u"hexagonal"},
    {BlurType::crystallized, u"crystallized"},
    {BlurType::pointillism, u"pointillism"},
    {BlurType::halftone, u"halftone"},
    {BlurType::tape, u"tape"},
    {BlurType::washi, u"washi"},
}};

constexpr QStringView toRaw(BlurType type)
{
    for (const auto& [value, raw] : kBlurTypeRawValues)
        if (value == type)
            return raw;
    return {};
}

// No value for an unknown raw value.
constexpr std::optional<BlurType> blurTypeFromRaw(QStringView raw)
{
    for (const auto& [value, name] : kBlurTypeRawValues)
        if (name == raw)
            return value;
    return std::nullopt;
}
