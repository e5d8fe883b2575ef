#pragma once

#include "Platform/Core/Setting.h"
#include "Services/Capture/AreaSelection/AreaSelectionBackdropLuma.h"
#include "Services/Capture/AreaSelection/AreaSelectionInteractionMode.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayEnvironment.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayLayers.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayViewDelegate.h"
#include "Services/Capture/AreaSelection/SelectionMode.h"
#include "Services/Capture/WindowSelectionSnapshot.h"

#include <QCursor>
#include <QFont>
#include <QMap>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class AreaSelectionOverlayMagnifier;
class QSinglePointEvent;
class DiagnosticLogger;
class UserDefaults;
struct AreaSelectionBackdrop;
struct AreaSelectionKeyEvent;
struct ImmediateMenuBarPopoverCapture;

// The content of one display's overlay window: it draws the frozen backdrop, the dim with a hole
// for the selection or hovered window, the selection border, the size and coordinate bubble and
// the mode hint, and turns pointer, key and scroll input into reports to its delegate (the window).
//
// Its own coordinates ("view points") have their origin at the bottom-left corner of the display,
// y upwards; Qt's widget coordinates appear only where events arrive and pixels are painted.
class AreaSelectionOverlayView : public QWidget {
    Q_OBJECT
public:
    AreaSelectionOverlayView(QWidget* parent, AreaSelectionOverlayEnvironment environment);
    ~AreaSelectionOverlayView() override;

    AreaSelectionOverlayViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(AreaSelectionOverlayViewDelegate* delegate) { m_delegate = delegate; }
    // Offered every key press first; true = handled.
    std::function<bool(const AreaSelectionKeyEvent&)> keyEventHandler;
    // How the view applies its cursor; by default it becomes the view's cursor.
    std::function<void(const QCursor&)> cursorSetEffect;

    // Session state set by the controller.
    SelectionMode selectionMode() const { return m_selectionMode; }
    void setSelectionMode(SelectionMode mode);
    AreaSelectionInteractionMode interactionMode() const { return m_interactionMode; }
    void setInteractionMode(AreaSelectionInteractionMode mode, bool resetSelection);
    bool allowsApplicationWindowSelection() const { return m_allowsApplicationWindowSelection; }
    void setAllowsApplicationWindowSelection(bool allows);
    const std::optional<WindowSelectionSnapshot>& windowSelectionSnapshot() const { return m_windowSelectionSnapshot; }
    void setWindowSelectionSnapshot(std::optional<WindowSelectionSnapshot> snapshot);
    void setRetainedMenuBarPopoverCaptures(const std::vector<ImmediateMenuBarPopoverCapture>& captures);
    void setRetainedMenuBarPopoverWindowIDsStillOnScreen(std::set<uint32_t> windowIDs);
    // Places the images of this display's grabbed popovers; shown once the real popover is gone.
    void updateRetainedMenuBarPopoverLayers();
    bool selectionEnabled() const { return m_selectionEnabled; }
    void setSelectionEnabled(bool enabled);

    // The per-session reset: no selection, no hover, settings read again, dim restored.
    void resetSelection();
    // The loupe as each session starts: the settings' zoom and panel, and no pointer place until
    // one is known.
    void resetMagnifierZoomForNewSession();
    void updateBounds(const QRectF& rect);

    // Backdrops: the frozen display image under the overlay (or, when not visible, only the source
    // of the magnifier and the chrome's luma).
    void applyBackdrop(const AreaSelectionBackdrop& backdrop, bool animated);
    void clearBackdrop();
    // Whether the view shows the screen beneath it: through a compositor, or as a picture of the
    // screen taken while its window was hidden (not a frozen image, not nothing).
    bool showsLiveScreen() const;
    const QImage& currentBackdropImage() const { return m_currentBackdropImage; }

    // The controller's drag selection (bottom-left global points), drawn where it meets this
    // display; `currentScreenPoint` is the pointer.
    void renderManualSelection(const std::optional<QRectF>& screenRect, const std::optional<QPointF>& currentScreenPoint);

    // Drawing steps (view points).
    void updateSizeIndicator(const QRectF& rect, const std::optional<QSizeF>& measuredSize);
    void updateCoordinateIndicator(const QPointF& viewPoint);
    void hideSizeIndicator();
    void updateCrosshairLayers();
    void updateModeHint();
    void updateDimLayerMask(const QRectF& viewRect);
    void updateMagnifier(const QPointF& viewPoint);
    void updateCursorProxy();

