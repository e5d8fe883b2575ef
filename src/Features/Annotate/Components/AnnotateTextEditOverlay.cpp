#include "Features/Annotate/Components/AnnotateTextEditOverlay.h"

#include "Features/Annotate/Components/CanvasGeometry.h"
#include "Features/Annotate/Components/CanvasInteractionBridge.h"
#include "Features/Annotate/Components/DrawingCanvasView.h"
#include "Features/Annotate/Models/TextBubbleGeometry.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Features/Annotate/State/AnnotateTextLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextFrame>
#include <QTimer>

#include <algorithm>
#include <cmath>

// TextEditOverlayGeometry ----------------------------------------------------------------------------

namespace TextEditOverlayGeometry {

QRectF displayBounds(const QRectF& r, const QRectF& canvasBounds, double scale)
{
    const double boundsMaxY = canvasBounds.y() + canvasBounds.height();
    return {(r.x() - canvasBounds.x()) * scale, (boundsMaxY - r.y() - r.height()) * scale, r.width() * scale,
            r.height() * scale};
}

QPointF displayPoint(QPointF p, const QRectF& canvasBounds, double scale)
{
    return {(p.x() - canvasBounds.x()) * scale, (canvasBounds.y() + canvasBounds.height() - p.y()) * scale};
}

QRectF editorFrame(const QRectF& displayRect, double minWidth)
{
    const double height = displayRect.height() <= 1 ? 1 : displayRect.height();
    return {displayRect.topLeft(), QSizeF(std::max(displayRect.width(), minWidth), height)};
}

}  // namespace TextEditOverlayGeometry

// TextBubbleShape -------------------------------------------------------------------------------------

double TextBubbleShape::radius(const QRectF& rect) const
{
    const double m = std::min(rect.width(), rect.height());
    if (cornerRadius > 0)
        return std::min(cornerRadius, m * 0.46);
    return TextBubbleGeometry::cornerRadius(rect, fontSize);
}

QPainterPath TextBubbleShape::path(const QRectF& rect) const
{
    // The bubble geometry works in y-up space: build it there on the rectangle flipped about its
    // middle and flip the outline back.
    const double flipY = rect.y() * 2 + rect.height();
    const auto flipped = [flipY](QPointF p) { return QPointF(p.x(), flipY - p.y()); };
    std::optional<QPointF> tail;
    if (tailTarget)
        tail = flipped(*tailTarget);
    const QPainterPath up = TextBubbleGeometry::bubblePath(rect, radius(rect), tail, fontSize);
    return QTransform(1, 0, 0, -1, 0, flipY).map(up);
}

// UndoIsolatedTextView -------------------------------------------------------------------------------

UndoIsolatedTextView::UndoIsolatedTextView(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setReadOnly(false);
    setTextInteractionFlags(Qt::TextEditorInteraction);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // The renderer's wrapping: at word boundaries, inside a word that does not fit.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(false);
    document()->setDocumentMargin(0);
    QPalette transparent = palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparent);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_InputMethodEnabled);
    connect(this, &QTextEdit::cursorPositionChanged, this, &UndoIsolatedTextView::refreshInputMethodPlacement);
}

QString UndoIsolatedTextView::plainText() const
{
    QString text = toPlainText();
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

std::function<void()>* UndoIsolatedTextView::keyAction(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return modifiers == Qt::ControlModifier ? &onCommit : nullptr;
    case Qt::Key_Escape:
        return &onCancel;
    case Qt::Key_Z:
        if (modifiers == Qt::ControlModifier)
            return &onUndo;
        if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
            return &onRedo;
        return nullptr;
    default:
        return nullptr;
    }
}

