#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <cmath>
#include <optional>

// The whole part of a stored number toward zero, for the texts that show it. A value within a
// billionth of the next whole number away from zero counts as that number, since a stepped
// fraction times its scale (1.15 × 100) lands just short of it. None for a value that is not a
// finite number or whose whole part lies outside the 64-bit range: nothing is cast out of range.
inline std::optional<qint64> truncatedWholeNumber(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    double whole = std::trunc(value);
    const double next = whole + (value < 0 ? -1.0 : 1.0);
    if (std::fabs(next - value) < 1e-9)
        whole = next;
    // 2^63 is exact as a double; every double below it (and at or above -2^63) fits.
    constexpr double limit = 9223372036854775808.0;
    if (whole >= limit || whole < -limit)
        return std::nullopt;
    return static_cast<qint64>(whole);
}

// The whole part in digits followed by `suffix` ("10s", "125%"). A number too large for 64 bits
// is written as it is ("1e+300s"); one that is not finite gives `nonFinite`.
inline QString wholeNumberText(double value, const QString& suffix = QString(), const QString& nonFinite = QStringLiteral("\u2013"))
{
    if (!std::isfinite(value))
        return nonFinite;
    if (const std::optional<qint64> whole = truncatedWholeNumber(value))
        return QString::number(*whole) + suffix;
    return QLocale::c().toString(value, 'g', 6) + suffix;
}
