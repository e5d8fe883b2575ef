#include "Features/History/HistoryBackdropView.h"

#include "Features/History/HistoryPanelControls.h"
#include "Shared/Styles/WindowSurfacePalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

using namespace HistoryChrome;

namespace {

// A gradient from the top-leading to the bottom-trailing corner through three evenly spaced colours.
QLinearGradient diagonal(const QRectF& r, const QColor& first, const QColor& second, const QColor& third)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, first);
    g.setColorAt(0.5, second);
    g.setColorAt(1, third);
    return g;
}

// An ellipse of `diameter` blurred by `blur`, centred at `centre`: a radial fade over the blur.
void paintGlow(QPainter& p, QPointF centre, double diameter, double blur, const QColor& color)
{
    const double outer = diameter / 2 + blur;
    QRadialGradient g(centre, outer);
    QColor clear = color;
    clear.setAlphaF(0);
    QColor half = color;
    half.setAlphaF(color.alphaF() / 2);
    g.setColorAt(0, color);
    g.setColorAt(diameter / 2 / outer, half);
    g.setColorAt(1, clear);
    p.fillRect(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer), g);
}

void paintCompactOverlay(QPainter& p, const QRectF& r, bool dark)
{
    const QColor faint = primary(dark ? ColorScheme::dark : ColorScheme::light, dark ? 0.12 : 0.08);
    // Toolbar row.
    const QRectF toolbar(r.left(), r.top(), r.width(), 14);
    p.fillRect(toolbar, dark ? white(0.06) : black(0.04));
    const double dotY = toolbar.center().y() - 1.75;
    const QColor dots[] = {QColor(255, 95, 87), QColor(254, 188, 46), QColor(40, 200, 64)};
    for (int i = 0; i < 3; ++i) {
        QColor c = dots[i];
        c.setAlphaF(0.9f);
        p.setBrush(c);
        p.drawEllipse(QRectF(r.left() + 6 + i * (3.5 + 3), dotY, 3.5, 3.5));
    }
    const double circleX = r.right() - 6 - 5;
    p.setBrush(faint);
    p.drawEllipse(QRectF(circleX, toolbar.center().y() - 2.5, 5, 5));
    double pillX = circleX - 3 * 10 - 2 * 3;  // three pills just before the circle
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 0 ? accent() : faint);
        p.drawRoundedRect(QRectF(pillX + i * 13, toolbar.center().y() - 2.5, 10, 5), 2.5, 2.5);
    }
    // Card row: three cards centred, 6 below the toolbar.
    const double rowWidth = 3 * 16 + 2 * 6;
    const double x0 = r.center().x() - rowWidth / 2;
    const QColor fill = dark ? white(0.12) : white(0.78);
    for (int i = 0; i < 3; ++i) {
        QColor c = fill;
        if (i > 0)
            c.setAlphaF(fill.alphaF() * 0.68f);
        const QRectF card(x0 + i * 22, toolbar.bottom() + 6, 16, 26);
        p.setBrush(c);
        p.setPen(QPen(dark ? white(0.08) : black(0.06), 0.5));
        p.drawRoundedRect(card, 2, 2);
        p.setPen(Qt::NoPen);
    }
}

}  // namespace

void paintHistoryBackdrop(QPainter& p, const QRectF& r, const HistoryBackdropLook& look)
{
    const bool dark = look.scheme == ColorScheme::dark;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QPainterPath clip;
    clip.addRoundedRect(r, look.cornerRadius, look.cornerRadius);
    p.setClipPath(clip, Qt::IntersectClip);
    const QColor solid = WindowSurfacePalette::backgroundColor(look.appearance);
    if (look.compact) {
        p.fillRect(r, look.style == HistoryBackgroundStyle::hud ? QColor::fromRgbF(0.15f, 0.15f, 0.15f) : solid);
        paintCompactOverlay(p, r, dark);
    } else if (look.style == HistoryBackgroundStyle::solid) {
        p.fillRect(r, solid);
    } else {
        // The material: a translucent base the window's own background shows through.
        p.fillRect(r, dark ? QColor::fromRgbF(0.11f, 0.11f, 0.12f, 0.62f) : QColor::fromRgbF(0.96f, 0.96f, 0.97f, 0.62f));
        p.fillRect(r, diagonal(r, white(dark ? 0.05 : 0.18), black(dark ? 0.12 : 0.05), white(dark ? 0.03 : 0.12)));
        paintGlow(p, r.center() + QPointF(-170, -120), 220, 90, white(dark ? 0.06 : 0.38));
        paintGlow(p, r.center() + QPointF(180, 128), 240, 90, black(dark ? 0.08 : 0.03));
        p.fillRect(r, diagonal(r, white(dark ? 0.05 : 0.24), Qt::transparent, black(dark ? 0.10 : 0.03)));
    }
    p.restore();
}

HistoryBackdropView::HistoryBackdropView(HistoryBackdropLook look, QWidget* parent) : QWidget(parent), m_look(look)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HistoryBackdropView::setLook(const HistoryBackdropLook& look)
{
    if (m_look == look)
        return;
    m_look = look;
    update();
}

void HistoryBackdropView::setPanelScale(double scale)
{
    if (m_scale == scale || scale <= 0)
        return;
    m_scale = scale;
    update();
}

void HistoryBackdropView::paintEvent(QPaintEvent*)
{
    // The gradients and glows under a rounded clip are slow to fill, and every card's repaint
    // shows the backdrop again.
    QPainter painter(this);
    const PaintKey key {m_look, m_scale, WindowSurfacePalette::backgroundColor(m_look.appearance).rgba()};
    m_painted.draw(painter, *this, key, [this](QPainter& p) {
        p.scale(m_scale, m_scale);
        paintHistoryBackdrop(p, QRectF(QPointF(0, 0), QSizeF(size()) / m_scale), m_look);
    });
}