bool UndoIsolatedTextView::event(QEvent* event)
{
    // The editor's own keys win over the window's shortcuts (its undo and redo among them).
    if (event->type() == QEvent::ShortcutOverride && keyAction(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QTextEdit::event(event);
}

void UndoIsolatedTextView::keyPressEvent(QKeyEvent* event)
{
    if (std::function<void()>* action = keyAction(*event)) {
        // A copy: the action may end the edit, which clears the actions.
        const std::function<void()> run = *action;
        event->accept();
        if (run)
            run();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void UndoIsolatedTextView::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    // Focus that went to another widget ends the edit; a window that lost activation or a
    // context menu leaves it open.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    const std::function<void()> commit = onCommit;
    if (!commit)
        return;
    // A press on the canvas takes the focus before the canvas handles it: the edit ends on the next
    // turn, so that the press still finds it and does nothing but end it.
    if (event->reason() == Qt::MouseFocusReason && qobject_cast<DrawingCanvasView*>(QApplication::focusWidget())) {
        QMetaObject::invokeMethod(this, commit, Qt::QueuedConnection);
        return;
    }
    commit();
}

void UndoIsolatedTextView::showEvent(QShowEvent* event)
{
    QTextEdit::showEvent(event);
    if (m_wantsInitialFocus)
        focusWhenReady(0);
}

void UndoIsolatedTextView::requestInitialFocus()
{
    m_wantsInitialFocus = true;
    focusWhenReady(0);
}

void UndoIsolatedTextView::focusWhenReady(int attempt)
{
    // The timer's context is this view, so an attempt for a view removed meanwhile never runs.
    QTimer::singleShot(attempt == 0 ? 0 : 10, this, [this, attempt] {
        if (!m_wantsInitialFocus)
            return;
        if (isVisible()) {
            QWidget* w = window();
            if (!w->isActiveWindow())
                w->activateWindow();
            setFocus(Qt::OtherFocusReason);
        }
        if (hasFocus()) {
            moveCursor(QTextCursor::End);
            m_wantsInitialFocus = false;
            return;
        }
        if (attempt < focusAttemptLimit)
            focusWhenReady(attempt + 1);
    });
}

void UndoIsolatedTextView::refreshInputMethodPlacement()
{
    if (m_hasPendingInputMethodPlacementRefresh)
        return;
    m_hasPendingInputMethodPlacementRefresh = true;
    QTimer::singleShot(0, this, [this] {
        m_hasPendingInputMethodPlacementRefresh = false;
        document()->documentLayout()->documentSize();  // completes the layout
        if (hasFocus())
            QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImAnchorRectangle);
    });
}

// AnnotateTextEditOverlay ----------------------------------------------------------------------------

namespace {

const QString* textOf(const AnnotationItem& item)
{
    const auto* text = item.type.as<AnnotationType::Text>();
    return text ? &text->text : nullptr;
}

// The annotation's face at the overlay's scale, sized for the widget's dots per inch.
QFont editorFont(const AnnotationItem& item, double scale, const QWidget& widget)
{
    QFont font = AnnotateTextLayout::displayFont(item.properties.fontSize, item.properties.fontName, scale);
    // The layout's point size is in view points; Qt sizes a point at the widget's logical DPI.
    font.setPointSizeF(font.pointSizeF() * 72.0 / std::max(widget.logicalDpiY(), 1));
    return font;
}

}  // namespace

AnnotateTextEditOverlay::AnnotateTextEditOverlay(AnnotateState& state, CanvasInteractionBridge* interactionBridge,
                                                 QWidget* parent)
    : QWidget(parent)
    , m_state(&state)
    , m_interactionBridge(interactionBridge)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    connect(&state, &AnnotateState::editingTextAnnotationIdChanged, this, &AnnotateTextEditOverlay::refresh);
    connect(&state, &AnnotateState::annotationsChanged, this, &AnnotateTextEditOverlay::refresh);
    // The caret shows only while the editor has the keyboard.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (m_textView && (old == m_textView || now == m_textView))
            emit editorMarksChanged();
    });
    refresh();
}

AnnotateTextEditOverlay::~AnnotateTextEditOverlay()
{
    // Children going with the base class may move the focus: nothing here hears of it then.
    disconnect(qApp, nullptr, this, nullptr);
    dismantleTextView();
}

void AnnotateTextEditOverlay::setGeometryContext(double scale, const QRectF& canvasBounds)
{
    if (scale == m_scale && canvasBounds == m_canvasBounds)
        return;
    m_scale = scale;
    m_canvasBounds = canvasBounds;
    refresh();
}

std::optional<QRectF> AnnotateTextEditOverlay::editorFrame() const
{
    return m_frame;
}

std::optional<AnnotationItem> AnnotateTextEditOverlay::editedAnnotation() const
{
    if (!m_state || !m_state->editingTextAnnotationId())
        return std::nullopt;
    const AnnotationItem* item = CanvasGeometry::findAnnotation(m_state->annotations(), *m_state->editingTextAnnotationId());
    if (!item || !textOf(*item))
        return std::nullopt;
    return *item;
}

