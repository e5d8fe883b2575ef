#include "Features/Annotate/Models/AnnotationProperties.h"

#include "Features/Annotate/Models/AnnotationGeometry.h"

std::optional<QRectF> AnnotationProperties::mosaicStrokeBounds(const QList<QPointF>& points)
{
    const auto box = AnnotationGeometry::boundsContaining(points);
    if (!box)
        return std::nullopt;
    return AnnotationGeometry::grown(*box, 10);
}
