#pragma once

#include "Features/QuickAccess/QuickAccessPosition.h"
#include "Services/QuickAccess/QuickAccessItem.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

// The column of cards in the panel: which cards stand there, where, and how one comes and goes.
namespace QuickAccessStackLayout {

// The cards in their order (newest first), without those whose window is open while
// `hideCardWhenWindowOpen` is on.
QList<QuickAccessItem> visibleItems(const QList<QuickAccessItem>& items, bool hideCardWhenWindowOpen);

// Card frames in the panel's widget coordinates, top to bottom: a column 180 × s wide, centred,
// cards 112 × s high and 8 apart, the lowest 12 above the panel's bottom edge.
QList<QRectF> cardFrames(int count, double scale, QSizeF panel);

// How a card enters (and, reversed, leaves): always a fade, with a slide from the docked side or
// a scale about the bottom centre. Reduce motion leaves only the fade.
struct CardTransition {
    enum class Motion { none, fromLeading, fromTrailing, scale };
    Motion motion = Motion::none;
    double insertScale = 1;  // the scale a card grows from
    double removeScale = 1;  // the scale a leaving card shrinks to
};
CardTransition cardTransition(bool reduceMotion, QuickAccessAnimationStyle style, QuickAccessPosition position);

// The card's frame at the far end of its transition (where it enters from, where it leaves to).
QRectF transitionFrame(const CardTransition& transition, const QRectF& frame, QSizeF panel, bool removal);

// How a card is drawn over its resting frame: moved sideways by a swipe, tilted about its
// centre and faded. The card publishes it; the stack draws the card and its shadow that way, so
// the whole card moves and nothing stays behind at its resting frame.
struct CardLook {
    double offset = 0;   // points to the right
    double degrees = 0;  // clockwise
    double opacity = 1;
    bool operator==(const CardLook&) const = default;
    bool isAtRest() const { return offset == 0 && degrees == 0 && opacity == 1; }
};
// Maps the resting frame `frame` onto where the card is drawn.
QTransform cardTransform(const CardLook& look, const QRectF& frame);

inline constexpr int springMs = 300;  // the column's spring of 0.3 s response, damping 0.8

}  // namespace QuickAccessStackLayout
