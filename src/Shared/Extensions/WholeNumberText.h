#pragma once

#include <QString>
#include <QtGlobal>

#include <cmath>
#include <limits>
#include <optional>

// The whole part of a stored number, for texts that show it: truncated toward zero, held to the
// 64-bit range (no out-of-range cast); none for a value that is not a finite number.
inline std::optional<qint64> truncatedWholeNumber(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // 2^63 is exact as a double; every double below it (and at or above -2^63) fits.
    constexpr double limit = 9223372036854775808.0;
    const double whole = std::trunc(value);
    if (whole >= limit)
        return std::numeric_limits<qint64>::max();
    if (whole < -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(whole);
}

// The truncated whole number in digits, followed by `suffix` ("10s", "125%"); a dash for a value
// that is not a finite number.
inline QString wholeNumberText(double value, const QString& suffix = QString())
{
    const std::optional<qint64> whole = truncatedWholeNumber(value);
    return whole ? QString::number(*whole) + suffix : QStringLiteral("\u2013");
}
