#include "Features/Annotate/Managers/AnnotateWindow.h"

#include "Features/Annotate/Managers/AnnotateWindowEventRouter.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Platform/WindowLevel.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QWheelEvent>
#include <QWindow>

#include <array>
#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr Qt::KeyboardModifiers kModifierMask = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The key a fixed command key is matched by: the Latin character it types, as any Linux program
// matches shortcuts; a key that types none (a Cyrillic or Greek letter, say) by its place on a US
// keyboard. An event without a native scan code (a synthetic one) keeps the key it names.
int commandKeyAt(const QKeyEvent& e)
{
    const int typed = e.key();
    if (e.nativeScanCode() == 0 || (typed > 0x20 && typed < 0x80))
        return typed;
    static constexpr std::array<std::pair<uint32_t, int>, 8> kPositions{{
        {6, Qt::Key_Z}, {1, Qt::Key_S}, {9, Qt::Key_V}, {24, Qt::Key_Equal}, {27, Qt::Key_Minus}, {29, Qt::Key_0},
        {8, Qt::Key_C}, {2, Qt::Key_D},
    }};
    if (const std::optional<uint32_t> code = KeyCodeMapping::macKeyCodeFromXKeycode(e.nativeScanCode())) {
        for (const auto& [position, key] : kPositions)
            if (position == *code)
                return key;
    }
    return Qt::Key_unknown;
}

bool isCtrlOnly(const QKeyEvent& e) { return (e.modifiers() & kModifierMask) == Qt::ControlModifier; }
bool isCtrlShiftOnly(const QKeyEvent& e)
{
    return (e.modifiers() & kModifierMask) == (Qt::ControlModifier | Qt::ShiftModifier);
}

// A wheel event's movement in points: the touchpad's pixels, else 15 a wheel notch.
QPointF scrollingDelta(const QWheelEvent& e)
{
    if (!e.pixelDelta().isNull())
        return QPointF(e.pixelDelta());
    return QPointF(e.angleDelta()) / 8.0;
}

// The zoom amount of a Ctrl+wheel: the touchpad's pixels, else one a wheel notch (a line), so a
// notch zooms by a tenth.
double scrollZoomDelta(const QWheelEvent& e)
{
    if (!e.pixelDelta().isNull())
        return e.pixelDelta().y();
    return e.angleDelta().y() / 120.0;
}

}  // namespace

AnnotateWindow::AnnotateWindow(const QRect& contentRect, AnnotateShortcutManager& shortcuts, NotificationCenter& center)
    : m_shortcuts(shortcuts), m_center(center)
{
    setFittedMinimumSize(minimumContentSize);
    setGeometry(contentRect);
    qApp->installEventFilter(this);
}

AnnotateWindow::~AnnotateWindow()
{
    qApp->removeEventFilter(this);
}

void AnnotateWindow::setRestingLevel(AnnotateWindowRestingLevel level)
{
    m_restingLevel = level;
    setRestingWindowLevel(level == AnnotateWindowRestingLevel::floating ? WindowLevel::floating : WindowLevel::normal);
}

void AnnotateWindow::windowClosing()
{
    if (m_isSpaceHeld) {
        m_isSpaceHeld = false;
        unsetCursor();
    }
}

std::optional<AnnotateObjectShortcut> AnnotateWindow::annotationObjectShortcut(const QKeyEvent& event, bool isTextInputActive)
{
    if (isTextInputActive || event.type() != QEvent::KeyPress || !isCtrlOnly(event))
        return std::nullopt;
    // The typed character decides; a key that types none is taken by its place.
    const int typed = event.key();
    const int key = typed > 0 && typed != Qt::Key_unknown ? typed : commandKeyAt(event);
    switch (key) {
    case Qt::Key_C: return AnnotateObjectShortcut::copy;
    case Qt::Key_V: return AnnotateObjectShortcut::paste;
    case Qt::Key_D: return AnnotateObjectShortcut::duplicate;
    default: return std::nullopt;
    }
}

bool AnnotateWindow::isTextInputActive() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != this)
        return false;
    return qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QTextEdit*>(focus)
        || qobject_cast<const QPlainTextEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus);
}

bool AnnotateWindow::isTextEditing() const
{
    return isTextInputActive() || (m_interactionState && m_interactionState->editingTextAnnotationId());
}

