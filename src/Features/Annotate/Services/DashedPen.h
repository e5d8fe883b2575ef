#pragma once

#include <QList>
#include <QPen>

#include <algorithm>

// A pen dashed by lengths in the painter's units (empty: a continuous line). Qt counts dashes in
// pen widths (a zero width is one pixel) and draws nothing for a zero-length dash, so such a dash
// becomes a very short one: a dot with round caps.
inline QPen dashedPen(QPen pen, const QList<double>& lengths)
{
    if (lengths.isEmpty()) {
        pen.setStyle(Qt::SolidLine);
        return pen;
    }
    const double unit = pen.widthF() > 0 ? pen.widthF() : 1.0;
    QList<qreal> pattern;
    for (double length : lengths)
        pattern.append(std::max(length / unit, 1e-3));
    pen.setDashPattern(pattern);
    pen.setDashOffset(0);
    return pen;
}