void AnnotateTextEditOverlay::refresh()
{
    const std::optional<AnnotationItem> item = editedAnnotation();
    if (!item) {
        const bool wasShown = m_textView;
        dismantleTextView();
        if (wasShown)
            emit editorMarksChanged();
        m_shownId.reset();
        m_frame.reset();
        m_bubble.reset();
        clearMask();
        setAttribute(Qt::WA_TransparentForMouseEvents);
        update();
        return;
    }
    // Another annotation taken into editing while the editor is shown starts from its own text.
    if (!m_textView || m_shownId != item->id()) {
        m_editingText = *textOf(*item);
        m_shownId = item->id();
    }
    if (!m_textView)
        makeTextView(*item);
    updateTextView(*item);
    layOut(*item);
}

void AnnotateTextEditOverlay::makeTextView(const AnnotationItem& item)
{
    auto* view = new UndoIsolatedTextView(this);
    m_isApplyingExternalText = true;
    view->setPlainText(m_editingText);
    m_isApplyingExternalText = false;
    connect(view, &QTextEdit::textChanged, this, &AnnotateTextEditOverlay::textViewDidChange);
    connect(view, &QTextEdit::cursorPositionChanged, this, &AnnotateTextEditOverlay::editorMarksChanged);
    connect(view, &QTextEdit::selectionChanged, this, &AnnotateTextEditOverlay::editorMarksChanged);
    m_textView = view;
    m_focusedEditingId = item.id();
    view->show();
    view->requestInitialFocus();
}

void AnnotateTextEditOverlay::updateTextView(const AnnotationItem& item)
{
    UndoIsolatedTextView& view = *m_textView;
    const QUuid id = item.id();
    view.onCommit = [this, id] { commitEdit(id); };
    view.onCancel = [this] { cancelEdit(); };
    view.onUndo = [this] {
        if (m_state)
            m_state->undo();
    };
    view.onRedo = [this] {
        if (m_state)
            m_state->redo();
    };
    view.interactionBridge = m_interactionBridge;
    if (m_interactionBridge)
        m_interactionBridge->textEditor = &view;

    if (view.plainText() != m_editingText) {
        m_isApplyingExternalText = true;
        view.setPlainText(m_editingText);
        m_isApplyingExternalText = false;
    }
    // Only what differs, so that an unchanged pass lays nothing out again.
    const QFont font = editorFont(item, m_scale, view);
    if (view.font() != font)
        view.setFont(font);
    const QSizeF inset = AnnotateTextLayout::textEditorInset(m_scale, item.properties.textPresentation,
                                                             item.properties.fontSize);
    QTextFrameFormat frame = view.document()->rootFrame()->frameFormat();
    if (frame.leftMargin() != inset.width() || frame.rightMargin() != inset.width() || frame.topMargin() != inset.height()
        || frame.bottomMargin() != inset.height()) {
        frame.setLeftMargin(inset.width());
        frame.setRightMargin(inset.width());
        frame.setTopMargin(inset.height());
        frame.setBottomMargin(inset.height());
        view.document()->rootFrame()->setFrameFormat(frame);
    }
    if (view.palette().color(QPalette::Text) != item.properties.strokeColor) {
        QPalette palette = view.palette();
        palette.setColor(QPalette::Text, item.properties.strokeColor);
        view.setPalette(palette);
    }
    if (m_focusedEditingId != id) {
        m_focusedEditingId = id;
        view.requestInitialFocus();
    }
    view.refreshInputMethodPlacement();
}

void AnnotateTextEditOverlay::dismantleTextView()
{
    m_focusedEditingId.reset();
    if (!m_textView)
        return;
    UndoIsolatedTextView* view = m_textView;
    m_textView = nullptr;
    if (m_interactionBridge && m_interactionBridge->textEditor == view)
        m_interactionBridge->textEditor = nullptr;
    view->interactionBridge = nullptr;
    view->onCommit = view->onCancel = view->onUndo = view->onRedo = nullptr;
    disconnect(view, nullptr, this, nullptr);
    // The keys go back to the drawing canvas, not to the next widget of the focus chain.
    if (view->hasFocus()) {
        DrawingCanvasView* canvas = m_interactionBridge ? m_interactionBridge->drawingCanvas.data() : nullptr;
        if (canvas && canvas->window() == view->window())
            canvas->setFocus(Qt::OtherFocusReason);
        else
            view->clearFocus();
    }
    view->hide();
    // Later: this may run inside the view's own key handling.
    view->deleteLater();
}

