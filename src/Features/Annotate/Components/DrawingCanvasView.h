#pragma once

#include "Features/Annotate/Components/CanvasGeometry.h"
#include "Features/Annotate/Components/CanvasInteractionBridge.h"
#include "Features/Annotate/Components/CropHandle.h"
#include "Features/Annotate/Models/AnnotateTextSnapSegment.h"
#include "Features/Annotate/Models/AnnotationItem.h"
#include "Features/Annotate/Services/AnnotationFactory.h"
#include "Features/Annotate/Services/BlurCacheManager.h"
#include "Features/Annotate/State/AnnotateState.h"

#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QRegion>
#include <QSet>
#include <QSize>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class AnnotateShortcutManager;
class AnnotationRenderer;
class QEnterEvent;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QPixmap;
class QSinglePointEvent;

// One transparent layer of the canvas's stack: what it draws and the pixels it drew last. Not a
// widget: the canvas composes the layers in its own paint event, bottom first, and redraws a
// layer only inside the region marked on it.
struct CanvasLayerView {
    // Draws the layer; the argument is the dirty rectangle in view points.
    std::function<void(const QRectF& dirtyRect)> drawBody;

    // What the cached pixels were drawn for; another key redraws the whole layer.
    struct CacheKey {
        // Widget rectangle the image covers: the visible part of the widget, which at a high zoom
        // is a small window into a very large widget.
        QRect covered;
        QSize pixelSize;
        double devicePixelRatio = 0;
        double zoom = 0;
        friend bool operator==(const CacheKey&, const CacheKey&) = default;
    };
    // Where the layer draws now (image points); none: anywhere, an empty rectangle: nowhere. Set
    // on the layers whose content is small (the live ones), so that their redraws cover only what
    // they drew before and what they draw now.
    std::function<std::optional<QRectF>()> contentBounds;

    QImage image;  // null while the layer holds nothing; its top-left is key.covered's
    CacheKey key;
    // Widget pixels the image may hold something in; none: anywhere.
    std::optional<QRect> paintedRect = QRect();
    QRegion dirty;  // widget coordinates
    int redrawCount = 0;  // passes that ran drawBody
    QRegion lastRedrawRegion;  // what the last pass redrew
};

// The drawing canvas of the annotation editor: it draws the annotations of one editor state over
// the image (which the host draws beneath it) and turns pointer and key input into changes of
// that state through the state's operations. It owns no document data.
//
// Spaces (CanvasGeometry.h): image points, y up; view points, y up, origin at the widget's
// bottom-left corner; widget pixels (Qt's, y down) = view points × the state's zoom level. The
// host sizes the widget to the canvas bounds × displayScale × zoomLevel.
//
// GUI thread only. Model signals mark layers at once; reactions that read the model run on a
// later turn of the event loop (zero-timers), coalesced.
class DrawingCanvasView : public QWidget {
    Q_OBJECT
    friend class DrawingCanvasViewTestAccess;

public:
    DrawingCanvasView(AnnotateState& state, bool acceptsFirstMouse, AnnotateShortcutManager& shortcutManager,
                      QWidget* parent = nullptr);
    ~DrawingCanvasView() override;

    // What the host passes on every update: another state re-subscribes and redraws everything;
    // a scale differing by more than 0.0001 or other canvas bounds redraw everything; the bridge
    // is told this canvas.
    void configure(AnnotateState& state, double displayScale, const QRectF& canvasBounds, bool acceptsFirstMouse,
                   CanvasInteractionBridge* bridge);
    AnnotateState* currentState() const { return state; }
    void setState(AnnotateState& newState);
    double currentDisplayScale() const { return displayScale; }
    QRectF currentCanvasBounds() const { return canvasBounds; }
    bool acceptsFirstMouse() const { return acceptsInactiveWindowMouse; }
    // Whether the selection's glow, outline and handles are painted (not on a tilted mockup card,
    // which shows the document as it is).
    void setShowsSelection(bool shows);
    bool showsSelection() const { return selectionShown; }
    // Whether the text being edited is drawn like any other text: on a canvas beside the one that
    // hosts the text editor (which draws that text itself), so the letters show as they are typed.
    void setDrawsEditedText(bool draws);
    bool drawsEditedText() const { return editedTextDrawn; }

