#include "Features/Annotate/Components/DrawingCanvasView.h"

#include "Features/Annotate/Models/AnnotationGeometry.h"
#include "Features/Annotate/Services/AnnotationRenderer.h"
#include "Features/Annotate/Services/DashedPen.h"
#include "Features/Annotate/Services/SpotlightCompositor.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <array>

using namespace AnnotationGeometry;

namespace {

// The canvas chrome's blue (selection frames, handles, guides, glow, marquee).
constexpr QRgb kChromeBlue = qRgb(0x00, 0x7A, 0xFF);

QColor chromeBlue(double alpha = 1)
{
    QColor c = QColor::fromRgb(kChromeBlue);
    c.setAlphaF(float(alpha));
    return c;
}

// A dashed chrome line: butt ends, so each dash is as long as its pattern says (Qt's default square
// caps would add half the width at both ends).
QPen dashedChromePen(QColor colour, double width, const QList<double>& lengths)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    return dashedPen(pen, lengths);
}

bool isBlurEffect(const AnnotationType& type)
{
    return type.kind() == AnnotationKind::blur || type.kind() == AnnotationKind::blurStroke;
}

// What a live shape preview needs.
struct ShapePreview {
    QPainter& context;
    const AnnotationRenderer& renderer;
    const AnnotateState& state;
    const AnnotationProperties& properties;  // the tool's creation properties
    QPointF start, end;
    QRectF rect;  // spanned by start and end
    const QList<QPointF>& path;
};

void strokeWithLineStyle(const ShapePreview& p, const QPainterPath& path)
{
    p.context.setBrush(Qt::NoBrush);
    p.context.setPen(dashedPen(p.context.pen(), dashLengths(p.properties.lineStyle, p.properties.strokeWidth)));
    p.context.drawPath(path);
    p.context.setPen(dashedPen(p.context.pen(), {}));
}

QPainterPath boxPath(const ShapePreview& p)
{
    return AnnotationRenderer::roundedRectPath(p.rect, p.properties.cornerRadius);
}

void strokePath(const ShapePreview& p, double widthFactor, double opacity)
{
    if (p.path.size() < 2)
        return;
    QPainterPath path(p.path.first());
    for (qsizetype i = 1; i < p.path.size(); ++i)
        path.lineTo(p.path[i]);
    QPen pen = dashedPen(p.context.pen(), {});
    pen.setWidthF(p.properties.strokeWidth * widthFactor);
    p.context.setOpacity(opacity);
    p.context.strokePath(path, pen);
    p.context.setOpacity(1);
}

// A straight arrow keeps no control point; the alternate bend mirrors the curved styles.
ArrowGeometry previewArrow(const ShapePreview& p)
{
    ArrowStyle style = p.state.arrowStyle();
    if (p.state.arrowBendDirection() == ArrowBendDirection::alternate) {
        if (style == ArrowStyle::curvedRight)
            style = ArrowStyle::curvedLeft;
        else if (style == ArrowStyle::curvedLeft)
            style = ArrowStyle::curvedRight;
    }
    std::optional<QPointF> control;
    if (style == ArrowStyle::curvedRight)
        control = ArrowGeometry::defaultCurveControlPoint(p.start, p.end, ArrowBendDirection::alternate);
    else if (style == ArrowStyle::curvedLeft)
        control = ArrowGeometry::defaultCurveControlPoint(p.start, p.end, ArrowBendDirection::primary);
    return ArrowGeometry(p.start, p.end, style, control, p.state.arrowType(), p.state.arrowStartHead(),
                         p.state.arrowEndHead());
}

struct ToolShapePreview {
    AnnotationToolType tool;
    void (*draw)(const ShapePreview&);
};

