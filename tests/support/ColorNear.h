#pragma once

#include <QColor>

#include <cstdlib>

// Whether two colours differ by at most `tolerance` in each of red, green and blue (and alpha
// when `withAlpha`).
inline bool colorNear(const QColor& a, const QColor& b, int tolerance, bool withAlpha = false)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance && (!withAlpha || std::abs(a.alpha() - b.alpha()) <= tolerance);
}