    // Invalidation ------------------------------------------------------------------------------
    // Every layer in full.
    void invalidateDrawing();
    // The selection underlay and chrome layers in full.
    void invalidateSelectionChrome();
    // The five live layers; everything during a move or resize without a layer split.
    void invalidateLiveLayers();
    // The image rectangle grown by partialRedrawMargin on all seven layers; every layer in full
    // when it misses the view.
    void invalidateDisplay(const QRectF& imageRect);
    // invalidateLiveLayers on the next turn of the event loop; at most one queued.
    void scheduleLiveLayerInvalidation();
    // The state's pending property-edit rectangles, or everything, on the next turn; at most one queued.
    void scheduleAnnotationsInvalidation();
    // Takes keyboard focus when no widget of the window holds it (or the holder left the window).
    void reclaimFirstResponderIfIdle();

    // Coordinates and hit-testing -------------------------------------------------------------------
    QRectF effectiveCanvasBounds() const;
    QPointF displayToImage(QPointF viewPoint) const;
    QRectF displayToImage(const QRectF& viewRect) const;
    QPointF imageToDisplay(QPointF imagePoint) const;
    QRectF imageToDisplay(const QRectF& imageRect) const;
    // Widget pixels (y down) ↔ view points (y up).
    QPointF viewPointFromWidget(QPointF widgetPoint) const;
    QRectF widgetRectFromView(const QRectF& viewRect) const;
    QRectF viewRectFromWidget(const QRectF& widgetRect) const;
    // The widget's bounds in view points.
    QRectF viewBounds() const;
    // The view point of a pointer event.
    QPointF viewPoint(const QSinglePointEvent& event) const;
    // The area gesture points are clamped to: the content bounds in combine mode, else the
    // active annotation bounds.
    QRectF activeDrawingBounds() const;
    QPointF clampToCanvasBounds(QPointF imagePoint) const;
    // The image point of a gesture; unclamped while the crop tool is selected.
    QPointF interactionPoint(QPointF viewPoint) const;
    AnnotateSelectionChromeMetrics selectionChromeMetrics() const;
    double annotationHitToleranceInImagePoints() const;
    double pointerToleranceInImagePoints() const;
    std::optional<AnnotationItem> hitTestAnnotation(QPointF imagePoint) const;
    QList<CanvasGeometry::ResizeHandleRect> resizeHandleRects(const AnnotationItem& item,
                                                              ResizeHandleCoordinateSpace space) const;
    QRectF handleRect(QPointF position, ResizeHandleCoordinateSpace space) const;
    std::optional<ResizeHandle> hitTestHandle(QPointF point, const AnnotationItem& item,
                                              ResizeHandleCoordinateSpace space) const;