void AnnotateTextEditOverlay::layOut(const AnnotationItem& item)
{
    const QRectF display = TextEditOverlayGeometry::displayBounds(item.bounds, m_canvasBounds, m_scale);
    const QRectF frame = TextEditOverlayGeometry::editorFrame(display);
    m_frame = frame;
    // The font engine sizes the view's font in whole pixels: where that rounds it up (a small
    // zoom), its text is wider than the canvas's by as much, so the view is too, and the text keeps
    // the canvas's lines instead of wrapping its last word out of sight.
    QRectF viewFrame = frame;
    const double wantedPixels = m_textView->font().pointSizeF() * m_textView->logicalDpiY() / 72.0;
    const int usedPixels = QFontInfo(m_textView->font()).pixelSize();
    if (wantedPixels > 0 && usedPixels > wantedPixels)
        viewFrame.setWidth(frame.width() * usedPixels / wantedPixels);
    if (m_textView->geometry() != viewFrame.toAlignedRect())
        m_textView->setGeometry(viewFrame.toAlignedRect());

    const AnnotationProperties& p = item.properties;
    m_bubble.reset();
    if (usesBubble(p.textPresentation)) {
        std::optional<QPointF> tail;
        if (p.textPresentation != TextPresentation::label && p.calloutTailTarget) {
            const QPointF tip = TextBubbleGeometry::resolvedTailTarget(item.bounds, p.calloutTailTarget, p.fontSize);
            tail = TextEditOverlayGeometry::displayPoint(tip, m_canvasBounds, m_scale) - display.topLeft();
        }
        const double displayFontSize = AnnotateTextLayout::displayFont(p.fontSize, p.fontName, m_scale).pointSizeF();
        const TextBubbleShape shape{tail, displayFontSize, m_scale * p.cornerRadius};
        m_bubble = shape.path(QRectF(QPointF(0, 0), frame.size())).translated(frame.topLeft());
        m_bubbleFill = p.fillColor;
    }

    QRegion input(viewFrame.toAlignedRect());
    if (m_bubble)
        input += QRegion(m_bubble->toFillPolygon().toPolygon());
    setMask(input);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    update();
    emit editorMarksChanged();
}

TextEditorMarks AnnotateTextEditOverlay::editorMarks() const
{
    if (!m_textView)
        return {};
    const UndoIsolatedTextView& view = *m_textView;
    const QWidget& viewport = *view.viewport();
    // Document points less the scroll, then the viewport's place in the overlay.
    const QPointF offset = viewport.mapTo(this, QPointF(0, 0))
                         - QPointF(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value());
    const QAbstractTextDocumentLayout& layout = *view.document()->documentLayout();
    const auto originOf = [&](const QTextBlock& block) { return layout.blockBoundingRect(block).topLeft() + offset; };
    TextEditorMarks marks;
    // The text control's colours: the active ones while it has the keyboard.
    const QPalette::ColorGroup group = view.hasFocus() ? QPalette::Active : QPalette::Inactive;
    marks.caretColor = view.palette().color(QPalette::Text);
    marks.selectionColor = view.palette().color(group, QPalette::Highlight);
    marks.selectedTextColor = view.palette().color(group, QPalette::HighlightedText);
    const QTextCursor cursor = view.textCursor();
    if (view.hasFocus()) {
        // Where the text layout draws it: at the position's edge, from the line's top down its
        // ascent and descent, as wide as the editor's caret.
        const QTextBlock block = cursor.block();
        const int at = cursor.position() - block.position();
        const QTextLine line = block.layout() ? block.layout()->lineForTextPosition(at) : QTextLine();
        if (line.isValid()) {
            const QPointF origin = originOf(block);
            marks.caret = QRectF(origin.x() + line.cursorToX(at), origin.y() + line.y(), view.cursorWidth(),
                                 line.ascent() + line.descent());
        }
    }
    if (cursor.hasSelection()) {
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
            const int first = block.position();
            if (first > end || first + block.length() <= start || !block.layout())
                continue;
            const QPointF blockOrigin = originOf(block);
            const QTextLayout& lines = *block.layout();
            for (int i = 0; i < lines.lineCount(); ++i) {
                const QTextLine line = lines.lineAt(i);
                const int from = std::max(start - first, line.textStart());
                const int to = std::min(end - first, line.textStart() + line.textLength());
                if (from >= to)
                    continue;
                const double left = line.cursorToX(from);
                const double right = line.cursorToX(to);
                marks.selection << QRectF(blockOrigin.x() + std::min(left, right), blockOrigin.y() + line.y(),
                                          std::abs(right - left), line.height());
                // The whole line: the editor repaints it clipped to the selection.
                for (QGlyphRun run : line.glyphRuns()) {
                    QList<QPointF> positions = run.positions();
                    for (QPointF& p : positions)
                        p += blockOrigin;
                    run.setPositions(positions);
                    marks.selectedLines << run;
                }
            }
        }
    }
    return marks;
}

