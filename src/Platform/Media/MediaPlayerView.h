#pragma once

#include "Platform/Media/MediaPlayer.h"

#include <QPointer>
#include <QWidget>

// Shows a MediaPlayer's current frame scaled to fit the widget with its aspect ratio kept,
// centred on black (bars above and below, or at the sides). Repaints when the frame changes.
// No controls of its own. GUI thread.
class MediaPlayerView : public QWidget {
    Q_OBJECT
public:
    explicit MediaPlayerView(QWidget* parent = nullptr);

    MediaPlayer* player() const { return m_player; }
    // Shows `player` (none: black); the same player again changes nothing. The view does not
    // own the player.
    void setPlayer(MediaPlayer* player);

    // Where a frame of `frameSize` is drawn in a view of `viewSize`: the largest rectangle of the
    // frame's aspect ratio that fits, centred. Empty when either size is empty.
    static QRectF fittedRect(QSizeF frameSize, QSizeF viewSize);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<MediaPlayer> m_player;
    QMetaObject::Connection m_frameConnection;
};
