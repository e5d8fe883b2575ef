#include "Features/QuickAccess/QuickAccessStackLayout.h"

#include "Features/QuickAccess/QuickAccessPanelGeometry.h"

namespace QuickAccessStackLayout {

QList<QuickAccessItem> visibleItems(const QList<QuickAccessItem>& items, bool hideCardWhenWindowOpen)
{
    QList<QuickAccessItem> visible;
    for (const QuickAccessItem& item : items)
        if (!(hideCardWhenWindowOpen && item.isWindowOpen))
            visible << item;
    return visible;
}

QList<QRectF> cardFrames(int count, double scale, QSizeF panel)
{
    QList<QRectF> frames;
    if (count < 1)
        return frames;
    const double width = QuickAccessLayout::scaledCardWidth(scale);
    const double height = QuickAccessLayout::scaledCardHeight(scale);
    const double x = (panel.width() - width) / 2;
    double y = panel.height() - QuickAccessPanelGeometry::stackPadding - count * height
        - (count - 1) * QuickAccessPanelGeometry::cardSpacing;
    for (int i = 0; i < count; ++i) {
        frames << QRectF(x, y, width, height);
        y += height + QuickAccessPanelGeometry::cardSpacing;
    }
    return frames;
}

CardTransition cardTransition(bool reduceMotion, QuickAccessAnimationStyle style, QuickAccessPosition position)
{
    if (reduceMotion)
        return {};
    if (style == QuickAccessAnimationStyle::scale)
        return {CardTransition::Motion::scale, 0.9, 0.8};
    return {isLeftSide(position) ? CardTransition::Motion::fromLeading : CardTransition::Motion::fromTrailing, 1, 1};
}

QRectF transitionFrame(const CardTransition& transition, const QRectF& frame, QSizeF panel, bool removal)
{
    switch (transition.motion) {
    case CardTransition::Motion::none:
        return frame;
    case CardTransition::Motion::fromLeading:
        return frame.translated(-(frame.right()), 0);
    case CardTransition::Motion::fromTrailing:
        return frame.translated(panel.width() - frame.left(), 0);
    case CardTransition::Motion::scale: {
        const double s = removal ? transition.removeScale : transition.insertScale;
        const QSizeF size = frame.size() * s;
        return {frame.center().x() - size.width() / 2, frame.bottom() - size.height(), size.width(), size.height()};
    }
    }
    return frame;
}

QTransform cardTransform(const CardLook& look, const QRectF& frame)
{
    // The offset moves the card within its tilted frame, which turns about the resting centre.
    const QPointF centre = frame.center();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(look.degrees);
    t.translate(-centre.x() + look.offset, -centre.y());
    return t;
}

}  // namespace QuickAccessStackLayout
