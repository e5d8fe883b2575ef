#pragma once

#include "Features/Annotate/Models/AnnotationItem.h"

#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTextEdit>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class AnnotateState;
class QPainter;
class CanvasInteractionBridge;

// How the canvas host uses the in-place text editor:
//
//     auto* text = new AnnotateTextEditOverlay(state, &interactionBridge, canvasArea);
//     text->setGeometry(canvasArea->rect());          // framed to the canvas area (it clips there)
//     text->setGeometryContext(scale, canvasBounds);  // on every layout change (zoom, pan, resize)
//     text->raise();                                  // above the drawing canvas, below the crop overlay
//
// `scale` is overlay points per image point as laid out (fit scale × zoom); `canvasBounds` is the
// rectangle of image space (image points, y up) whose minimum x and maximum y sit at the
// overlay's top-left corner. The overlay may stay in place all the time: it shows the editor
// whenever the state's editingTextAnnotationId names a text annotation and is otherwise
// transparent to the pointer. While editing, only the editor and its bubble take pointer input;
// presses on the bubble's tail go to the bridge's drawing canvas, everything else falls through
// to the widgets beneath. The in-place capture surface passes no bridge.

// Image points → overlay points (origin top-left, y down). Pure.
namespace TextEditOverlayGeometry {

inline constexpr double minTextFieldWidth = 30;

// left = (x − bounds.minX) × scale, top = (bounds.maxY − y − height) × scale, size × scale.
QRectF displayBounds(const QRectF& imageRect, const QRectF& canvasBounds, double scale);
// ((x − bounds.minX) × scale, (bounds.maxY − y) × scale).
QPointF displayPoint(QPointF imagePoint, const QRectF& canvasBounds, double scale);
// The editor's frame on a display rectangle: its top-left corner, at least `minWidth` wide and
// 1 high when the height is 1 or less.
QRectF editorFrame(const QRectF& displayRect, double minWidth = minTextFieldWidth);

}  // namespace TextEditOverlayGeometry

// The bubble behind the edited text of the label, callout and tag presentations, in the shape's
// own coordinates (origin top-left, y down).
struct TextBubbleShape {
    std::optional<QPointF> tailTarget;  // none draws no tail
    double fontSize = 0;                // the display font's size
    double cornerRadius = 0;            // view points; 0 or less: the automatic radius

    // cornerRadius capped at 0.46 × the shorter side; else min(max(0.16 × fontSize, 4), 0.12 × the shorter side).
    double radius(const QRectF& rect) const;
    QPainterPath path(const QRectF& rect) const;
};

// Where the editor shows its caret and its selected text, in overlay points, and how it paints them:
// a canvas beside the editor, which draws the edited text itself, paints them the same way over it.
struct TextEditorMarks {
    std::optional<QRectF> caret;     // while the editor has the keyboard
    QList<QRectF> selection;         // one rectangle per line of the selection
    QList<QGlyphRun> selectedLines;  // the letters of the lines the selection touches
    QColor caretColor;  // where the paint engine cannot invert
    QColor selectionColor;
    QColor selectedTextColor;

    bool operator==(const TextEditorMarks&) const = default;
    bool isEmpty() const { return !caret && selection.isEmpty(); }
    // As the editor paints over its text: the selection's highlight with its letters in the
    // selected text's colour, then the caret, which inverts what lies under it.
    void paint(QPainter& painter) const;
};

// The multi-line text widget of the editor. It has no undo of its own: Ctrl+Z and Ctrl+Shift+Z
// reach the actions (the editor state's undo and redo) and nothing is recorded per keystroke.
// Ctrl+Return (or keypad Enter) commits, Escape cancels, a plain Return starts a new line; losing
// the focus to another widget commits (a deactivated window or a popup menu does not). Focus is
// requested on creation and retried a few times until the window grants it. GUI thread only.
class UndoIsolatedTextView : public QTextEdit {
    Q_OBJECT

public:
    explicit UndoIsolatedTextView(QWidget* parent = nullptr);

    std::function<void()> onCommit, onCancel, onUndo, onRedo;
    QPointer<CanvasInteractionBridge> interactionBridge;

    // The text as the model keeps it (line separators as "\n").
    QString plainText() const;
    bool wantsInitialFocus() const { return m_wantsInitialFocus; }
    bool hasPendingInputMethodPlacementRefresh() const { return m_hasPendingInputMethodPlacementRefresh; }

    // Asks for the keyboard focus now and retries on later turns (after 0 ms, then every 10 ms,
    // nine attempts in all); once granted, the insertion point goes to the end of the text.
    void requestInitialFocus();
    // Tells an input method where the insertion point is now, on the next turn; coalesced.
    void refreshInputMethodPlacement();

    static constexpr int focusAttemptLimit = 8;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The key's action, or none for keys the text widget handles.
    std::function<void()>* keyAction(const QKeyEvent& event);
    void focusWhenReady(int attempt);

    bool m_wantsInitialFocus = false;
    bool m_hasPendingInputMethodPlacementRefresh = false;
};

// Lays the text editor over the canvas exactly where the edited text annotation sits, in its
// font, colour and bubble. Every keystroke is written into the annotation at once, the state
// re-measures its box and the editor follows that box. GUI thread only.
class AnnotateTextEditOverlay : public QWidget {
    Q_OBJECT

public:
    AnnotateTextEditOverlay(AnnotateState& state, CanvasInteractionBridge* interactionBridge, QWidget* parent = nullptr);
    ~AnnotateTextEditOverlay() override;

    // See the host notes above; a change re-lays the editor out.
    void setGeometryContext(double scale, const QRectF& canvasBounds);
    double scale() const { return m_scale; }
    QRectF canvasBounds() const { return m_canvasBounds; }

    // The text widget while an edit is shown.
    UndoIsolatedTextView* textView() const { return m_textView; }
    const QString& editingText() const { return m_editingText; }
    // The editor's frame and bubble in overlay points; none while nothing is edited.
    std::optional<QRectF> editorFrame() const;
    std::optional<QPainterPath> bubblePath() const { return m_bubble; }
    // The editor's caret and selection as it shows them now; empty while nothing is edited.
    TextEditorMarks editorMarks() const;
    // The caret or the selection may have moved (the text changed, the editor was laid out again,
    // it took or lost the keyboard); sent generously, compare editorMarks() with what was shown.
    Q_SIGNAL void editorMarksChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The edited annotation when it exists and is text.
    std::optional<AnnotationItem> editedAnnotation() const;
    // Shows, re-lays out or removes the editor for the state as it is now.
    void refresh();
    void makeTextView(const AnnotationItem& item);
    void updateTextView(const AnnotationItem& item);
    void dismantleTextView();
    void layOut(const AnnotationItem& item);
    void textViewDidChange();
    void commitEdit(const QUuid& id);
    void cancelEdit();
    // Hands a press on the bubble outside the text widget to the drawing canvas.
    void forwardToDrawingCanvas(QMouseEvent* event);

    QPointer<AnnotateState> m_state;
    QPointer<CanvasInteractionBridge> m_interactionBridge;
    double m_scale = 1;
    QRectF m_canvasBounds;
    QString m_editingText;
    std::optional<QUuid> m_shownId;
    std::optional<QUuid> m_focusedEditingId;
    bool m_isApplyingExternalText = false;
    QPointer<UndoIsolatedTextView> m_textView;
    std::optional<QRectF> m_frame;
    std::optional<QPainterPath> m_bubble;
    QColor m_bubbleFill;
};