// The live shape of each drawing tool that has one; the other tools draw nothing.
const std::array kToolShapePreviews{
    ToolShapePreview{AnnotationToolType::rectangle, [](const ShapePreview& p) { strokeWithLineStyle(p, boxPath(p)); }},
    ToolShapePreview{AnnotationToolType::filledRectangle,
                     [](const ShapePreview& p) {
                         const QColor fill = p.properties.fillColor.alpha() == 0 ? p.properties.strokeColor
                                                                                 : p.properties.fillColor;
                         p.context.fillPath(boxPath(p), fill);
                         strokeWithLineStyle(p, boxPath(p));
                         p.context.setBrush(Qt::NoBrush);
                     }},
    ToolShapePreview{AnnotationToolType::oval,
                     [](const ShapePreview& p) {
                         QPainterPath path;
                         path.addEllipse(p.rect);
                         strokeWithLineStyle(p, path);
                     }},
    ToolShapePreview{AnnotationToolType::line,
                     [](const ShapePreview& p) {
                         QPainterPath path(p.start);
                         path.lineTo(p.end);
                         strokeWithLineStyle(p, path);
                     }},
    ToolShapePreview{AnnotationToolType::arrow,
                     [](const ShapePreview& p) {
                         p.renderer.drawArrow(previewArrow(p), p.properties.strokeWidth, p.properties.strokeColor,
                                              p.properties.lineStyle);
                     }},
    ToolShapePreview{AnnotationToolType::watermark,
                     [](const ShapePreview& p) {
                         if (p.rect.width() < 24 || p.rect.height() < 24)
                             return;
                         const AnnotationProperties q = p.properties;
                         const AnnotationProperties properties{
                             .strokeColor = q.strokeColor,
                             .fillColor = Qt::transparent,
                             .strokeWidth = q.strokeWidth,
                             .lineStyle = LineDashStyle::solid,
                             .cornerRadius = 0,
                             .fontSize = q.fontSize,
                             .fontName = QStringLiteral("SF Pro"),
                             .opacity = q.opacity,
                             .rotationDegrees = q.rotationDegrees,
                             .watermarkStyle = q.watermarkStyle,
                             .spotlightOpacity = 0.5,
                             .textPresentation = TextPresentation::plain,
                             .calloutTailTarget = std::nullopt,
                         };
                         p.renderer.drawWatermark(p.state.watermarkText(), p.rect, properties);
                     }},
    ToolShapePreview{AnnotationToolType::pencil, [](const ShapePreview& p) { strokePath(p, 1, 1); }},
    ToolShapePreview{AnnotationToolType::highlighter, [](const ShapePreview& p) { strokePath(p, 3, 0.4); }},
};

}  // namespace

// The display list and its parts ----------------------------------------------------------------------

QList<AnnotationItem> DrawingCanvasView::currentDisplayItems() const
{
    QList<AnnotationItem> items = state->annotations();
    if (gestureLocalItems.empty())
        return items;
    for (AnnotationItem& item : items)
        if (const auto local = gestureLocalItems.find(item.id()); local != gestureLocalItems.end())
            item = local->second;
    return items;
}

QSet<QUuid> DrawingCanvasView::gestureExcludedIds() const
{
    if (isResizingAnnotation)
        return resizingAnnotationId ? QSet<QUuid>{*resizingAnnotationId} : QSet<QUuid>{};
    if (isDraggingAnnotation) {
        QSet<QUuid> moving = draggingAnnotationIds;
        if (moving.isEmpty() && draggingAnnotationId)
            moving = {*draggingAnnotationId};
        return moving.size() == 1 ? moving : QSet<QUuid>{};
    }
    return {};
}

bool DrawingCanvasView::usesDragLayerSplit() const
{
    if (isResizingAnnotation && !isDraggingAnnotation)
        return true;
    return (isResizingAnnotation || isDraggingAnnotation) && !gestureExcludedIds().isEmpty();
}

DrawingCanvasView::DisplayParts DrawingCanvasView::partitionedDisplayItems() const
{
    DisplayParts parts;
    const QList<AnnotationItem> ordered = renderOrdered(currentDisplayItems());
    if (!usesDragLayerSplit()) {
        parts.below = ordered;
        return parts;
    }
    const QSet<QUuid> excluded = gestureExcludedIds();
    const auto first = std::find_if(ordered.cbegin(), ordered.cend(),
                                    [&](const AnnotationItem& item) { return excluded.contains(item.id()); });
    parts.below = QList<AnnotationItem>(ordered.cbegin(), first);
    for (auto it = first; it != ordered.cend(); ++it)
        (excluded.contains(it->id()) ? parts.dragged : parts.above).append(*it);
    return parts;
}

// Render inputs ------------------------------------------------------------------------------------------

