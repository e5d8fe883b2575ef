#pragma once

#include "Features/Annotate/Models/AnnotateTextSnapSegment.h"
#include "Features/Annotate/Models/AnnotationItem.h"
#include "Features/Annotate/Models/BlurType.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSize>
#include <QSizeF>
#include <QUuid>

#include <functional>
#include <optional>

class BlurCacheManager;
class QPainter;

// Draws annotations into a painter, one item per call.
//
// Space: the painter's user space must be the image-point space of the annotation document, y up
// from the image's bottom-left (e.g. translate(0, H × s) then scale(s, −s) over a bitmap of an
// image H points high at s pixels a point). Text and pictures are flipped locally so they read
// upright; shadows are offset and blurred in device pixels, downwards on the device.
//
// Built with designated initializers for each drawing pass; a plain value with no state of its
// own, run on its caller's thread. With a `blurCacheManager` (GUI thread only) blur regions are
// drawn from the cache and rendered in the background; without one they are rendered on the spot
// at export quality (any thread).
//
// `draw` sets the painter's pen (stroke colour, line width, round cap and join) and brush (fill
// colour) and leaves them set; every step that changes the clip, transform or render hints saves
// and restores the painter's state around itself; opacity changes are set back to 1.
class AnnotationRenderer {
public:
    // A picture of an asset; a null image when there is none.
    using EmbeddedImageProvider = std::function<QImage(const QUuid& assetId)>;

    QPainter& context;
    // The text open in the in-place text editor; its text is not drawn.
    std::optional<QUuid> editingTextId = std::nullopt;
    // The image under the annotations (its point size is its device-independent size); null for
    // none. Needed by blur regions and the pixel-grid alignment.
    QImage sourceImage = {};
    // The source's bitmap resolved once by the caller; preferred over `sourceImage` for pixels.
    QImage sourceCGImage = {};
    BlurCacheManager* blurCacheManager = nullptr;
    // Blur regions being moved or resized now.
    QSet<QUuid> interactiveBlurAnnotationIds = {};
    // The embedded picture being moved or resized now (drawn with low interpolation).
    std::optional<QUuid> interactiveEmbeddedImageAnnotationId = std::nullopt;
    // Looks up an embedded picture, drawn at its point size into the bounds.
    EmbeddedImageProvider embeddedImageProvider = {};
    // Looks up an embedded picture as a bitmap, stretched to the bounds; tried first.
    EmbeddedImageProvider embeddedCGImageProvider = {};

    // One annotation; spotlights draw nothing here (the spotlight overlay draws them).
    void draw(const AnnotationItem& item) const;
    // The rectangle (image points, standardised, never without area) that holds every mark `draw`
    // can make for the item, whatever its bounds say: the stroke's width around its points or
    // outline, arrow heads and shadows, a bubble's tail, a tag's dot, a counter's number. For a
    // spotlight, its region with its border. Any thread.
    static QRectF drawnBounds(const AnnotationItem& item);
    // Live preview of a blur rectangle dragged from `start` to `currentPoint`: the real look under
    // 120000 square points (with a source image), always the gray dashed frame.
    void drawBlurPreview(QPointF start, QPointF currentPoint, const QColor& strokeColor, BlurType blurType, double controlValue) const;
    // Live preview of a highlighter stroke snapped to text lines.
    void drawSnappedHighlightPreview(const QList<AnnotateTextSnapSegment>& segments, const QColor& strokeColor) const;

    // The steps the canvas's own previews reuse.
    void drawArrow(const ArrowGeometry& geometry, double strokeWidth, const QColor& strokeColor, LineDashStyle lineStyle) const;
    void drawWatermark(const QString& text, const QRectF& bounds, const AnnotationProperties& properties) const;
    // Clips the painter to a 20-point round brush along the points; nothing for no points.
    void clipToMosaicStroke(const QList<QPointF>& points) const;

    // Pure helpers of the drawing rules.
    // `cornerRadius` limited to 0 … half the shorter side; a plain rectangle at 0.
    static QPainterPath roundedRectPath(const QRectF& rect, double cornerRadius);
    // (min x, min y, |Δx|, |Δy|) of the two points.
    static QRectF makeRect(QPointF from, QPointF to);
    // The strength of a look for a control value (the annotation's stroke width).
    static double blurEffectValue(BlurType blurType, double controlValue);
    // The rectangle grown outwards to whole pixels of `bitmap` laid over `imageSize` points,
    // standardised; unchanged when either size is empty.
    static QRectF alignToSourcePixelGrid(const QRectF& rect, const QSizeF& imageSize, const QSize& bitmapSize);
    // (31, 35, 41) behind light text colours, white behind dark ones.
    static QColor outlineHaloColor(const QColor& textColor);
    // Classic arrow heads: the V's length and the circle's radius for a stroke width.
    static double arrowHeadLength(double strokeWidth);
    static double arrowHeadCircleRadius(double strokeWidth);
    // A counter's circle: centred on the origin of empty bounds, else the standardised bounds.
    static QRectF counterCircleRect(const QRectF& bounds, double strokeWidth);
    static double counterFontSize(const QRectF& circle);
    // The rectangle the text of a text item is laid out in (image points, y up): the text
    // layout's rule (AnnotateTextLayout::textRect).
    static QRectF textRect(const QString& text, const QFont& font, const QRectF& bounds, TextPresentation presentation);
    // The text layout's font rule (AnnotateTextLayout::font): the named font at the size clamped
    // to 8 … 144, the system UI font for the default name or a family not installed. Image points.
    static QFont annotationFont(double size, const QString& fontName);
};
