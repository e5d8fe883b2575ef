#include "Features/VideoEditor/Components/VideoEditorVideoTimelineView.h"

#include "Features/VideoEditor/Components/VideoEditorTimelineTrackRows.h"
#include "Features/VideoEditor/Components/VideoEditorVideoTimelineFrameStrip.h"
#include "Features/VideoEditor/Components/VideoEditorVideoTrimHandlesView.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Platform/Core/SteadyClock.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// The system red.
const QColor kTimelinePlayheadRed(255, 59, 48);

// The red bar over the strip row, as wide and tall as the row so that the bar's fractional x is
// kept; it repaints only the bar's old and new places. Takes no pointer input. Observes the
// playback state alone.
class VideoEditorTimelinePlayheadBar final : public QWidget {
public:
    VideoEditorTimelinePlayheadBar(VideoEditorState& state, QWidget* parent) : QWidget(parent), m_state(state)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(&state.playbackState(), &VideoEditorPlaybackState::currentTimeChanged, this,
                &VideoEditorTimelinePlayheadBar::moveBar);
        connect(&state.timeline(), &VideoEditorTimeline::durationChanged, this, &VideoEditorTimelinePlayheadBar::moveBar);
    }

    QRectF barRect() const
    {
        return VideoEditorTimelineGeometry::playheadRect(m_state.playbackState().currentTime(), m_state.duration(), width(),
                                                         height());
    }

    void moveBar()
    {
        const QRectF bar = barRect();
        if (bar == m_painted)
            return;
        update(m_painted.toAlignedRect().adjusted(-1, 0, 1, 0));
        update(bar.toAlignedRect().adjusted(-1, 0, 1, 0));
        m_painted = bar;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipPath(VideoEditorTimelineGeometry::stripRowClip(QSizeF(size())));
        m_painted = barRect();
        painter.fillRect(m_painted, kTimelinePlayheadRed);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        m_painted = barRect();
        QWidget::resizeEvent(event);
    }

private:
    VideoEditorState& m_state;
    QRectF m_painted;
};

}  // namespace

VideoEditorVideoTimelineView::VideoEditorVideoTimelineView(VideoEditorState& state, QWidget* parent)
    : VideoEditorVideoTimelineView(state, videoEditorTimelineTrackRows(SteadyClock::system()), parent)
{
}

VideoEditorVideoTimelineView::VideoEditorVideoTimelineView(VideoEditorState& state, TrackRows trackRows, QWidget* parent,
                                                           VideoEditorTimelineSizes sizes)
    : QWidget(parent), m_state(state), m_sizes(sizes)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Back to front: the strip, the handles, the playhead.
    m_stripRow = new QWidget(this);
    m_frameStrip = new VideoEditorVideoTimelineFrameStrip(m_stripRow);
    m_trimHandles = new VideoEditorVideoTrimHandlesView(state, m_stripRow);
    m_playhead = new VideoEditorTimelinePlayheadBar(state, m_stripRow);
    if (trackRows.zoom)
        m_zoomRow = trackRows.zoom(state, this);
    if (trackRows.speed)
        m_speedRow = trackRows.speed(state, this);

    connect(m_trimHandles, &VideoEditorVideoTrimHandlesView::tapped, this, [this](double x) {
        scrubTo(x);
        endScrub();
    });
    connect(&state.frameStrip(), &VideoEditorFrameStrip::frameThumbnailsChanged, this,
            &VideoEditorVideoTimelineView::updateFrameStrip);
    connect(&state.frameStrip(), &VideoEditorFrameStrip::isExtractingFramesChanged, this,
            &VideoEditorVideoTimelineView::updateFrameStrip);
    connect(&state.timeline(), &VideoEditorTimeline::trackVisibilityChanged, this, &VideoEditorVideoTimelineView::relayout);
    connect(&state, &VideoEditorState::assetChanged, this, &VideoEditorVideoTimelineView::relayout);

    updateFrameStrip();
    relayout();
}

// A scrub cut short by the view going leaves no mark behind: the playhead follows the player again.
VideoEditorVideoTimelineView::~VideoEditorVideoTimelineView()
{
    if (m_scrubbing)
        endScrub();
}

