#pragma once

#include "Services/Recording/MouseHighlightConfiguration.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>

#include <optional>
#include <vector>

// What the click highlight window draws, as a function of the clock's time: the ripple rings of
// each press, the hold circle under a held button and the cursor halo. Points are the window's
// own coordinates (top-left origin); times are seconds of one monotonic clock.
class MouseClickEffects {
public:
    // A scale about the shape's centre and an opacity (0...1) of the animation alone.
    struct Frame {
        double scale = 1;
        double opacity = 1;
    };
    // A filled outline, its colour (alpha included), the share of that alpha that is the
    // animation's (1 for the halo, whose colour is translucent of itself) and whether that share
    // is still rising (or holding) rather than falling.
    struct Shape {
        QPainterPath path;
        QColor color;
        double animationOpacity = 1;
        bool fadingIn = true;
    };

    explicit MouseClickEffects(const MouseHighlightConfiguration& configuration);

    // The delay between the rings of one press: half a ripple shared among the rings, at most 0.12 s.
    static double rippleStagger(const MouseHighlightConfiguration& configuration);
    // A ring `sinceBegin` seconds after its own start (negative: not begun): scale 0.15 to 1 while
    // its opacity runs 0, 0.8, 0 at 0 %, 25 % and 100 %, all easing out.
    static Frame rippleRing(double sinceBegin, double duration);
    // The hold circle `sinceIn` after it came (scale 0.5 to 1, opacity 0 to 1 in 0.15 s, easing
    // out), and `sinceOut` after the release (opacity 1 to 0 in 0.3 s, easing out).
    static Frame holdCircle(double sinceIn, std::optional<double> sinceOut);

    // A press at `center`: the rings of one ripple, and a new hold circle in place of one still there.
    void press(QPointF center, double now);
    // The release: the hold circle fades out and goes.
    void release(double now);
    // The held button moved: the hold circle jumps there.
    void moveHold(QPointF center);
    // The halo: on (at `center`, shown when `visible`) or off.
    void setHaloEnabled(bool enabled, QPointF center, bool visible);
    void moveHalo(QPointF center, bool visible);

    // Drops the rings and the released hold circle whose animations have ended by `time`.
    void removeFinished(double time);
    // Everything drawn at `time`, in drawing order.
    std::vector<Shape> shapes(double time) const;
    // `time` while something moves; none when what is drawn stays as it is.
    std::optional<double> nextChange(double time) const;

    std::size_t ringCount() const { return m_rings.size(); }
    bool hasHoldCircle() const { return m_hold.has_value(); }
    bool hasFadingHoldCircle() const { return !m_fadingHolds.empty(); }
    bool hasHalo() const { return m_halo.has_value(); }
    bool isHaloVisible() const { return m_halo && m_halo->visible; }
    std::optional<QPointF> haloCenter() const { return m_halo ? std::optional(m_halo->center) : std::nullopt; }
    std::optional<QPointF> holdCenter() const { return m_hold ? std::optional(m_hold->center) : std::nullopt; }

    static constexpr double kHaloDiameter = 44;
    static constexpr double kHoldInDuration = 0.15;
    static constexpr double kHoldOutDuration = 0.3;
    // Rings of one press drawn at most (a hand-edited settings file may ask for millions).
    static constexpr int kMaxRingsPerPress = 100;
    static QColor cursorHaloColor();

private:
    struct Ring {
        QPointF center;
        double begin;
    };
    struct Hold {
        QPointF center;
        double in;
        std::optional<double> out;
    };
    struct Halo {
        QPointF center;
        bool visible;
    };

    double rippleDuration() const;
    QColor strokeColor(double opacity) const;

    MouseHighlightConfiguration m_config;
    std::vector<Ring> m_rings;
    std::optional<Hold> m_hold;
    std::vector<Hold> m_fadingHolds;
    std::optional<Halo> m_halo;
};
