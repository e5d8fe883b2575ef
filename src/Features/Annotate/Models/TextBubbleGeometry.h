#pragma once

#include "Features/Annotate/Models/AnnotationStyles.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QPainterPath;

// The outline of text bubbles (labels, callouts and the label of a tag) and of a callout's tail,
// a curved wedge from the nearest side of the bubble to its tip. Image points; fs is the font size.
namespace TextBubbleGeometry {

// Horizontal and vertical inset of the text inside its box.
QSizeF contentInsets(TextPresentation presentation, double fontSize);
// The default corner radius of a bubble: min(max(0.16 fs, 4), 0.12 × the shorter side).
double cornerRadius(const QRectF& rect, double fontSize);
// Below and towards the right of the bubble: (minX + 0.795 w, minY − 0.35 h).
QPointF defaultTailTarget(const QRectF& rect, double fontSize);
bool isDefaultTail(const QPointF& target, const QRectF& rect, double fontSize);
// The requested point when it has finite coordinates, else the default tail target.
QPointF resolvedTailTarget(const QRectF& rect, std::optional<QPointF> requestedTarget, double fontSize);
// The bubble with its tail towards `tailTarget` when one is drawn, else the rounded rectangle of
// corner size 2 × cornerRadius (limited to half the shorter side). Empty for a rectangle without area.
QPainterPath bubblePath(const QRectF& rect, double cornerRadius, std::optional<QPointF> tailTarget, double fontSize);
// The tail alone, closed; empty when the target lies inside the bubble or next to its edge.
QPainterPath tailPath(const QRectF& rect, const QPointF& target, double fontSize);

}  // namespace TextBubbleGeometry
