#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"

#include "Platform/Desktop/MotionPreference.h"
#include "Shared/Styles/ApplicationTheme.h"
#include "Shared/Styles/DesignTokens.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace VSDesignSystem {

QColor ColorToken::resolve(ColorScheme scheme) const
{
    return scheme == ColorScheme::dark ? QColor::fromRgbF(1, 1, 1, float(dark)) : QColor::fromRgbF(0, 0, 0, float(light));
}

QColor ColorToken::resolve(const QPalette& palette) const
{
    return resolve(ApplicationTheme::schemeOf(palette));
}

QFont systemFont(int pixelSize, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QColor systemGreen(double opacity)
{
    QColor c(52, 199, 89);
    c.setAlphaF(float(opacity));
    return c;
}

QColor systemOrange(double opacity)
{
    QColor c(255, 149, 0);
    c.setAlphaF(float(opacity));
    return c;
}

namespace Typography {

const QFont& heading()
{
    static const QFont font = systemFont(24, QFont::Bold);
    return font;
}

const QFont& body()
{
    static const QFont font = systemFont(13, QFont::Normal);
    return font;
}

} // namespace Typography

ColorScheme schemeOf(const QWidget& widget)
{
    return ApplicationTheme::schemeOf(widget.palette());
}

Label::Label(const QString& text, const QFont& font, ColorToken color, QWidget* parent) : QLabel(text, parent), m_color(color)
{
    setFont(font);
    // Its text is window text also on a card that is a button (whose text role would be taken).
    setForegroundRole(QPalette::WindowText);
    recolour();
}

Label* Label::heading(const QString& text, QWidget* parent)
{
    return new Label(text, Typography::heading(), Colors::primary, parent);
}

Label* Label::body(const QString& text, QWidget* parent)
{
    return new Label(text, Typography::body(), Typography::bodyColor, parent);
}

void Label::setColor(ColorToken color)
{
    m_color = color;
    recolour();
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        recolour();
}

void Label::recolour()
{
    if (m_recolouring)
        return;
    m_recolouring = true;
    QPalette p = palette();
    const ColorScheme scheme = parentWidget() ? ApplicationTheme::schemeOf(parentWidget()->palette())
                                              : ApplicationTheme::schemeOf(QGuiApplication::palette());
    p.setColor(QPalette::WindowText, m_color.resolve(scheme));
    p.setColor(QPalette::Text, m_color.resolve(scheme));
    setPalette(p);
    m_recolouring = false;
}

void paintRoundedRect(QPainter& painter, const QRectF& frame, double radius, const QColor& fill, const std::optional<QColor>& stroke)
{
    QPainterPath shape;
    shape.addRoundedRect(frame, radius, radius);
    painter.fillPath(shape, fill);
    if (stroke)
        painter.strokePath(shape, QPen(*stroke, 1));
}

SymbolTile::SymbolTile(const QString& symbol, int size, double radius, int symbolSize, QWidget* parent)
    : QWidget(parent), m_symbol(symbol), m_radius(radius), m_symbolSize(symbolSize)
{
    setFixedSize(size, size);
}

void SymbolTile::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = schemeOf(*this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintRoundedRect(p, QRectF(rect()), m_radius, Colors::secondaryButtonFill.resolve(scheme));
    drawCentred(p, tintedSymbol(m_symbol, m_symbolSize, Colors::primary.resolve(scheme), devicePixelRatioF()), QRectF(rect()));
}

ButtonLook buttonLook(ButtonStyle style, bool disabled, bool pressed, ColorScheme scheme)
{
    switch (style) {
    case ButtonStyle::primary:
        return {systemFont(14, QFont::DemiBold), Colors::primary.resolve(scheme),
                (disabled ? Colors::secondaryButtonFill : Colors::buttonFill).resolve(scheme), Colors::buttonStroke.resolve(scheme),
                pressed ? 0.8 : 1.0};
    case ButtonStyle::secondary:
        return {systemFont(14, QFont::Medium), Colors::secondary.resolve(scheme), Colors::secondaryButtonFill.resolve(scheme),
                Colors::secondaryButtonStroke.resolve(scheme), pressed ? 0.7 : 1.0};
    case ButtonStyle::success:
        return {systemFont(14, QFont::DemiBold), Colors::primary.resolve(scheme), systemGreen(0.3), systemGreen(0.5),
                pressed ? 0.8 : 1.0};
    }
    return {};
}

Button::Button(const QString& text, ButtonStyle style, QWidget* parent) : QAbstractButton(parent), m_style(style)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Button::setStyle(ButtonStyle style)
{
    m_style = style;
    update();
}

void Button::setDisabledLook(bool disabled)
{
    m_disabledLook = disabled;
    update();
}

void Button::setSmall(bool small)
{
    m_small = small;
    updateGeometry();
    update();
}

ButtonLook Button::look() const
{
    ButtonLook l = buttonLook(m_style, m_disabledLook, isDown(), schemeOf(*this));
    if (m_small)
        l.font.setPixelSize(12);
    return l;
}

QSize Button::sizeHint() const
{
    const QFontMetrics metrics(look().font);
    const int h = m_small ? buttonHorizontalMargin * 3 / 4 : buttonHorizontalMargin;
    const int v = m_small ? buttonVerticalMargin * 3 / 4 : buttonVerticalMargin;
    return {metrics.horizontalAdvance(text()) + 2 * h, metrics.height() + 2 * v};
}

void Button::paintEvent(QPaintEvent*)
{
    const ButtonLook l = look();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(l.opacity);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = frame.height() / 2;
    paintRoundedRect(p, frame, radius, l.fill);
    p.setFont(l.font);
    p.setPen(l.label);
    p.drawText(rect(), Qt::AlignCenter, text());
    paintRoundedRect(p, frame, radius, Qt::transparent, hasFocus() ? palette().color(QPalette::Highlight) : l.stroke);
}

} // namespace VSDesignSystem

VuroMotionPreferences& VuroMotionPreferences::shared()
{
    static VuroMotionPreferences instance(MotionPreference::shared());
    return instance;
}

bool VuroMotionPreferences::reduceMotion() const
{
    return m_source.reducesMotion();
}
