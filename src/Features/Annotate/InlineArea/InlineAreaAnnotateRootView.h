#pragma once

#include "Features/Annotate/Components/AnnotateTextEditOverlay.h"
#include "Features/Annotate/InlineArea/InlineAreaAnnotateTypes.h"
#include "Features/Annotate/InlineArea/InlineAreaMoveGesture.h"
#include "Features/Annotate/InlineArea/InlineAreaSelectionChrome.h"

#include <QCursor>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class AnnotateShortcutManager;
class AnnotateState;
class DrawingCanvasView;
class InlineAreaAnnotateSession;
class InlineAreaAnnotatingControls;
class InlineAreaMagnifierHostView;
class InlineAreaOverlayChrome;

// The system cursor while the selection is moved: hidden (a transparent 1 × 1 cursor over the
// whole program), the crosshair indicator standing in for it. Process-wide, like the pointer.
namespace InlineAreaNativeCursor {
const QCursor& hiddenCursor();
bool isHidden();
void hide();
// The pointer shows again with the cursor of what lies under it: the open hand over the move
// area and the toolbar's grip, the arrow elsewhere.
void restoreOpenHand();
void restoreArrow();
}  // namespace InlineAreaNativeCursor

// The annotation canvas over the selected area: the cropped image (or nothing while the area is
// moved or resized, so the frozen screen shows through at the preview's place), the drawing canvas
// of the session's editor state and, while a text is edited, the text editor clipped to the area.
// Image points map to the area at the canvas scale from its top-left corner. Every display draws
// the area, but only one hosts the editor of a text: the one its host test picks; the others draw
// that text with the canvas as it is typed.
class InlineAreaAnnotateSurface : public QWidget {
    Q_OBJECT

public:
    InlineAreaAnnotateSurface(AnnotateState& state, AnnotateShortcutManager& shortcuts, QWidget* parent);

    // `rect`: the selection in the parent's coordinates.
    void configure(const QRectF& rect, bool usesBackdropPreview);
    bool usesBackdropPreview() const { return m_usesBackdropPreview; }

    // View points per image point: the area's width over the image's, or the area's width for an
    // image 1 point wide or narrower; at least 0.0001.
    static double canvasScale(double imageWidth, double selectionWidth);
    // The source image's size in points, else the area's.
    QSizeF imageSize() const;
    double scale() const;

    // Whether this surface hosts the editor of a text whose top-left corner lies at the given
    // point (surface points); none: every edit.
    void setTextEditorHostTest(std::function<bool(QPointF)> hostsEditorAt);
    // Hears where this surface's editor shows its caret and selection (surface points), and that
    // they are gone when the edit ends.
    void setTextEditorMarksReporter(std::function<void(const TextEditorMarks&)> report);
    // The caret and selection of the editor on another display, drawn over this surface's part
    // of the edited text while it hosts no editor itself.
    void showTextEditorMarks(const TextEditorMarks& marks);
    const TextEditorMarks& shownTextEditorMarks() const { return m_shownTextEditorMarks; }

    DrawingCanvasView* canvas() const { return m_canvas; }
    AnnotateTextEditOverlay* textEditOverlay() const { return m_textEditOverlay; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void layOut();
    void updateTextEditOverlay();
    bool hostsTextEditor() const;
    void reportTextEditorMarks();
    void updateTextEditorMarksView();

    QPointer<AnnotateState> m_state;
    std::function<bool(QPointF)> m_hostsTextEditorAt;
    std::function<void(const TextEditorMarks&)> m_reportTextEditorMarks;
    TextEditorMarks m_mirroredTextEditorMarks;  // the hosting display's, as last heard
    TextEditorMarks m_shownTextEditorMarks;     // what this surface draws of them
    QWidget* m_textEditorMarksView = nullptr;
    QRectF m_rect;
    bool m_usesBackdropPreview = false;
    DrawingCanvasView* m_canvas = nullptr;
    QPointer<AnnotateTextEditOverlay> m_textEditOverlay;
};

// The small crosshair drawn at the pointer while the area is moved; never takes the pointer.
class InlineAreaCursorIndicator : public QWidget {
    Q_OBJECT

public:
    static constexpr double frameSize = 28;
    static constexpr double lineLength = 10;

    explicit InlineAreaCursorIndicator(QWidget* parent);

    // Centres the indicator on `point` (parent coordinates); none hides it.
    void setPoint(const std::optional<QPointF>& point);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The whole selection, while the move modifier is held: a drag anywhere in it moves the area
// instead of drawing. Shows the open hand.
class InlineAreaMoveHitArea : public InlineAreaDragArea {
    Q_OBJECT

public:
    explicit InlineAreaMoveHitArea(QWidget* parent);

    void setGesture(const InlineAreaMoveGesture& gesture);
};

// What one display's panel shows of the shared session, and the pointer input it turns into
// session calls. Back to front: the frozen display, the dim with the selection's hole, the
// annotate surface, the move area, the selection frame, the resize targets, the annotating
// toolbar, the overlay chrome (size badge and mode bar), the pointer chrome while selecting, and
// the crosshair while moving.
//
// Spaces: the session's desktop space; this view's space (the display's top-left at the origin,
// y down, the widget's own coordinates), desktop minus `display.localFrame`'s origin.
//
// The view keeps only the state of a move or resize in progress and shows its preview; the result
// goes to the session when the gesture ends. It follows the session's change signals and repaints
// only the areas that changed. GUI thread only.
class InlineAreaAnnotateRootView : public QWidget {
    Q_OBJECT

public:
    static constexpr double clickDragThreshold = 4;
    // How far the selection's chrome reaches outside it.
    static constexpr double chromeMargin = InlineAreaSelectionFrame::outset;

