#include "Features/Annotate/InlineOutput/CaptureOutputButton.h"

#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kButtonHorizontalPadding = 12;
constexpr int kHeight = 28;
constexpr double kRadius = 6;

QFont buttonFont(QFont font)
{
    font.setPixelSize(13);
    font.setWeight(QFont::Medium);
    return font;
}
}  // namespace

CaptureOutputButton::CaptureOutputButton(const QString& title, bool isPrimary, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), m_isPrimary(isPrimary)
{
    setText(title);
    setFont(buttonFont(font()));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFixedHeight(kHeight);
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

QSize CaptureOutputButton::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(text()) + 2 * kButtonHorizontalPadding, kHeight};
}

void CaptureOutputButton::enterEvent(QEnterEvent* event)
{
    m_isHovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void CaptureOutputButton::leaveEvent(QEvent* event)
{
    m_isHovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void CaptureOutputButton::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = OvetDadevovizaTheme::colorScheme(palette());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    QColor fill = Qt::transparent;
    if (m_isPrimary) {
        fill = OvetDadevovizaTheme::brandBlue();
        if (m_isHovered)
            fill.setAlphaF(0.88);
    } else if (m_isHovered) {
        fill = OvetDadevovizaTheme::hoverBackground(scheme);
    }
    painter.fillPath(shape, fill);
    if (!m_isPrimary) {
        painter.setPen(QPen(OvetDadevovizaTheme::divider(scheme), 1));
        painter.drawPath(shape);
    }
    painter.setPen(m_isPrimary ? QColor(Qt::white) : OvetDadevovizaTheme::icon(scheme));
    painter.setFont(font());
    painter.drawText(rect().adjusted(kButtonHorizontalPadding, 0, -kButtonHorizontalPadding, 0), Qt::AlignCenter | Qt::TextSingleLine,
                     text());
}
