#include "Features/Recording/Overlays/KeystrokeOverlayWindow.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// White 0.12 at alpha 0.85.
QColor badgeBackground(bool translucent)
{
    return QColor::fromRgbF(0.12f, 0.12f, 0.12f, translucent ? 0.85f : 1.0f);
}

}  // namespace

KeystrokeOverlayWindow::KeystrokeOverlayWindow(const QRectF& recordingRect, const KeystrokeOverlayConfiguration& configuration,
                                               Environment environment)
    : RecordingEffectOverlayWindow(recordingRect, std::move(environment)), m_config(configuration)
{
    // The system font at the configured size in points (device-independent pixels), medium weight.
    m_font = font();
    m_font.setPixelSize(std::max(1, int(std::lround(m_config.fontSize))));
    m_font.setWeight(QFont::Medium);
}

KeystrokeOverlayWindow::~KeystrokeOverlayWindow() = default;

QSizeF KeystrokeOverlayWindow::badgeSize(QSizeF textSize)
{
    return {textSize.width() + 2 * kHorizontalPadding, textSize.height() + 2 * kVerticalPadding};
}

QRectF KeystrokeOverlayWindow::badgeFrame(QSizeF window, QSizeF badge, KeystrokeOverlayPosition position, double d)
{
    const double centreX = (window.width() - badge.width()) / 2;
    const double left = d, right = window.width() - d - badge.width();
    const double top = d, bottom = window.height() - d - badge.height();
    switch (position) {
    case KeystrokeOverlayPosition::bottomCenter: return {{centreX, bottom}, badge};
    case KeystrokeOverlayPosition::bottomLeft: return {{left, bottom}, badge};
    case KeystrokeOverlayPosition::bottomRight: return {{right, bottom}, badge};
    case KeystrokeOverlayPosition::topCenter: return {{centreX, top}, badge};
    case KeystrokeOverlayPosition::topLeft: return {{left, top}, badge};
    case KeystrokeOverlayPosition::topRight: return {{right, top}, badge};
    }
    return {{centreX, bottom}, badge};
}

void KeystrokeOverlayWindow::showKeystroke(const QString& text)
{
    m_text = text;
    const QFontMetricsF metrics(m_font);
    m_textSize = QSizeF(metrics.horizontalAdvance(text), metrics.height());
    m_hasBadge = true;
    m_animation.show(now(), m_config.displayDuration);
    effectsChanged();
}

QRectF KeystrokeOverlayWindow::badgeFrame() const
{
    if (!m_hasBadge)
        return {};
    return badgeFrame(QSizeF(size()), badgeSize(m_textSize), m_config.position, m_config.edgeOffset);
}

double KeystrokeOverlayWindow::badgeOpacity() const
{
    return m_hasBadge ? m_animation.opacity(now()) : 0;
}

double KeystrokeOverlayWindow::badgeScale() const
{
    return m_hasBadge ? m_animation.scale(now()) : 1;
}

QRectF KeystrokeOverlayWindow::drawnFrame(double time) const
{
    const QRectF frame = badgeFrame();
    const double scale = m_animation.scale(time);
    const QSizeF scaled = frame.size() * scale;
    return {frame.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled};
}

QPainterPath KeystrokeOverlayWindow::badgePath(double time) const
{
    const QRectF frame = drawnFrame(time);
    const double radius = kCornerRadius * m_animation.scale(time);
    QPainterPath path;
    path.addRoundedRect(frame, radius, radius);
    return path;
}

QRegion KeystrokeOverlayWindow::outlineAt(double time) const
{
    if (!m_hasBadge)
        return {};
    const double opacity = m_animation.opacity(time);
    if (isTranslucent())
        return opacity > 0 ? QRegion(drawnFrame(time).toAlignedRect().adjusted(-1, -1, 1, 1)) : QRegion();
    // Without translucency: from the key on until the fade is half done.
    return m_animation.isMostlyShown(time) ? regionOf(badgePath(time)) : QRegion();
}

void KeystrokeOverlayWindow::paintAt(QPainter& painter, double time, bool translucent)
{
    if (!m_hasBadge)
        return;
    const double opacity = m_animation.opacity(time);
    if (translucent ? opacity <= 0 : !m_animation.isMostlyShown(time))
        return;
    if (translucent)
        painter.setOpacity(opacity);
    const QPainterPath path = badgePath(time);
    if (translucent) {
        painter.fillPath(path, badgeBackground(true));
    } else {
        // Every pixel the shape shows, and only those.
        painter.setClipRegion(regionOf(path), Qt::IntersectClip);
        painter.fillRect(path.boundingRect().toAlignedRect(), badgeBackground(false));
    }
    // The text at its own size, scaled with the badge about its centre.
    const double scale = m_animation.scale(time);
    const QRectF frame = badgeFrame();
    painter.save();
    painter.translate(frame.center());
    painter.scale(scale, scale);
    painter.translate(-frame.center());
    painter.setFont(m_font);
    painter.setPen(Qt::white);
    // 14 in from the left, 7 from the top.
    const QRectF textFrame(frame.topLeft() + QPointF(kHorizontalPadding, kVerticalPadding - 1), m_textSize);
    painter.drawText(textFrame, Qt::AlignCenter | Qt::TextDontClip, m_text);
    painter.restore();
}

std::optional<double> KeystrokeOverlayWindow::nextChangeAt(double time) const
{
    return m_hasBadge ? m_animation.nextChange(time) : std::nullopt;
}
