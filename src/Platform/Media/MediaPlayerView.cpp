#include "Platform/Media/MediaPlayerView.h"

#include "Platform/Media/MediaPlayer.h"

#include <QPainter>

#include <algorithm>

MediaPlayerView::MediaPlayerView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MediaPlayerView::setPlayer(MediaPlayer* player)
{
    if (m_player == player)
        return;
    disconnect(m_frameConnection);
    m_player = player;
    if (player)
        m_frameConnection = connect(player, &MediaPlayer::frameChanged, this, qOverload<>(&QWidget::update));
    update();
}

QRectF MediaPlayerView::fittedRect(QSizeF frameSize, QSizeF viewSize)
{
    if (frameSize.isEmpty() || viewSize.isEmpty())
        return {};
    const double scale = std::min(viewSize.width() / frameSize.width(), viewSize.height() / frameSize.height());
    const QSizeF fitted = frameSize * scale;
    return QRectF(QPointF((viewSize.width() - fitted.width()) / 2, (viewSize.height() - fitted.height()) / 2), fitted);
}

void MediaPlayerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_player)
        return;
    const QImage frame = m_player->currentFrame();
    const QRectF target = fittedRect(frame.size(), size());
    if (target.isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, frame);
}
