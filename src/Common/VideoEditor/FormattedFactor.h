#pragma once

#include "Shared/Extensions/CNumberText.h"

#include <cmath>

// The factor followed by "x": "%.0f" for a whole factor, else `fractionFormat` with `precision` ("%.2g" is
// general with 2, "%.1f" fixed with 1), as the C library writes it in the C locale.
inline QString formattedFactor(double factor, std::chars_format fractionFormat, int precision)
{
    const bool whole = factor == std::trunc(factor);
    return (whole ? cFormattedNumber(factor, std::chars_format::fixed, 0) : cFormattedNumber(factor, fractionFormat, precision)) + u'x';
}
