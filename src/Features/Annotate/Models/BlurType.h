#pragma once

#include "Shared/Extensions/RawValueTable.h"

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
    return RawValueTable::rawOf(kBlurTypeRawValues, type);
}

// No value for an unknown raw value.
constexpr std::optional<BlurType> blurTypeFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kBlurTypeRawValues, raw);
}
