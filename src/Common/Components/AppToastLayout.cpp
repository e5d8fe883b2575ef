#include "Common/Components/AppToastLayout.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The system colours the icons are tinted with.
const QColor kBlue(0, 122, 255), kCyan(50, 173, 230), kGreen(52, 199, 89), kMint(0, 199, 190), kOrange(255, 149, 0),
    kYellow(255, 204, 0), kRed(255, 59, 48), kPink(255, 45, 85);

}  // namespace

const AppToastStyleInfo& toastStyleInfo(AppToastStyle style)
{
    static const std::array<AppToastStyleInfo, 4> table{{
        {AppToastStyle::info, u"info.circle.fill", {kBlue, kCyan}},
        {AppToastStyle::success, u"checkmark.circle.fill", {kGreen, kMint}},
        {AppToastStyle::warning, u"exclamationmark.triangle.fill", {kOrange, kYellow}},
        {AppToastStyle::error, u"xmark.octagon.fill", {kRed, kPink}},
    }};
    return table[static_cast<size_t>(style)];
}

const AppToastMetrics& toastMetrics(AppToastVariant variant)
{
    static const AppToastMetrics regular{13, 15, 10, 16, 10, 14, 90, 40, 3};
    static const AppToastMetrics compact{11, 12, 7, 12, 7, 10, 64, 30, 2};
    return variant == AppToastVariant::regular ? regular : compact;
}

QFont toastTextFont(AppToastVariant variant)
{
    QFont font = QGuiApplication::font();
    // Points of the layout are device-independent pixels.
    font.setPixelSize(static_cast<int>(toastMetrics(variant).textFontSize));
    font.setWeight(QFont::Medium);
    return font;
}

QString toastDisplayText(const QString& message)
{
    QString text = message;
    text.replace(u"\r\n"_s, QString(QChar::LineSeparator));
    text.replace(u'\r', QChar::LineSeparator);
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

QSizeF layoutToastText(QTextLayout& layout, qreal width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    qreal height = 0;
    qreal textWidth = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        textWidth = std::max(textWidth, line.naturalTextWidth());
    }
    layout.endLayout();
    return {textWidth, height};
}

QFont toastActionFont(AppToastVariant variant)
{
    QFont font = toastTextFont(variant);
    font.setWeight(QFont::DemiBold);
    return font;
}

qreal toastActionWidth(const QString& title, AppToastVariant variant)
{
    return std::ceil(QFontMetricsF(toastActionFont(variant)).horizontalAdvance(title)) + 2 * AppToastControlMetrics::actionPadding;
}

namespace {

// Beside the text across the toast: the chrome, and the close control with its spacing.
qreal besideText(const AppToastPresentation& presentation)
{
    const qreal close = presentation.closable ? AppToastControlMetrics::closeSide + AppToastControlMetrics::spacing : 0;
    return toastMetrics(presentation.variant).chromeWidth() + close;
}

// Under the text: the button row with its spacing.
qreal underText(const AppToastPresentation& presentation)
{
    return presentation.actionTitle.isEmpty() ? 0 : AppToastControlMetrics::spacing + AppToastControlMetrics::actionHeight;
}

}  // namespace

AppToastParts toastParts(const AppToastPresentation& presentation, const QRectF& bounds)
{
    const AppToastMetrics& m = toastMetrics(presentation.variant);
    const QRectF content = bounds.adjusted(m.horizontalPadding, m.verticalPadding, -m.horizontalPadding, -m.verticalPadding);
    AppToastParts parts;
    // The message's row: all of the content above the button row.
    const QRectF row(content.left(), content.top(), content.width(), content.height() - underText(presentation));
    const qreal side = m.iconBoxSide();
    parts.icon = QRectF(row.left(), row.center().y() - side / 2, side, side);
    const qreal textLeft = parts.icon.right() + m.contentSpacing;
    qreal textRight = row.right();
    if (presentation.closable) {
        const qreal close = AppToastControlMetrics::closeSide;
        parts.close = QRectF(row.right() - close, row.top(), close, close);
        textRight = parts.close.left() - AppToastControlMetrics::spacing;
    }
    parts.text = QRectF(textLeft, row.top(), std::max(textRight - textLeft, qreal(0)), row.height());
    if (!presentation.actionTitle.isEmpty()) {
        const qreal width = std::min(toastActionWidth(presentation.actionTitle, presentation.variant), content.width());
        parts.action = QRectF(content.right() - width, content.bottom() - AppToastControlMetrics::actionHeight, width,
                              AppToastControlMetrics::actionHeight);
    }
    return parts;
}

QSizeF measuredToastSize(const QString& message, qreal maxWidth, AppToastVariant variant)
{
    return measuredToastSize(AppToastPresentation{message, AppToastStyle::info, variant, AppToastIconMode::symbol}, maxWidth);
}

QSizeF measuredToastSize(const AppToastPresentation& presentation, qreal maxWidth)
{
    const AppToastMetrics& m = toastMetrics(presentation.variant);
    const qreal beside = besideText(presentation);
    QTextLayout layout(toastDisplayText(presentation.message), toastTextFont(presentation.variant));
    const QSizeF textSize = layoutToastText(layout, std::max(maxWidth - beside, qreal(120)));
    qreal width = std::max(beside + std::ceil(textSize.width() + 2), m.minWidth);
    if (!presentation.actionTitle.isEmpty())
        width = std::max(width, 2 * m.horizontalPadding + toastActionWidth(presentation.actionTitle, presentation.variant));
    width = std::min(width, maxWidth);
    qreal textHeight = std::ceil(textSize.height());
    if (presentation.closable)
        textHeight = std::max(textHeight, AppToastControlMetrics::closeSide);
    const qreal height = std::max(textHeight + underText(presentation) + 2 * m.verticalPadding, m.minHeight);
    return {width, height};
}

QRectF toastFrame(const QString& message, AppToastPosition position, AppToastVariant variant, const QRect& visibleFrame)
{
    return toastFrame(AppToastPresentation{message, AppToastStyle::info, variant, AppToastIconMode::symbol}, position, visibleFrame);
}

QRectF toastFrame(const AppToastPresentation& presentation, AppToastPosition position, const QRect& visibleFrame)
{
    const QRectF v(visibleFrame);
    const QSizeF size = measuredToastSize(presentation, std::min(v.width() - 32, qreal(560)));
    const qreal x = v.center().x() - size.width() / 2;
    // Top-left coordinates: 36 points above the visible bottom edge, or below the top edge.
    const qreal y = position == AppToastPosition::bottomCenter ? v.bottom() - 36 - size.height() : v.top() + 36;
    return {QPointF(x, y), size};
}
