#pragma once

#include "Common/VideoEditor/MediaTime.h"
#include "Features/VideoEditor/Components/VideoEditorTimelineGeometry.h"

#include <QPixmap>
#include <QPointF>
#include <QWidget>

#include <optional>

class VideoEditorState;

// The trim handles over the timeline's frame strip: dims the media outside the kept range, frames
// the kept range in yellow and offers a start and an end handle. A handle drag begins after the
// pointer travelled 10 points; every move of it then writes the trim through
// VideoEditorState::setTrimStart/End(t, true) (one undo step per move that changed the value),
// snapping to the playhead as it stood when the drag began. A dragged handle is white.
//
// The view covers the whole strip row (its coordinates are the row's, x shared with the timeline)
// and paints its 60-point content centred on it, under the row's rounded clip. A press outside
// both handles' hit areas is ignored, so it reaches the row beneath; a press on a handle released
// before the drag began emits tapped(). Reads the trim and the playhead of `state`, which outlives
// the view. GUI thread.
class VideoEditorVideoTrimHandlesView : public QWidget {
    Q_OBJECT
public:
    explicit VideoEditorVideoTrimHandlesView(VideoEditorState& state, QWidget* parent = nullptr,
                                             VideoEditorTrimMetrics metrics = {});

    const VideoEditorTrimMetrics& metrics() const { return m_metrics; }
    // What the view draws now, in its own coordinates.
    VideoEditorTrimLayout trimLayout() const;
    bool isDraggingStart() const { return m_dragging == VideoEditorTrimHandle::start; }
    bool isDraggingEnd() const { return m_dragging == VideoEditorTrimHandle::end; }

signals:
    // A press on a handle came up before the drag began, at `x` in the view's coordinates.
    void tapped(double x);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void dragTo(double pointerX);
    void endDrag();

    VideoEditorState& m_state;
    VideoEditorTrimMetrics m_metrics;
    VideoEditorTrimHandle m_pressed = VideoEditorTrimHandle::none;
    VideoEditorTrimHandle m_dragging = VideoEditorTrimHandle::none;
    QPointF m_pressPosition;
    // The playhead when the drag began: the snap target for the whole drag.
    std::optional<MediaTime> m_dragPlayheadTime;
    // The chevrons, tinted once per pixel ratio.
    QPixmap m_startChevron;
    QPixmap m_endChevron;
    qreal m_chevronRatio = 0;
};
