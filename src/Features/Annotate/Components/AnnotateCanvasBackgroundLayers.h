#pragma once

#include "Common/Annotate/CanvasBackground.h"

#include <QImage>
#include <QRectF>

#include <optional>

class AnnotateState;
class QPainter;

// The two picture layers under the drawing canvas: the canvas background and the visible part of
// the source image with its shadow, as a view shows them. A gradient runs from the top-left
// corner to the bottom-right one and a preset wallpaper from top to bottom; a picture fills the
// canvas with its proportions kept; the canvas casts a shadow of radius 20, 10 down, and the image
// one of radius 15, 8 down; the image's corner radius is in view points. The exported image is
// composed by the exporter, which keeps its own rules (its gradients run from the bottom-left
// corner, its pictures are stretched, its radii are in image points); at fit and zoom 1 the image,
// its corners and its shadow match it pixel for pixel.
//
// Spaces: the rectangles given are the painter's coordinates (widget pixels, y down) of the
// canvas background and of the image group; `scale` is painter units per image point (fit scale
// × zoom) and `zoom` painter units per view point. GUI thread only; the state outlives the layers.
// They read it when they paint and keep only the live blur of a background picture.
class AnnotateCanvasBackgroundLayers {
public:
    explicit AnnotateCanvasBackgroundLayers(const AnnotateState& state);

    // The picture of a wallpaper or blurred background as shown now: under the blurred look the
    // pre-blurred image, else the loaded image blurred here (kept for the next paint); without
    // the look the loaded image. None for the other styles and while nothing is loaded.
    std::optional<QImage> backgroundPicture();

    // Gradients, preset wallpapers and colours cast the canvas's own shadow; pictures and none do not.
    static bool castsShadow(const BackgroundStyle& style);

    // The background filling `canvasRect`, over its shadow at `shadowIntensity`.
    void paintBackground(QPainter& painter, const QRectF& canvasRect, double zoom, double shadowIntensity);
    // The image's shadow (none while the background is none) and the part of the effective source
    // image inside `visibleBounds` (image points, y up), framed to `imageRect`, its corners
    // rounded by the corner radius in view points.
    void paintSourceImage(QPainter& painter, const QRectF& canvasRect, const QRectF& imageRect,
                          const QRectF& visibleBounds, double scale, double zoom);

    // How many times a loaded picture was blurred here (the fallback while no pre-blurred one exists).
    int liveBlurCount() const { return m_liveBlurCount; }

private:
    // Sets up image points (y up) with (0, 0) at the bottom-left corner of `canvasRect`.
    static void beginCanvasSpace(QPainter& painter, const QRectF& canvasRect, double scale);

    const AnnotateState& m_state;
    struct LiveBlur {
        qint64 sourceKey = 0;
        BlurredBackgroundEffect effect = BlurredBackgroundEffect::soft;
        QImage image;
    };
    std::optional<LiveBlur> m_liveBlur;
    int m_liveBlurCount = 0;
};