DrawingCanvasView::RenderInputs DrawingCanvasView::prepareRenderInputs()
{
    const std::optional<QImage> image = state->effectiveSourceImage();
    const std::optional<qint64> identifier = image ? std::optional(image->cacheKey()) : std::nullopt;
    if (identifier != lastSourceImageIdentifier) {
        blurCacheManager.clearAll();
        lastSourceImageIdentifier = identifier;
    }
    if (!image)
        return {};
    return {.sourceImage = *image, .sourceCGImage = *image};
}

QSet<QUuid> DrawingCanvasView::activeInteractiveBlurAnnotationIds() const
{
    QSet<QUuid> underGesture;
    if (isResizingAnnotation) {
        if (resizingAnnotationId)
            underGesture = {*resizingAnnotationId};
    } else if (isDraggingAnnotation) {
        underGesture = draggingAnnotationIds;
        if (underGesture.isEmpty() && draggingAnnotationId)
            underGesture = {*draggingAnnotationId};
    }
    QSet<QUuid> blurs;
    for (const QUuid& id : std::as_const(underGesture))
        if (const AnnotationItem* item = CanvasGeometry::findAnnotation(state->annotations(), id); item && isBlurEffect(item->type))
            blurs.insert(id);
    return blurs;
}

std::optional<QUuid> DrawingCanvasView::activeInteractiveEmbeddedImageAnnotationId() const
{
    const std::optional<QUuid> id = isResizingAnnotation ? resizingAnnotationId
                                    : isDraggingAnnotation ? draggingAnnotationId
                                                           : std::nullopt;
    if (!id)
        return std::nullopt;
    const AnnotationItem* item = CanvasGeometry::findAnnotation(state->annotations(), *id);
    if (item && item->type.kind() == AnnotationKind::embeddedImage)
        return id;
    return std::nullopt;
}

AnnotationRenderer DrawingCanvasView::makeRenderer(const RenderInputs& inputs, QPainter& context)
{
    const QPointer<AnnotateState> model = state;
    return AnnotationRenderer{
        .context = context,
        .editingTextId = editedTextDrawn ? std::nullopt : state->editingTextAnnotationId(),
        .sourceImage = inputs.sourceImage,
        .sourceCGImage = inputs.sourceCGImage,
        .blurCacheManager = &blurCacheManager,
        .interactiveBlurAnnotationIds = activeInteractiveBlurAnnotationIds(),
        .interactiveEmbeddedImageAnnotationId = activeInteractiveEmbeddedImageAnnotationId(),
        .embeddedImageProvider = [model](const QUuid& id) { return model ? model->embeddedImage(id).value_or(QImage()) : QImage(); },
        .embeddedCGImageProvider = [model](const QUuid& id) { return model ? model->embeddedCGImage(id).value_or(QImage()) : QImage(); },
    };
}

// The layers ---------------------------------------------------------------------------------------------

void DrawingCanvasView::drawAnnotationItems(const QList<AnnotationItem>& items, const QRectF& dirtyRect)
{
    if (items.isEmpty())
        return;
    QPainter* painter = beginImageSpace();
    if (!painter)
        return;
    const RenderInputs inputs = prepareRenderInputs();
    const AnnotationRenderer renderer = makeRenderer(inputs, *painter);
    const QRectF visible = grown(displayToImage(dirtyRect), CanvasGeometry::annotationCullingMargin(displayScale));
    for (const AnnotationItem& item : items)
        if (standardized(item.selectionBounds()).intersects(visible))
            renderer.draw(item);
    painter->restore();
}

void DrawingCanvasView::drawStaticBelow(const QRectF& dirtyRect)
{
    drawAnnotationItems(partitionedDisplayItems().below, dirtyRect);
}

void DrawingCanvasView::drawDraggedItems(const QRectF& dirtyRect)
{
    drawAnnotationItems(partitionedDisplayItems().dragged, dirtyRect);
}

void DrawingCanvasView::drawStaticAbove(const QRectF& dirtyRect)
{
    drawAnnotationItems(partitionedDisplayItems().above, dirtyRect);
}

