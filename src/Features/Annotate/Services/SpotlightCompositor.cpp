#include "Features/Annotate/Services/SpotlightCompositor.h"

#include "Features/Annotate/Models/AnnotationGeometry.h"
#include "Features/Annotate/Services/DashedPen.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace SpotlightCompositor {
namespace {


}  // namespace

QPainterPath holePath(const SpotlightRegion& region)
{
    const QRectF rect = AnnotationGeometry::standardized(region.rect);
    QPainterPath path;
    if (rect.width() <= 0 || rect.height() <= 0)
        return path;
    const double radius = std::min(std::max(region.cornerRadius, 0.0), std::min(rect.width(), rect.height()) * 0.5);
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void drawOverlay(QPainter& painter, const QList<SpotlightRegion>& regions, const std::optional<SpotlightRegion>& previewRegion,
                 const QRectF& canvasRect)
{
    QList<SpotlightRegion> all = regions;
    if (previewRegion)
        all.append(*previewRegion);
    if (all.isEmpty())
        return;
    const double dimOpacity = regions.isEmpty() ? previewRegion->opacity : regions.first().opacity;

    painter.save();
    if (dimOpacity > 0) {
        // The dim layer with its holes cut out: overlapping holes clear their union.
        QPainterPath holes;
        holes.setFillRule(Qt::WindingFill);
        for (const SpotlightRegion& region : all)
            holes.addPath(holePath(region));
        QPainterPath layer;
        layer.addRect(AnnotationGeometry::standardized(canvasRect));
        layer = layer.subtracted(holes.simplified());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(0, 0, 0, float(std::min(dimOpacity, 1.0))));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawPath(layer);
    }
    for (const SpotlightRegion& region : all) {
        if (!region.strokeColor || region.strokeColor->alphaF() <= 0.001 || region.strokeWidth <= 0)
            continue;
        const QPainterPath path = holePath(region);
        if (path.isEmpty())
            continue;
        painter.save();
        QPen pen(*region.strokeColor, region.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        pen = dashedPen(pen, dashLengths(region.lineStyle, region.strokeWidth));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen);
        painter.drawPath(path);
        painter.restore();
    }
    painter.restore();
}

}  // namespace SpotlightCompositor
