#include "Common/Components/AppToastLayout.h"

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

QSizeF measuredToastSize(const QString& message, qreal maxWidth, AppToastVariant variant)
{
    const AppToastMetrics& m = toastMetrics(variant);
    const qreal chrome = m.chromeWidth();
    QTextLayout layout(toastDisplayText(message), toastTextFont(variant));
    const QSizeF textSize = layoutToastText(layout, std::max(maxWidth - chrome, qreal(120)));
    const qreal width = std::min(std::max(chrome + std::ceil(textSize.width() + 2), m.minWidth), maxWidth);
    const qreal height = std::max(std::ceil(textSize.height()) + 2 * m.verticalPadding, m.minHeight);
    return {width, height};
}

QRectF toastFrame(const QString& message, AppToastPosition position, AppToastVariant variant, const QRect& visibleFrame)
{
    const QRectF v(visibleFrame);
    const QSizeF size = measuredToastSize(message, std::min(v.width() - 32, qreal(560)), variant);
    const qreal x = v.center().x() - size.width() / 2;
    // Top-left coordinates: 36 points above the visible bottom edge, or below the top edge.
    const qreal y = position == AppToastPosition::bottomCenter ? v.bottom() - 36 - size.height() : v.top() + 36;
    return {QPointF(x, y), size};
}
