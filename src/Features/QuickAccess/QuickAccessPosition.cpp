#include "Features/QuickAccess/QuickAccessPosition.h"

#include "Shared/Extensions/RawValueTable.h"
#include "Shared/Localization/Texts/PreferencesQuickAccess.h"

namespace {

constexpr std::array kQuickAccessPositionRaws{
    std::pair{QuickAccessPosition::topLeft, QStringView(u"topLeft")},
    std::pair{QuickAccessPosition::topRight, QStringView(u"topRight")},
    std::pair{QuickAccessPosition::bottomLeft, QStringView(u"bottomLeft")},
    std::pair{QuickAccessPosition::bottomRight, QStringView(u"bottomRight")},
};

constexpr std::array kQuickAccessAnimationStyleRaws{
    std::pair{QuickAccessAnimationStyle::slide, QStringView(u"slide")},
    std::pair{QuickAccessAnimationStyle::scale, QStringView(u"scale")},
};

} // namespace

QStringView toRaw(QuickAccessPosition position)
{
    return RawValueTable::rawOf(kQuickAccessPositionRaws, position);
}

std::optional<QuickAccessPosition> quickAccessPositionFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kQuickAccessPositionRaws, raw);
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
    return RawValueTable::rawOf(kQuickAccessAnimationStyleRaws, style);
}

std::optional<QuickAccessAnimationStyle> quickAccessAnimationStyleFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kQuickAccessAnimationStyleRaws, raw);
}

QString displayName(QuickAccessAnimationStyle style)
{
    return style == QuickAccessAnimationStyle::scale ? L10n::PreferencesQuickAccess::animationStyleScale()
                                                     : L10n::PreferencesQuickAccess::animationStyleSlide();
}
