#include "Features/QuickAccess/QuickAccessPosition.h"

#include "Shared/Localization/Texts/PreferencesQuickAccess.h"

QStringView toRaw(QuickAccessPosition position)
{
    switch (position) {
    case QuickAccessPosition::topLeft: return u"topLeft";
    case QuickAccessPosition::topRight: return u"topRight";
    case QuickAccessPosition::bottomLeft: return u"bottomLeft";
    case QuickAccessPosition::bottomRight: return u"bottomRight";
    }
    return u"bottomRight";
}

std::optional<QuickAccessPosition> quickAccessPositionFromRaw(QStringView raw)
{
    for (QuickAccessPosition position : kQuickAccessPositions) {
        if (toRaw(position) == raw)
            return position;
    }
    return std::nullopt;
}

bool isLeftSide(QuickAccessPosition position)
{
    return position == QuickAccessPosition::topLeft || position == QuickAccessPosition::bottomLeft;
}

namespace {

double cornerY(QuickAccessPosition position, QSizeF panel, QRectF frame, double padding)
{
    const bool top = position == QuickAccessPosition::topLeft || position == QuickAccessPosition::topRight;
    // y grows upwards: the frame's top edge is its largest y.
    return top ? frame.y() + frame.height() - panel.height() - padding : frame.y() + padding;
}

} // namespace

QPointF calculateOrigin(QuickAccessPosition position, QSizeF panel, QRectF frame, double padding)
{
    const double x = isLeftSide(position) ? frame.x() + padding : frame.x() + frame.width() - panel.width() - padding;
    return {x, cornerY(position, panel, frame, padding)};
}

QPointF offscreenOrigin(QuickAccessPosition position, QSizeF panel, QRectF frame, double padding)
{
    const double x = isLeftSide(position) ? frame.x() - panel.width() - 50 : frame.x() + frame.width() + 50;
    return {x, cornerY(position, panel, frame, padding)};
}

QStringView toRaw(QuickAccessAnimationStyle style)
{
    return style == QuickAccessAnimationStyle::scale ? u"scale" : u"slide";
}

std::optional<QuickAccessAnimationStyle> quickAccessAnimationStyleFromRaw(QStringView raw)
{
    for (QuickAccessAnimationStyle style : kQuickAccessAnimationStyles) {
        if (toRaw(style) == raw)
            return style;
    }
    return std::nullopt;
}

QString displayName(QuickAccessAnimationStyle style)
{
    return style == QuickAccessAnimationStyle::scale ? L10n::PreferencesQuickAccess::animationStyleScale()
                                                     : L10n::PreferencesQuickAccess::animationStyleSlide();
}
