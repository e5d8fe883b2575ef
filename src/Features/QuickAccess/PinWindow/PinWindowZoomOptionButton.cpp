#include "Features/QuickAccess/PinWindow/PinWindowZoomOptionButton.h"

#include "Features/QuickAccess/PinWindow/PinWindowHoverProgress.h"
#include "Shared/Styles/DesignTokens.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kOptionHeight = 25, kOptionMargin = 8, kOptionSpacing = 7, kOptionSymbolWidth = 12, kOptionMinimumSpacer = 4;

QColor optionAlpha(QColor c, double a)
{
    c.setAlphaF(a);
    return c;
}

QFont optionTitleFont(QFont font)
{
    font.setPointSizeF(11);
    font.setWeight(QFont::DemiBold);
    return font;
}

}  // namespace

PinWindowZoomOptionButton::PinWindowZoomOptionButton(QString title, std::optional<QString> systemImage, bool isSelected,
                                                     QWidget* parent)
    : QAbstractButton(parent), m_systemImage(std::move(systemImage)), m_isSelected(isSelected)
{
    setText(title);
    setFont(optionTitleFont(font()));
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(kOptionHeight);
    m_hover = new PinWindowHoverProgress(hoverAnimationMilliseconds, [this] { update(); }, this);
}

bool PinWindowZoomOptionButton::isHovering() const
{
    return m_hover->isActive();
}

double PinWindowZoomOptionButton::hoverProgress() const
{
    return m_hover->value();
}

QSize PinWindowZoomOptionButton::sizeHint() const
{
    int width = 2 * kOptionMargin + fontMetrics().horizontalAdvance(text()) + kOptionSpacing + kOptionMinimumSpacer;
    if (m_systemImage)
        width += kOptionSymbolWidth + kOptionSpacing;
    if (m_isSelected)
        width += kOptionSpacing + kOptionSymbolWidth;
    return {width, kOptionHeight};
}

void PinWindowZoomOptionButton::enterEvent(QEnterEvent* event)
{
    m_hover->setActive(true);
    QAbstractButton::enterEvent(event);
}

void PinWindowZoomOptionButton::leaveEvent(QEvent* event)
{
    m_hover->setActive(false);
    QAbstractButton::leaveEvent(event);
}

void PinWindowZoomOptionButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor primary = palette().color(QPalette::WindowText);
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(body, cornerRadius, cornerRadius);
    const double fill = m_isSelected ? 0.10 : m_hover->between(0, 0.075);
    const double stroke = m_isSelected ? 0.08 : m_hover->between(0, 0.08);
    if (fill > 0)
        p.fillPath(shape, optionAlpha(primary, fill));
    if (stroke > 0 || hasFocus()) {
        p.setPen(QPen(optionAlpha(primary, hasFocus() ? 0.24 : stroke), 1));
        p.drawPath(shape);
    }
    const bool strong = m_isSelected || m_hover->isActive();
    const QColor foreground = strong ? primary : palette().color(QPalette::PlaceholderText);
    int x = kOptionMargin;
    const int symbolTop = (height() - kOptionSymbolWidth) / 2;
    if (m_systemImage) {
        drawCentred(p, tintedSymbol(*m_systemImage, kOptionSymbolWidth, foreground, devicePixelRatioF()),
                    QRectF(x, symbolTop, kOptionSymbolWidth, kOptionSymbolWidth));
        x += kOptionSymbolWidth + kOptionSpacing;
    }
    const int checkWidth = m_isSelected ? kOptionSpacing + kOptionSymbolWidth : 0;
    const QRect titleRect(x, 0, std::max(0, width() - kOptionMargin - checkWidth - kOptionMinimumSpacer - x), height());
    QFont f = font();
    // Shrinks to three quarters of its size before it is cut.
    if (const int full = fontMetrics().horizontalAdvance(text()); full > titleRect.width() && full > 0)
        f.setPointSizeF(f.pointSizeF() * std::max(0.75, double(titleRect.width()) / full));
    p.setFont(f);
    p.setPen(foreground);
    p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(f).elidedText(text(), Qt::ElideRight, titleRect.width()));
    if (m_isSelected)
        drawCentred(p, tintedSymbol(QStringLiteral("checkmark"), kOptionSymbolWidth, foreground, devicePixelRatioF()),
                    QRectF(width() - kOptionMargin - kOptionSymbolWidth, symbolTop, kOptionSymbolWidth, kOptionSymbolWidth));
}