    // Luma-adaptive chrome: the backdrop's small copy, the brightness under a rectangle (view
    // points) and the tint of the inside-selection shape that follows it.
    void cacheBackdropPixels(const QImage& image, double scale);
    std::optional<double> calculateAverageLuminance(const QRectF& viewRect) const;
    void updateInsideOverlayAppearance(const QRectF& viewRect);
    const AreaSelectionBackdropLuma& backdropLuma() const { return m_backdropLuma; }

    // Window and element hover (view points).
    void updateWindowHover(const QPointF& viewPoint);
    void refreshWindowHover();
    void refreshInteractionState();
    void updateApplicationSelectionLayers();
    const std::optional<WindowSelectionCandidate>& hoveredWindowCandidate() const { return m_hoveredWindowCandidate; }
    const std::optional<QRectF>& hoveredSmartElementRect() const { return m_hoveredSmartElementRect; }
    // An element rectangle from the element query service (bottom-left global points).
    void setHoveredSmartElementRect(const std::optional<QRectF>& rect);

    // The four input handlers (view points); Qt's events and live pass-through input end here.
    void handlePrimaryMouseDown(const QPointF& p);
    void handlePrimaryMouseDragged(const QPointF& p);
    void handlePrimaryMouseUp(const QPointF& p);
    void handlePrimaryMouseMoved(const QPointF& p);

    // Live pass-through input: the controller feeds the view with global points from its own pointer
    // source while the window lets every event through.
    bool isLivePassthroughInput() const { return m_isLivePassthroughInput; }
    void setLivePassthroughInput(bool enabled);
    void setLivePassthroughDimHidden(bool hidden);
    bool hasLivePassthroughPointerPosition() const { return m_hasLivePassthroughPointerPosition; }
    void handleLivePassthroughMouseDown(const QPointF& screenPoint);
    void handleLivePassthroughMouseDragged(const QPointF& screenPoint);
    void handleLivePassthroughMouseUp(const QPointF& screenPoint);
    void handleLivePassthroughMouseMoved(const QPointF& screenPoint);
    void handleLivePassthroughScroll(double deltaY, bool hasPreciseScrollingDeltas, bool isCommandDown);
    // The pointer left this view's display: its loupe and drawn cursor go.
    void hideMagnifier();
    void hideCursorProxy();
    // A global point in view points; none without a window.
    std::optional<QPointF> localPoint(const QPointF& screenPoint) const;

    // The C key without Ctrl, Alt and Super copies the magnifier's colour.
    bool copyMagnifierColorIfActive(const AreaSelectionKeyEvent& event);
    // Replays a press made while selection was disabled, once the display is enabled.
    void activatePendingSelectionIfNeeded();

    // Cursor and pointer.
    void refreshActiveCursor();
    void refreshCursor();
    void reassertCursorDuringDrag();
    void initializeCrosshairAtCurrentMousePosition();
    QPointF currentLocalMousePoint() const;
    QCursor activeCursor() const;

    // State.
    bool isSelecting() const { return m_isSelecting; }
    bool hasVisibleSelectionRect() const { return m_hasVisibleSelectionRect; }
    bool hasManualSelectionContentOnScreen() const { return m_hasManualSelectionContentOnScreen; }
    QPointF currentMousePosition() const { return m_currentMousePosition; }
    std::optional<QPointF> pendingSelectionStartPoint() const { return m_pendingSelectionStartPoint; }
    std::optional<QPointF> pendingWindowDetectionStartPoint() const { return m_pendingWindowDetectionStartPoint; }
    bool showSelectionAreaOverlay() const { return m_showSelectionAreaOverlay; }
    bool isManualSelectionInProgress() const;
    bool isAutoWindowDetectionActive() const;
    bool isAutoElementDetectionActive() const;
    bool isMouseOver() const;
    // The bounds in view points.
    QRectF viewBounds() const { return QRectF(QPointF(0, 0), QSizeF(size())); }
    // The window's backing scale, else the primary screen's, else 2.
    double screenScaleFactor() const;

    // The magnifier (none until one is built for the overlay).
    AreaSelectionOverlayMagnifier* magnifier() const { return m_magnifier.get(); }
    void setMagnifier(std::unique_ptr<AreaSelectionOverlayMagnifier> magnifier);
    double magnifierZoom() const;

    const AreaSelectionOverlayLayers& layers() const { return m_layers; }
    // What the presentation watchdog reads.
    QMap<QString, QString> presentationDiagnostics() const;

