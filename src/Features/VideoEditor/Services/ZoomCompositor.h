#pragma once

#include "Common/VideoEditor/MediaTime.h"
#include "Common/VideoEditor/VideoEditorAutoFocusEngine.h"
#include "Common/VideoEditor/ZoomSegment.h"
#include "Common/Annotate/CanvasBackground.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QUuid>

#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

class SerialQueue;

// Why a frame or a composition could not be made.
struct ZoomCompositorError {
    enum class Kind {
        trackMismatch,    // no source frame for `expected`; `available` are the tracks that had one
        noVideoTrack,     // the source has no video track
        compositionFailed // the frame could not be drawn (an output size that cannot be allocated, no source picture)
    };
    Kind kind = Kind::compositionFailed;
    qint32 expected = 0;
    QList<qint32> available;

    static ZoomCompositorError trackMismatch(qint32 expected, QList<qint32> available)
    {
        return {Kind::trackMismatch, expected, std::move(available)};
    }
    static ZoomCompositorError noVideoTrack() { return {Kind::noVideoTrack, 0, {}}; }
    static ZoomCompositorError compositionFailed() { return {Kind::compositionFailed, 0, {}}; }

    QString description() const;
    bool operator==(const ZoomCompositorError&) const = default;
};

// The settings of one zoom export. Times are seconds on the output's time line; sizes are pixels.
struct ZoomCompositorSettings {
    QList<ZoomSegment> zooms;
    QHash<QUuid, VideoEditorAutoFocusEngine::CameraPath> autoFocusPaths; // camera path per automatic segment id
    QSizeF renderSize;                       // the picture before padding
    MediaTime frameDuration;
    double transitionDuration = 0.4;
    BackgroundStyle backgroundStyle;
    double backgroundPadding = 0; // background margin on every side
    double cornerRadius = 0;      // of a picture that fills the render size
    double shadowIntensity = 0;   // 0 to 1: the canvas shadow under the picture
    // The shadow's blur and offset relative to the export's (1): a preview drawn at a fraction of
    // the export size passes that fraction.
    double shadowScale = 1;
};

// The per-frame image function of the zoom export: zoom crop, fit into the render size, rounded
// corners, shadow and background. Frames are drawn on the one serial queue
// "com.vuro.dadevoviza.zoomcompositor", which also owns the caches of the image backgrounds (one
// entry per URL and size for a wallpaper and for a blurred wallpaper).
//
// Frames are QImages with the origin at the top left; the output is Format_ARGB32_Premultiplied
// (BGRA in memory), `paddedRenderSize` when there is a background, else `renderSize`. A frame
// that needs nothing (its size matches, no zoom, no background) is handed back as it came.
class ZoomCompositor {
public:
    using FrameResult = std::expected<QImage, ZoomCompositorError>;

    // Camera levels up to this one count as unzoomed.
    static constexpr double minimumRenderableZoomLevel = 1.0001;
    // Output frames larger than these are refused with `compositionFailed`.
    static constexpr int maximumFrameSide = 16384;
    static constexpr qint64 maximumFramePixels = qint64(8192) * 8192;

    // Keeps the enabled zooms in list order and clamps the transition to 0.15–0.75 s.
    explicit ZoomCompositor(ZoomCompositorSettings settings);
    // Draws the frames already queued first.
    ~ZoomCompositor();

    ZoomCompositor(const ZoomCompositor&) = delete;
    ZoomCompositor& operator=(const ZoomCompositor&) = delete;

    const QList<ZoomSegment>& zooms() const { return m_settings.zooms; }
    const QHash<QUuid, VideoEditorAutoFocusEngine::CameraPath>& autoFocusPaths() const { return m_settings.autoFocusPaths; }
    QSizeF renderSize() const { return m_settings.renderSize; }
    MediaTime frameDuration() const { return m_settings.frameDuration; }
    double transitionDuration() const { return m_settings.transitionDuration; }
    const BackgroundStyle& backgroundStyle() const { return m_settings.backgroundStyle; }
    double backgroundPadding() const { return m_settings.backgroundPadding; }
    double cornerRadius() const { return m_settings.cornerRadius; }
    double shadowIntensity() const { return m_settings.shadowIntensity; }
    // A style other than none and a padding above 0.
    bool hasBackground() const { return m_hasBackground; }
    // renderSize grown by twice the padding on each axis with a background, else renderSize.
    QSizeF paddedRenderSize() const { return m_paddedRenderSize; }
    QString queueLabel() const;

    // Whether a source of the render size shown at `time` is handed back as it came (no zoom, no
    // background). Any thread.
    bool passesThrough(double time) const;

    // The output frame for `source` shown at `time`, drawn on the queue while the caller waits.
    // Any thread but the queue's.
    FrameResult renderFrame(const QImage& source, double time);
    // The same without waiting: `completion` runs on the queue, frames in the order asked.
    void render(QImage source, double time, std::function<void(FrameResult)> completion);
    // Waits until the frames asked so far are drawn; false when `timeout` passed first.
    bool drain(std::chrono::milliseconds timeout);

private:
    struct CachedBackground {
        BackgroundURL url;
        QSize size;
        QImage image;
    };

    VideoEditorCameraState cameraAt(double time) const;
    FrameResult processFrame(const QImage& source, double time);
    std::optional<QImage> pictureOnCanvas(const QImage& source, const VideoEditorCameraState& camera, QRectF& fit) const;
    std::optional<QImage> backgroundImage(QSize size);
    // The wallpaper scaled to fill `size` (blurred when asked); a null image when it cannot be
    // loaded, nothing when it could not be scaled or blurred.
    std::optional<QImage> cachedImageBackground(const BackgroundURL& url, QSize size, bool blurred);

    ZoomCompositorSettings m_settings;
    bool m_hasBackground = false;
    QSizeF m_paddedRenderSize;
    // Touched on the queue only.
    std::optional<CachedBackground> m_cachedWallpaper;
    std::optional<CachedBackground> m_cachedBlurred;
    std::unique_ptr<SerialQueue> m_queue; // last: stopped before the members its tasks use
};
