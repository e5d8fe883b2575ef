#include "Features/VideoEditor/Components/VideoEditorVideoPlayerSection.h"

#include "Features/VideoEditor/Components/VideoEditorZoomPreviewOverlay.h"
#include "Features/VideoEditor/Services/VideoEditorExporter.h"
#include "Features/VideoEditor/Services/ZoomCompositor.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Platform/Media/MediaPlayer.h"

#include <QPainter>
#include <QTimer>

#include <utility>

VideoEditorVideoPlayerSection::VideoEditorVideoPlayerSection(VideoEditorState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_indicator(new VideoEditorZoomPreviewOverlay(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent, false);

    MediaPlayer& player = m_state.player();
    connect(&player, &MediaPlayer::frameChanged, this, &VideoEditorVideoPlayerSection::requestComposition);
    VideoEditorPlaybackState& playback = m_state.playbackState();
    connect(&playback, &VideoEditorPlaybackState::currentTimeChanged, this, [this] {
        updateZoomState();
        // Playing brings a frame with each move; paused, the camera may change on the same frame.
        if (!m_state.playbackState().isPlaying())
            requestComposition();
    });

    VideoEditorTimeline& timeline = m_state.timeline();
    connect(&timeline, &VideoEditorTimeline::zoomSegmentsChanged, this, &VideoEditorVideoPlayerSection::scheduleRebuild);
    connect(&timeline, &VideoEditorTimeline::durationChanged, this, &VideoEditorVideoPlayerSection::scheduleRebuild);
    VideoEditorRecordingInfo& recording = m_state.recordingInfo();
    connect(&recording, &VideoEditorRecordingInfo::autoFocusPathsChanged, this, &VideoEditorVideoPlayerSection::scheduleRebuild);
    connect(&recording, &VideoEditorRecordingInfo::zoomTransitionDurationChanged, this,
            &VideoEditorVideoPlayerSection::scheduleRebuild);
    connect(&m_state.exportOptions(), &VideoEditorExportOptions::exportSettingsChanged, this,
            &VideoEditorVideoPlayerSection::scheduleRebuild);
    VideoEditorBackground& background = m_state.background();
    connect(&background, &VideoEditorBackground::canvasAssigned, this, &VideoEditorVideoPlayerSection::scheduleRebuild);
    connect(&background, &VideoEditorBackground::backgroundAlignmentChanged, this,
            &VideoEditorVideoPlayerSection::scheduleRebuild);
    connect(&m_state, &VideoEditorState::assetChanged, this, &VideoEditorVideoPlayerSection::scheduleRebuild);
    connect(&m_state, &VideoEditorState::metadataLoaded, this, &VideoEditorVideoPlayerSection::scheduleRebuild);

    rebuildCompositor();
    updateZoomState();
}

VideoEditorVideoPlayerSection::~VideoEditorVideoPlayerSection()
{
    // Each waits for the frame it composes; its answer to this widget is then dropped with it.
    m_compositor.reset();
    m_busyCompositor.reset();
}

QSize VideoEditorVideoPlayerSection::sizeHint() const { return {640, 360}; }

QSize VideoEditorVideoPlayerSection::minimumSizeHint() const { return {0, minimumPreviewHeight}; }

PreviewCanvasLayout VideoEditorVideoPlayerSection::canvasLayout() const
{
    const VideoEditorBackground& background = m_state.background();
    PreviewCanvasInput input;
    input.container = size();
    input.naturalSize = m_state.naturalSize();
    input.exportSize = m_state.exportSettings().exportSize(input.naturalSize);
    input.padding = background.backgroundPadding();
    input.cornerRadius = background.backgroundCornerRadius();
    input.shadowIntensity = background.backgroundShadowIntensity();
    input.hasBackgroundStyle = !background.backgroundStyle().isNone();
    input.alignment = background.backgroundAlignment();
    return previewCanvasLayout(input);
}

void VideoEditorVideoPlayerSection::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The frame shown is the whole written frame: until one is composed at the new size it is
    // drawn scaled into the new canvas, so nothing of the old place is left behind.
    m_layout = canvasLayout();
    m_presentedCanvas = m_layout.canvas;
    m_indicator->setAnchor(m_layout.displayedVideo);
    scheduleRebuild();
}

void VideoEditorVideoPlayerSection::scheduleRebuild()
{
    if (std::exchange(m_rebuildScheduled, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_rebuildScheduled = false;
        rebuildCompositor();
    });
}

void VideoEditorVideoPlayerSection::rebuildCompositor()
{
    m_layout = canvasLayout();
    m_indicator->setAnchor(m_layout.displayedVideo);
    updateZoomState();
    const double ratio = devicePixelRatioF();
    ZoomCompositorSettings settings
        = previewCompositorSettings(VideoEditorExporter::exportSnapshot(m_state), m_layout, ratio);
    if (m_compositor && m_compositor != m_busyCompositor)
        m_compositor.reset();  // idle: stops at once
    m_compositor = std::make_shared<ZoomCompositor>(std::move(settings));
    ++m_generation;
    requestComposition();
}

void VideoEditorVideoPlayerSection::updateZoomState()
{
    m_camera = m_state.cameraState(m_state.playbackState().currentTime().seconds());
    m_indicator->setZoomLevel(m_camera.zoomLevel);
}

void VideoEditorVideoPlayerSection::requestComposition()
{
    m_wanted = true;
    if (!m_composing)
        startComposition();
}

void VideoEditorVideoPlayerSection::startComposition()
{
    const QImage frame = m_state.player().currentFrame();
    m_wanted = false;
    if (frame.isNull() || !m_compositor || m_layout.videoFrame.isEmpty())
        return;
    m_composing = true;
    m_busyCompositor = m_compositor;
    const quint64 generation = m_generation;
    m_compositor->render(frame, m_state.playbackState().currentTime().seconds(),
                         [this, generation](ZoomCompositor::FrameResult result) {
                             QImage image = result ? std::move(*result) : QImage();
                             QMetaObject::invokeMethod(
                                 this, [this, generation, image = std::move(image)]() mutable {
                                     finishComposition(generation, std::move(image));
                                 },
                                 Qt::QueuedConnection);
                         });
}

void VideoEditorVideoPlayerSection::finishComposition(quint64 generation, QImage image)
{
    m_composing = false;
    m_busyCompositor.reset();
    if (!image.isNull() && generation == m_generation) {
        image.setDevicePixelRatio(devicePixelRatioF());
        const QRectF before = m_presentedCanvas;
        m_presented = std::move(image);
        m_presentedCanvas = m_layout.canvas;
        m_unpainted = true;
        ++m_composedCount;
        update(before.united(m_presentedCanvas).toAlignedRect());
    }
    if (m_wanted || generation != m_generation)
        startComposition();
}

void VideoEditorVideoPlayerSection::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QSizeF natural = m_state.naturalSize();
    const QSizeF exportSize = m_state.exportSettings().exportSize(natural);
    if (shouldShowNeutralCanvasBackground(m_layout.hasBackground, natural, exportSize))
        painter.fillRect(m_layout.canvas, Qt::black);
    if (!m_presented.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(m_presentedCanvas, m_presented);
    }
    painter.end();
    if (std::exchange(m_unpainted, false)) {
        ++m_presentedCount;
        emit framePresented();
    }
}
