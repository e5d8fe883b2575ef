#pragma once

#include "Features/VideoEditor/Components/VideoEditorSegmentTrackGeometry.h"
#include "Features/VideoEditor/Components/VideoEditorSpeedRatePicker.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>

class QMenu;
class SteadyClock;
class VideoEditorState;
struct VideoEditorSegmentTrackRules;

// One row of the timeline that shows the speed or the zoom segments of the edit and lets the user
// add, select, move, resize, enable, disable and delete them (and, for speed, re-rate them in a
// popover). 32 points tall; the whole video spans its width, x = 0 at its left edge. Every pointer
// input is the track's own and is resolved by its own hit-test on x.
//
// A single click waits the style's double-click interval, so that a double click runs only its
// action (speed: the rate picker; zoom: the zoom's settings in the right sidebar); a press that
// moves 3 points or more is a drag. A drag draws the segment from a local preview on every move,
// writes it into the state at most once per 1/30 s of `clock` and once more at release, all of
// it one undo step (VideoEditorState::beginDragEdit). Writes only through the state's operations.
// GUI thread.
class VideoEditorSegmentTrack : public QWidget {
    Q_OBJECT
public:
    VideoEditorSegmentTrack(VideoEditorState& state, SegmentTrackKind kind, SteadyClock& clock, QWidget* parent = nullptr);
    ~VideoEditorSegmentTrack() override;

    static VideoEditorSegmentTrack* speedTrack(VideoEditorState& state, SteadyClock& clock, QWidget* parent = nullptr)
    {
        return new VideoEditorSegmentTrack(state, SegmentTrackKind::speed, clock, parent);
    }
    static VideoEditorSegmentTrack* zoomTrack(VideoEditorState& state, SteadyClock& clock, QWidget* parent = nullptr)
    {
        return new VideoEditorSegmentTrack(state, SegmentTrackKind::zoom, clock, parent);
    }

    SegmentTrackKind kind() const;
    // The time axis at the current width.
    SegmentTrackAxis axis() const;
    // The segments as the state holds them (never the drag preview), in drawing order.
    QList<TrackSegment> segments() const;
    // Where the segment with `id` is drawn: the preview's place while it is dragged.
    std::optional<SegmentLayout> drawnLayout(const QUuid& id) const;

    bool isHovering() const { return m_isHovering; }
    QPointF hoverLocation() const { return m_hoverLocation; }
    bool shouldShowPlaceholder() const;
    // The placeholder's rectangle, wherever it is shown or not.
    QRectF placeholderRect() const;
    SegmentDragMode dragMode() const { return m_dragMode; }
    const std::optional<TrackSegment>& dragPreview() const { return m_dragPreview; }

    // The speed block's rate picker while it is open.
    VideoEditorSpeedRatePicker* ratePicker() const { return m_ratePicker; }
    std::optional<QUuid> ratePickerSegmentId() const;
    // Opens the rate picker over the speed block of `id` (moving it there when open elsewhere).
    void openRatePicker(const QUuid& id);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A context menu was built and shown (it closes and deletes itself).
    void contextMenuShown(QMenu* menu);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::optional<qsizetype> hitTest(double x) const;
    void singleClick(double x);
    void doubleClick(double x);
    void beginDrag(double x);
    void continueDrag(double deltaX);
    void commitPreview(bool force);
    void endDrag();
    void setHover(bool hovering, QPointF location);
    void updatePlaceholderFade();
    void animateDragScale(bool dragging);
    void stateChanged();
    void fireSingleClick();

    void paintLabel(QPainter& painter);
    void paintBlock(QPainter& painter, const TrackSegment& drawn, const SegmentLayout& layout, bool selected,
                    bool dragging, bool overlapsZoom);
    void paintPlaceholder(QPainter& painter);
    QPixmap symbol(const QString& name, int size, const QColor& color);
    QRectF labelRect() const;
    // The speed block's overlap mark, in track points; none when it is not drawn.
    std::optional<QRectF> trailingMarkRect(const SegmentLayout& layout, const SegmentBlockLook& look) const;

    VideoEditorState& m_state;
    QPointer<VideoEditorState> m_stateAlive;
    const VideoEditorSegmentTrackRules& m_rules;
    SteadyClock& m_clock;

    // press, click and double click
    std::optional<QPointF> m_pressPosition;
    bool m_pressIsDoubleClick = false;
    bool m_dragStarted = false;
    QTimer m_pendingClick;
    double m_pendingClickX = 0;

    // drag
    SegmentDragMode m_dragMode = SegmentDragMode::none;
    std::optional<QUuid> m_dragSegmentId;
    double m_dragInitialStart = 0;
    double m_dragInitialEnd = 0;
    std::optional<TrackSegment> m_dragPreview;
    SegmentWriteThrottle m_throttle;
    bool m_dragEditOpen = false;

    // hover and animations
    bool m_isHovering = false;
    QPointF m_hoverLocation;
    QVariantAnimation m_placeholderFade;
    double m_placeholderOpacity = 0;
    QVariantAnimation m_dragScale;
    double m_dragScaleValue = 1;
    std::optional<QUuid> m_scaledSegmentId;

    QPointer<VideoEditorSpeedRatePicker> m_ratePicker;
    std::optional<QUuid> m_ratePickerSegmentId;
    QHash<QString, QPixmap> m_symbols;
};
