#pragma once

#include "Features/QuickAccess/QuickAccessPosition.h"

#include <QEasingCurve>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <optional>

// Where the card panel stands and how it moves. Free functions over plain values; the panel and
// its controller only apply what they compute.
namespace QuickAccessPanelGeometry {

inline constexpr double padding = 20;  // between the panel and the screen's visible frame
inline constexpr double cardSpacing = 8;
inline constexpr double stackPadding = 12;

// Height of the part of the panel the cards cover, from its bottom edge: 0 without cards, else
// (n − 1) × 8 + n × 112 × max(s, 0.1) + 24, at most the panel's height.
double interactiveContentHeight(int itemCount, double scale, double panelHeight);

// The same strip in the panel's own top-left widget coordinates (empty without cards).
QRectF interactiveRect(int itemCount, double scale, QSizeF panel);

// How many of `itemCount` cards at scale `s` stand whole in a panel `panelHeight` high, the
// column's padding included: all where they fit, else as many as fit, and at least one.
int cardsThatFit(int itemCount, double scale, double panelHeight);

// The panel's size inside `visibleFrame`: `panel`, no larger than the frame less the padding on
// each side (at least 1 x 1). A stack too tall for a small screen gets a shorter panel.
QSizeF fittedSize(QSizeF panel, QRectF visibleFrame);

// Panel frames in Qt's top-left global coordinates: at rest in the corner, and off the screen's
// side where slides start and end, both of the fittedSize() for `panel`. The corner formulas work
// in bottom-left points; `primary` is the primary screen's frame, whose bottom-left corner is their
// origin.
struct Placement {
    QRectF target;
    QRectF offscreen;
};
Placement placement(QuickAccessPosition position, QSizeF panel, QRectF visibleFrame, QRectF primary);

// Bottom-left points from Qt's top-left global coordinates and back, about the primary screen.
QRectF bottomLeftFromQt(const QRectF& rect, const QRectF& primary);
QRectF qtFromBottomLeft(const QRectF& rect, const QRectF& primary);

// What moves the panel.
enum class Movement { show, screenChange, hide, cornerChange, resize };

// How it moves: a slide (position, at full opacity, or to `endOpacity` on the way out), a fade,
// a plain move, or a jump. Slides and fades of show and hide are tracked transitions, guarded by
// a token and finished by a fallback `nominalMs` + 500 ms later when the animation never ends.
struct Transition {
    enum class Kind { slide, fade, move, jump };
    enum class Phase { entering, exiting };
    Kind kind = Kind::jump;
    QEasingCurve curve;
    int durationMs = 0;
    int nominalMs = 0;
    std::optional<Phase> tracked;
    double endOpacity = 1;
};
Transition transition(Movement movement, bool reduceMotion);

// The timing curves the panel's movements use (Core Animation's named curves as Béziers).
QEasingCurve slideInCurve();  // (0.22, 1.0), (0.36, 1.0)
QEasingCurve easeIn();
QEasingCurve easeOut();
QEasingCurve easeInEaseOut();

}  // namespace QuickAccessPanelGeometry
