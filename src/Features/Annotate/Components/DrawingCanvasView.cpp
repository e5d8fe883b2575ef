#include "Features/Annotate/Components/DrawingCanvasView.h"

#include "Features/Annotate/AnnotateTextSnapping.h"
#include "Features/Annotate/Models/AnnotationGeometry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kScaleChangeThreshold = 0.0001;

bool sameRect(const QRectF& a, const QRectF& b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

// The modifier a key event's key stands for; none for other keys.
Qt::KeyboardModifier modifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Shift: return Qt::ShiftModifier;
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return Qt::AltModifier;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R: return Qt::MetaModifier;
    default: return Qt::NoModifier;
    }
}

}  // namespace

DrawingCanvasView::DrawingCanvasView(AnnotateState& initialState, bool acceptsFirstMouse,
                                     AnnotateShortcutManager& shortcuts, QWidget* parent)
    : QWidget(parent), state(&initialState), acceptsInactiveWindowMouse(acceptsFirstMouse), shortcutManager(shortcuts)
{
    // The real text snapping and auto-crop; tests may swap them through the setters.
    textSnapResolver = AnnotateTextSnapping::resolve;
    autoCropToContent = [](AnnotateState& s) { s.autoCropToContent(); };
    setupView();
    observeStateChanges();
    connect(&blurCacheManager, &BlurCacheManager::renderCompleted, this,
            [this](const QUuid&, const QRectF& bounds) { invalidateDisplay(bounds); });
}

DrawingCanvasView::~DrawingCanvasView()
{
    if (interactionBridge && interactionBridge->drawingCanvas == this)
        interactionBridge->drawingCanvas = nullptr;
}

void DrawingCanvasView::setupView()
{
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    overlayLayerView.drawBody = [this](const QRectF& r) { drawSpotlightOverlay(r); };
    selectionUnderlayLayerView.drawBody = [this](const QRectF& r) { drawSelectionUnderlays(r); };
    staticBelowLayerView.drawBody = [this](const QRectF& r) { drawStaticBelow(r); };
    draggedLayerView.drawBody = [this](const QRectF& r) { drawDraggedItems(r); };
    staticAboveLayerView.drawBody = [this](const QRectF& r) { drawStaticAbove(r); };
    previewLayerView.drawBody = [this](const QRectF& r) { drawGesturePreview(r); };
    selectionChromeLayerView.drawBody = [this](const QRectF& r) { drawSelectionChrome(r); };
    overlayLayerView.contentBounds = [this] { return spotlightContentBounds(); };
    selectionUnderlayLayerView.contentBounds = [this] { return selectionContentBounds(); };
    draggedLayerView.contentBounds = [this] { return draggedContentBounds(); };
    previewLayerView.contentBounds = [this] { return previewContentBounds(); };
    selectionChromeLayerView.contentBounds = [this] { return selectionContentBounds(); };
}

void DrawingCanvasView::configure(AnnotateState& newState, double newDisplayScale, const QRectF& newCanvasBounds,
                                  bool acceptsFirstMouse, CanvasInteractionBridge* bridge)
{
    setState(newState);
    if (std::abs(newDisplayScale - displayScale) > kScaleChangeThreshold) {
        displayScale = newDisplayScale;
        invalidateDrawing();
    }
    if (!sameRect(newCanvasBounds, canvasBounds)) {
        canvasBounds = newCanvasBounds;
        invalidateDrawing();
    }
    acceptsInactiveWindowMouse = acceptsFirstMouse;
    interactionBridge = bridge;
    if (bridge)
        bridge->drawingCanvas = this;
}

void DrawingCanvasView::setState(AnnotateState& newState)
{
    if (state == &newState)
        return;
    state = &newState;
    observeStateChanges();
    invalidateDrawing();
}

// Subscriptions ------------------------------------------------------------------------------------

