#pragma once

#include <QString>

#include <charconv>

// `value` as the C library's printf formats it in the C locale (a dot, exact rounding of the binary
// value: "%.2f" is fixed with 2, "%.2g" general with 2), whatever the process locale. Empty only when
// the text would not fit, which no double reaches.
inline QString cFormattedNumber(double value, std::chars_format format, int precision)
{
    char text[400];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, format, precision);
    if (error != std::errc())
        return {};
    return QString::fromLatin1(text, end - text);
}
