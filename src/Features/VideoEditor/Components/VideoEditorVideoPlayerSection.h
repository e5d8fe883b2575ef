#pragma once

#include "Common/VideoEditor/VideoEditorCameraState.h"
#include "Features/VideoEditor/Components/VideoEditorPreviewCanvasGeometry.h"

#include <QImage>
#include <QWidget>

#include <memory>

class VideoEditorState;
class VideoEditorZoomPreviewOverlay;
class ZoomCompositor;

// The editor's player preview: the player's frames drawn through the export's zoom compositor at
// the preview's size (canvas, padding, corners, shadow and the zoom at the playhead, the crop
// clamped as the export clamps it), so the picture is what the export writes, and the zoom
// read-out on top. A letterboxed export without a background shows a black canvas. It only reads
// the state and takes no pointer input.
//
// One frame is composed at a time on the compositor's queue; frames and playhead moves that come
// meanwhile leave only the newest to be composed next (the player itself replaces a seek asked
// while another runs), so scrubbing never queues stale work. Geometry in the widget's points.
// GUI thread.
class VideoEditorVideoPlayerSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int minimumPreviewHeight = 200;

    explicit VideoEditorVideoPlayerSection(VideoEditorState& state, QWidget* parent = nullptr);
    ~VideoEditorVideoPlayerSection() override;

    // The canvas for the current size and edit.
    PreviewCanvasLayout canvasLayout() const;
    // The camera at the playhead, as the read-out shows it.
    VideoEditorCameraState currentCamera() const { return m_camera; }
    const VideoEditorZoomPreviewOverlay& zoomIndicator() const { return *m_indicator; }
    // The composed canvas painted last (device pixels); null before the first frame.
    const QImage& presentedFrame() const { return m_presented; }
    // How many frames were composed and how many of those the widget painted.
    quint64 composedFrameCount() const { return m_composedCount; }
    quint64 presentedFrameCount() const { return m_presentedCount; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A newly composed frame was painted (after paintEvent).
    void framePresented();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void scheduleRebuild();
    void rebuildCompositor();
    void updateZoomState();
    void requestComposition();
    void startComposition();
    void finishComposition(quint64 generation, QImage image);

    VideoEditorState& m_state;
    VideoEditorZoomPreviewOverlay* m_indicator = nullptr;
    VideoEditorCameraState m_camera;
    PreviewCanvasLayout m_layout;
    std::shared_ptr<ZoomCompositor> m_compositor;
    std::shared_ptr<ZoomCompositor> m_busyCompositor;  // the one composing, kept until it answers
    quint64 m_generation = 0;     // of m_compositor
    bool m_rebuildScheduled = false;
    bool m_composing = false;
    bool m_wanted = false;        // a newer frame or time waits
    QImage m_presented;
    QRectF m_presentedCanvas;     // where m_presented goes, in points
    bool m_unpainted = false;     // m_presented has not been painted yet
    quint64 m_composedCount = 0;
    quint64 m_presentedCount = 0;
};
