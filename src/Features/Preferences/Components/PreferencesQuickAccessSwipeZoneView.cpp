#include "Features/Preferences/Components/PreferencesQuickAccessSwipeZoneView.h"

#include "Features/Preferences/Components/PreferencesQuickAccessPreviewSlotViews.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/PreferencesQuickAccess.h"
#include "Shared/Styles/DesignTokens.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace QuickAccessPreviewSwipeZone {

QString swipeActionTitle(std::optional<QuickAccessActionKind> action)
{
    if (!action)
        return L10n::Common::none();
    if (*action == QuickAccessActionKind::dismiss)
        return L10n::PreferencesQuickAccess::swipeActionDismiss();
    return settingsTitle(*action);
}

QString tooltip(QuickAccessSwipeDirection direction, std::optional<QuickAccessActionKind> action)
{
    return displayName(direction) + u": "_s + swipeActionTitle(action);
}

QString accessibleLabel(QuickAccessSwipeDirection direction, std::optional<QuickAccessActionKind> action)
{
    return displayName(direction) + u", "_s + swipeActionTitle(action);
}

QRectF targetRect(QPointF centre, double diameter)
{
    const QSizeF size(diameter + 72, diameter + 30);
    return QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
}

QFont targetLabelFont()
{
    QFont label;
    label.setPixelSize(10);
    label.setWeight(QFont::DemiBold);
    return label;
}

double targetReach(QuickAccessSwipeDirection direction, double diameter)
{
    const QRectF area = targetRect(QPointF(), diameter);
    const double orb = diameter * 1.1 / 2 + 1;
    const double label = QFontMetricsF(targetLabelFont()).horizontalAdvance(displayName(direction)) / 2;
    return std::min(area.width() / 2, std::max(orb, std::ceil(label)));
}

void paintTarget(QPainter& painter, const QRectF& area, std::optional<QuickAccessActionKind> action, bool isTargeted,
                 bool isHighlighted, double diameter, QuickAccessSwipeDirection direction, const QPalette& palette)
{
    const bool active = isTargeted || isHighlighted;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The label shrinks to 80 % before it is cut short.
    QFont label = targetLabelFont();
    if (const double natural = QFontMetricsF(label).horizontalAdvance(displayName(direction)); natural > area.width())
        label.setPixelSize(std::max(8, static_cast<int>(std::floor(10 * area.width() / natural))));
    const double labelHeight = QFontMetricsF(label).height();
    // The orb above the label, 7 apart, the pair centred in the area.
    const double top = area.center().y() - (diameter + 7 + labelHeight) / 2;
    const QPointF orbCentre(area.center().x(), top + diameter / 2);
    painter.save();
    painter.translate(orbCentre);
    if (active)
        painter.scale(1.1, 1.1);
    const QRectF inner(-10, -10, 20, 20);
    if (action) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, qRound(255 * 0.62)));
        painter.drawEllipse(inner);
        drawCentred(painter, tintedSymbol(systemImage(*action).toString(), 10, Qt::white, painter.device()->devicePixelRatioF()), inner);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, qRound(255 * 0.25)));
        painter.drawEllipse(inner);
        QPen dashed(QColor(255, 255, 255, qRound(255 * 0.5)), 1.5);
        dashed.setDashPattern({4 / 1.5, 4 / 1.5});
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(inner);
        QuickAccessPreviewSlots::paintPlus(painter, inner, 9);
    }
    if (active) {
        painter.setPen(QPen(ColorToken{ColorToken::Source::accent, 1}.resolve(palette), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(-diameter / 2, -diameter / 2, diameter, diameter));
    }
    painter.restore();
    painter.setFont(label);
    painter.setPen(active ? ColorToken{ColorToken::Source::primaryLabel, 1}.resolve(palette)
                          : ColorToken{ColorToken::Source::secondaryLabel, 0.7}.resolve(palette));
    const QRectF labelRect(area.left(), top + diameter + 7, area.width(), labelHeight);
    painter.drawText(labelRect, Qt::AlignCenter, QFontMetricsF(label).elidedText(displayName(direction), Qt::ElideRight, area.width()));
    painter.restore();
}

QRectF popoverRect(QPointF centre, QuickAccessSwipeDirection direction, std::optional<QuickAccessActionKind> action)
{
    const QSizeF size = QuickAccessPreviewSlots::popoverSize(displayName(direction), swipeActionTitle(action));
    return QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
}

void paintPopover(QPainter& painter, const QRectF& rect, QuickAccessSwipeDirection direction,
                  std::optional<QuickAccessActionKind> action, const QPalette& palette)
{
    QuickAccessPreviewSlots::paintPopoverBox(painter, rect, systemImage(direction).toString(), displayName(direction),
                                             swipeActionTitle(action), true, palette);
}

ArrowPoints arrowPoints(double width, double height, QuickAccessSwipeDirection direction, double cardWidth, double targetOffsetX,
                        double targetDiameter)
{
    const double s = direction == QuickAccessSwipeDirection::right ? 1 : -1;
    const double midY = height / 2;
    const QPointF start(width / 2 + (cardWidth / 2 + 10) * s, midY);
    const QPointF end(width / 2 + (targetOffsetX - targetDiameter / 2 - 4) * s, midY);
    const double k = (end.x() - start.x()) * 0.33;
    return {start, QPointF(start.x() + k, midY - 45), QPointF(end.x() - k, midY), end};
}

void paintArrow(QPainter& painter, const ArrowPoints& points, QuickAccessSwipeDirection direction, bool isHighlighted,
                const QPalette& palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = ColorToken{ColorToken::Source::secondaryLabel, isHighlighted ? 0.6 : 0.3}.resolve(palette);
    QPainterPath path(points.start);
    path.cubicTo(points.control1, points.control2, points.end);
    QPen pen(colour, isHighlighted ? 2.0 : 1.4);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    // The head: a filled triangle centred on the end, pointing away from the card.
    const double size = isHighlighted ? 10 : 8;
    const double s = direction == QuickAccessSwipeDirection::right ? 1 : -1;
    const double half = size / 2;
    QPainterPath head;
    head.moveTo(points.end + QPointF(half * s, 0));
    head.lineTo(points.end + QPointF(-half * s, -half));
    head.lineTo(points.end + QPointF(-half * s, half));
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(head);
    painter.restore();
}

} // namespace QuickAccessPreviewSwipeZone
