#include "Features/VideoEditor/Components/VideoEditorVideoTrimHandlesView.h"

#include "Features/VideoEditor/VideoEditorState.h"
#include "Shared/Styles/DesignTokens.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The system yellow.
const QColor kTrimYellow(255, 204, 0);
constexpr int kTrimChevronSize = 16;

}  // namespace

VideoEditorVideoTrimHandlesView::VideoEditorVideoTrimHandlesView(VideoEditorState& state, QWidget* parent,
                                                                 VideoEditorTrimMetrics metrics)
    : QWidget(parent), m_state(state), m_metrics(metrics)
{
    VideoEditorTimeline& timeline = state.timeline();
    for (auto signal : {&VideoEditorTimeline::durationChanged, &VideoEditorTimeline::trimStartChanged,
                        &VideoEditorTimeline::trimEndChanged})
        connect(&timeline, signal, this, qOverload<>(&QWidget::update));
}

VideoEditorTrimLayout VideoEditorVideoTrimHandlesView::trimLayout() const
{
    const VideoEditorTimeline& timeline = m_state.timeline();
    return VideoEditorTrimGeometry::layout(timeline.trimStart(), timeline.trimEnd(), timeline.duration(), width(), height(),
                                           m_metrics);
}

void VideoEditorVideoTrimHandlesView::paintEvent(QPaintEvent*)
{
    const VideoEditorTrimLayout layout = trimLayout();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(VideoEditorTimelineGeometry::stripRowClip(QSizeF(size())));

    const QColor dim = QColor::fromRgbF(0, 0, 0, 0.5f);
    painter.fillRect(layout.leftDim, dim);
    painter.fillRect(layout.rightDim, dim);

    // The frame's line lies inside its edge.
    const double inset = m_metrics.frameLineWidth / 2;
    const QRectF frame = layout.keptFrame.adjusted(inset, inset, -inset, -inset);
    if (frame.width() > 0) {
        painter.setPen(QPen(kTrimYellow, m_metrics.frameLineWidth));
        painter.setBrush(Qt::NoBrush);
        const double radius = std::max(0.0, m_metrics.frameCornerRadius - inset);
        painter.drawRoundedRect(frame, radius, radius);
    }

    const qreal ratio = devicePixelRatioF();
    if (m_chevronRatio != ratio) {
        const QColor tint = QColor::fromRgbF(0, 0, 0, 0.5f);
        m_startChevron = tintedSymbol(u"chevron.compact.left"_s, kTrimChevronSize, tint, ratio);
        m_endChevron = tintedSymbol(u"chevron.compact.right"_s, kTrimChevronSize, tint, ratio);
        m_chevronRatio = ratio;
    }
    painter.setPen(Qt::NoPen);
    const auto paintHandle = [&](const QRectF& rect, bool dragging, const QPixmap& chevron) {
        painter.setBrush(dragging ? QColor(Qt::white) : kTrimYellow);
        painter.drawRoundedRect(rect, m_metrics.handleCornerRadius, m_metrics.handleCornerRadius);
        drawCentred(painter, chevron, rect);
    };
    paintHandle(layout.startHandle, isDraggingStart(), m_startChevron);
    paintHandle(layout.endHandle, isDraggingEnd(), m_endChevron);
}

void VideoEditorVideoTrimHandlesView::mousePressEvent(QMouseEvent* event)
{
    const VideoEditorTrimHandle hit =
        event->button() == Qt::LeftButton && m_pressed == VideoEditorTrimHandle::none
            ? VideoEditorTrimGeometry::handleAt(trimLayout(), event->position())
            : VideoEditorTrimHandle::none;
    if (hit == VideoEditorTrimHandle::none) {
        event->ignore();
        return;
    }
    m_pressed = hit;
    m_pressPosition = event->position();
    event->accept();
}

void VideoEditorVideoTrimHandlesView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed == VideoEditorTrimHandle::none) {
        event->ignore();
        return;
    }
    const QPointF travel = event->position() - m_pressPosition;
    if (m_dragging == VideoEditorTrimHandle::none && std::hypot(travel.x(), travel.y()) < m_metrics.minimumDragDistance)
        return;
    dragTo(event->position().x());
}

void VideoEditorVideoTrimHandlesView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressed == VideoEditorTrimHandle::none || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const bool dragged = m_dragging != VideoEditorTrimHandle::none;
    endDrag();
    if (!dragged)
        emit tapped(m_pressPosition.x());
}

// One change of the drag: the first captures the playhead; each writes the trim.
void VideoEditorVideoTrimHandlesView::dragTo(double pointerX)
{
    if (m_dragging == VideoEditorTrimHandle::none) {
        m_dragPlayheadTime = m_state.playbackState().currentTime();
        m_dragging = m_pressed;
        update();
    }
    const double w = width();
    const MediaTime duration = m_state.duration();
    double x = std::max(0.0, std::min(w, pointerX));
    x = VideoEditorTrimGeometry::snappedOffset(x, m_dragPlayheadTime, duration, w, m_metrics.playheadSnapThreshold);
    const MediaTime t = VideoEditorTrimGeometry::timeAtOffset(x, w, duration);
    if (m_dragging == VideoEditorTrimHandle::start)
        m_state.setTrimStart(t, true);
    else
        m_state.setTrimEnd(t, true);
}

void VideoEditorVideoTrimHandlesView::endDrag()
{
    const bool wasDragging = m_dragging != VideoEditorTrimHandle::none;
    m_pressed = VideoEditorTrimHandle::none;
    m_dragging = VideoEditorTrimHandle::none;
    m_dragPlayheadTime.reset();
    if (wasDragging)
        update();
}
