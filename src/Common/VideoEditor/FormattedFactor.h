#pragma once

#include <QString>

#include <charconv>
#include <cmath>

// The factor followed by "x": "%.0f" for a whole factor, else `fractionFormat` with `precision` ("%.2g" is
// general with 2, "%.1f" fixed with 1). Always a dot and exact rounding of the binary value, as the C
// library does in the C locale ("%.1f" of 2.25 is "2.2"), whatever the process locale.
inline QString formattedFactor(double factor, std::chars_format fractionFormat, int precision)
{
    char text[400];
    const bool whole = factor == std::trunc(factor);
    const auto result = whole ? std::to_chars(text, text + sizeof text, factor, std::chars_format::fixed, 0)
                              : std::to_chars(text, text + sizeof text, factor, fractionFormat, precision);
    if (result.ec != std::errc())
        return QStringLiteral("x");
    return QString::fromLatin1(text, result.ptr - text) + u'x';
}
