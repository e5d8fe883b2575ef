#include "Features/Annotate/Services/AnnotationRenderer.h"

#include "Features/Annotate/Models/AnnotationGeometry.h"
#include "Features/Annotate/Models/BlurEffectStrength.h"
#include "Common/Annotate/RGBAColor.h"
#include "Features/Annotate/Models/TagLabelGeometry.h"
#include "Features/Annotate/Models/TextBubbleGeometry.h"
#include "Features/Annotate/Services/BlurCacheManager.h"
#include "Features/Annotate/Services/BlurEffectRenderer.h"
#include "Features/Annotate/Services/DashedPen.h"
#include "Shared/Images/GaussianBlur.h"
#include "Features/Annotate/State/AnnotateTextLayout.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

using namespace AnnotationGeometry;

// Rectangles here are in the painter's y-up user space: a QRectF's top() is its minimum y.
namespace {

bool isFinite(const QRectF& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

bool hasArea(const QRectF& r)
{
    return isFinite(r) && r.width() > 0 && r.height() > 0;
}

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

QColor gray(double alpha)
{
    return QColor::fromRgbF(0.5f, 0.5f, 0.5f, static_cast<float>(alpha));
}

QPainterPath polyline(const QList<QPointF>& points)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    path.moveTo(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    return path;
}

QPainterPath ellipsePath(const QRectF& rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

QPainterPath winding(QPainterPath path)
{
    path.setFillRule(Qt::WindingFill);
    return path;
}

// Draws `image` into `dest` with its top row at the largest y.
void drawImageUpright(QPainter& painter, const QRectF& dest, const QImage& image)
{
    painter.save();
    painter.translate(0, dest.top() + dest.bottom());
    painter.scale(1, -1);
    painter.drawImage(dest, image);
    painter.restore();
}

// A shadow as the platform's drawing model gives it: offset and blur in device pixels (at the
// device's pixel ratio), the offset's y upwards, so (0, −1) falls one pixel below.
struct Shadow {
    QPointF offset;
    double blur = 0;
    QColor color;
};

// Paints `paint` with a shadow under it. The shadow is `paint`'s coverage tinted with the shadow's
// colour, blurred (σ = blur / 2) and offset, all within `userBounds` (the painter's user space) and
// the current clip. `paint` sets its own pens and brushes.
template <typename Paint>
void paintWithShadow(QPainter& painter, const Shadow& shadow, const QRectF& userBounds, const Paint& paint)
{
    const qreal dpr = std::max<qreal>(painter.device()->devicePixelRatio(), 1);
    const double sigma = shadow.blur / 2 * dpr;
    const QPointF offset(shadow.offset.x() * dpr, -shadow.offset.y() * dpr);
    const QTransform toDevice = painter.deviceTransform();
    const double margin = std::ceil(3 * sigma) + 1;
    QRectF area = toDevice.mapRect(userBounds).adjusted(-margin, -margin, margin, margin);
    QRectF visible(QPointF(0, 0), QSizeF(painter.device()->width(), painter.device()->height()) * dpr);
    if (painter.hasClipping())
        visible &= toDevice.mapRect(painter.clipBoundingRect());
    // Only shadow pixels that can land on the visible area matter.
    area &= visible.translated(-offset).adjusted(-margin, -margin, margin, margin);
    const QRect maskRect = area.toAlignedRect();

    if (shadow.color.alpha() > 0 && isFinite(userBounds) && !maskRect.isEmpty()) {
        QImage mask(maskRect.size(), QImage::Format_ARGB32_Premultiplied);
        if (!mask.isNull()) {
            mask.fill(Qt::transparent);
            {
                QPainter maskPainter(&mask);
                maskPainter.setRenderHint(QPainter::Antialiasing);
                maskPainter.setTransform(toDevice * QTransform::fromTranslate(-maskRect.x(), -maskRect.y()));
                paint(maskPainter);
                maskPainter.resetTransform();
                maskPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
                maskPainter.fillRect(mask.rect(), shadow.color);
            }
            const PixelView pixels = PixelView::of(mask);
            // Without its blur the shadow is not drawn: a sharp copy of the shape would be wrong.
            if (!(sigma > 0) || gaussianBlur(pixels, pixels, sigma, PixelBorder::constant)) {
                painter.save();
                painter.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
                painter.drawImage(QPointF(maskRect.topLeft()) + offset, mask);
                painter.restore();
            }
        }
    }
    painter.save();
    paint(painter);
    painter.restore();
}

// How far past the rectangle given to paintWithShadow its shadow can fall, in points: the offset,
// three blur deviations and the mask's rounding to whole device pixels.
double shadowReach(const Shadow& shadow)
{
    return std::hypot(shadow.offset.x(), shadow.offset.y()) + 1.5 * shadow.blur + 3;
}

Shadow classicArrowShadow() { return {{0, -1}, 2, withAlpha(Qt::black, 0.2)}; }
Shadow taperedArrowShadow() { return {{0, -2}, 4.5, withAlpha(Qt::black, 0.3)}; }
Shadow tagDotShadow() { return {{0, -0.5}, 2, withAlpha(Qt::black, 0.25)}; }

// A classic arrow's shaft, the legs of its V heads and its end dots, and the area (image points)
// their strokes lie in.
struct ClassicArrowMarks {
    QPainterPath shaft;
    QPainterPath heads;
    QPainterPath dots;
    QRectF area;
};

ClassicArrowMarks classicArrowMarks(const ArrowGeometry& geometry, double w)
{
    const double length = AnnotationRenderer::arrowHeadLength(w);
    const double radius = AnnotationRenderer::arrowHeadCircleRadius(w);
    ClassicArrowMarks marks{.shaft = geometry.path(), .heads = {}, .dots = {}, .area = {}};
    auto addHead = [&](ArrowEndpointStyle style, const QPointF& at, double angle) {
        if (style == ArrowEndpointStyle::arrow) {
            for (double side : {-std::numbers::pi / 6, std::numbers::pi / 6}) {
                marks.heads.moveTo(at);
                marks.heads.lineTo(at - length * QPointF(std::cos(angle + side), std::sin(angle + side)));
            }
        } else if (style == ArrowEndpointStyle::circle) {
            marks.dots.addEllipse(at, radius, radius);
        }
    };
    addHead(geometry.endHead(), geometry.end(), geometry.tangentAngleAtEnd());
    addHead(geometry.startHead(), geometry.start(), geometry.tangentAngleAtStart());
    const double reach = std::max(length, radius) + w;
    marks.area = marks.shaft.controlPointRect().adjusted(-reach, -reach, reach, reach);
    return marks;
}

// A tapered or outlined arrow's outline and the area its fill and white edge lie in; an empty
// outline draws nothing.
struct TaperedArrowMarks {
    QPainterPath outline;
    QRectF area;
};

TaperedArrowMarks taperedArrowMarks(const ArrowGeometry& geometry, double w)
{
    TaperedArrowMarks marks{.outline = winding(geometry.taperedArrowPath(w)), .area = {}};
    const double reach = w * 0.3 + 1.8;
    marks.area = marks.outline.controlPointRect().adjusted(-reach, -reach, reach, reach);
    return marks;
}

// Text laid out as glyph outlines by the annotations' one text layout.
using TextBlock = AnnotateTextLayout::LaidOutText;
TextBlock layoutText(const QString& text, const QFont& font, std::optional<double> wrapWidth)
{
    return AnnotateTextLayout::laidOutText(text, font, wrapWidth);
}

// Moves the painter so that a y-down block drawn at (0, 0) has its top-left at the top-left
// (min x, max y) of `box`.
void enterTextBox(QPainter& painter, const QRectF& box)
{
    painter.translate(minX(box), maxY(box));
    painter.scale(1, -1);
}

// The bubble behind a label, callout or tag text (with the tail of a callout or tag); none for
// other presentations or a clear fill.
std::optional<QPainterPath> textBubble(const AnnotationProperties& props, const QRectF& rect, double pointSize)
{
    const TextPresentation presentation = props.textPresentation;
    if (!usesBubble(presentation) || props.fillColor.alpha() <= 0)
        return std::nullopt;
    const double shorter = std::min(rect.width(), rect.height());
    const double radius = props.cornerRadius > 0 ? std::min(props.cornerRadius, 0.46 * shorter)
                                                 : TextBubbleGeometry::cornerRadius(rect, pointSize);
    const std::optional<QPointF> tail = presentation == TextPresentation::label ? std::nullopt : props.calloutTailTarget;
    return winding(TextBubbleGeometry::bubblePath(rect, radius, tail, pointSize));
}

// A counter's number laid out centred in its circle.
struct CounterNumber {
    TextBlock block;
    QRectF box;
};

CounterNumber counterNumber(int value, const QRectF& circle)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(AnnotationRenderer::counterFontSize(circle));
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    TextBlock block = layoutText(QString::number(value), font, std::nullopt);
    const QRectF box(midX(circle) - block.size.width() / 2, midY(circle) - block.size.height() / 2, block.size.width(),
        block.size.height());
    return {std::move(block), box};
}

// Where glyphs laid out y-down from (0, 0) land once drawn through enterTextBox(box).
QRectF glyphArea(const QPainterPath& glyphs, const QRectF& box)
{
    if (glyphs.isEmpty())
        return box;
    const QRectF g = glyphs.boundingRect();
    return united(box, QRectF(minX(box) + g.left(), maxY(box) - g.bottom(), g.width(), g.height()));
}

// How a cached blur image is drawn.
enum class CachedImageMode { smooth, hardEdges, solidFill };
struct BlurDrawRule {
    BlurType type;
    CachedImageMode cachedImage;
};
constexpr std::array kBlurDrawRules{
    BlurDrawRule{BlurType::gaussian, CachedImageMode::smooth},
    BlurDrawRule{BlurType::pixelated, CachedImageMode::hardEdges},
    BlurDrawRule{BlurType::solid, CachedImageMode::solidFill},
    BlurDrawRule{BlurType::hexagonal, CachedImageMode::smooth},
    BlurDrawRule{BlurType::crystallized, CachedImageMode::smooth},
    BlurDrawRule{BlurType::pointillism, CachedImageMode::smooth},
    BlurDrawRule{BlurType::halftone, CachedImageMode::smooth},
    BlurDrawRule{BlurType::tape, CachedImageMode::smooth},
    BlurDrawRule{BlurType::washi, CachedImageMode::smooth},
};
const BlurDrawRule& blurRule(BlurType type)
{
    return *std::ranges::find(kBlurDrawRules, type, &BlurDrawRule::type);
}

void fillSolidRegion(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.fillPath(AnnotationRenderer::roundedRectPath(rect, 3), Qt::black);
    painter.restore();
}

enum class StrokeMode { stroke, fillStroke };

// The drawing of one kind per overload; the item's pen and brush are set on the painter.
class KindDrawer {
public:
    KindDrawer(const AnnotationRenderer& renderer, const AnnotationItem& item, QPainter& painter)
        : r(renderer), item(item), p(painter), props(item.properties)
    {
    }

    void operator()(const AnnotationType::Arrow& arrow) const
    {
        r.drawArrow(arrow.geometry, props.strokeWidth, props.strokeColor, props.lineStyle);
    }
    void operator()(const AnnotationType::Line& line) const
    {
        QPainterPath path(line.start);
        path.lineTo(line.end);
        strokeCurrentPath(path, StrokeMode::stroke);
    }
    void operator()(const AnnotationType::Text& text) const { drawText(text.text); }
    void operator()(const AnnotationType::HighlightArea& area) const
    {
        const QRectF rect = standardized(item.bounds);
        if (!hasArea(rect))
            return;
        p.save();
        p.fillPath(winding(shapePath(area.shape, rect)), withAlpha(props.strokeColor, AnnotationProperties::clampedOpacity(props.opacity)));
        p.restore();
    }
    void operator()(const AnnotationType::Blur& blur) const { drawBlur(blur.blurType); }
    void operator()(const AnnotationType::BlurStroke& stroke) const
    {
        p.save();
        r.clipToMosaicStroke(stroke.points);
        drawBlur(stroke.blurType);
        p.restore();
    }
    void operator()(const AnnotationType::Counter& counter) const { drawCounter(counter.value); }
    void operator()(const AnnotationType::Watermark& watermark) const { r.drawWatermark(watermark.text, item.bounds, props); }
    void operator()(const AnnotationType::EmbeddedImage& image) const { drawEmbeddedImage(image.assetID); }
    void operator()(const AnnotationType::Rectangle&) const
    {
        strokeCurrentPath(AnnotationRenderer::roundedRectPath(item.bounds, props.cornerRadius), StrokeMode::stroke);
    }
    void operator()(const AnnotationType::FilledRectangle&) const
    {
        strokeCurrentPath(AnnotationRenderer::roundedRectPath(item.bounds, props.cornerRadius), StrokeMode::fillStroke);
    }
    void operator()(const AnnotationType::Oval&) const { strokeCurrentPath(ellipsePath(item.bounds), StrokeMode::stroke); }
    void operator()(const AnnotationType::Spotlight&) const {}
    void operator()(const AnnotationType::Path& path) const { drawPath(p, path.points, false, props.strokeWidth); }
    void operator()(const AnnotationType::Highlight& highlight) const { drawPath(p, highlight.points, true, props.strokeWidth); }

    // Fewer than two points draw nothing; a highlighter draws at alpha 0.4 and three times the width.
    static void drawPath(QPainter& painter, const QList<QPointF>& points, bool isHighlight, double strokeWidth)
    {
        if (points.size() < 2)
            return;
        QPen pen = painter.pen();
        pen.setWidthF(isHighlight ? 3 * strokeWidth : strokeWidth);
        pen.setStyle(Qt::SolidLine);
        painter.setPen(pen);
        if (isHighlight)
            painter.setOpacity(0.4);
        painter.strokePath(polyline(points), pen);
        painter.setOpacity(1);
    }

    static void drawTagDot(QPainter& painter, const QPointF& point, const AnnotationProperties& properties)
    {
        const QRectF square = TagLabelGeometry::dotRect(point, properties.fontSize);
        const double radius = TagLabelGeometry::dotRadius(properties.fontSize);
        const QPainterPath circle = ellipsePath(square);
        paintWithShadow(painter, tagDotShadow(), square,
            [&](QPainter& q) { q.fillPath(circle, Qt::white); });
        const double inset = std::max(2 * radius * 0.18, 1.5);
        painter.fillPath(ellipsePath(square.adjusted(inset, inset, -inset, -inset)), properties.fillColor);
    }

private:
    void strokeCurrentPath(const QPainterPath& path, StrokeMode mode) const
    {
        QPen pen = p.pen();
        pen = dashedPen(pen, dashLengths(props.lineStyle, props.strokeWidth));
        if (mode == StrokeMode::fillStroke)
            p.fillPath(path, p.brush());
        p.strokePath(path, pen);
    }

    void drawCounter(int value) const
    {
        const QRectF circle = AnnotationRenderer::counterCircleRect(item.bounds, props.strokeWidth);
        p.fillPath(ellipsePath(circle), props.strokeColor);
        const CounterNumber number = counterNumber(value, circle);
        p.save();
        enterTextBox(p, number.box);
        p.fillPath(number.block.glyphs, Qt::white);
        p.restore();
    }

    void drawText(const QString& text) const
    {
        const QFont font = AnnotationRenderer::annotationFont(props.fontSize, props.fontName);
        const double pointSize = font.pointSizeF();
        const QRectF rect = standardized(item.bounds);
        const TextPresentation presentation = props.textPresentation;
        if (const std::optional<QPainterPath> bubble = textBubble(props, rect, pointSize))
            p.fillPath(*bubble, props.fillColor);
        if (presentation == TextPresentation::tag && props.calloutTailTarget)
            drawTagDot(p, *props.calloutTailTarget, props);
        if (text.isEmpty())
            return;

        const QRectF box = AnnotationRenderer::textRect(text, font, item.bounds, presentation);
        const TextBlock block = layoutText(text, font, box.width());
        p.save();
        p.setClipRect(rect, Qt::IntersectClip);
        enterTextBox(p, box);
        if (presentation == TextPresentation::outline) {
            QPen halo(AnnotationRenderer::outlineHaloColor(props.strokeColor), 0.18 * pointSize, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            p.strokePath(block.glyphs, halo);
        }
        p.fillPath(block.glyphs, props.strokeColor);
        p.restore();
    }

    void drawEmbeddedImage(const QUuid& assetId) const
    {
        QImage image;
        if (r.embeddedCGImageProvider)
            image = r.embeddedCGImageProvider(assetId);
        if (image.isNull() && r.embeddedImageProvider)
            image = r.embeddedImageProvider(assetId);
        if (image.isNull())
            return;
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform, r.interactiveEmbeddedImageAnnotationId != item.id());
        drawImageUpright(p, item.bounds, image);
        p.restore();
    }

    void drawBlur(BlurType type) const
    {
        const QRectF frame = standardized(item.bounds);
        if (!hasArea(frame))
            return;
        if (r.sourceImage.isNull()) {
            BlurEffectRenderer::drawBlurPlaceholder(p, frame);
            return;
        }
        const QImage& bitmap = r.sourceCGImage.isNull() ? r.sourceImage : r.sourceCGImage;
        const QRectF aligned = AnnotationRenderer::alignToSourcePixelGrid(frame, r.sourceImage.deviceIndependentSize(), bitmap.size());
        const double value = AnnotationRenderer::blurEffectValue(type, props.strokeWidth);
        const bool interactive = r.interactiveBlurAnnotationIds.contains(item.id());

        p.save();
        p.setClipRect(frame, Qt::IntersectClip);
        if (r.blurCacheManager) {
            const QImage cached = r.blurCacheManager->getCachedBlur(BlurCacheRegion{item.id(), aligned, type, value}, r.sourceImage,
                interactive, interactive ? BlurRenderQuality::interactive : BlurRenderQuality::settled, r.sourceCGImage);
            if (cached.isNull()) {
                p.fillRect(frame, gray(0.32));
            } else {
                switch (blurRule(type).cachedImage) {
                case CachedImageMode::hardEdges:
                    p.setRenderHint(QPainter::Antialiasing, false);
                    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
                    drawImageUpright(p, aligned, cached);
                    break;
                case CachedImageMode::solidFill:
                    fillSolidRegion(p, aligned);
                    break;
                case CachedImageMode::smooth:
                    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
                    drawImageUpright(p, aligned, cached);
                    break;
                }
            }
        } else {
            drawDirectBlur(p, r, aligned, type, value);
        }
        p.restore();
    }

public:
    // The look drawn on the spot at export quality.
    static void drawDirectBlur(QPainter& painter, const AnnotationRenderer& renderer, const QRectF& rect, BlurType type, double value)
    {
        if (blurRule(type).cachedImage == CachedImageMode::solidFill) {
            fillSolidRegion(painter, rect);
            return;
        }
        const QImage& bitmap = renderer.sourceCGImage.isNull() ? renderer.sourceImage : renderer.sourceCGImage;
        BlurEffectRenderer::drawRegion(painter, type, bitmap, renderer.sourceImage.deviceIndependentSize(), rect, rect, value,
            BlurRenderQuality::export_);
    }

private:
    const AnnotationRenderer& r;
    const AnnotationItem& item;
    QPainter& p;
    const AnnotationProperties& props;
};

// Where each kind's drawing above can leave marks, one overload per kind (image points, before
// the edge pixels are added). Pens are round-capped and round-joined, so a stroke reaches half its
// width past its path in every direction.
class KindExtent {
public:
    explicit KindExtent(const AnnotationItem& item)
        : item(item), props(item.properties), w(std::max(item.properties.strokeWidth, 0.0))
    {
    }

    QRectF operator()(const AnnotationType::Arrow& arrow) const
    {
        const ArrowGeometry& geometry = arrow.geometry;
        if (!geometry.isRenderable())
            return geometry.bounds();
        if (geometry.arrowType() == ArrowType::classic)
            return grown(classicArrowMarks(geometry, w).area, shadowReach(classicArrowShadow()));
        const TaperedArrowMarks marks = taperedArrowMarks(geometry, w);
        return marks.outline.isEmpty() ? geometry.bounds() : grown(marks.area, shadowReach(taperedArrowShadow()));
    }
    QRectF operator()(const AnnotationType::Line& line) const { return grown(*boundsContaining({line.start, line.end}), w / 2); }
    QRectF operator()(const AnnotationType::Text&) const
    {
        // The text itself is clipped to the bounds; a bubble's tail and a tag's dot reach past them.
        const QRectF rect = standardized(item.bounds);
        QRectF extent = rect;
        const double pointSize = AnnotationRenderer::annotationFont(props.fontSize, props.fontName).pointSizeF();
        if (const std::optional<QPainterPath> bubble = textBubble(props, rect, pointSize); bubble && !bubble->isEmpty())
            extent = united(extent, bubble->controlPointRect());
        if (const std::optional<QPointF> anchor = item.tagAnchor())
            extent = united(extent, grown(TagLabelGeometry::dotRect(*anchor, props.fontSize), shadowReach(tagDotShadow())));
        return extent;
    }
    QRectF operator()(const AnnotationType::HighlightArea&) const { return standardized(item.bounds); }
    // A region without a source image is a placeholder whose dashed frame straddles its edge.
    QRectF operator()(const AnnotationType::Blur&) const { return grown(item.bounds, 1); }
    QRectF operator()(const AnnotationType::BlurStroke& stroke) const
    {
        return grown(AnnotationProperties::mosaicStrokeBounds(stroke.points).value_or(item.bounds), 1);
    }
    QRectF operator()(const AnnotationType::Counter& counter) const
    {
        const QRectF circle = AnnotationRenderer::counterCircleRect(item.bounds, w);
        const CounterNumber number = counterNumber(counter.value, circle);
        return united(circle, glyphArea(number.block.glyphs, number.box));
    }
    QRectF operator()(const AnnotationType::Watermark&) const { return standardized(item.bounds); }
    QRectF operator()(const AnnotationType::EmbeddedImage&) const { return standardized(item.bounds); }
    QRectF operator()(const AnnotationType::Rectangle&) const { return grown(item.bounds, w / 2); }
    QRectF operator()(const AnnotationType::FilledRectangle&) const { return grown(item.bounds, w / 2); }
    QRectF operator()(const AnnotationType::Oval&) const { return grown(item.bounds, w / 2); }
    // Drawn by the spotlight overlay: the region and its border.
    QRectF operator()(const AnnotationType::Spotlight&) const { return grown(item.bounds, w / 2); }
    QRectF operator()(const AnnotationType::Path& path) const { return strokeExtent(path.points, w); }
    QRectF operator()(const AnnotationType::Highlight& highlight) const { return strokeExtent(highlight.points, 3 * w); }

private:
    QRectF strokeExtent(const QList<QPointF>& points, double penWidth) const
    {
        return grown(boundsContaining(points).value_or(item.bounds), penWidth / 2);
    }

    const AnnotationItem& item;
    const AnnotationProperties& props;
    double w;
};

} // namespace

void AnnotationRenderer::draw(const AnnotationItem& item) const
{
    QPainter& p = context;
    const AnnotationProperties& props = item.properties;
    if (const auto* text = item.type.as<AnnotationType::Text>(); text && editingTextId && *editingTextId == item.id()) {
        if (const auto anchor = item.tagAnchor())
            KindDrawer::drawTagDot(p, *anchor, props);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(props.strokeColor, props.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(props.fillColor);
    std::visit(KindDrawer(*this, item, p), item.type.payload());
}

QRectF AnnotationRenderer::drawnBounds(const AnnotationItem& item)
{
    const QRectF extent = std::visit(KindExtent(item), item.type.payload());
    // The edge pixels antialiasing touches; a stroke of width 0 is one device pixel wide.
    return grown(isFinite(extent) ? extent : standardized(item.bounds), 1);
}

void AnnotationRenderer::drawBlurPreview(QPointF start, QPointF currentPoint, const QColor& strokeColor, BlurType blurType,
    double controlValue) const
{
    const QRectF rect = makeRect(start, currentPoint);
    if (!hasArea(rect))
        return;
    if (rect.width() * rect.height() < 120000 && !sourceImage.isNull()) {
        context.save();
        KindDrawer::drawDirectBlur(context, *this, rect, blurType, blurEffectValue(blurType, controlValue));
        context.restore();
    }
    BlurEffectRenderer::drawBlurPreview(context, rect, strokeColor);
}

void AnnotationRenderer::drawSnappedHighlightPreview(const QList<AnnotateTextSnapSegment>& segments, const QColor& strokeColor) const
{
    if (segments.isEmpty())
        return;
    QPen pen = context.pen();
    pen.setColor(strokeColor);
    pen.setCapStyle(Qt::RoundCap);
    context.setPen(pen);
    for (const AnnotateTextSnapSegment& segment : segments)
        KindDrawer::drawPath(context, segment.highlightPoints(), true, segment.strokeWidth());
}

void AnnotationRenderer::drawArrow(const ArrowGeometry& geometry, double strokeWidth, const QColor& strokeColor, LineDashStyle lineStyle) const
{
    if (!geometry.isRenderable())
        return;
    const double w = strokeWidth;
    if (geometry.arrowType() == ArrowType::classic) {
        const ClassicArrowMarks marks = classicArrowMarks(geometry, w);
        paintWithShadow(context, classicArrowShadow(), marks.area, [&](QPainter& q) {
            QPen pen(strokeColor, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            pen = dashedPen(pen, dashLengths(lineStyle, w));
            q.strokePath(marks.shaft, pen);
            pen.setStyle(Qt::SolidLine);
            q.strokePath(marks.heads, pen);
            q.fillPath(winding(marks.dots), strokeColor);
        });
        return;
    }
    const TaperedArrowMarks marks = taperedArrowMarks(geometry, w);
    if (marks.outline.isEmpty())
        return;
    const bool outlined = geometry.arrowType() == ArrowType::outlined;
    paintWithShadow(context, taperedArrowShadow(), marks.area, [&](QPainter& q) {
        if (outlined)
            q.strokePath(marks.outline, QPen(Qt::white, w * 0.3 + 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        q.fillPath(marks.outline, strokeColor);
    });
}

void AnnotationRenderer::drawWatermark(const QString& text, const QRectF& bounds, const AnnotationProperties& properties) const
{
    const QString trimmed = text.trimmed();
    const QRectF rect = standardized(bounds);
    if (trimmed.isEmpty() || !hasArea(rect))
        return;
    QFont font = annotationFont(properties.fontSize, properties.fontName);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, font.pointSizeF() * 0.04);
    const QColor color = withAlpha(properties.strokeColor, AnnotationProperties::clampedOpacity(properties.opacity));
    const Shadow shadow{{0, 0}, 1.5, withAlpha(Qt::black, std::min(color.alphaF() * 0.35, 0.12))};
    const TextBlock block = layoutText(trimmed, font, std::nullopt);
    const double tw = block.size.width(), th = block.size.height();
    const double rotation = properties.rotationDegrees;

    // Text boxes in the rotated frame about the rectangle's centre.
    QList<QRectF> boxes;
    if (properties.watermarkStyle == WatermarkStyle::tiled) {
        const double d = std::hypot(rect.width(), rect.height());
        const double rowStep = std::max(th * 3.4, 72.0);
        const double columnStep = std::max(tw + th * 2.4, 120.0);
        for (double y = -d; y <= d; y += rowStep)
            for (double x = -d; x <= d; x += columnStep)
                boxes.append(QRectF(x - tw / 2, y - th / 2, tw, th));
    } else {
        boxes.append(QRectF(-tw / 2, -th / 2, tw, th));
    }

    context.save();
    context.setClipRect(rect, Qt::IntersectClip);
    paintWithShadow(context, shadow, rect, [&](QPainter& q) {
        q.translate(center(rect));
        q.rotate(rotation);
        for (const QRectF& box : boxes) {
            q.save();
            enterTextBox(q, box);
            q.fillPath(block.glyphs, color);
            q.restore();
        }
    });
    context.restore();
}

void AnnotationRenderer::clipToMosaicStroke(const QList<QPointF>& points) const
{
    if (points.isEmpty())
        return;
    QPainterPathStroker stroker;
    stroker.setWidth(20);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    context.setClipPath(winding(stroker.createStroke(polyline(points))), Qt::IntersectClip);
}

QPainterPath AnnotationRenderer::roundedRectPath(const QRectF& rect, double cornerRadius)
{
    const QRectF r = standardized(rect);
    const double radius = std::max(0.0, std::min(cornerRadius, std::min(r.width(), r.height()) / 2));
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    return path;
}

QRectF AnnotationRenderer::makeRect(QPointF from, QPointF to)
{
    return {std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::abs(to.x() - from.x()), std::abs(to.y() - from.y())};
}

double AnnotationRenderer::blurEffectValue(BlurType blurType, double controlValue)
{
    return blurEffectStrength(blurType, controlValue);
}

QRectF AnnotationRenderer::alignToSourcePixelGrid(const QRectF& rect, const QSizeF& imageSize, const QSize& bitmapSize)
{
    if (!(imageSize.width() > 0 && imageSize.height() > 0 && bitmapSize.width() > 0 && bitmapSize.height() > 0))
        return rect;
    const double sx = bitmapSize.width() / imageSize.width();
    const double sy = bitmapSize.height() / imageSize.height();
    const double x0 = std::floor(sx * minX(rect)) / sx, x1 = std::ceil(sx * maxX(rect)) / sx;
    const double y0 = std::floor(sy * minY(rect)) / sy, y1 = std::ceil(sy * maxY(rect)) / sy;
    return standardized(QRectF(x0, y0, x1 - x0, y1 - y0));
}

QColor AnnotationRenderer::outlineHaloColor(const QColor& textColor)
{
    if (const auto rgba = RGBAColor::fromColor(textColor); rgba && 0.299 * rgba->red + 0.587 * rgba->green + 0.114 * rgba->blue > 0.7)
        return QColor::fromRgbF(31.0f / 255, 35.0f / 255, 41.0f / 255, 1);
    return Qt::white;
}

double AnnotationRenderer::arrowHeadLength(double strokeWidth)
{
    return std::clamp(strokeWidth * 3.5, 12.0, 24.0);
}

double AnnotationRenderer::arrowHeadCircleRadius(double strokeWidth)
{
    return std::clamp(strokeWidth * 1.9, 5.0, 14.0);
}

QRectF AnnotationRenderer::counterCircleRect(const QRectF& bounds, double strokeWidth)
{
    const QRectF r = standardized(bounds);
    if (r.width() > 0 && r.height() > 0)
        return r;
    return squareCentered(bounds.topLeft(), AnnotationProperties::counterDiameter(strokeWidth));
}

double AnnotationRenderer::counterFontSize(const QRectF& circle)
{
    return std::clamp(std::abs(circle.height()) * 0.5, 11.0, 56.0);
}

QRectF AnnotationRenderer::textRect(const QString& text, const QFont& font, const QRectF& bounds, TextPresentation presentation)
{
    return AnnotateTextLayout::textRect(text, font, bounds, presentation);
}

QFont AnnotationRenderer::annotationFont(double size, const QString& fontName)
{
    return AnnotateTextLayout::font(size, fontName);
}