    static constexpr double windowDetectionDragThreshold = 4.0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // One update of the layers: the change runs on the state, then the widget repaints what differs.
    template <class Change>
    void changeLayers(Change&& change)
    {
        const AreaSelectionOverlayLayers before = m_layers;
        change(m_layers);
        repaintChanged(before);
    }
    void repaintChanged(const AreaSelectionOverlayLayers& before);
    void applyActiveCursor();
    void applyScroll(double delta, bool precise);
    // Hands a pass-through pointer sample on this view's screen to a primary-button handler.
    void forwardLivePassthroughPointer(const QPointF& screenPoint, void (AreaSelectionOverlayView::*handler)(const QPointF&));
    QPointF viewPointFromWidget(const QPointF& widgetPoint) const;
    // The pointer of a mouse or enter event in view points, to the pixel.
    QPointF viewPointOf(const QSinglePointEvent& event) const;
    QPointF screenPointFromView(const QPointF& viewPoint) const;
    std::optional<QPointF> windowOrigin() const;
    QRectF convertToLocalRect(const QRectF& screenRect) const;
    void showSelectionShape(AreaSelectionOverlayLayers& layers, const QRectF& v);
    void applyInsideOverlayTint(AreaSelectionOverlayLayers& layers, const QRectF& viewRect);
    void clearSelectionShape(AreaSelectionOverlayLayers& layers) const;
    void placeBubble(AreaSelectionOverlayLayers& layers, const QString& text, const QPointF& pointer);
    bool readBool(const Setting<bool>& setting) const;

    AreaSelectionDelegateRef<AreaSelectionOverlayViewDelegate> m_delegate;
    UserDefaults& m_defaults;
    DiagnosticLogger& m_logger;
    SelectionMode m_selectionMode = SelectionMode::dadevoviza;
    AreaSelectionInteractionMode m_interactionMode = AreaSelectionInteractionMode::manualRegion;
    bool m_allowsApplicationWindowSelection = false;
    bool m_isSelecting = false;
    bool m_hasVisibleSelectionRect = false;
    bool m_hasManualSelectionContentOnScreen = false;
    std::optional<QPointF> m_pendingSelectionStartPoint;
    bool m_autoDetectWindowUnderCursor = false;
    bool m_autoDetectElementUnderCursor = false;
    std::optional<QPointF> m_pendingWindowDetectionStartPoint;
    QPointF m_currentMousePosition;
    // Whether the pointer's place is known: false from the start of a session on a platform that
    // learns it only from pointer events, until the first one comes.
    bool m_pointerKnown = true;
    std::optional<WindowSelectionSnapshot> m_windowSelectionSnapshot;
    std::optional<WindowSelectionCandidate> m_hoveredWindowCandidate;
    std::optional<QRectF> m_hoveredSmartElementRect;
    std::vector<ImmediateMenuBarPopoverCapture> m_retainedMenuBarPopoverCaptures;
    std::set<uint32_t> m_retainedMenuBarPopoverWindowIDsStillOnScreen;
    bool m_showSelectionAreaOverlay = true;
    std::unique_ptr<AreaSelectionOverlayMagnifier> m_magnifier;
    QImage m_currentBackdropImage;
    QFont m_overlayFont;
    QFont m_coordinateIndicatorFont;
    std::optional<QString> m_lastSizeIndicatorText;
    QSizeF m_lastSizeIndicatorTextSize;
    bool m_selectionEnabled = true;
    bool m_isLivePassthroughInput = false;
    bool m_hasLivePassthroughPointerPosition = false;
    bool m_livePassthroughDimHidden = false;
    QPixmap m_cursorProxySourceImage;
    qint64 m_appliedCursorKey = 0;
    // A compositor blends the window over the screen (read at each session's reset).
    std::function<bool()> m_isCompositing;
    SmartElementQueryService* m_smartElements = nullptr;
    std::function<std::optional<QPointF>()> m_exactPointer;
    bool m_translucent = false;
    // The painted picture (opaque windows) is of the screen as it is, not a frozen image.
    bool m_showsLiveScreenPicture = false;
    AreaSelectionOverlayLayers m_layers;
    AreaSelectionOverlayPainter m_painter;
    AreaSelectionBackdropLuma m_backdropLuma;
    // The missing-data warning was logged since the last sample that had data.
    bool m_didLogMissingLumaData = false;
};
