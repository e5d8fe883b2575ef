#pragma once

#include "Platform/MediaPlayer.h"

#include <QPointer>
#include <QWidget>

#include <functional>

// The result card's preview picture: the player's current frame fitted whole into the view
// (letterboxed or pillarboxed) on black, with the card's top corners rounded by `cornerRadius`.
// No controls of its own; a click runs `onClick`. A player that goes away leaves it black.
// GUI thread only.
class RecordingPlayerView : public QWidget {
    Q_OBJECT
public:
    explicit RecordingPlayerView(QWidget* parent = nullptr);

    // Shows `player`'s frames from now on; the same player again changes nothing.
    void setPlayer(MediaPlayer* player);
    MediaPlayer* player() const { return m_player; }
    void setCornerRadius(double radius);
    void setOnClick(std::function<void()> onClick) { m_onClick = std::move(onClick); }

    // Where a frame of `frame` size is drawn in a view of `view` size: the largest rectangle of
    // the frame's aspect that fits, centred. Empty for an empty frame.
    static QRectF aspectFitRect(QSizeF frame, QSizeF view);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<MediaPlayer> m_player;
    double m_cornerRadius = 0;
    std::function<void()> m_onClick;
};
