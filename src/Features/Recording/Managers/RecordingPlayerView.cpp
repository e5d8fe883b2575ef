#include "Features/Recording/Managers/RecordingPlayerView.h"

#include "Platform/MediaPlayer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

RecordingPlayerView::RecordingPlayerView(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void RecordingPlayerView::setPlayer(MediaPlayer* player)
{
    if (player == m_player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (player)
        connect(player, &MediaPlayer::frameChanged, this, qOverload<>(&QWidget::update));
    update();
}

void RecordingPlayerView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    update();
}

QRectF RecordingPlayerView::aspectFitRect(QSizeF frame, QSizeF view)
{
    if (frame.isEmpty() || view.isEmpty())
        return {};
    const double scale = std::min(view.width() / frame.width(), view.height() / frame.height());
    const QSizeF fitted = frame * scale;
    return {(view.width() - fitted.width()) / 2, (view.height() - fitted.height()) / 2, fitted.width(), fitted.height()};
}

void RecordingPlayerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_cornerRadius > 0) {
        // Rounded at the top only: the seek bar continues the card below.
        const QRectF r = rect();
        QPainterPath clip;
        clip.addRoundedRect(r.adjusted(0, 0, 0, m_cornerRadius), m_cornerRadius, m_cornerRadius);
        painter.setClipPath(clip.intersected([&] {
            QPainterPath all;
            all.addRect(r);
            return all;
        }()));
    }
    painter.fillRect(rect(), Qt::black);
    if (!m_player)
        return;
    const QImage frame = m_player->currentFrame();
    if (frame.isNull())
        return;
    painter.drawImage(aspectFitRect(QSizeF(frame.size()), QSizeF(size())), frame);
}

void RecordingPlayerView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onClick)
        m_onClick();
}
