#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QFont;

// The pure geometry of the overlay's drawing. Everything is in view points: origin at the bottom-
// left corner of the display, y upwards.
namespace AreaSelectionOverlayGeometry {

// The bubble's text: the pointer's coordinates counted from the display's top-left corner, or a
// selection's size; whole numbers (the integer part), one per line.
QString coordinateText(const QPointF& viewPoint, double boundsHeight);
QString sizeText(const QSizeF& size);

// Where the bubble's text goes for a text of size `textSize` next to the pointer `pointer`: right
// of and below it, flipped to the left when it would pass the right edge and above when it would
// pass the bottom edge.
QRectF bubbleTextRect(const QPointF& pointer, const QSizeF& textSize, const QRectF& bounds);
// The bubble's background around its text: 4 points left and right, 2 top and bottom.
QRectF bubbleBackgroundRect(const QRectF& textRect);

// The mode hint pill at the bottom centre and its text inside it.
QRectF modeHintBackgroundRect(const QSizeF& textSize, const QRectF& bounds);
QRectF modeHintTextRect(const QSizeF& textSize, const QRectF& backgroundRect);

// A selection in global points moved into a view whose window origin is `windowOrigin` and
// clipped to its bounds (empty when they do not meet).
QRectF visibleSelection(const QRectF& screenRect, const QPointF& windowOrigin, const QRectF& bounds);

// The size of a multi-line text: the widest line, and the height of "0" per line plus 2.
QSizeF multiLineTextSize(const QString& text, const QFont& font);

// View points and Qt's widget coordinates (top-left origin, y down) of a view `viewHeight` high.
inline QPointF widgetPoint(const QPointF& viewPoint, double viewHeight) { return {viewPoint.x(), viewHeight - viewPoint.y()}; }
inline QPointF viewPoint(const QPointF& widgetPoint, double viewHeight) { return {widgetPoint.x(), viewHeight - widgetPoint.y()}; }
inline QRectF widgetRect(const QRectF& viewRect, double viewHeight)
{
    return {viewRect.x(), viewHeight - viewRect.y() - viewRect.height(), viewRect.width(), viewRect.height()};
}

// The standard text forms of log details: "{{x, y}, {w, h}}" and "{x, y}".
QString rectText(const QRectF& rect);
QString pointText(const QPointF& point);
// A global screen point (origin at the main display's bottom-left, y up) in top-left global
// points (origin at its top-left, y down).
QPointF topLeftGlobalPoint(const QPointF& screenPoint, double mainDisplayHeight);

}  // namespace AreaSelectionOverlayGeometry

// Whether a view draws a render request of the drag selection: it does when it still shows
// selection content, has the pointer, or the selection reaches it.
struct AreaSelectionRenderGate {
    static bool shouldRender(bool hasContentOnScreen, bool pointerIsOverView, bool selectionIntersectsView)
    {
        return hasContentOnScreen || pointerIsOverView || selectionIntersectsView;
    }
};