void DrawingCanvasView::observeStateChanges()
{
    for (const QMetaObject::Connection& c : std::as_const(stateObservers))
        disconnect(c);
    stateObservers.clear();
    AnnotateState* s = state;
    if (!s)
        return;
    stateObservers << connect(s, &AnnotateState::annotationsChanged, this, &DrawingCanvasView::scheduleAnnotationsInvalidation);
    stateObservers << connect(s, &AnnotateState::selectedAnnotationIdsChanged, this, &DrawingCanvasView::invalidateSelectionChrome);
    stateObservers << connect(s, &AnnotateState::selectedAnnotationIdChanged, this, &DrawingCanvasView::invalidateSelectionChrome);
    stateObservers << connect(s, &AnnotateState::editingTextAnnotationIdChanged, this, [this] {
        invalidateDrawing();
        if (state && !state->editingTextAnnotationId())
            QMetaObject::invokeMethod(this, &DrawingCanvasView::reclaimFirstResponderIfIdle, Qt::QueuedConnection);
    });
    stateObservers << connect(s, &AnnotateState::embeddedImageAssetsChanged, this, &DrawingCanvasView::invalidateDrawing);
    stateObservers << connect(s, &AnnotateState::sourceImageChanged, this, &DrawingCanvasView::invalidateDrawing);
    stateObservers << connect(s, &AnnotateState::cutoutImageChanged, this, &DrawingCanvasView::invalidateDrawing);
    // Applying or removing the cutout swaps the effective image as well.
    stateObservers << connect(s, &AnnotateState::isCutoutAppliedChanged, this, &DrawingCanvasView::invalidateDrawing);

    // Any change of the state: every signal it declares.
    const QMetaObject* meta = s->metaObject();
    const QMetaMethod willChange = metaObject()->method(metaObject()->indexOfSlot("stateWillChange()"));
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            stateObservers << connect(s, method, this, willChange);
    }
}

void DrawingCanvasView::stateWillChange()
{
    scheduleLiveLayerInvalidation();
}

// Invalidation -------------------------------------------------------------------------------------

QList<CanvasLayerView*> DrawingCanvasView::layerViews()
{
    return {&overlayLayerView,     &selectionUnderlayLayerView, &staticBelowLayerView,   &draggedLayerView,
            &staticAboveLayerView, &previewLayerView,           &selectionChromeLayerView};
}

QList<CanvasLayerView*> DrawingCanvasView::liveLayerViews()
{
    return {&overlayLayerView, &selectionUnderlayLayerView, &draggedLayerView, &previewLayerView,
            &selectionChromeLayerView};
}

void DrawingCanvasView::markLayer(CanvasLayerView& layer, const std::optional<QRect>& widgetRect)
{
    const QRect r = widgetRect.value_or(rect());
    layer.dirty += r;
    update(r);
}

void DrawingCanvasView::invalidateDrawing()
{
    for (CanvasLayerView* layer : layerViews())
        markLayer(*layer, std::nullopt);
}

void DrawingCanvasView::markLayerContent(CanvasLayerView& layer)
{
    const std::optional<QRect> now = layer.contentBounds ? widgetRectOfContent(layer.contentBounds()) : std::nullopt;
    if (!now || !layer.paintedRect) {
        markLayer(layer, std::nullopt);
        return;
    }
    for (const QRect& r : {*layer.paintedRect, *now})
        if (!r.isEmpty())
            markLayer(layer, r);
}

std::optional<QRect> DrawingCanvasView::widgetRectOfContent(const std::optional<QRectF>& imageRect) const
{
    if (!imageRect)
        return std::nullopt;
    if (imageRect->isNull())
        return QRect();
    const QRectF grown = AnnotationGeometry::grown(*imageRect, CanvasGeometry::partialRedrawMargin(displayScale));
    const QRectF visible = imageToDisplay(grown).intersected(viewBounds());
    if (!visible.isValid() || visible.isEmpty())
        return QRect();
    return widgetRectFromView(visible).toAlignedRect().intersected(rect());
}

void DrawingCanvasView::invalidateSelectionChrome()
{
    markLayerContent(selectionUnderlayLayerView);
    markLayerContent(selectionChromeLayerView);
}

void DrawingCanvasView::invalidateLiveLayers()
{
    if ((isDraggingAnnotation || isResizingAnnotation) && !usesDragLayerSplit()) {
        invalidateDrawing();
        return;
    }
    for (CanvasLayerView* layer : liveLayerViews())
        markLayerContent(*layer);
}

void DrawingCanvasView::invalidateDisplay(const QRectF& imageRect)
{
    std::optional<QRect> widgetRect = widgetRectOfContent(imageRect);
    if (widgetRect && widgetRect->isEmpty())
        widgetRect.reset();
    for (CanvasLayerView* layer : layerViews())
        markLayer(*layer, widgetRect);
}

