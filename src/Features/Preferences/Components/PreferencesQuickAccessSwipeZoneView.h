#pragma once

#include "Features/QuickAccess/QuickAccessActionKind.h"
#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <optional>

class QFont;
class QPainter;
class QPalette;

// The swipe targets of the preview card: the orb with its direction label, its popover and the
// curved arrow from the card to it. Drawing only; the card places them and tracks the pointer.
namespace QuickAccessPreviewSwipeZone {

// "None" for no action, "Dismiss" for dismiss, otherwise the action's title.
QString swipeActionTitle(std::optional<QuickAccessActionKind> action);
// "Swipe Left: Dismiss".
QString tooltip(QuickAccessSwipeDirection direction, std::optional<QuickAccessActionKind> action);
// "Swipe Left, Dismiss".
QString accessibleLabel(QuickAccessSwipeDirection direction, std::optional<QuickAccessActionKind> action);

// A target's whole area (diameter + 72 by diameter + 30) around its centre, the hit area too.
QRectF targetRect(QPointF centre, double diameter);
// The direction label's font before it shrinks to fit.
QFont targetLabelFont();
// How far a target's drawing reaches either side of its centre: the orb, scaled and ringed while
// active, or its label, whichever is wider, at most half the hit area.
double targetReach(QuickAccessSwipeDirection direction, double diameter);
// The orb over its label, both active (accent ring, 1.1 scale, primary label) while targeted or
// hovered.
void paintTarget(QPainter& painter, const QRectF& area, std::optional<QuickAccessActionKind> action, bool isTargeted,
                 bool isHighlighted, double diameter, QuickAccessSwipeDirection direction, const QPalette& palette);

// The popover's size for its texts, and the popover drawn centred on `centre`.
QRectF popoverRect(QPointF centre, QuickAccessSwipeDirection direction, std::optional<QuickAccessActionKind> action);
void paintPopover(QPainter& painter, const QRectF& rect, QuickAccessSwipeDirection direction,
                  std::optional<QuickAccessActionKind> action, const QPalette& palette);

// The arrow's curve in an area of `width` × `height` centred on the card: start 10 points outside
// the card's edge, end 4 points short of the target's edge, the first control 45 points up.
struct ArrowPoints {
    QPointF start, control1, control2, end;
    bool operator==(const ArrowPoints&) const = default;
};
ArrowPoints arrowPoints(double width, double height, QuickAccessSwipeDirection direction, double cardWidth, double targetOffsetX,
                        double targetDiameter);
void paintArrow(QPainter& painter, const ArrowPoints& points, QuickAccessSwipeDirection direction, bool isHighlighted,
                const QPalette& palette);

} // namespace QuickAccessPreviewSwipeZone
