#pragma once

#include "Features/VideoEditor/Components/VideoEditorVideoControlsLayout.h"

#include <QFont>
#include <QRectF>
#include <QWidget>

#include <vector>

class VideoEditorState;

// The bar of playback controls between the player and the timeline: the playhead time, a step
// back, play or pause, a step forward and the media's length in the middle, status badges on the
// right. It picks its size step from its own width and keeps the transport centred. It changes
// only the playhead and the playing state, through the state's operations. Space (no modifiers)
// in its window presses play. Geometry in the widget's points. GUI thread.
class VideoEditorVideoControlsView : public QWidget {
    Q_OBJECT
public:
    static constexpr double stepIntervalSeconds = 1.0;

    explicit VideoEditorVideoControlsView(VideoEditorState& state, QWidget* parent = nullptr);

    VideoControlsLayoutStyle layoutStyle() const;
    // The buttons' rectangles as laid out now.
    QRectF playButtonRect() const;
    QRectF stepBackwardRect() const;
    QRectF stepForwardRect() const;
    // The frames of the playhead time and the media's length.
    QRectF currentTimeRect() const;
    QRectF durationRect() const;
    // The badges shown now (those that fit beside the transport) and their rectangles, in order.
    std::vector<VideoControlsBadge> badges() const;
    std::vector<QRectF> badgeRects() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // `font`, made smaller where `text` would run past `width` (an hour's read-out in its frame).
    static QFont fittedTimeFont(QFont font, const QString& text, double width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Layout {
        VideoControlsMetrics metrics;
        QRectF currentTime;
        QRectF stepBackward;
        QRectF play;
        QRectF stepForward;
        QRectF duration;
        std::vector<VideoControlsBadge> badges;
        std::vector<QRectF> badgeRects;
    };
    Layout layout() const;
    std::vector<VideoControlsBadge> statusBadges() const;  // every badge whose condition holds
    double badgeWidth(const VideoControlsBadge& badge, const VideoControlsMetrics& metrics) const;
    void refresh();

    VideoEditorState& m_state;
    VideoControlsLayoutStyle m_style = VideoControlsLayoutStyle::wide;
    int m_pressed = -1;  // 0 back, 1 play, 2 forward while a button is held
};
