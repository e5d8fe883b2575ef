#pragma once

#include <QEasingCurve>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The screen corner of the card stack. Geometry is in global points with y growing upwards from
// the primary display's bottom-left (convert with ScreenTopology where a window is placed).
enum class QuickAccessPosition { topLeft, topRight, bottomLeft, bottomRight };

inline constexpr std::array kQuickAccessPositions{QuickAccessPosition::topLeft, QuickAccessPosition::topRight,
                                                  QuickAccessPosition::bottomLeft, QuickAccessPosition::bottomRight};

QStringView toRaw(QuickAccessPosition position);
std::optional<QuickAccessPosition> quickAccessPositionFromRaw(QStringView raw);

bool isLeftSide(QuickAccessPosition position);
// The panel's origin inside the screen's visible frame (no panels or docks), `padding` from its corner.
QPointF calculateOrigin(QuickAccessPosition position, QSizeF panel, QRectF visibleFrame, double padding);
// Where a slide starts or ends: the corner's height, 50 points beyond the screen edge of its side.
QPointF offscreenOrigin(QuickAccessPosition position, QSizeF panel, QRectF visibleFrame, double padding);

// How cards come and go.
enum class QuickAccessAnimationStyle { slide, scale };

inline constexpr std::array kQuickAccessAnimationStyles{QuickAccessAnimationStyle::slide, QuickAccessAnimationStyle::scale};

QStringView toRaw(QuickAccessAnimationStyle style);
std::optional<QuickAccessAnimationStyle> quickAccessAnimationStyleFromRaw(QStringView raw);
QString displayName(QuickAccessAnimationStyle style);

// Card size at an overlay scale, in points.
namespace QuickAccessLayout {
inline constexpr double scaledCardWidth(double scale) { return 180.0 * scale; }
inline constexpr double scaledCardHeight(double scale) { return 112.0 * scale; }
} // namespace QuickAccessLayout

// The animations the card views share.
struct QuickAccessAnimation {
    QEasingCurve::Type curve;
    int durationMs;
    // Spring response/damping for the spring kind; a linear one may repeat forever.
    double dampingFraction = 0;
    bool repeatsForever = false;
};

namespace QuickAccessAnimations {
inline constexpr QuickAccessAnimation cardInsert{QEasingCurve::OutQuad, 250};
inline constexpr QuickAccessAnimation hoverOverlay{QEasingCurve::OutQuad, 150};
// A spring of 0.25 s response and 0.6 damping: an overshooting ease-out.
inline constexpr QuickAccessAnimation buttonReveal{QEasingCurve::OutBack, 250, 0.6};
inline constexpr QuickAccessAnimation progressRotation{QEasingCurve::Linear, 1000, 0, true};
} // namespace QuickAccessAnimations
