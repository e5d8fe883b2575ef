#pragma once

#include <QString>

#include <cmath>

// The whole part of `value` (toward zero) as plain digits, for the value labels of sliders. A
// value within a billionth of the next whole number away from zero counts as that number, since
// a stepped fraction times its scale (1.15 × 100) lands just short of it. Nothing is converted
// to an integer type, so a huge stored number gives its digits; a value that is not a number or
// is infinite gives `nonFinite`.
inline QString wholeNumberText(double value, const QString& nonFinite = QString())
{
    if (!std::isfinite(value))
        return nonFinite;
    double whole = std::trunc(value);
    const double next = whole + (value < 0 ? -1.0 : 1.0);
    if (std::fabs(next - value) < 1e-9)
        whole = next;
    if (whole == 0)
        whole = 0;  // never "-0"
    return QString::number(whole, 'f', 0);
}