void DrawingCanvasView::scheduleLiveLayerInvalidation()
{
    if (isLiveInvalidationScheduled)
        return;
    isLiveInvalidationScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            isLiveInvalidationScheduled = false;
            invalidateLiveLayers();
        },
        Qt::QueuedConnection);
}

void DrawingCanvasView::scheduleAnnotationsInvalidation()
{
    if (isAnnotationsInvalidationScheduled)
        return;
    isAnnotationsInvalidationScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            isAnnotationsInvalidationScheduled = false;
            if (!state) {
                invalidateDrawing();
                return;
            }
            const AnnotateState::CanvasInvalidation pending = state->consumePendingCanvasInvalidation();
            if (pending.needsFullRedraw || pending.rects.isEmpty()) {
                invalidateDrawing();
                return;
            }
            for (const QRectF& r : pending.rects)
                invalidateDisplay(r);
        },
        Qt::QueuedConnection);
}

void DrawingCanvasView::reclaimFirstResponderIfIdle()
{
    if (!isVisible())
        return;
    QWidget* top = window();
    QWidget* focused = top->focusWidget();
    if (!focused || focused == top || !focused->isVisible() || focused->window() != top)
        setFocus(Qt::OtherFocusReason);
}

// Painting -----------------------------------------------------------------------------------------

void DrawingCanvasView::paintEvent(QPaintEvent* event)
{
    const double dpr = devicePixelRatioF();
    // What is on screen, plus what this pass asks for (a grab of a hidden canvas asks for all).
    const QRect covered = visibleRegion().united(event->region()).boundingRect().intersected(rect());
    const CanvasLayerView::CacheKey key{
        .covered = covered,
        .pixelSize = QSize(int(std::ceil(covered.width() * dpr)), int(std::ceil(covered.height() * dpr))),
        .devicePixelRatio = dpr,
        .zoom = zoom(),
    };
    const auto painted = [this](const CanvasLayerView* layer) {
        return selectionShown || (layer != &selectionUnderlayLayerView && layer != &selectionChromeLayerView);
    };
    for (CanvasLayerView* layer : layerViews())
        if (painted(layer))
            redrawLayer(*layer, key);

    QPainter painter(this);
    painter.setClipRegion(event->region());
    for (CanvasLayerView* layer : layerViews())
        if (painted(layer) && !layer->image.isNull())
            painter.drawImage(QPointF(layer->key.covered.topLeft()), layer->image);
}

void DrawingCanvasView::setShowsSelection(bool shows)
{
    if (selectionShown == shows)
        return;
    selectionShown = shows;
    update();
}

void DrawingCanvasView::setDrawsEditedText(bool draws)
{
    if (editedTextDrawn == draws)
        return;
    editedTextDrawn = draws;
    if (state && state->editingTextAnnotationId())
        invalidateDrawing();
}

void DrawingCanvasView::redrawLayer(CanvasLayerView& layer, const CanvasLayerView::CacheKey& key)
{
    if (layer.key != key) {
        layer.key = key;
        layer.image = QImage();
        layer.dirty = QRegion(rect());
    }
    const QRect covered = key.covered;
    const QRegion region = layer.dirty.intersected(covered);
    // What lies outside the covered rectangle stays dirty for when it comes into view.
    layer.dirty -= QRegion(covered);
    if (region.isEmpty() || !state)
        return;

    if ((QRegion(covered) - region).isEmpty()) {
        layer.image = QImage();
    } else if (!layer.image.isNull()) {
        QPainter clear(&layer.image);
        clear.translate(-covered.topLeft());
        clear.setCompositionMode(QPainter::CompositionMode_Source);
        clear.setClipRegion(region);
        clear.fillRect(covered, Qt::transparent);
    }

    // The pixels left outside the region stay; a region holding all of them leaves only the new content.
    const std::optional<QRect> drawn = layer.contentBounds ? widgetRectOfContent(layer.contentBounds()) : std::nullopt;
    if (!drawn || !layer.paintedRect)
        layer.paintedRect = drawn;
    else if ((QRegion(*layer.paintedRect).intersected(covered) - region).isEmpty())
        layer.paintedRect = *drawn;
    else
        layer.paintedRect = layer.paintedRect->united(*drawn);

    activeLayer = &layer;
    activeRegion = region;
    ++layer.redrawCount;
    layer.lastRedrawRegion = region;
    if (layer.drawBody)
        layer.drawBody(viewRectFromWidget(QRectF(region.boundingRect())));
    layerContext.reset();
    activeLayer = nullptr;
    activeRegion = QRegion();
}

