#include "Features/Recording/Result/RecordingPlayerView.h"

#include "Platform/Media/MediaPlayer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

RecordingPlayerView::RecordingPlayerView(QWidget* parent) : MediaPlayerView(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void RecordingPlayerView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    update();
}

void RecordingPlayerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_cornerRadius > 0) {
        // Rounded at the top only: the seek bar continues the card below.
        const QRectF r = rect();
        QPainterPath rounded;
        rounded.addRoundedRect(r.adjusted(0, 0, 0, m_cornerRadius), m_cornerRadius, m_cornerRadius);
        QPainterPath all;
        all.addRect(r);
        painter.setClipPath(rounded.intersected(all));
    }
    painter.fillRect(rect(), Qt::black);
    const MediaPlayer* shown = player();
    if (!shown)
        return;
    const QImage frame = shown->currentFrame();
    if (!frame.isNull())
        painter.drawImage(fittedRect(QSizeF(frame.size()), QSizeF(size())), frame);
}

void RecordingPlayerView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onClick)
        m_onClick();
}