void DrawingCanvasView::drawSpotlightOverlay(const QRectF&)
{
    QList<SpotlightRegion> regions;
    for (const AnnotationItem& item : currentDisplayItems())
        if (item.type.kind() == AnnotationKind::spotlight)
            regions.append({
                .rect = item.bounds,
                .cornerRadius = item.properties.cornerRadius,
                .opacity = item.properties.spotlightOpacity,
                .strokeColor = item.properties.strokeColor,
                .strokeWidth = item.properties.strokeWidth,
                .lineStyle = item.properties.lineStyle,
            });
    std::optional<SpotlightRegion> preview;
    if (isDrawing && state->selectedTool() == AnnotationToolType::spotlight && dragStart && !currentPath.isEmpty()) {
        const AnnotationProperties p = state->annotationCreationProperties(AnnotationToolType::spotlight);
        preview = SpotlightRegion{
            .rect = AnnotationRenderer::makeRect(*dragStart, currentPath.last()),
            .cornerRadius = p.cornerRadius,
            .opacity = p.spotlightOpacity,
            .strokeColor = p.strokeColor,
            .strokeWidth = p.strokeWidth,
            .lineStyle = p.lineStyle,
        };
    }
    if (regions.isEmpty() && !preview)
        return;
    QPainter* painter = beginImageSpace();
    if (!painter)
        return;
    SpotlightCompositor::drawOverlay(*painter, regions, preview, effectiveCanvasBounds());
    painter->restore();
}

void DrawingCanvasView::drawGesturePreview(const QRectF&)
{
    const bool drawsStroke = isDrawing && dragStart;
    const bool drawsMarquee = isSelectingArea && selectionAreaStart && selectionAreaCurrent;
    if (!drawsStroke && !drawsMarquee)
        return;
    QPainter* painter = beginImageSpace();
    if (!painter)
        return;
    const RenderInputs inputs = prepareRenderInputs();
    drawCurrentStrokePreview(inputs, *painter);
    drawAreaSelectionPreview(*painter);
    painter->restore();
}

void DrawingCanvasView::drawCurrentStrokePreview(const RenderInputs& inputs, QPainter& context)
{
    if (!isDrawing || !dragStart)
        return;
    const QPointF s = *dragStart;
    const AnnotationRenderer renderer = makeRenderer(inputs, context);
    const AnnotationToolType tool = state->selectedTool();

    if (tool == AnnotationToolType::blur) {
        const double controlValue = state->annotationCreationProperties(AnnotationToolType::blur).strokeWidth;
        if (state->usesMosaicBrush()) {
            if (currentPath.size() < 2)
                return;
            const std::optional<QRectF> b = AnnotationProperties::mosaicStrokeBounds(currentPath);
            if (!b)
                return;
            context.save();
            renderer.clipToMosaicStroke(currentPath);
            renderer.drawBlurPreview(QPointF(minX(*b), minY(*b)), QPointF(maxX(*b), maxY(*b)), state->strokeColor(),
                                     state->blurType(), controlValue);
            context.restore();
        } else if (!currentPath.isEmpty()) {
            renderer.drawBlurPreview(s, currentPath.last(), state->strokeColor(), state->blurType(), controlValue);
        }
        return;
    }
    if (tool == AnnotationToolType::spotlight)
        return;  // the overlay layer shows the region being drawn
    if (tool == AnnotationToolType::highlighter && state->drawsHighlightShapes()) {
        if (currentPath.isEmpty())
            return;
        const AnnotationProperties p = state->annotationCreationProperties(AnnotationToolType::highlighter);
        const QRectF rect = standardized(AnnotationRenderer::makeRect(s, currentPath.last()));
        if (rect.width() > 0 && rect.height() > 0) {
            QColor fill = p.strokeColor;
            fill.setAlphaF(float(std::min(std::max(p.opacity, 0.05), 0.65)));
            QPainterPath path = shapePath(state->ovetDrawSettings().highlightShape, rect);
            path.setFillRule(Qt::WindingFill);
            context.save();
            context.fillPath(path, fill);
            context.restore();
        }
        return;
    }
    if (tool == AnnotationToolType::highlighter && !snappedHighlightSegments.isEmpty()) {
        renderer.drawSnappedHighlightPreview(
            snappedHighlightSegments, state->annotationCreationProperties(AnnotationToolType::highlighter).strokeColor);
        return;
    }

    const AnnotationProperties p = state->annotationCreationProperties(tool);
    context.setPen(QPen(p.strokeColor, p.strokeWidth, Qt::SolidLine, Qt::RoundCap));
    const QPointF e = currentPath.isEmpty() ? s : currentPath.last();
    const auto row = std::find_if(kToolShapePreviews.cbegin(), kToolShapePreviews.cend(),
                                  [&](const ToolShapePreview& r) { return r.tool == tool; });
    if (row != kToolShapePreviews.cend())
        row->draw({context, renderer, *state, p, s, e, AnnotationRenderer::makeRect(s, e), currentPath});
}

