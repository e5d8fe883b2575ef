#pragma once

#include "Features/Annotate/Models/AnnotationStyles.h"

#include <QColor>
#include <QList>
#include <QRectF>

#include <optional>

class QPainter;
class QPainterPath;

// One spotlight hole: in the painter's current space (image points), standardised before use.
struct SpotlightRegion {
    QRectF rect;
    double cornerRadius = 0;
    double opacity = 0;  // alpha of the dim layer, 0 to 1
    std::optional<QColor> strokeColor;  // none: no outline
    double strokeWidth = 0;
    LineDashStyle lineStyle = LineDashStyle::solid;
};

// The shared dim layer of all spotlights: `canvasRect` darkened with black, a clear rounded hole
// for every region, then each region's outline. The first committed region's opacity dims (the
// preview's when there is none). Draws nothing without regions and preview; the painter's state
// is the same afterwards. Any thread, with a painter of its own.
namespace SpotlightCompositor {

void drawOverlay(QPainter& painter, const QList<SpotlightRegion>& regions, const std::optional<SpotlightRegion>& previewRegion,
                 const QRectF& canvasRect);

// The rounded rectangle of a hole and of its outline: radius min(max(r, 0), half the shorter side).
QPainterPath holePath(const SpotlightRegion& region);

}  // namespace SpotlightCompositor
