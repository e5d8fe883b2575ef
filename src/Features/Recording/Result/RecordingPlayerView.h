#pragma once

#include "Platform/Media/MediaPlayerView.h"

#include <functional>

// The result card's preview picture: the player's view, with the card's top corners rounded by
// `cornerRadius`. No controls of its own; a click runs `onClick`. A player that goes away leaves
// it black. GUI thread only.
class RecordingPlayerView : public MediaPlayerView {
    Q_OBJECT
public:
    explicit RecordingPlayerView(QWidget* parent = nullptr);

    void setCornerRadius(double radius);
    void setOnClick(std::function<void()> onClick) { m_onClick = std::move(onClick); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double m_cornerRadius = 0;
    std::function<void()> m_onClick;
};