void DrawingCanvasView::drawAreaSelectionPreview(QPainter& context) const
{
    if (!isSelectingArea || !selectionAreaStart || !selectionAreaCurrent)
        return;
    const QRectF m = standardized(AnnotationRenderer::makeRect(*selectionAreaStart, *selectionAreaCurrent));
    if (!(m.width() > 0) && !(m.height() > 0))
        return;
    context.fillRect(m, chromeBlue(0.12));
    context.setBrush(Qt::NoBrush);
    context.setPen(dashedChromePen(chromeBlue(), 1, {5, 3}));
    context.drawRect(m);
    context.setPen(dashedPen(context.pen(), {}));
}

void DrawingCanvasView::drawSelectionItems(const QRectF& dirtyRect,
                                           const std::function<void(const AnnotationItem&, QPainter&)>& draw)
{
    if (state->selectedAnnotationIds().isEmpty())
        return;
    QPainter* painter = beginImageSpace();
    if (!painter)
        return;
    const QRectF visible = grown(displayToImage(dirtyRect), selectionChromeMetrics().imageLength(8));
    for (const AnnotationItem& item : currentDisplayItems())
        if (state->selectedAnnotationIds().contains(item.id()) && standardized(item.selectionBounds()).intersects(visible))
            draw(item, *painter);
    painter->restore();
}

// Content bounds of the live layers --------------------------------------------------------------------

std::optional<QRectF> DrawingCanvasView::selectionContentBounds() const
{
    QRectF bounds;
    if (!state || state->selectedAnnotationIds().isEmpty())
        return bounds;
    const double chromeReach = selectionChromeMetrics().imageLength(12);
    for (const AnnotationItem& item : currentDisplayItems()) {
        if (!state->selectedAnnotationIds().contains(item.id()))
            continue;
        QRectF itemBounds = standardized(item.selectionBounds()).united(standardized(item.selectionDecorationBounds()));
        for (const CanvasGeometry::ResizeHandleRect& handle : resizeHandleRects(item, ResizeHandleCoordinateSpace::image))
            itemBounds = itemBounds.united(standardized(handle.rect));
        const double glowReach = canvasChrome(item.type.kind()).glowBodyWidthFactor * item.properties.strokeWidth / 2;
        bounds = bounds.united(grown(itemBounds, glowReach + chromeReach));
    }
    return bounds;
}

std::optional<QRectF> DrawingCanvasView::draggedContentBounds() const
{
    QRectF bounds;
    const double margin = CanvasGeometry::annotationCullingMargin(displayScale);
    for (const AnnotationItem& item : partitionedDisplayItems().dragged)
        bounds = bounds.united(grown(standardized(item.selectionBounds()), margin));
    return bounds;
}

std::optional<QRectF> DrawingCanvasView::previewContentBounds() const
{
    QRectF bounds;
    const auto include = [&](QPointF p) { bounds = bounds.united(QRectF(p, QSizeF(0.001, 0.001))); };
    if (isDrawing && dragStart && state) {
        include(*dragStart);
        for (const QPointF& p : currentPath)
            include(p);
        if (drawingRawEndPoint)
            include(*drawingRawEndPoint);
        for (const AnnotateTextSnapSegment& segment : snappedHighlightSegments)
            bounds = bounds.united(standardized(segment.rect));
        // Arrow heads, round caps and brush widths reach a few stroke widths beyond the points.
        const double width = state->annotationCreationProperties(state->selectedTool()).strokeWidth;
        bounds = grown(bounds, std::max(6 * width, CanvasGeometry::annotationCullingMargin(displayScale)));
    }
    if (isSelectingArea && selectionAreaStart && selectionAreaCurrent)
        bounds = bounds.united(grown(AnnotationRenderer::makeRect(*selectionAreaStart, *selectionAreaCurrent),
                                     selectionChromeMetrics().imageLength(4)));
    return bounds;
}

