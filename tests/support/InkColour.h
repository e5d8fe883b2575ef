#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <map>

// What text or a symbol was drawn in, read from the pixels and not from the font: the pixel of
// an area farthest from the area's most frequent one (its background), and that background.
struct Ink {
    QColor ink;
    QColor background;

    // How closely the ink goes from the background the way of `colour`: 1 when the drawn colour
    // is `colour` at any coverage, less the more it turns away. Needs some ink.
    double towards(const QColor& colour) const
    {
        const double a[] = {double(ink.red() - background.red()), double(ink.green() - background.green()),
                            double(ink.blue() - background.blue())};
        const double b[] = {double(colour.red() - background.red()), double(colour.green() - background.green()),
                            double(colour.blue() - background.blue())};
        const double lengths = std::hypot(a[0], a[1], a[2]) * std::hypot(b[0], b[1], b[2]);
        return lengths > 0 ? (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / lengths : 0;
    }
    // How far the ink lies from the background (0 to about 441).
    double strength() const
    {
        return std::hypot(double(ink.red() - background.red()), double(ink.green() - background.green()),
                          double(ink.blue() - background.blue()));
    }
};

inline Ink inkIn(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    if (counts.empty())
        return {};
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    const auto distance = [background](QRgb p) {
        const int r = qRed(p) - qRed(background), g = qGreen(p) - qGreen(background), b = qBlue(p) - qBlue(background);
        return r * r + g * g + b * b;
    };
    QRgb ink = background;
    for (const auto& [pixel, count] : counts)
        if (distance(pixel) > distance(ink))
            ink = pixel;
    return {QColor(ink), QColor(background)};
}
