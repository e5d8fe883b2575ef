#pragma once

#include "Features/Annotate/Models/BlurType.h"
#include "Features/Annotate/Services/BlurRenderQuality.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QPainter;

// The blur and mosaic looks of blur regions, drawn over a rectangle of a painter.
//
// Coordinates: the painter's user space is y-up (the caller flips it, as the annotation renderer
// and the blur cache do); destination rectangles are in that space. Source rectangles are in image
// points with the origin at the bottom-left of the source image; a source image's point size is
// its `deviceIndependentSize()` unless given. Images are drawn upright in the y-up space.
//
// Stateless; any thread may call it with a painter of its own at the same time as others.
// Where pixels cannot be produced the destination gets the fallback fill (gray at alpha 0.7);
// a region without area draws nothing, as does one that is not finite.
class BlurEffectRenderer {
public:
    BlurEffectRenderer() = delete;

    // gaussian: radius in points.
    static void drawGaussianRegion(QPainter&, const QImage& sourceImage, const QRectF& region, qreal radius, BlurRenderQuality);
    static void drawGaussianRegion(QPainter&, const QImage& sourceImage, const QRectF& sourceRegion, const QRectF& destRegion, qreal radius,
        BlurRenderQuality);
    static void drawGaussianRegion(QPainter&, const QImage& sourceBitmap, const QSizeF& sourceSize, const QRectF& sourceRegion,
        const QRectF& destRegion, qreal radius, BlurRenderQuality);

    // hexagonal: cell scale in points.
    static void drawHexagonalRegion(QPainter&, const QImage& sourceImage, const QRectF& region, qreal scale, BlurRenderQuality);
    static void drawHexagonalRegion(QPainter&, const QImage& sourceImage, const QRectF& sourceRegion, const QRectF& destRegion, qreal scale,
        BlurRenderQuality);
    static void drawHexagonalRegion(QPainter&, const QImage& sourceBitmap, const QSizeF& sourceSize, const QRectF& sourceRegion,
        const QRectF& destRegion, qreal scale, BlurRenderQuality);

    // pixelated: cell size in points.
    static void drawPixelatedRegion(QPainter&, const QImage& sourceImage, const QRectF& region, qreal pixelSize);
    static void drawPixelatedRegion(QPainter&, const QImage& sourceImage, const QRectF& sourceRegion, const QRectF& destRegion, qreal pixelSize);
    static void drawPixelatedRegion(QPainter&, const QImage& sourceBitmap, const QSizeF& sourceSize, const QRectF& sourceRegion,
        const QRectF& destRegion, qreal pixelSize);

    // The paper-tape stickers; the value is the pattern step in points. They hide the source, so
    // they take no image.
    static void drawCrystallizedRegion(QPainter&, const QRectF& region, qreal radius);
    static void drawPointillismRegion(QPainter&, const QRectF& region, qreal radius);
    static void drawHalftoneRegion(QPainter&, const QRectF& region, qreal width);
    static void drawTapeRegion(QPainter&, const QRectF& region, qreal patternSpacing);
    static void drawWashiRegion(QPainter&, const QRectF& region, qreal patternSpacing);

    // Any look over `destRegion`, from its row of the look table; `solid` fills black. The
    // stickers ignore the source.
    static void drawRegion(QPainter&, BlurType, const QImage& sourceBitmap, const QSizeF& sourceSize, const QRectF& sourceRegion,
        const QRectF& destRegion, qreal value, BlurRenderQuality);

    // The frame of a blur rectangle being dragged out: gray at alpha 0.5, a 2-wide 6-on 4-off dash.
    static void drawBlurPreview(QPainter&, const QRectF& region, const QColor& strokeColor);
    // The preview with a gray stroke, shown while there is no source image.
    static void drawBlurPlaceholder(QPainter&, const QRectF& region);

    // How a source rectangle maps onto the destination and onto the bitmap's pixels.
    struct RegionMapping {
        qreal scaleX = 1;      // bitmap pixels per image point, horizontally
        qreal scaleY = 1;      // and vertically
        QRectF sourceRegion;   // clipped to the image, image points (y up)
        QRectF destRegion;     // shrunk in proportion where the source was clipped
        QRect pixelRegion;     // the clipped source in whole bitmap pixels, top-left origin
    };
    static std::optional<RegionMapping> makeRegionMapping(const QSizeF& sourceSize, const QSize& bitmapSize, const QRectF& sourceRegion,
        const QRectF& destRegion);

    // Gaussian radius in bitmap pixels for a base radius in points over a pixel region.
    static qreal effectiveGaussianRadiusPixels(qreal baseRadius, qreal imageScale, const QSize& pixelRegion);
    // The factor by which a filter sample of `samplePixels` pixels is shrunk at `quality`.
    static qreal samplingFactor(qreal samplePixels, BlurRenderQuality quality);
    // The hexagon cell scale in pixels of the (shrunk) sample, at least 2.
    static qreal hexagonalCellScalePixels(qreal imageScale, qreal samplingFactor, qreal scale);
    // The torn outline of a sticker over `region` (y up); `seed` varies the edges.
    static QPainterPath tornTapePath(const QRectF& region, qreal seed);
};
