#include "Features/Annotate/Models/AnnotationStyles.h"

#include "Features/Annotate/Models/AnnotationGeometry.h"

#include <QPainterPath>
#include <QRectF>

#include <algorithm>

QPainterPath shapePath(HighlightShape shape, const QRectF& rect)
{
    const QRectF r = AnnotationGeometry::standardized(rect);
    QPainterPath path;
    switch (shape) {
    case HighlightShape::rectangle:
        path.addRect(r);
        break;
    case HighlightShape::ellipse:
        path.addEllipse(r);
        break;
    case HighlightShape::roundedRectangle:
        if (const double radius = roundedCornerRadius(r); radius > 0)
            path.addRoundedRect(r, radius, radius);
        else
            path.addRect(r);
        break;
    }
    return path;
}

double roundedCornerRadius(const QRectF& rect)
{
    const QRectF r = AnnotationGeometry::standardized(rect);
    return std::min(0.25 * std::min(r.width(), r.height()), 12.0);
}

QList<double> dashLengths(LineDashStyle style, double width)
{
    if (style == LineDashStyle::solid)
        return {};
    const double w = std::max(width, 1.0);
    const auto& factors = RawValueTable::row(kLineDashStyles, style).dashFactors;
    return {factors[0] * w, factors[1] * w};
}

QList<double> iconDash(LineDashStyle style)
{
    if (style == LineDashStyle::solid)
        return {};
    const auto& dash = RawValueTable::row(kLineDashStyles, style).iconDash;
    return {dash[0], dash[1]};
}
