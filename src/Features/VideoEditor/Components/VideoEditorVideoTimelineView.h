#pragma once

#include "Features/VideoEditor/Components/VideoEditorTimelineGeometry.h"

#include <QWidget>

#include <functional>

class VideoEditorState;
class VideoEditorVideoTimelineFrameStrip;
class VideoEditorVideoTrimHandlesView;

// The timeline under the editor's player: a column of rows on one time axis across its whole
// width. The strip row shows the frame strip, the trim handles and the red playhead bar, and
// scrubs on every press and move over it (pausing playback at the first); below it the zoom and
// the speed track rows, while their switches are on (the speed row never for a GIF). Rounded, on
// a dark translucent background; its height follows the rows shown (64, 102 or 140 points with the
// default sizes) and is fixed, its width is whatever it is given.
//
// The track rows are made by the factories it is given: each is called once, with the state and
// the timeline as parent, and its widget is placed at the row's rectangle (the timeline's x,
// `trackHeight` tall) and shown or hidden with its row. An empty factory means that row is never
// shown and takes no height. The rows handle their own input; only the strip row scrubs.
//
// Keeps no edit data: it observes `state` (which outlives it) and edits only through its
// operations. GUI thread.
class VideoEditorVideoTimelineView : public QWidget {
    Q_OBJECT
public:
    using TrackRowFactory = std::function<QWidget*(VideoEditorState& state, QWidget* parent)>;
    struct TrackRows {
        TrackRowFactory zoom;
        TrackRowFactory speed;
    };

    // The editor's timeline: its rows are the zoom and speed tracks on the system's steady clock.
    explicit VideoEditorVideoTimelineView(VideoEditorState& state, QWidget* parent = nullptr);
    VideoEditorVideoTimelineView(VideoEditorState& state, TrackRows trackRows, QWidget* parent = nullptr,
                                 VideoEditorTimelineSizes sizes = {});
    ~VideoEditorVideoTimelineView() override;

    const VideoEditorTimelineSizes& sizes() const { return m_sizes; }
    // The rows shown now and where they are.
    VideoEditorTimelineRows rows() const;
    VideoEditorTimelineLayout rowLayout() const;

    // The parts, for placing and inspecting; owned by the timeline.
    QWidget* stripRow() const { return m_stripRow; }
    VideoEditorVideoTimelineFrameStrip* frameStrip() const { return m_frameStrip; }
    VideoEditorVideoTrimHandlesView* trimHandles() const { return m_trimHandles; }
    QWidget* zoomRow() const { return m_zoomRow; }
    QWidget* speedRow() const { return m_speedRow; }
    // The playhead bar in the strip row's coordinates.
    QRectF playheadRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void relayout();
    void updateFrameStrip();
    void scrubTo(double x);
    void endScrub();

    VideoEditorState& m_state;
    VideoEditorTimelineSizes m_sizes;
    QWidget* m_stripRow = nullptr;
    VideoEditorVideoTimelineFrameStrip* m_frameStrip = nullptr;
    VideoEditorVideoTrimHandlesView* m_trimHandles = nullptr;
    QWidget* m_playhead = nullptr;
    QWidget* m_zoomRow = nullptr;
    QWidget* m_speedRow = nullptr;
    bool m_scrubbing = false;  // a scrub gesture of this view runs
};