    // `shortcuts`: the canvas's key bindings; the process's when none.
    InlineAreaAnnotateRootView(InlineAreaAnnotateSession& session, const InlineAreaAnnotateDisplay& display,
                               QWidget* parent, AnnotateShortcutManager* shortcuts = nullptr);
    ~InlineAreaAnnotateRootView() override;

    const InlineAreaAnnotateDisplay& display() const { return m_display; }

    // Desktop rectangle → this view; view point → desktop.
    QRectF rectInViewport(const QRectF& desktopRect) const;
    QPointF desktopPoint(QPointF viewPoint) const;

    // Values derived from the session and the gesture state.
    // The resize preview, else the move preview, else the session's selection (desktop space).
    std::optional<QRectF> displayedSelection() const;
    bool isAdjusting() const;
    // The clear hole in the dim (view space): the selection, else while selecting the hover highlight.
    std::optional<QRectF> hole() const;
    bool hostsControls() const;
    bool showsModeBar() const;
    // Whether this display's panel hosts the editor of a text whose top-left corner lies at
    // `desktopPoint`: the display under it, else the one that hosts the controls. Exactly one
    // panel of the session answers yes, so the edited text and the keys go to one editor.
    bool hostsTextEditor(QPointF desktopPoint) const;

    // The move of the selection `desktopRect`, for the move area and the toolbar's grip.
    InlineAreaMoveGesture moveGesture(const QRectF& desktopRect);

    // Gesture state (desktop space, the cursor point in view space).
    const std::optional<QRectF>& movingStartRect() const { return m_movingStartRect; }
    const std::optional<QRectF>& movingPreviewRect() const { return m_movingPreviewRect; }
    const std::optional<QPointF>& movingCursorPoint() const { return m_movingCursorPoint; }
    const std::optional<QRectF>& resizingStartRect() const { return m_resizingStartRect; }
    const std::optional<QRectF>& resizePreviewRect() const { return m_resizePreviewRect; }
    const std::optional<InlineAreaResizeHandle>& activeResizeHandle() const { return m_activeResizeHandle; }

    // The layers.
    InlineAreaAnnotateSurface* surface() const { return m_surface; }
    InlineAreaMoveHitArea* moveHitArea() const { return m_moveHitArea; }
    InlineAreaSelectionFrame* selectionFrame() const { return m_frame; }
    InlineAreaResizeHandleHitTarget* resizeHitTarget(InlineAreaResizeHandle handle) const;
    InlineAreaAnnotatingControls* annotatingControls() const;
    // Where the toolbar and its properties bar are shown (desktop space); none while hidden.
    std::optional<QRectF> shownControlsRect() const;
    InlineAreaOverlayChrome& overlayChrome() const { return *m_overlay; }
    InlineAreaMagnifierHostView* pointerChrome() const;
    InlineAreaCursorIndicator* cursorIndicator() const { return m_cursorIndicator; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void moveChanged(const QRectF& rect, QPointF translation, QPointF location);
    void moveEnded(const QRectF& rect, QPointF translation, QPointF location);
    void resizeChanged(InlineAreaResizeHandle handle, QPointF translation);
    void resizeEnded(InlineAreaResizeHandle handle, QPointF translation);
    void phaseChanged();
    void moveModifierChanged();
    bool isMoving() const;
    void clearMove();

    // Lays every layer out again from the current values and marks the changed areas for repaint.
    void refresh();
    void updateControls(const std::optional<QRectF>& selection, const std::optional<QRectF>& desktopRect);
    void updatePointerChrome(bool selecting);

    QPointer<InlineAreaAnnotateSession> m_session;
    InlineAreaAnnotateDisplay m_display;

    std::optional<QRectF> m_movingStartRect;
    std::optional<QRectF> m_movingPreviewRect;
    std::optional<QPointF> m_movingCursorPoint;
    std::optional<QRectF> m_resizingStartRect;
    std::optional<QRectF> m_resizePreviewRect;
    std::optional<InlineAreaResizeHandle> m_activeResizeHandle;

    // The press of the selection gesture, view space.
    std::optional<QPointF> m_selectionPress;
    // The hole as painted last, view space.
    std::optional<QRectF> m_paintedHole;

    InlineAreaAnnotateSurface* m_surface = nullptr;
    InlineAreaMoveHitArea* m_moveHitArea = nullptr;
    InlineAreaSelectionFrame* m_frame = nullptr;
    QWidget* m_resizeTargetLayer = nullptr;  // the resize targets' parent, over the whole view
    std::array<InlineAreaResizeHandleHitTarget*, kInlineAreaResizeHandles.size()> m_resizeTargets{};
    QPointer<QWidget> m_controls;  // InlineAreaAnnotatingControls
    InlineAreaOverlayChrome* m_overlay = nullptr;
    QPointer<QWidget> m_pointerChrome;  // InlineAreaMagnifierHostView
    bool m_pointerChromeInUse = false;  // while an area is picked
    InlineAreaCursorIndicator* m_cursorIndicator = nullptr;
};
