#include "Features/Recording/Overlays/MouseClickEffects.h"

#include "Features/Recording/Overlays/RecordingEffectTiming.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <array>

using namespace RecordingEffectTiming;

namespace {

constexpr double kMaxStagger = 0.12;
constexpr std::array kRippleOpacities{0.0, 0.8, 0.0};
constexpr std::array kRippleKeyTimes{0.0, 0.25, 1.0};

// A ring of diameter `diameter` and line width `width` (the line inside the square), scaled by
// `scale` about `center`.
QPainterPath ringPath(QPointF center, double diameter, double width, double scale)
{
    QPainterPath ellipse;
    const double inset = width / 2;
    ellipse.addEllipse(QRectF(-diameter / 2 + inset, -diameter / 2 + inset, diameter - width, diameter - width));
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    const QPainterPath ring = stroker.createStroke(ellipse);
    return QTransform().translate(center.x(), center.y()).scale(scale, scale).map(ring);
}

}  // namespace

MouseClickEffects::MouseClickEffects(const MouseHighlightConfiguration& configuration) : m_config(configuration) {}

QColor MouseClickEffects::cursorHaloColor()
{
    return QColor::fromRgbF(1.0f, 0.85f, 0.1f, 0.45f);
}

double MouseClickEffects::rippleStagger(const MouseHighlightConfiguration& configuration)
{
    if (!(configuration.animationDuration > 0))
        return kMaxStagger;
    return std::min(configuration.animationDuration / std::max(configuration.rippleCount, 1) * 0.5, kMaxStagger);
}

MouseClickEffects::Frame MouseClickEffects::rippleRing(double sinceBegin, double duration)
{
    // Held at its first values until it begins, at its last once it ended.
    const double progress = easeOut.at(duration > 0 ? sinceBegin / duration : 1);
    const double share = sinceBegin < 0 ? 0 : progress;
    return {0.15 + (1.0 - 0.15) * share, keyframes(kRippleOpacities, kRippleKeyTimes, share)};
}

MouseClickEffects::Frame MouseClickEffects::holdCircle(double sinceIn, std::optional<double> sinceOut)
{
    const double in = easeOut.at(sinceIn / kHoldInDuration);
    Frame frame{0.5 + 0.5 * in, in};
    // The fade-out, added later, sets the opacity from the release on.
    if (sinceOut)
        frame.opacity = 1.0 - easeOut.at(*sinceOut / kHoldOutDuration);
    return frame;
}

double MouseClickEffects::rippleDuration() const
{
    return m_config.animationDuration > 0 ? m_config.animationDuration : kDefaultDuration;
}

QColor MouseClickEffects::strokeColor(double opacity) const
{
    // The default blue lies outside sRGB: painted, its components clamp (unclamped they overflow).
    QColor color = m_config.highlightColor.toRgb();
    color.setAlphaF(float(std::clamp(m_config.highlightOpacity, 0.0, 1.0) * std::clamp(opacity, 0.0, 1.0)));
    return color;
}

void MouseClickEffects::press(QPointF center, double now)
{
    const double stagger = rippleStagger(m_config);
    const int rings = std::clamp(m_config.rippleCount, 0, kMaxRingsPerPress);
    for (int i = 0; i < rings; ++i)
        m_rings.push_back({center, now + stagger * i});
    // A press without a release before it: its circle goes at once.
    m_hold = Hold{center, now, std::nullopt};
}

void MouseClickEffects::release(double now)
{
    if (!m_hold)
        return;
    Hold fading = *m_hold;
    m_hold.reset();
    fading.out = now;
    m_fadingHolds.push_back(fading);
}

void MouseClickEffects::moveHold(QPointF center)
{
    if (m_hold)
        m_hold->center = center;
}

void MouseClickEffects::setHaloEnabled(bool enabled, QPointF center, bool visible)
{
    if (enabled && !m_halo)
        m_halo = Halo{center, visible};
    else if (!enabled)
        m_halo.reset();
}

void MouseClickEffects::moveHalo(QPointF center, bool visible)
{
    if (m_halo)
        *m_halo = Halo{center, visible};
}

void MouseClickEffects::removeFinished(double time)
{
    const double duration = rippleDuration();
    std::erase_if(m_rings, [&](const Ring& r) { return time >= r.begin + duration; });
    std::erase_if(m_fadingHolds, [&](const Hold& h) { return time >= *h.out + kHoldOutDuration; });
}

std::vector<MouseClickEffects::Shape> MouseClickEffects::shapes(double time) const
{
    std::vector<Shape> shapes;
    const double duration = rippleDuration();
    for (const Ring& ring : m_rings) {
        const double since = time - ring.begin;
        if (since < 0)
            continue;
        const Frame f = rippleRing(since, duration);
        // Rising until the opacity's peak, a quarter of the eased change.
        const bool rising = easeOut.at(since / duration) < kRippleKeyTimes[1];
        if (f.opacity > 0 || rising)
            shapes.push_back({ringPath(ring.center, m_config.highlightSize, m_config.ringWidth, f.scale), strokeColor(f.opacity), f.opacity,
                              rising});
    }
    const auto addHold = [&](const Hold& hold) {
        const Frame f = holdCircle(time - hold.in, hold.out ? std::optional(time - *hold.out) : std::nullopt);
        if (f.opacity > 0 || !hold.out)
            shapes.push_back({ringPath(hold.center, m_config.holdCircleSize, m_config.ringWidth, f.scale), strokeColor(f.opacity), f.opacity,
                              !hold.out});
    };
    for (const Hold& hold : m_fadingHolds)
        addHold(hold);
    if (m_hold)
        addHold(*m_hold);
    if (m_halo && m_halo->visible) {
        QPainterPath disc;
        disc.addEllipse(m_halo->center, kHaloDiameter / 2, kHaloDiameter / 2);
        shapes.push_back({disc, cursorHaloColor(), 1});
    }
    return shapes;
}

std::optional<double> MouseClickEffects::nextChange(double time) const
{
    if (!m_rings.empty() || !m_fadingHolds.empty() || (m_hold && time < m_hold->in + kHoldInDuration))
        return time;
    return std::nullopt;
}