QPainter* DrawingCanvasView::currentContext()
{
    if (!activeLayer)
        return nullptr;
    if (!layerContext) {
        CanvasLayerView& layer = *activeLayer;
        if (layer.image.isNull()) {
            layer.image = QImage(layer.key.pixelSize, QImage::Format_ARGB32_Premultiplied);
            layer.image.setDevicePixelRatio(layer.key.devicePixelRatio);
            layer.image.fill(Qt::transparent);
        }
        layerContext = std::make_unique<QPainter>(&layer.image);
        layerContext->setRenderHint(QPainter::Antialiasing);
        layerContext->setRenderHint(QPainter::SmoothPixmapTransform);
        layerContext->translate(-layer.key.covered.topLeft());
        layerContext->setClipRegion(activeRegion);
        const double z = zoom();
        layerContext->translate(0, height());
        layerContext->scale(z, -z);
    }
    return layerContext.get();
}

QPainter* DrawingCanvasView::beginImageSpace()
{
    QPainter* painter = currentContext();
    if (!painter)
        return nullptr;
    const QRectF e = effectiveCanvasBounds();
    painter->save();
    painter->scale(displayScale, displayScale);
    painter->translate(-e.x(), -e.y());
    return painter;
}

void DrawingCanvasView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    invalidateDrawing();
}

void DrawingCanvasView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (state && state->toolSurface() == AnnotateToolSurface::inlineCapture)
        QMetaObject::invokeMethod(this, &DrawingCanvasView::reclaimFirstResponderIfIdle, Qt::QueuedConnection);
}

// Coordinates --------------------------------------------------------------------------------------

double DrawingCanvasView::zoom() const
{
    return std::max(state ? state->zoomLevel() : 1.0, 0.0001);
}

QRectF DrawingCanvasView::effectiveCanvasBounds() const
{
    std::optional<QSizeF> imageSize;
    if (state)
        if (const std::optional<QImage> image = state->effectiveSourceImage())
            imageSize = image->deviceIndependentSize();
    return CanvasGeometry::effectiveCanvasBounds(canvasBounds, imageSize);
}

QPointF DrawingCanvasView::displayToImage(QPointF viewPoint) const
{
    return CanvasViewMapping{effectiveCanvasBounds(), displayScale}.displayToImage(viewPoint);
}

QRectF DrawingCanvasView::displayToImage(const QRectF& viewRect) const
{
    return CanvasViewMapping{effectiveCanvasBounds(), displayScale}.displayToImage(viewRect);
}

QPointF DrawingCanvasView::imageToDisplay(QPointF imagePoint) const
{
    return CanvasViewMapping{effectiveCanvasBounds(), displayScale}.imageToDisplay(imagePoint);
}

QRectF DrawingCanvasView::imageToDisplay(const QRectF& imageRect) const
{
    return CanvasViewMapping{effectiveCanvasBounds(), displayScale}.imageToDisplay(imageRect);
}

QPointF DrawingCanvasView::viewPointFromWidget(QPointF p) const
{
    const double z = zoom();
    return {p.x() / z, (height() - p.y()) / z};
}

QRectF DrawingCanvasView::widgetRectFromView(const QRectF& r) const
{
    const double z = zoom();
    return {r.x() * z, height() - (r.y() + r.height()) * z, r.width() * z, r.height() * z};
}

QRectF DrawingCanvasView::viewRectFromWidget(const QRectF& r) const
{
    const double z = zoom();
    return {r.x() / z, (height() - r.y() - r.height()) / z, r.width() / z, r.height() / z};
}

QRectF DrawingCanvasView::viewBounds() const
{
    const double z = zoom();
    return {0, 0, width() / z, height() / z};
}

QPointF DrawingCanvasView::viewPoint(const QSinglePointEvent& event) const
{
    return viewPointFromWidget(event.position());
}