std::optional<QRectF> DrawingCanvasView::spotlightContentBounds() const
{
    const bool previewing = isDrawing && state && state->selectedTool() == AnnotationToolType::spotlight;
    const QList<AnnotationItem> items = currentDisplayItems();
    const bool dims = previewing || std::ranges::any_of(items, [](const AnnotationItem& item) {
        return item.type.kind() == AnnotationKind::spotlight;
    });
    // The dimming covers the whole canvas.
    return dims ? std::nullopt : std::optional(QRectF());
}

void DrawingCanvasView::drawSelectionUnderlays(const QRectF& dirtyRect)
{
    drawSelectionItems(dirtyRect, [this](const AnnotationItem& item, QPainter& context) {
        const double factor = canvasChrome(item.type.kind()).glowBodyWidthFactor;
        if (factor <= 0)
            return;
        if (const auto* path = item.type.as<AnnotationType::Path>())
            drawSelectionGlow(path->points, factor * item.properties.strokeWidth, context);
        else if (const auto* highlight = item.type.as<AnnotationType::Highlight>())
            drawSelectionGlow(highlight->points, factor * item.properties.strokeWidth, context);
    });
}

void DrawingCanvasView::drawSelectionChrome(const QRectF& dirtyRect)
{
    const bool single = state->selectedAnnotationIds().size() == 1;
    drawSelectionItems(dirtyRect, [this, single](const AnnotationItem& item, QPainter& context) {
        drawSelectionAffordance(item, context, single && item.supportsResize());
    });
}

void DrawingCanvasView::drawSelectionAffordance(const AnnotationItem& item, QPainter& context, bool showsHandles) const
{
    const CanvasSelectionFrame frame = canvasChrome(item.type.kind()).frame;
    if (frame == CanvasSelectionFrame::always || (frame == CanvasSelectionFrame::withoutHandles && !showsHandles))
        drawSelectionBounds(item.selectionDecorationBounds(), context);
    if (!showsHandles)
        return;
    if (const auto* arrow = item.type.as<AnnotationType::Arrow>(); arrow && arrow->geometry.style() != ArrowStyle::straight)
        drawArrowControlGuides(arrow->geometry, context);
    drawResizeHandles(item, context);
}

void DrawingCanvasView::drawSelectionBounds(const QRectF& rect, QPainter& context) const
{
    const double unit = selectionChromeMetrics().imageLength(1);
    context.setBrush(Qt::NoBrush);
    context.setPen(dashedChromePen(chromeBlue(), unit, {4 * unit, 4 * unit}));
    context.drawRect(rect);
    context.setPen(dashedPen(context.pen(), {}));
}

void DrawingCanvasView::drawArrowControlGuides(const ArrowGeometry& geometry, QPainter& context) const
{
    const std::optional<QPointF> control = geometry.resolvedControlPoint();
    if (!control)
        return;
    const double unit = selectionChromeMetrics().imageLength(1);
    context.save();
    QPainterPath path(geometry.start());
    path.lineTo(*control);
    path.moveTo(geometry.end());
    path.lineTo(*control);
    context.strokePath(path, dashedChromePen(chromeBlue(0.4), unit, {4 * unit, 4 * unit}));
    context.restore();
}

void DrawingCanvasView::drawResizeHandles(const AnnotationItem& item, QPainter& context) const
{
    context.setBrush(Qt::white);
    context.setPen(QPen(chromeBlue(), selectionChromeMetrics().imageLength(1)));
    for (const CanvasGeometry::ResizeHandleRect& r : resizeHandleRects(item, ResizeHandleCoordinateSpace::image)) {
        switch (r.handle) {
        case ResizeHandle::lineStart:
        case ResizeHandle::lineEnd:
        case ResizeHandle::arrowControl: context.drawEllipse(r.rect); break;
        default: context.drawRect(r.rect); break;
        }
    }
}

void DrawingCanvasView::drawSelectionGlow(const QList<QPointF>& points, double bodyWidth, QPainter& context) const
{
    if (points.size() < 2)
        return;
    context.save();
    context.setPen(QPen(chromeBlue(0.85), bodyWidth + 2 * selectionChromeMetrics().imageLength(4), Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    strokePolyline(points, context);
    context.restore();
}

void DrawingCanvasView::strokePolyline(const QList<QPointF>& points, QPainter& context)
{
    if (points.isEmpty())
        return;
    QPainterPath path(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    context.strokePath(path, context.pen());
}
