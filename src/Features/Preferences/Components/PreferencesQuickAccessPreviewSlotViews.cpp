#include "Features/Preferences/Components/PreferencesQuickAccessPreviewSlotViews.h"

#include "Shared/Styles/DesignTokens.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace QuickAccessPreviewSlots {

namespace {
QColor black(double opacity)
{
    return QColor(0, 0, 0, qRound(255 * opacity));
}

QColor white(double opacity)
{
    return QColor(255, 255, 255, qRound(255 * opacity));
}

// Sizes in points, drawn as device-independent pixels as the rest of the card is.
QFont sized(int points, QFont::Weight weight)
{
    QFont font;
    font.setPixelSize(points);
    font.setWeight(weight);
    return font;
}

// The caption fonts: 11 points, the smaller one 10.
QFont captionFont(bool smaller, QFont::Weight weight)
{
    return sized(smaller ? 10 : 11, weight);
}
} // namespace

QString tooltip(QuickAccessActionSlot slot, std::optional<QuickAccessActionKind> action)
{
    return action ? settingsTitle(*action) + u" - "_s + settingsTitle(slot) : settingsTitle(slot);
}

QFont textSlotFont(const QString& title, double maximumWidth)
{
    QFont font = sized(12, QFont::Medium);
    const double room = maximumWidth - 24;
    const double natural = QFontMetricsF(font).horizontalAdvance(title);
    if (natural > room && natural > 0)
        font.setPixelSize(std::max(9, static_cast<int>(std::floor(12 * room / natural))));
    return font;
}

QSizeF textSlotSize(std::optional<QuickAccessActionKind> action, double maximumWidth)
{
    if (!action)
        return {emptyTextSlotWidth, textSlotHeight};
    const QString title = settingsTitle(*action);
    const double width = QFontMetricsF(textSlotFont(title, maximumWidth)).horizontalAdvance(title) + 24;
    return {std::min(std::ceil(width), maximumWidth), textSlotHeight};
}

void paintPlus(QPainter& painter, const QRectF& frame, int size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(white(0.8), size >= 11 ? 2 : 1.6);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const QPointF c = frame.center();
    const double half = size / 2.0 - 1;
    painter.drawLine(c - QPointF(half, 0), c + QPointF(half, 0));
    painter.drawLine(c - QPointF(0, half), c + QPointF(0, half));
    painter.restore();
}

void paintTextSlot(QPainter& painter, const QRectF& rect, std::optional<QuickAccessActionKind> action, bool isEnabled,
                   bool isTargeted, const QPalette& palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = std::min(textSlotCornerRadius, rect.height() / 2);
    if (!action) {
        QPen dashed(white(0.5), 1);
        dashed.setDashPattern({4, 4});
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        paintPlus(painter, rect, 11);
    } else {
        const double opacity = painter.opacity();
        painter.setOpacity(opacity * (isEnabled ? 1 : disabledSlotOpacity));
        painter.setPen(Qt::NoPen);
        painter.setBrush(black(0.62));
        painter.drawRoundedRect(rect, radius, radius);
        const QString title = settingsTitle(*action);
        const QFont font = textSlotFont(title, rect.width());
        painter.setFont(font);
        painter.setPen(Qt::white);
        const QRectF text = rect.adjusted(12, 0, -12, 0);
        painter.drawText(text, Qt::AlignCenter, QFontMetricsF(font).elidedText(title, Qt::ElideRight, text.width()));
        painter.setOpacity(opacity);
    }
    if (isTargeted) {
        QPen ring(ColorToken{ColorToken::Source::accent, 1}.resolve(palette), 2);
        ring.setDashPattern({5 / 2.0, 4 / 2.0});
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(rect, radius, radius);
    }
    painter.restore();
}

void paintIconSlot(QPainter& painter, const QRectF& frame, std::optional<QuickAccessActionKind> action, bool isEnabled,
                   bool isTargeted, const QPalette& palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(frame.center() - QPointF(iconSlotCircle / 2, iconSlotCircle / 2), QSizeF(iconSlotCircle, iconSlotCircle));
    if (!action) {
        QPen dashed(white(0.5), 1);
        dashed.setDashPattern({3, 3});
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
        paintPlus(painter, circle, 9);
    } else {
        const double opacity = painter.opacity();
        painter.setOpacity(opacity * (isEnabled ? 1 : disabledSlotOpacity));
        painter.setPen(Qt::NoPen);
        painter.setBrush(black(0.62));
        painter.drawEllipse(circle);
        drawCentred(painter, tintedSymbol(systemImage(*action).toString(), 10, Qt::white, painter.device()->devicePixelRatioF()), circle);
        painter.setOpacity(opacity);
    }
    if (isTargeted) {
        painter.setPen(QPen(ColorToken{ColorToken::Source::accent, 1}.resolve(palette), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(frame.adjusted(1, 1, -1, -1));
    }
    painter.restore();
}

QColor regularMaterial(const QPalette& palette)
{
    QColor material = palette.color(QPalette::Window);
    material.setAlphaF(0.94);
    return material;
}

QSizeF popoverSize(const QString& title, const QString& subtitle)
{
    const QFontMetricsF titleMetrics(captionFont(false, QFont::DemiBold));
    const QFontMetricsF subtitleMetrics(captionFont(true, QFont::Normal));
    const double texts = std::max(titleMetrics.horizontalAdvance(title), subtitleMetrics.horizontalAdvance(subtitle));
    const double height = std::max(16.0, titleMetrics.height() + 1 + subtitleMetrics.height());
    return {std::ceil(10 + 16 + 8 + texts + 10), std::ceil(7 + height + 7)};
}

void paintPopoverBox(QPainter& painter, const QRectF& rect, const QString& symbol, const QString& title, const QString& subtitle,
                     bool isEnabled, const QPalette& palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(painter.opacity() * (isEnabled ? 1 : disabledPopoverOpacity));
    // Shadow, the material, its edge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(black(0.14 / 3));
    for (int i = 1; i <= 3; ++i)
        painter.drawRoundedRect(rect.translated(0, 3).adjusted(-i, -i, i, i), 8 + i, 8 + i);
    painter.setBrush(regularMaterial(palette));
    painter.setPen(QPen(isEnabled ? ColorToken{ColorToken::Source::primaryLabel, 0.12}.resolve(palette)
                                  : ColorToken{ColorToken::Source::secondaryLabel, 0.18}.resolve(palette),
                        1));
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

    const QColor primary = ColorToken{ColorToken::Source::primaryLabel, 1}.resolve(palette);
    const QRectF icon(rect.left() + 10, rect.center().y() - 8, 16, 16);
    drawCentred(painter, tintedSymbol(symbol, 12, primary, painter.device()->devicePixelRatioF()), icon);
    const QFont titleFont = captionFont(false, QFont::DemiBold), subtitleFont = captionFont(true, QFont::Normal);
    const QFontMetricsF titleMetrics(titleFont), subtitleMetrics(subtitleFont);
    const double textsHeight = titleMetrics.height() + 1 + subtitleMetrics.height();
    const double left = icon.right() + 8, top = rect.center().y() - textsHeight / 2;
    painter.setFont(titleFont);
    painter.setPen(primary);
    painter.drawText(QRectF(left, top, rect.right() - 10 - left, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(subtitleFont);
    painter.setPen(ColorToken{ColorToken::Source::secondaryLabel, 1}.resolve(palette));
    painter.drawText(QRectF(left, top + titleMetrics.height() + 1, rect.right() - 10 - left, subtitleMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    painter.restore();
}

} // namespace QuickAccessPreviewSlots
