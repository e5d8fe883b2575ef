#include "Features/History/HistoryPanelControls.h"

#include "Shared/Styles/DesignTokens.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace HistoryChrome {

QRect deviceRect(const QRectF& base, double scale)
{
    const QPointF topLeft = base.topLeft() * scale;
    const QPointF bottomRight = base.bottomRight() * scale;
    return QRect(QPoint(qRound(topLeft.x()), qRound(topLeft.y())),
                 QPoint(qRound(bottomRight.x()) - 1, qRound(bottomRight.y()) - 1));
}

QFont chromeFont(double pixelSize, QFont::Weight weight)
{
    QFont f = QGuiApplication::font();
    f.setPixelSize(std::max(1, qRound(pixelSize)));
    f.setWeight(weight);
    return f;
}

QColor white(double opacity)
{
    return QColor::fromRgbF(1, 1, 1, float(opacity));
}

QColor black(double opacity)
{
    return QColor::fromRgbF(0, 0, 0, float(opacity));
}

QColor mix(const QColor& from, const QColor& to, double t)
{
    // A spring's overshoot takes `t` past 1: the blend stays a colour.
    const auto blend = [t](float a, float b) { return std::clamp(float(a + (b - a) * t), 0.0f, 1.0f); };
    return QColor::fromRgbF(blend(from.redF(), to.redF()), blend(from.greenF(), to.greenF()),
                            blend(from.blueF(), to.blueF()), blend(from.alphaF(), to.alphaF()));
}

QColor primary(ColorScheme scheme, double opacity)
{
    return scheme == ColorScheme::dark ? white(opacity * 0.92) : black(opacity * 0.88);
}

QColor secondary(ColorScheme scheme, double opacity)
{
    return scheme == ColorScheme::dark ? white(opacity * 0.55) : black(opacity * 0.5);
}

QColor accent(double opacity)
{
    QColor c = QGuiApplication::palette().color(QPalette::Highlight);
    c.setAlphaF(float(opacity));
    return c;
}

QColor chromeSurfaceFill(ColorScheme scheme, HistoryBackgroundStyle style)
{
    if (scheme == ColorScheme::dark)
        return white(0.07);
    return white(style == HistoryBackgroundStyle::solid ? 0.76 : 0.52);
}

QColor chromeSurfaceBorder(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? white(0.08) : white(0.64);
}

QColor chromeSurfaceShadow(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? black(0.18) : black(0.07);
}

void drawCapsuleShadow(QPainter& painter, const QRectF& capsule, const QColor& color, double radius, double offsetY)
{
    // A blur approximated by rings that widen and fade.
    const int steps = 6;
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = steps; i >= 1; --i) {
        const double grow = radius * i / steps;
        QColor c = color;
        c.setAlphaF(float(color.alphaF() * (1.0 - double(i - 1) / steps) / steps * 2));
        const QRectF r = capsule.translated(0, offsetY).adjusted(-grow, -grow, grow, grow);
        painter.setBrush(c);
        painter.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }
    painter.restore();
}

}  // namespace HistoryChrome

using namespace HistoryChrome;

HistoryScaledButton::HistoryScaledButton(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void HistoryScaledButton::setPanelScale(double scale)
{
    if (m_scale == scale)
        return;
    m_scale = scale;
    resizeToBase();
    update();
}

void HistoryScaledButton::setColorScheme(ColorScheme scheme)
{
    if (m_scheme == scheme)
        return;
    m_scheme = scheme;
    update();
}

QSize HistoryScaledButton::sizeHint() const
{
    const QSizeF s = baseSize() * m_scale;
    return {qRound(s.width()), qRound(s.height())};
}

void HistoryScaledButton::resizeToBase()
{
    resize(sizeHint());
    updateGeometry();
}

void HistoryScaledButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(m_scale, m_scale);
    if (isDown())
        painter.setOpacity(0.75);
    paintBase(painter);
}

