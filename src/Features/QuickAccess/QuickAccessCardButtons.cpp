#include "Features/QuickAccess/QuickAccessCardButtons.h"

#include "Shared/Components/PointerHover.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>

namespace QuickAccessCardButtonLook {

static QColor black(double opacity) { return QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity)); }
static QColor white(double opacity) { return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity)); }

QColor iconBackground(bool enabled, bool pressed, bool hovering)
{
    if (!enabled)
        return black(0.4);
    if (pressed)
        return white(0.5);
    if (hovering)
        return white(0.35);
    return black(0.6);
}

QColor iconForeground(bool enabled) { return white(enabled ? 1.0 : 0.7); }

QColor textBackground(bool enabled, bool hovering)
{
    if (!enabled)
        return black(0.45);
    if (hovering)
        return white(0.35);
    return black(0.6);
}

QColor textForeground(bool enabled) { return white(enabled ? 1.0 : 0.75); }

// The reveal's opacity (an overshooting curve may pass 1) and scale about the centre.
static void applyReveal(QPainter& painter, const QWidget& button, Reveal reveal)
{
    double opacity = std::clamp(reveal.opacity, 0.0, 1.0);
    if (button.property(dimmedProperty).toBool())
        opacity *= 0.6;
    painter.setOpacity(opacity);
    if (reveal.scale != 1) {
        const QPointF centre = QRectF(button.rect()).center();
        painter.translate(centre);
        painter.scale(reveal.scale, reveal.scale);
        painter.translate(-centre);
    }
}

} // namespace QuickAccessCardButtonLook

namespace L = QuickAccessCardButtonLook;

QuickAccessIconButton::QuickAccessIconButton(QString icon, std::function<void()> action,
                                             std::optional<QString> helpText, QWidget* parent)
    : QAbstractButton(parent), m_icon(std::move(icon)), m_action(std::move(action))
{
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::NoFocus);
    if (helpText)
        setToolTip(*helpText);
    m_pressedReset = new QTimer(this);
    m_pressedReset->setSingleShot(true);
    m_pressedReset->setInterval(L::pressedResetMs);
    connect(m_pressedReset, &QTimer::timeout, this, [this] {
        m_pressed = false;
        update();
    });
    connect(this, &QAbstractButton::clicked, this, &QuickAccessIconButton::press);
    m_hover = new PointerHover(this);
    connect(m_hover, &PointerHover::hoveringChanged, this, &QuickAccessIconButton::setHovering);
}

void QuickAccessIconButton::setIcon(const QString& icon)
{
    m_icon = icon;
    update();
}

void QuickAccessIconButton::setReveal(L::Reveal reveal)
{
    m_reveal = reveal;
    update();
}

QSize QuickAccessIconButton::sizeHint() const { return {int(L::iconSize), int(L::iconSize)}; }

void QuickAccessIconButton::press()
{
    if (!isEnabled())
        return;
    m_pressed = true;
    update();
    if (m_action)
        m_action();
    m_pressedReset->start();
}

void QuickAccessIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    L::applyReveal(painter, *this, m_reveal);
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    if (m_pressed)
        painter.scale(L::pressedScale, L::pressedScale);
    painter.translate(-centre);
    painter.setPen(Qt::NoPen);
    painter.setBrush(L::iconBackground(isEnabled(), m_pressed, m_hovering));
    painter.drawEllipse(QRectF(rect()));

    const QRectF glyph(centre - QPointF(6, 6), QSizeF(12, 12));
    QPixmap pixmap = SymbolIcon::named(m_icon).pixmap(glyph.size().toSize(), devicePixelRatioF());
    if (pixmap.isNull())
        return;
    QPainter tint(&pixmap);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(pixmap.rect(), L::iconForeground(isEnabled()));
    tint.end();
    painter.drawPixmap(glyph.toRect(), pixmap);
}

void QuickAccessIconButton::setHovering(bool hovering)
{
    m_hovering = hovering && isEnabled();
    setCursor(m_hovering ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void QuickAccessIconButton::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && m_hover)
        setHovering(m_hover->isHovering());
}

QuickAccessTextButton::QuickAccessTextButton(QString label, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), m_action(std::move(action))
{
    setFocusPolicy(Qt::NoFocus);
    setText(label);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (isEnabled() && m_action)
            m_action();
    });
    resize(sizeHint());
    m_hover = new PointerHover(this);
    connect(m_hover, &PointerHover::hoveringChanged, this, &QuickAccessTextButton::setHovering);
}

void QuickAccessTextButton::setReveal(L::Reveal reveal)
{
    m_reveal = reveal;
    update();
}

void QuickAccessTextButton::setLabel(const QString& label)
{
    setText(label);
    resize(sizeHint());
    updateGeometry();
}

QFont QuickAccessTextButton::labelFont() const
{
    QFont f = font();
    f.setPointSizeF(12);
    f.setWeight(QFont::Medium);
    return f;
}

QSize QuickAccessTextButton::sizeHint() const
{
    const QFontMetricsF metrics(labelFont());
    return QSizeF(metrics.horizontalAdvance(text()) + 2 * L::textHorizontalPadding,
                  metrics.height() + 2 * L::textVerticalPadding)
        .toSize();
}

void QuickAccessTextButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    L::applyReveal(painter, *this, m_reveal);
    const QRectF r(rect());
    const double radius = std::min(L::textCornerRadius, r.height() / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(L::textBackground(isEnabled(), m_hovering));
    painter.drawRoundedRect(r, radius, radius);
    painter.setFont(labelFont());
    painter.setPen(L::textForeground(isEnabled()));
    painter.drawText(r, Qt::AlignCenter, text());
}

void QuickAccessTextButton::setHovering(bool hovering)
{
    m_hovering = hovering && isEnabled();
    update();
}

void QuickAccessTextButton::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && m_hover)
        setHovering(m_hover->isHovering());
}