    // Modifier keys held after a key event (X11 reports the state before a modifier key changed it).
    static Qt::KeyboardModifiers modifierFlags(const QKeyEvent& event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Gestures: keys, drawing, selection, crop (DrawingCanvasViewKeys.cpp, …Drawing.cpp, …Selection.cpp, …Crop.cpp)
    // The event handlers below are called by the Qt overrides in DrawingCanvasView.cpp: a double
    // click arrives at mouseDown as a QEvent::MouseButtonDblClick event; flagsChanged gets the
    // presses and releases of Shift, Control, Alt and Meta (read them with modifierFlags).
    void mouseDown(QMouseEvent* event);
    void mouseDragged(QMouseEvent* event);
    void mouseUp(QMouseEvent* event);
    // Accept the event when handled or consumed; ignore it to pass it on.
    void keyDown(QKeyEvent* event);
    void flagsChanged(QKeyEvent* event);
    // The crop handle under an image point of a crop rectangle.
    std::optional<CropHandle> hitTestCropHandle(QPointF imagePoint, const QRectF& cropRect) const;

public:
    // Snaps a highlighter stroke (image points) to the text lines of the image's profile;
    // AnnotateTextSnapping::resolve unless a test sets another. Without one, strokes stay freehand.
    using TextSnapResolver = std::function<QList<AnnotateTextSnapSegment>(
        QPointF start, QPointF current, const QList<QPointF>& path, const AnnotateTextLineProfile& profile,
        double pointerTolerance, double heightScale)>;
    void setTextSnapResolver(TextSnapResolver resolver) { textSnapResolver = std::move(resolver); }
    // Crops the state to the detected content of its image (asynchronous; it reports what it
    // found); the state's autoCropToContent unless a test sets another. Run for "a" during a crop.
    void setAutoCropToContent(std::function<void(AnnotateState&)> action) { autoCropToContent = std::move(action); }

private:
    // Runs `task` with the current state on a later turn of the event loop, after the event
    // handler that queued it has returned; dropped when the canvas or that state is gone.
    void queueStateTask(std::function<void(AnnotateState&)> task);

    // Keys (DrawingCanvasViewKeys.cpp): true when the event was handled or consumed.
    bool handleCanvasKey(const QKeyEvent& event);

    // Drawing new annotations (DrawingCanvasViewDrawing.cpp); image points unless named view.
    bool recordsFreehandPath(AnnotationToolType tool) const;
    void beginDrawing(QPointF imagePoint, QPointF viewPoint);
    void continueDrawing(QPointF imagePoint, QPointF viewPoint, Qt::KeyboardModifiers modifiers);
    void finishDrawing(QPointF imagePoint, Qt::KeyboardModifiers modifiers);
    void updateConstrainedDrawingPreview(bool shiftHeld);
    bool shouldCommitDrawing(AnnotationToolType tool, QPointF start, QPointF end, const QList<QPointF>& path) const;
    // The gesture's travel in screen points.
    double maxDrawingDistance(QPointF start, QPointF end, const QList<QPointF>& path) const;
    // What a new annotation of `tool` is made with: the state's creation style and active choices.
    AnnotationFactory::CreationContext creationContext(AnnotationToolType tool) const;
    void createAnnotation(AnnotationToolType tool, QPointF from, QPointF to, const QList<QPointF>& path);
    void createTextAnnotation(QPointF at);
    QList<AnnotateTextSnapSegment> resolveHighlightSnap(QPointF current, Qt::KeyboardModifiers modifiers) const;
    void createSnappedHighlights(const QList<AnnotateTextSnapSegment>& segments);
    void resetDrawingInteraction();

    // Selecting, moving and resizing (DrawingCanvasViewSelection.cpp).
    bool canResizeAnnotation(const AnnotationItem& item) const;
    void beginResizeGesture(const AnnotationItem& item, ResizeHandle handle);
    void beginAnnotationDrag(const AnnotationItem& anchor, QPointF at);
    void beginAreaSelection(QPointF at);
    void finishAreaSelection();
    QSet<QUuid> movingAnnotationIds() const;
    void applyGestureMove(QPointF imagePoint);
    void applyGestureResize(ResizeHandle handle, const QUuid& resizeId, QPointF imagePoint,
                            Qt::KeyboardModifiers modifiers);
    QRectF calculateResizedBounds(ResizeHandle handle, QPointF currentPoint, bool proportional) const;
    void noteGestureMutation(const AnnotationItem& original, const AnnotationItem& updated);
    void finishResizeGesture();
    void finishAnnotationDrag(const QMouseEvent& event);
    void clearGestureState();

    // Crop (DrawingCanvasViewCrop.cpp).
    double cropHandleHitRadius() const;
    void handleCropMouseDown(QPointF imagePoint);
    void handleCropResize(CropHandle handle, QPointF currentPoint, bool shiftHeld, bool commandHeld);
    void handleCropDrag(QPointF currentPoint);
    QRectF applyAspectRatio(double ratio, const QRectF& proposed, CropHandle handle, const QRectF& original) const;
    void finishCropGesture();

    TextSnapResolver textSnapResolver;
    std::function<void(AnnotateState&)> autoCropToContent;
    // End of the gestures block.

    // Cursor and hover (DrawingCanvasViewCursor.cpp) ------------------------------------------------
public:
    // The pointer's image point stored in the state (not clamped).
    void updateCanvasMouseLocation(QPointF viewPoint);
    // The cursor that tells what a press at the view point would do.
    void updateCursor(QPointF viewPoint);
    void updateCursor(const QSinglePointEvent& event);

private:
    void mouseEntered(const QSinglePointEvent& event);
    void mouseMoved(const QSinglePointEvent& event);
    void mouseExited();
    void setCursorForHandle(ResizeHandle handle);
    void setCursorForCropHandle(CropHandle handle);
public:
    // The diagonal two-headed arrow of the crop corners, 16 × 16 pixels, drawn for a hot spot at
    // (8, 8); nwse: from top-left to bottom-right.
    static QPixmap diagonalResizeCursorImage(bool nwse);

private:

    // Rendering (DrawingCanvasViewRendering.cpp) -----------------------------------------------------
public:
    struct DisplayParts {
        QList<AnnotationItem> below, dragged, above;
    };
    // The state's annotations with the gesture's local copies in their place.
    QList<AnnotationItem> currentDisplayItems() const;
    // The ids drawn in the dragged layer: the one annotation under a resize or single move.
    QSet<QUuid> gestureExcludedIds() const;
    bool usesDragLayerSplit() const;
    DisplayParts partitionedDisplayItems() const;

private:
    struct RenderInputs {
        QImage sourceImage;
        QImage sourceCGImage;
    };
    RenderInputs prepareRenderInputs();
    AnnotationRenderer makeRenderer(const RenderInputs& inputs, QPainter& context);
    QSet<QUuid> activeInteractiveBlurAnnotationIds() const;
    std::optional<QUuid> activeInteractiveEmbeddedImageAnnotationId() const;
    // The painter of the layer pass in progress, in view points; made on first use, so a layer
    // that asks for none holds no pixels. None outside a pass.
    QPainter* currentContext();
    // currentContext() saved and mapped onto image points; the caller restores it. None outside a pass.
    QPainter* beginImageSpace();

    void drawSpotlightOverlay(const QRectF& dirtyRect);
    void drawSelectionUnderlays(const QRectF& dirtyRect);
    void drawStaticBelow(const QRectF& dirtyRect);
    void drawDraggedItems(const QRectF& dirtyRect);
    void drawStaticAbove(const QRectF& dirtyRect);
    void drawGesturePreview(const QRectF& dirtyRect);
    void drawSelectionChrome(const QRectF& dirtyRect);
    void drawAnnotationItems(const QList<AnnotationItem>& items, const QRectF& dirtyRect);
    void drawCurrentStrokePreview(const RenderInputs& inputs, QPainter& context);
    void drawAreaSelectionPreview(QPainter& context) const;
    void drawSelectionItems(const QRectF& dirtyRect, const std::function<void(const AnnotationItem&, QPainter&)>& draw);
    void drawSelectionAffordance(const AnnotationItem& item, QPainter& context, bool showsHandles) const;
    void drawSelectionBounds(const QRectF& rect, QPainter& context) const;
    void drawArrowControlGuides(const ArrowGeometry& geometry, QPainter& context) const;
    void drawResizeHandles(const AnnotationItem& item, QPainter& context) const;
    void drawSelectionGlow(const QList<QPointF>& points, double bodyWidth, QPainter& context) const;
    static void strokePolyline(const QList<QPointF>& points, QPainter& context);

    // The layer stack ---------------------------------------------------------------------------------
    QList<CanvasLayerView*> layerViews();
    QList<CanvasLayerView*> liveLayerViews();
    void markLayer(CanvasLayerView& layer, const std::optional<QRect>& widgetRect);
    // What the layer drew and what it draws now (the whole layer without content bounds).
    void markLayerContent(CanvasLayerView& layer);
    // The widget pixels of an image rectangle grown by the partial-redraw margin, within the
    // widget: none for none (anywhere), an empty rectangle for a null one or one off the view.
    std::optional<QRect> widgetRectOfContent(const std::optional<QRectF>& imageRect) const;
    // Where the live layers draw (DrawingCanvasViewRendering.cpp): the frames, handles and glows
    // of the selection, the dragged annotations, the gesture's preview, the spotlight's dimming.
    std::optional<QRectF> selectionContentBounds() const;
    std::optional<QRectF> draggedContentBounds() const;
    std::optional<QRectF> previewContentBounds() const;
    std::optional<QRectF> spotlightContentBounds() const;
    void redrawLayer(CanvasLayerView& layer, const CanvasLayerView::CacheKey& key);
    void setupView();
    void observeStateChanges();
    Q_SLOT void stateWillChange();
    double zoom() const;

    // Stored state --------------------------------------------------------------------------------------
    QPointer<AnnotateState> state;
    double displayScale = 1;
    QRectF canvasBounds;
    bool acceptsInactiveWindowMouse = false;
    bool selectionShown = true;
    bool editedTextDrawn = false;
    QPointer<CanvasInteractionBridge> interactionBridge;
    AnnotateShortcutManager& shortcutManager;
    QList<QPointF> currentPath;
    QList<AnnotateTextSnapSegment> snappedHighlightSegments;
    bool isDrawing = false;
    std::optional<QPointF> dragStart;
    struct CanvasMouseDown {
        QPointF point;  // view points
        double time = 0;  // seconds, the event's time stamp
    };
    std::optional<CanvasMouseDown> lastCanvasMouseDown;
    std::optional<QPointF> drawingRawEndPoint;
    std::optional<QPointF> drawingStartDisplayPoint;
    double drawingDragDistance = 0;
    bool isDraggingAnnotation = false;
    std::optional<QUuid> draggingAnnotationId;
    QSet<QUuid> draggingAnnotationIds;
    bool isResizingAnnotation = false;
    std::optional<QUuid> resizingAnnotationId;
    std::optional<ResizeHandle> activeResizeHandle;
    QPointF dragOffset;
    QRectF originalBounds;
    std::map<QUuid, QRectF> originalBoundsByAnnotationId;
    bool isSelectingArea = false;
    std::optional<QPointF> selectionAreaStart;
    std::optional<QPointF> selectionAreaCurrent;
    bool isCropDragging = false;
    bool isCropResizing = false;
    std::optional<CropHandle> activeCropHandle;
    QRectF originalCropRect;
    BlurCacheManager blurCacheManager;
    // QImage::cacheKey of the effective source image the blur cache belongs to.
    std::optional<qint64> lastSourceImageIdentifier;
    std::map<QUuid, AnnotationItem> gestureOriginalItems;
    std::map<QUuid, AnnotationItem> gestureLocalItems;
    std::optional<QRectF> gestureLastResizeBounds;
    std::optional<QPointF> gestureLastPoint;
    bool gestureDidMutate = false;
    bool gestureUndoCheckpointed = false;
    std::optional<QUuid> pendingTagFlipId;
    CanvasLayerView overlayLayerView;
    CanvasLayerView selectionUnderlayLayerView;
    CanvasLayerView staticBelowLayerView;
    CanvasLayerView draggedLayerView;
    CanvasLayerView staticAboveLayerView;
    CanvasLayerView previewLayerView;
    CanvasLayerView selectionChromeLayerView;
    QList<QMetaObject::Connection> stateObservers;
    bool isLiveInvalidationScheduled = false;
    bool isAnnotationsInvalidationScheduled = false;

    // The layer pass in progress: its layer, the region it redraws (widget coordinates) and its
    // painter once asked for.
    CanvasLayerView* activeLayer = nullptr;
    QRegion activeRegion;
    std::unique_ptr<QPainter> layerContext;
};