void HistoryScaledButton::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void HistoryScaledButton::leaveEvent(QEvent* event)
{
    m_hovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

HistorySelectionPill::HistorySelectionPill(const QString& title, Style style, QWidget* parent)
    : HistoryScaledButton(parent), m_style(style), m_drawnSelection(new HistoryAnimatedValue(0, this))
{
    setText(title);
    resizeToBase();
    connect(m_drawnSelection, &HistoryAnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
}

void HistorySelectionPill::setSelected(bool selected, const std::optional<HistoryMotion>& motion)
{
    m_selected = selected;
    m_drawnSelection->setTarget(selected ? 1 : 0, motion);
}

QSizeF HistorySelectionPill::baseSize() const
{
    const QFontMetricsF metrics(chromeFont(m_style.fontSize, QFont::DemiBold));
    const double width = std::ceil(metrics.horizontalAdvance(text())) + 2 * m_style.horizontalPadding;
    return {std::max(width, m_style.minWidth.value_or(0)), std::ceil(metrics.height()) + 2 * m_style.verticalPadding};
}

void HistorySelectionPill::paintBase(QPainter& painter)
{
    const bool dark = colorScheme() == ColorScheme::dark;
    const QRectF r(QPointF(0, 0), baseSize());
    const QRectF stroke = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath capsule;
    capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
    painter.setClipPath(capsule);
    // The unselected look blended towards the selected one.
    const double t = drawnSelection();
    const QColor fill = dark ? white(0.08) : black(0.05);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, mix(fill, accent(dark ? 0.95 : 0.98), t));
    g.setColorAt(1, mix(fill, accent(dark ? 0.82 : 0.9), t));
    painter.fillPath(capsule, g);
    const QColor outline = mix(dark ? white(0.08 * 0.45) : white(0.64 * 0.7), white(0.08), t);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(stroke, stroke.height() / 2, stroke.height() / 2);
    painter.setPen(mix(primary(colorScheme(), 0.82), white(1), t));
    painter.setFont(chromeFont(m_style.fontSize, QFont::DemiBold));
    painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text());
}

HistoryControlButton::HistoryControlButton(const QString& symbol, double diameter, QWidget* parent)
    : HistoryScaledButton(parent), m_symbol(symbol), m_diameter(diameter)
{
    resizeToBase();
}

void HistoryControlButton::setSymbol(const QString& symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    update();
}

void HistoryControlButton::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    update();
}

void HistoryControlButton::paintBase(QPainter& painter)
{
    const bool dark = colorScheme() == ColorScheme::dark;
    const QRectF r(0, 0, m_diameter, m_diameter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_active ? accent(dark ? 0.26 : 0.16) : (dark ? white(0.08) : white(0.72)));
    painter.drawEllipse(r);
    if (m_active) {
        painter.setPen(QPen(accent(dark ? 0.45 : 0.35), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    const double symbolSize = m_diameter > 34 ? 11 : 10.5;
    const QColor tint = m_active ? accent() : primary(colorScheme(), 0.86);
    const QPixmap icon = tintedSymbol(m_symbol, qRound(symbolSize * 1.4), tint, panelScale() * devicePixelRatioF());
    drawCentred(painter, icon, r);
}

HistorySelectionControlButton::HistorySelectionControlButton(const QString& title, const QString& symbol,
                                                             bool isDestructive, QWidget* parent)
    : HistoryScaledButton(parent), m_symbol(symbol), m_destructive(isDestructive)
{
    setText(title);
    resizeToBase();
}

namespace {
constexpr double kSelectionFont = 11, kSelectionSymbol = 13, kSelectionGap = 5;
}

QSizeF HistorySelectionControlButton::baseSize() const
{
    const QFontMetricsF metrics(chromeFont(kSelectionFont, QFont::DemiBold));
    return {kSelectionSymbol + kSelectionGap + std::ceil(metrics.horizontalAdvance(text())),
            std::max(kSelectionSymbol, std::ceil(metrics.height()))};
}

void HistorySelectionControlButton::paintBase(QPainter& painter)
{
    const QColor tint = m_destructive ? QColor(255, 59, 48) : primary(colorScheme(), 0.82);
    const QSizeF size = baseSize();
    const QRectF symbolRect(0, (size.height() - kSelectionSymbol) / 2, kSelectionSymbol, kSelectionSymbol);
    drawCentred(painter, tintedSymbol(m_symbol, qRound(kSelectionSymbol), tint, panelScale() * devicePixelRatioF()),
                symbolRect);
    painter.setPen(tint);
    painter.setFont(chromeFont(kSelectionFont, QFont::DemiBold));
    painter.drawText(QRectF(kSelectionSymbol + kSelectionGap, 0, size.width() - kSelectionSymbol - kSelectionGap,
                            size.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}