QRectF DrawingCanvasView::activeDrawingBounds() const
{
    return state->isCombineMode() ? state->effectiveContentBounds() : state->activeAnnotationBounds();
}

QPointF DrawingCanvasView::clampToCanvasBounds(QPointF imagePoint) const
{
    return CanvasGeometry::clampToBounds(imagePoint, activeDrawingBounds());
}

QPointF DrawingCanvasView::interactionPoint(QPointF viewPoint) const
{
    const QPointF q = displayToImage(viewPoint);
    if (state->selectedTool() == AnnotationToolType::crop)
        return q;
    return clampToCanvasBounds(q);
}

AnnotateSelectionChromeMetrics DrawingCanvasView::selectionChromeMetrics() const
{
    return {.fitScale = displayScale, .zoom = state ? state->zoomLevel() : 1.0};
}

double DrawingCanvasView::annotationHitToleranceInImagePoints() const
{
    return CanvasGeometry::annotationHitToleranceInImagePoints(displayScale, selectionChromeMetrics().zoom);
}

double DrawingCanvasView::pointerToleranceInImagePoints() const
{
    return CanvasGeometry::pointerToleranceInImagePoints(displayScale, selectionChromeMetrics().zoom);
}

std::optional<AnnotationItem> DrawingCanvasView::hitTestAnnotation(QPointF imagePoint) const
{
    return CanvasGeometry::hitTestAnnotation(state->annotations(), imagePoint, annotationHitToleranceInImagePoints());
}

QList<CanvasGeometry::ResizeHandleRect> DrawingCanvasView::resizeHandleRects(const AnnotationItem& item,
                                                                             ResizeHandleCoordinateSpace space) const
{
    return CanvasGeometry::resizeHandleRects(item, space, {effectiveCanvasBounds(), displayScale}, selectionChromeMetrics());
}

QRectF DrawingCanvasView::handleRect(QPointF position, ResizeHandleCoordinateSpace space) const
{
    return CanvasGeometry::handleRect(position, space, selectionChromeMetrics());
}

std::optional<ResizeHandle> DrawingCanvasView::hitTestHandle(QPointF point, const AnnotationItem& item,
                                                             ResizeHandleCoordinateSpace space) const
{
    return CanvasGeometry::hitTestHandle(point, item, space, {effectiveCanvasBounds(), displayScale},
                                         selectionChromeMetrics());
}

// Input: the gesture handlers and the hover of the cursor file -------------------------------------

Qt::KeyboardModifiers DrawingCanvasView::modifierFlags(const QKeyEvent& event)
{
    Qt::KeyboardModifiers modifiers = event.modifiers();
    if (const Qt::KeyboardModifier changed = modifierOfKey(event.key()); changed != Qt::NoModifier)
        modifiers.setFlag(changed, event.type() == QEvent::KeyPress);
    return modifiers;
}

void DrawingCanvasView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && state)
        mouseDown(event);
    else
        QWidget::mousePressEvent(event);
}

// The second press of a double click: its type says so.
void DrawingCanvasView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && state)
        mouseDown(event);
    else
        QWidget::mouseDoubleClickEvent(event);
}

void DrawingCanvasView::mouseMoveEvent(QMouseEvent* event)
{
    if (!state)
        return;
    if (event->buttons() & Qt::LeftButton)
        mouseDragged(event);
    else
        mouseMoved(*event);
}

void DrawingCanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && state)
        mouseUp(event);
    else
        QWidget::mouseReleaseEvent(event);
}

void DrawingCanvasView::keyPressEvent(QKeyEvent* event)
{
    if (!state) {
        event->ignore();
        return;
    }
    if (modifierOfKey(event->key()) != Qt::NoModifier)
        flagsChanged(event);
    else
        keyDown(event);
}

void DrawingCanvasView::keyReleaseEvent(QKeyEvent* event)
{
    if (state && modifierOfKey(event->key()) != Qt::NoModifier)
        flagsChanged(event);
    else
        event->ignore();
}

void DrawingCanvasView::enterEvent(QEnterEvent* event)
{
    if (state)
        mouseEntered(*event);
}

void DrawingCanvasView::leaveEvent(QEvent*)
{
    if (state)
        mouseExited();
}