void AnnotateWindow::post(const QString& name, const QVariantMap& userInfo)
{
    m_center.post(name, static_cast<QWidget*>(this), userInfo);
}

void AnnotateWindow::confirmCrop()
{
    if (m_interactionState)
        m_interactionState->confirmCropInteraction();
}

bool AnnotateWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return EditorWindow::eventFilter(watched, event);
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() != this)
        return false;
    // Key and pointer events that nobody took travel on to the parents; the first delivery
    // decides. (A later event may reuse the address, but it starts again at its own receiver.)
    if (event == m_lastSeenEvent && m_lastReceiver && receiver != m_lastReceiver && receiver->isAncestorOf(m_lastReceiver)) {
        m_lastReceiver = receiver;
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::NativeGesture:
        m_lastSeenEvent = event;
        m_lastReceiver = receiver;
        break;
    default:
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto& key = static_cast<QKeyEvent&>(*event);
        return handleKeyEquivalent(key) || handleKeyPress(key);
    }
    case QEvent::KeyRelease:
        return handleKeyRelease(static_cast<QKeyEvent&>(*event));
    case QEvent::Wheel:
        return handleWheel(receiver, static_cast<QWheelEvent&>(*event));
    case QEvent::NativeGesture: {
        auto& gesture = static_cast<QNativeGestureEvent&>(*event);
        if (gesture.gestureType() != Qt::ZoomNativeGesture)
            return false;
        post(AnnotateNotification::magnifyZoom, {{u"magnification"_s, gesture.value()}});
        return true;
    }
    default:
        return handleMouse(receiver, *event);
    }
}

bool AnnotateWindow::handleKeyEquivalent(QKeyEvent& e)
{
    AnnotateState* state = m_interactionState;
    const int key = commandKeyAt(e);
    if (key == Qt::Key_Z && isCtrlOnly(e)) {
        if (state)
            state->undo();
        return true;
    }
    if (key == Qt::Key_Z && isCtrlShiftOnly(e)) {
        if (state)
            state->redo();
        return true;
    }
    if (key == Qt::Key_S && isCtrlOnly(e)) {
        if (state && state->isCropInteractionActive() && !isTextInputActive())
            confirmCrop();
        else
            post(AnnotateNotification::save);
        return true;
    }
    if (key == Qt::Key_S && isCtrlShiftOnly(e)) {
        post(AnnotateNotification::saveAs);
        return true;
    }
    if (m_shortcuts.matchesToggleSidebar(e)) {
        if (isTextInputActive() || !state)
            return false;
        state->toggleSidebarVisibility();
        return true;
    }
    if (m_shortcuts.matchesCopyAndClose(e)) {
        post(AnnotateNotification::copyAndClose);
        return true;
    }
    if (m_shortcuts.matchesTogglePin(e)) {
        post(AnnotateNotification::togglePin);
        return true;
    }
    if (m_shortcuts.matchesCloudUpload(e)) {
        post(AnnotateNotification::cloudUpload);
        return true;
    }
    if (m_shortcuts.matchesAutoRedactSensitiveData(e)) {
        if (isTextInputActive())
            return false;
        post(AnnotateNotification::autoRedactSensitiveData);
        return true;
    }
    if (const auto shortcut = annotationObjectShortcut(e, isTextEditing())) {
        switch (*shortcut) {
        case AnnotateObjectShortcut::copy:
            if (state)
                state->copySelectedAnnotations();
            return true;
        case AnnotateObjectShortcut::duplicate:
            if (state)
                state->duplicateSelectedAnnotations();
            return true;
        case AnnotateObjectShortcut::paste:
            if (!state || !state->pasteAnnotationsFromClipboard())
                post(AnnotateNotification::pasteImage);
            return true;
        }
    }
    if (key == Qt::Key_V && isCtrlOnly(e)) {
        if (isTextEditing())
            return false;
        post(AnnotateNotification::pasteImage);
        return true;
    }
    if (isCtrlOnly(e) && (key == Qt::Key_Equal || key == Qt::Key_Minus || key == Qt::Key_0)) {
        post(key == Qt::Key_Equal ? AnnotateNotification::zoomIn
             : key == Qt::Key_Minus ? AnnotateNotification::zoomOut
                                    : AnnotateNotification::zoomReset);
        return true;
    }
    return false;
}