VideoEditorTimelineRows VideoEditorVideoTimelineView::rows() const
{
    const VideoEditorTimeline& timeline = m_state.timeline();
    VideoEditorTimelineRows shown =
        VideoEditorTimelineGeometry::rows(timeline.isZoomTrackVisible(), timeline.isSpeedTrackVisible(), m_state.isGIF());
    shown.zoom = shown.zoom && m_zoomRow;
    shown.speed = shown.speed && m_speedRow;
    return shown;
}

VideoEditorTimelineLayout VideoEditorVideoTimelineView::rowLayout() const
{
    return VideoEditorTimelineGeometry::layout(width(), m_sizes, rows());
}

QRectF VideoEditorVideoTimelineView::playheadRect() const
{
    return static_cast<VideoEditorTimelinePlayheadBar*>(m_playhead)->barRect();
}

QSize VideoEditorVideoTimelineView::sizeHint() const
{
    return QSize(600, int(std::ceil(VideoEditorTimelineGeometry::totalHeight(m_sizes, rows()))));
}

QSize VideoEditorVideoTimelineView::minimumSizeHint() const
{
    return QSize(0, int(std::ceil(VideoEditorTimelineGeometry::totalHeight(m_sizes, rows()))));
}

void VideoEditorVideoTimelineView::relayout()
{
    const VideoEditorTimelineLayout layout = rowLayout();
    const int total = int(std::ceil(layout.totalHeight));
    if (minimumHeight() != total || maximumHeight() != total) {
        setFixedHeight(total);
        updateGeometry();
    }
    m_stripRow->setGeometry(layout.stripRow.toAlignedRect());
    const QSizeF rowSize = layout.stripRow.size();
    m_frameStrip->setGeometry(VideoEditorFrameStripGeometry::stripRect(rowSize).toAlignedRect());
    m_trimHandles->setGeometry(QRect(QPoint(0, 0), rowSize.toSize()));
    m_playhead->setGeometry(QRect(QPoint(0, 0), rowSize.toSize()));
    const auto place = [](QWidget* row, const std::optional<QRectF>& rect) {
        if (!row)
            return;
        if (rect)
            row->setGeometry(rect->toAlignedRect());
        row->setVisible(rect.has_value());
    };
    place(m_zoomRow, layout.zoomRow);
    place(m_speedRow, layout.speedRow);
    update();
}

void VideoEditorVideoTimelineView::updateFrameStrip()
{
    m_frameStrip->setContent(m_state.frameStrip().frameThumbnails(), m_state.frameStrip().isExtractingFrames());
}

void VideoEditorVideoTimelineView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    background.addRoundedRect(QRectF(rect()), VideoEditorTimelineGeometry::cornerRadius,
                              VideoEditorTimelineGeometry::cornerRadius);
    painter.fillPath(background, QColor::fromRgbF(0, 0, 0, 0.2f));
}

void VideoEditorVideoTimelineView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

// The scrub gesture: every press and move over the strip row scrubs, the first pausing.
void VideoEditorVideoTimelineView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_scrubbing || !m_stripRow->geometry().contains(event->position().toPoint())) {
        event->ignore();
        return;
    }
    m_scrubbing = true;
    scrubTo(event->position().x() - m_stripRow->x());
}

void VideoEditorVideoTimelineView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_scrubbing) {
        event->ignore();
        return;
    }
    scrubTo(event->position().x() - m_stripRow->x());
}

void VideoEditorVideoTimelineView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_scrubbing || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_scrubbing = false;
    endScrub();
}

void VideoEditorVideoTimelineView::scrubTo(double x)
{
    if (!m_state.playbackState().isScrubbing()) {
        m_state.startScrubbing();
        m_state.pause();
    }
    // The state clamps into the kept range; the player runs only the newest of the seeks asked.
    m_state.scrub(VideoEditorTimelineGeometry::time(x, m_stripRow->width(), m_state.duration()));
}

void VideoEditorVideoTimelineView::endScrub() { m_state.endScrubbing(); }