void TextEditorMarks::paint(QPainter& painter) const
{
    if (!selection.isEmpty()) {
        QPainterPath region;
        region.setFillRule(Qt::WindingFill);
        for (const QRectF& rect : selection)
            region.addRect(rect);
        painter.save();
        painter.setClipPath(region, Qt::IntersectClip);
        painter.fillPath(region, selectionColor);
        painter.setPen(selectedTextColor);
        for (const QGlyphRun& run : selectedLines)
            painter.drawGlyphRun(QPointF(), run);
        painter.restore();
    }
    if (caret) {
        // The text layout's caret: the colours under it inverted where the engine can, smoothed
        // when the painter scales.
        painter.save();
        if (painter.transform().type() > QTransform::TxTranslate)
            painter.setRenderHint(QPainter::Antialiasing);
        if (painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
            painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.fillRect(*caret, caretColor);
        painter.restore();
    }
}

void AnnotateTextEditOverlay::textViewDidChange()
{
    if (m_isApplyingExternalText || !m_textView)
        return;
    m_editingText = m_textView->plainText();
    m_textView->refreshInputMethodPlacement();
    if (m_state && m_state->editingTextAnnotationId())
        m_state->updateAnnotationText(*m_state->editingTextAnnotationId(), m_editingText);
}

void AnnotateTextEditOverlay::commitEdit(const QUuid& id)
{
    // A late commit (focus lost after the edit ended) finds another id or none.
    if (!m_state || m_state->editingTextAnnotationId() != id)
        return;
    const QString text = m_editingText;
    m_state->updateAnnotationText(id, text);
    m_state->commitTextEditing();
}

void AnnotateTextEditOverlay::cancelEdit()
{
    if (!m_state)
        return;
    AnnotateState& state = *m_state;
    if (const std::optional<QUuid> id = state.editingTextAnnotationId()) {
        const AnnotationItem* item = CanvasGeometry::findAnnotation(state.annotations(), *id);
        if (item && textOf(*item) && textOf(*item)->isEmpty()) {
            AnnotateState::Annotations remaining = state.annotations();
            remaining.removeIf([&](const AnnotationItem& a) { return a.id() == *id; });
            state.setAnnotations(std::move(remaining));
            state.setSelectedAnnotationId(std::nullopt);
        }
    }
    // What was typed stays; the session's one undo step brings the earlier text back.
    state.setEditingTextAnnotationId(std::nullopt);
}

void AnnotateTextEditOverlay::paintEvent(QPaintEvent*)
{
    if (!m_bubble)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(*m_bubble, m_bubbleFill);
}

void AnnotateTextEditOverlay::forwardToDrawingCanvas(QMouseEvent* event)
{
    DrawingCanvasView* canvas = m_interactionBridge ? m_interactionBridge->drawingCanvas.data() : nullptr;
    if (!canvas || canvas->window() != window()) {
        event->ignore();
        return;
    }
    const QPointF global = event->globalPosition();
    QMouseEvent forwarded(event->type(), canvas->mapFromGlobal(global), canvas->window()->mapFromGlobal(global), global,
                          event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(canvas, &forwarded);
    event->setAccepted(forwarded.isAccepted());
}

void AnnotateTextEditOverlay::mousePressEvent(QMouseEvent* event)
{
    forwardToDrawingCanvas(event);
}

void AnnotateTextEditOverlay::mouseMoveEvent(QMouseEvent* event)
{
    forwardToDrawingCanvas(event);
}

void AnnotateTextEditOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    forwardToDrawingCanvas(event);
}

void AnnotateTextEditOverlay::mouseDoubleClickEvent(QMouseEvent* event)
{
    forwardToDrawingCanvas(event);
}