bool AnnotateWindow::handleKeyPress(QKeyEvent& e)
{
    AnnotateState* state = m_interactionState;
    switch (e.key()) {
    case Qt::Key_Escape:
        if (isTextInputActive())
            return false;
        if (state && state->isCropInteractionActive()) {
            state->cancelCrop();
            return true;
        }
        return onEscape && onEscape();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (isTextInputActive() || !state || !state->isCropInteractionActive())
            return false;
        confirmCrop();
        return true;
    case Qt::Key_Space:
        if (isTextInputActive())
            return false;
        if (e.isAutoRepeat())
            return true;
        if (canPan()) {
            m_isSpaceHeld = true;
            setCursor(Qt::OpenHandCursor);
            post(AnnotateNotification::spaceDown);
        }
        return true;
    default:
        return false;
    }
}

bool AnnotateWindow::handleKeyRelease(QKeyEvent& e)
{
    if (e.key() != Qt::Key_Space || isTextInputActive())
        return false;
    if (e.isAutoRepeat())
        return true;
    if (m_isSpaceHeld) {
        m_isSpaceHeld = false;
        unsetCursor();
        post(AnnotateNotification::spaceUp);
    }
    return true;
}

bool AnnotateWindow::canPan() const
{
    return m_interactionState && m_interactionState->canPanInteractively();
}

bool AnnotateWindow::isPointerTaken() const
{
    const bool panMode = m_interactionState && m_interactionState->isCanvasPanningMode();
    return m_isSpaceHeld || (panMode && !isTextInputActive());
}

bool AnnotateWindow::handleMouse(QWidget* receiver, QEvent& event)
{
    auto& mouse = static_cast<QMouseEvent&>(event);
    const bool panMode = m_interactionState && m_interactionState->isCanvasPanningMode();
    switch (event.type()) {
    case QEvent::MouseButtonPress: {
        // The bars' buttons (the pan button among them) keep their clicks.
        if (mouse.button() != Qt::LeftButton)
            return false;
        m_pressKeptByControl = m_panSurface && receiver != m_panSurface && !m_panSurface->isAncestorOf(receiver);
        if (!isPointerTaken() || m_pressKeptByControl)
            return false;
        m_lastDragPosition = mouse.globalPosition();
        return true;
    }
    case QEvent::MouseMove: {
        if (!(mouse.buttons() & Qt::LeftButton) || !isPointerTaken() || m_pressKeptByControl)
            return false;
        const QPointF position = mouse.globalPosition();
        const QPointF delta = position - m_lastDragPosition.value_or(position);
        m_lastDragPosition = position;
        setCursor(Qt::ClosedHandCursor);
        post(AnnotateNotification::panDrag, {{u"deltaX"_s, delta.x()}, {u"deltaY"_s, delta.y()}});
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (mouse.button() != Qt::LeftButton || std::exchange(m_pressKeptByControl, false) || !(m_isSpaceHeld || panMode))
            return false;
        m_lastDragPosition.reset();
        if (panMode)
            setCursor(Qt::OpenHandCursor);
        else
            unsetCursor();
        return true;
    default:
        return false;
    }
}

// A scroll area or scroll bar inside the editor (the sidebar's, the preset bar's); the one the
// whole window's content sits in, for a screen too small for it, is not one.
bool AnnotateWindow::isOverScrollableView(QWidget* receiver) const
{
    for (QWidget* w = receiver; w && !w->isWindow() && !isContentScrollArea(w); w = w->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QScrollBar*>(w))
            return true;
    return false;
}

bool AnnotateWindow::handleWheel(QWidget* receiver, QWheelEvent& e)
{
    const QPointF delta = scrollingDelta(e);
    if (e.modifiers() & Qt::ControlModifier) {
        if (delta.y() == 0)
            return false;
        post(AnnotateNotification::scrollZoom, {{u"delta"_s, scrollZoomDelta(e)}});
        return true;
    }
    if (isTextInputActive() || !canPan() || isOverScrollableView(receiver) || delta.isNull())
        return false;
    post(AnnotateNotification::panScroll, {{u"deltaX"_s, delta.x()}, {u"deltaY"_s, delta.y()}});
    return true;
}
