#include "Features/Recording/Components/RecordingAnnotationCanvasView.h"

#include "Features/Annotate/Services/AnnotationRenderer.h"
#include "Features/Recording/Models/RecordingAnnotationState.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

RecordingAnnotationCanvasView::RecordingAnnotationCanvasView(RecordingAnnotationState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    // Everything the canvas does not paint stays as the window below it has it.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
}

void RecordingAnnotationCanvasView::refresh()
{
    update();
}

std::optional<AnnotationItem> RecordingAnnotationCanvasView::makeAnnotation(AnnotationToolType tool, QPointF start,
                                                                             const QList<QPointF>& path, const QColor& strokeColor,
                                                                             double strokeWidth, QUuid id)
{
    const QPointF end = path.isEmpty() ? start : path.last();
    const QRectF spanned = AnnotationRenderer::makeRect(start, end);
    const AnnotationProperties properties{.strokeColor = strokeColor, .fillColor = Qt::transparent, .strokeWidth = strokeWidth};
    switch (tool) {
    case AnnotationToolType::rectangle:
        return AnnotationItem(id, AnnotationType::rectangle(), spanned, properties);
    case AnnotationToolType::oval:
        return AnnotationItem(id, AnnotationType::oval(), spanned, properties);
    case AnnotationToolType::arrow: {
        const ArrowGeometry geometry(start, end, ArrowStyle::straight, std::nullopt, ArrowType::tapered, ArrowEndpointStyle::none,
                                     ArrowEndpointStyle::arrow);
        return AnnotationItem(id, AnnotationType::arrow(geometry), geometry.bounds(), properties);
    }
    case AnnotationToolType::line:
        return AnnotationItem(id, AnnotationType::line(start, end), spanned, properties);
    case AnnotationToolType::pencil:
        if (path.size() < 2)
            return std::nullopt;
        return AnnotationItem(id, AnnotationType::path(path), spanned, properties);
    case AnnotationToolType::highlighter:
        if (path.size() < 2)
            return std::nullopt;
        return AnnotationItem(id, AnnotationType::highlight(path), spanned, properties);
    default:
        return std::nullopt;
    }
}

void RecordingAnnotationCanvasView::paintContent(QPainter& painter) const
{
    painter.save();
    const QTransform widgetSpace = painter.transform();
    painter.setRenderHint(QPainter::Antialiasing);
    // The renderer draws in the annotations' y-up space.
    painter.translate(0, height());
    painter.scale(1, -1);
    const AnnotationRenderer renderer{.context = painter};
    for (const RecordingAnnotationEntry& entry : m_state.annotations()) {
        if (entry.opacity >= 1) {
            renderer.draw(entry.item);
            continue;
        }
        if (entry.opacity <= 0)
            continue;
        // The renderer sets the painter's opacity itself (highlighter strokes), so a fading
        // drawing is drawn on a layer of its own and the layer is laid on at the entry's opacity.
        const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        QImage layer(size() * dpr, QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(dpr);
        layer.fill(Qt::transparent);
        {
            QPainter layerPainter(&layer);
            layerPainter.setRenderHint(QPainter::Antialiasing);
            layerPainter.translate(0, height());
            layerPainter.scale(1, -1);
            const AnnotationRenderer layerRenderer{.context = layerPainter};
            layerRenderer.draw(entry.item);
        }
        painter.save();
        painter.setTransform(widgetSpace);
        painter.setOpacity(entry.opacity);
        painter.drawImage(QPointF(0, 0), layer);
        painter.restore();
    }
    // The gesture in progress looks like the drawing it will make.
    if (m_isDrawing)
        if (const std::optional<AnnotationItem> preview = makeAnnotation(m_state.selectedTool(), m_drawStart, m_currentPath,
                                                                         m_state.strokeColor(), m_state.strokeWidth(), QUuid()))
            renderer.draw(*preview);
    painter.restore();
}

QImage RecordingAnnotationCanvasView::renderedContent() const
{
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintContent(painter);
    return image;
}

void RecordingAnnotationCanvasView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintContent(painter);
}

QPointF RecordingAnnotationCanvasView::canvasPoint(QPointF widgetPosition) const
{
    return {widgetPosition.x(), height() - widgetPosition.y()};
}

void RecordingAnnotationCanvasView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPointF p = canvasPoint(event->position());
    if (m_state.selectedTool() == AnnotationToolType::selection) {
        handleSelectionDown(p);
        return;
    }
    m_isDrawing = true;
    m_drawStart = p;
    m_currentPath = {p};
    update();
}

void RecordingAnnotationCanvasView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = canvasPoint(event->position());
    if (m_state.selectedTool() == AnnotationToolType::selection) {
        handleSelectionDrag(p);
        return;
    }
    if (!m_isDrawing)
        return;
    m_currentPath.append(p);
    update();
}

void RecordingAnnotationCanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const AnnotationToolType tool = m_state.selectedTool();
    if (tool == AnnotationToolType::selection) {
        handleSelectionUp();
        return;
    }
    if (!m_isDrawing)
        return;
    m_isDrawing = false;
    // The release position itself is not part of the gesture.
    if (const std::optional<AnnotationItem> item = makeAnnotation(tool, m_drawStart, m_currentPath, m_state.strokeColor(),
                                                                  m_state.strokeWidth(), QUuid::createUuid()))
        m_state.appendAnnotation(*item, tool);
    m_currentPath.clear();
    update();
}

void RecordingAnnotationCanvasView::keyPressEvent(QKeyEvent* event)
{
    if (m_state.selectTool(*event)) {
        event->accept();
        update();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        m_state.deleteSelected();
        event->accept();
        update();
        return;
    case Qt::Key_Escape:
        m_state.setSelectedAnnotationId(std::nullopt);
        event->accept();
        update();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// With the selection tool the overlay lets the pointer through, so these run only where a window
// hands the canvas the pointer with that tool.
void RecordingAnnotationCanvasView::handleSelectionDown(QPointF point)
{
    const QList<RecordingAnnotationEntry>& entries = m_state.annotations();
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (!entries[i].item.containsPoint(point, 6))
            continue;
        m_state.setSelectedAnnotationId(entries[i].id());
        m_isDraggingAnnotation = true;
        m_dragOffset = point - entries[i].item.bounds.topLeft();
        update();
        return;
    }
    m_state.setSelectedAnnotationId(std::nullopt);
    update();
}

void RecordingAnnotationCanvasView::handleSelectionDrag(QPointF point)
{
    const std::optional<QUuid> selected = m_state.selectedAnnotationId();
    if (!m_isDraggingAnnotation || !selected)
        return;
    QList<RecordingAnnotationEntry> entries = m_state.annotations();
    for (RecordingAnnotationEntry& entry : entries) {
        if (entry.id() != *selected)
            continue;
        // Bounds' origin (its lowest x and y here, y up) lands on the pointer less the grab offset.
        const QPointF delta = point - m_dragOffset - entry.item.bounds.topLeft();
        entry.item = entry.item.translatedBy(delta.x(), delta.y());
        m_state.setAnnotations(std::move(entries));
        update();
        return;
    }
}

void RecordingAnnotationCanvasView::handleSelectionUp()
{
    m_isDraggingAnnotation = false;
    update();
}
