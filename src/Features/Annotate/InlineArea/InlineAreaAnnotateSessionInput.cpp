// The session's keyboard and pointer input: one program-wide event filter carries the key,
// pointer, magnifier-scroll and right-button monitors while the panels are up, every key event is
// classified once (keyAction) and carried out here, and the panels hold the keyboard grab.
//
// X11 has no monitor of events addressed to other programs. While the session holds the
// keyboard (owner events on) every key comes to our windows, so the key monitor is the local one
// only; pointer motion over other programs' windows (a dock above the panels) is followed by
// polling the pointer while it is outside every panel.

#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"

#include "Features/Annotate/InlineArea/InlineAreaAnnotatePanel.h"
#include "Features/Annotate/InlineArea/InlineAreaMagnifierHostView.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanel.h"
#include "Platform/InlineSessionPlatform.h"
#include "Platform/PointerPosition.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Services/Capture/AreaSelection/AreaSelectionKeyEvent.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

constexpr int kPointerPollIntervalMs = 16;
constexpr int kKeyboardGrabRetryMs = 100;

// Stacking levels in the panels' terms. The panels lie at the screen-saver level; what the program
// opens over a running session (popups, tool tips, modal dialogs such as the save dialog) lies
// above them, its other windows below.
constexpr int kPanelLevel = InlineAreaAnnotatePanel::level;

int windowLevel(const QWidget& window)
{
    if (const auto* output = qobject_cast<const CaptureOutputPanel*>(&window))
        return output->level();
    const Qt::WindowType type = window.windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || window.isModal())
        return kPanelLevel + 1;
    return 0;
}

// The top-level widget an event is addressed to: the receiver's window, or the widget of the
// QWindow that receives it first.
QWidget* topLevelOf(QObject* receiver)
{
    if (auto* widget = qobject_cast<QWidget*>(receiver))
        return widget->window();
    if (auto* window = qobject_cast<QWindow*>(receiver)) {
        const QWidgetList topLevels = QApplication::topLevelWidgets();
        const auto it = std::find_if(topLevels.begin(), topLevels.end(), [window](QWidget* w) { return w->windowHandle() == window; });
        return it == topLevels.end() ? nullptr : *it;
    }
    return nullptr;
}

bool contains(const QList<QWidget*>& windows, const QObject* object)
{
    return object && std::find(windows.begin(), windows.end(), object) != windows.end();
}

bool isCommandDown(Qt::KeyboardModifiers modifiers)
{
    return KeyCodeMapping::carbonMask(modifiers) & AreaSelectionKeyEvent::commandModifier;
}

}  // namespace

// Local monitors. A key or pointer event passes the program's filters once per receiver on its
// way (the window, then the widget and its parents); an event the session uses up stops at the
// first, and what it lets go is classified the same way again, with the same outcome.
class InlineAreaAnnotateSession::InputMonitor : public QObject {
public:
    explicit InputMonitor(InlineAreaAnnotateSession& session) : m_session(&session) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        InlineAreaAnnotateSession* session = m_session;
        if (!session)
            return false;
        trackPanelPointer(*session, receiver, *event);
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            if (!session->m_keyMonitorsInstalled)
                return false;
            const std::optional<InlineAreaKeyEvent> key = InlineAreaKeyEvent::fromQKeyEvent(*static_cast<QKeyEvent*>(event));
            return key && session->handleKeyEvent(*key, InlineAreaKeyEventSource::local, topLevelOf(receiver));
        }
        case QEvent::MouseMove:
            // Mouse moved without a button, once per event: at its window.
            if (session->m_pointerMonitorsInstalled && receiver->isWindowType()
                && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
                session->followPointer();
            return false;
        case QEvent::Enter:
        case QEvent::Leave:
            if (session->m_pointerMonitorsInstalled && contains(session->windows(), receiver)) {
                if (event->type() == QEvent::Leave)
                    session->m_pointerPoll.start();
                else
                    session->m_pointerPoll.stop();
            }
            return false;
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if (!session->m_magnifierScrollMonitorInstalled || !isCommandDown(wheel->modifiers()))
                return false;
            // Pixel deltas are the precise ones (touchpads); a wheel notch is 120 eighths of a degree.
            const bool precise = !wheel->pixelDelta().isNull();
            const double delta = wheel->pixelDelta().y() != 0 ? double(wheel->pixelDelta().y()) : wheel->angleDelta().y() / 120.0;
            return session->handleMagnifierScroll(delta, precise, topLevelOf(receiver));
        }
        case QEvent::Show:
        case QEvent::Hide:
            // A popup holds the keyboard while it is open; closing it lets the keyboard go, the
            // session's grab with it, so the grab is taken again once the popup has gone, and the
            // window the popup belongs to (an output panel's language list) has the keys back.
            if (auto* popup = receiver->isWidgetType() ? static_cast<QWidget*>(receiver) : nullptr;
                popup && session->m_keyMonitorsInstalled && popup->windowType() == Qt::Popup) {
                session->m_popupTookKeyboard = true;
                if (event->type() == QEvent::Hide) {
                    session->m_popupOwner = popup->parentWidget() ? popup->parentWidget()->window() : nullptr;
                    QTimer::singleShot(0, session, &InlineAreaAnnotateSession::grabKeyboardIfNeeded);
                }
            }
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!session->m_rightMouseMonitorInstalled || static_cast<QMouseEvent*>(event)->button() != Qt::RightButton)
                return false;
            return session->handleRightMouseEvent(topLevelOf(receiver));
        default:
            return false;
        }
    }

private:
    // Where Qt learns the pointer only from its own windows' events (Wayland): each enter and
    // move of a panel's window says where the pointer is, its leave that it is no longer known.
    // The window has them before its widgets.
    static void trackPanelPointer(InlineAreaAnnotateSession& session, QObject* receiver, const QEvent& event)
    {
        const QEvent::Type type = event.type();
        if ((type != QEvent::Enter && type != QEvent::MouseMove && type != QEvent::Leave) || !receiver->isWindowType()
            || qtPointerPositionIsLive())
            return;
        const QList<QWidget*> panels = session.windows();
        if (std::ranges::none_of(panels, [receiver](const QWidget* panel) { return panel->windowHandle() == receiver; }))
            return;
        if (type == QEvent::Leave)
            session.m_panelPointerLocation.reset();
        else if (const auto* pointer = dynamic_cast<const QSinglePointEvent*>(&event))
            session.m_panelPointerLocation = InlineSessionPlatform::fromQtGlobal(pointer->globalPosition());
        // An enter without a move (the pointer at rest when a panel appears under it) is all
        // some compositors send.
        if (type == QEvent::Enter && session.m_pointerMonitorsInstalled)
            session.followPointer();
    }

    QPointer<InlineAreaAnnotateSession> m_session;
};

// --- Installing and removing

void InlineAreaAnnotateSession::installInputMonitors(QWidget*)
{
    if (m_didComplete)
        return;
    installKeyMonitors();
    installPointerMonitorsIfNeeded();
    installMagnifierScrollMonitorIfNeeded();
    installRightMouseMonitorIfNeeded();
    grabKeyboardIfNeeded();
}

void InlineAreaAnnotateSession::ensureInputMonitor()
{
    if (m_inputMonitor)
        return;
    m_inputMonitor = std::make_unique<InputMonitor>(*this);
    QCoreApplication::instance()->installEventFilter(m_inputMonitor.get());
}

void InlineAreaAnnotateSession::installKeyMonitors()
{
    if (m_keyMonitorsInstalled)
        return;
    ensureInputMonitor();
    m_keyMonitorsInstalled = true;
    m_wasActiveDuringSession = QGuiApplication::applicationState() == Qt::ApplicationActive;
    m_appActivationObserver = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_wasActiveDuringSession = true;
    });
    m_keyboardGrabRetry.setInterval(kKeyboardGrabRetryMs);
    connect(&m_keyboardGrabRetry, &QTimer::timeout, this, &InlineAreaAnnotateSession::grabKeyboardIfNeeded, Qt::UniqueConnection);
    m_keyboardGrabRetry.start();
}

void InlineAreaAnnotateSession::installPointerMonitorsIfNeeded()
{
    if (m_pointerMonitorsInstalled)
        return;
    ensureInputMonitor();
    m_pointerMonitorsInstalled = true;
    m_pointerPoll.setInterval(kPointerPollIntervalMs);
    connect(&m_pointerPoll, &QTimer::timeout, this, [this] {
        // Only a pointer that moved since the last look.
        if (const std::optional<QPointF> point = currentDesktopMouseLocation(); point && point != m_selectionPointerLocation)
            followPointer();
    });
}

void InlineAreaAnnotateSession::installMagnifierScrollMonitorIfNeeded()
{
    ensureInputMonitor();
    m_magnifierScrollMonitorInstalled = true;
}

void InlineAreaAnnotateSession::installRightMouseMonitorIfNeeded()
{
    ensureInputMonitor();
    m_rightMouseMonitorInstalled = true;
}

void InlineAreaAnnotateSession::removeKeyMonitors()
{
    if (m_inputMonitor) {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeEventFilter(m_inputMonitor.get());
        // The monitor may be running the call that removes it.
        m_inputMonitor.release()->deleteLater();
    }
    m_keyMonitorsInstalled = false;
    m_pointerMonitorsInstalled = false;
    m_magnifierScrollMonitorInstalled = false;
    m_rightMouseMonitorInstalled = false;
    disconnect(m_appActivationObserver);
    disconnect(&m_pointerPoll, nullptr, this, nullptr);
    m_pointerPoll.stop();
    m_keyboardGrabRetry.stop();
    platform().releaseKeyboard();
}

void InlineAreaAnnotateSession::grabKeyboardIfNeeded()
{
    if (m_didComplete || !m_keyMonitorsInstalled)
        return;
    if (m_popupTookKeyboard) {
        if (QApplication::activePopupWidget())
            return;
        m_popupTookKeyboard = false;
        platform().releaseKeyboard();
        // Taken on the popup's window, which the grab makes the focused one; it goes back to a
        // panel once that window closes (the server ends a grab whose window is unmapped).
        const QPointer<QWidget> owner = std::exchange(m_popupOwner, nullptr);
        if (owner && owner->isVisible() && owner->windowHandle() && platform().grabKeyboard(*owner->windowHandle())) {
            owner->activateWindow();
            return;
        }
    }
    if (platform().isKeyboardGrabbed())
        return;
    // A window that is not mapped yet cannot take the grab, nor can any while another program
    // holds the keyboard (the hot key that started the session, until it is released): the
    // retry timer comes back.
    for (QWidget* window : windows())
        if (window->isVisible() && window->windowHandle() && platform().grabKeyboard(*window->windowHandle()))
            return;
}

// --- Keys

bool InlineAreaAnnotateSession::isForeignWindowEvent(const QWidget* eventWindow, InlineAreaKeyEventSource source) const
{
    if (source != InlineAreaKeyEventSource::local || !eventWindow || !eventWindow->isVisible())
        return false;
    return !contains(windows(), eventWindow) && windowLevel(*eventWindow) > kPanelLevel;
}

bool InlineAreaAnnotateSession::hasFocusedTextView() const
{
    const QList<QWidget*> panels = windows();
    return std::any_of(panels.begin(), panels.end(), [](const QWidget* w) { return InlineAreaAnnotatePanel::isTextInput(w->focusWidget()); });
}

bool InlineAreaAnnotateSession::hasKeyWindow() const
{
    const QList<QWidget*> panels = windows();
    return std::any_of(panels.begin(), panels.end(), [](const QWidget* w) { return w->isActiveWindow(); });
}

bool InlineAreaAnnotateSession::handleKeyEvent(const InlineAreaKeyEvent& event, InlineAreaKeyEventSource source,
                                               const QWidget* eventWindow)
{
    using Kind = InlineAreaKeyAction::Kind;
    const bool foreign = isForeignWindowEvent(eventWindow, source);
    // While an output runs the panels take no key; windows above them (a save dialog) still do.
    if (m_isOutputPending)
        return !foreign;
    if (source == InlineAreaKeyEventSource::global && m_wasActiveDuringSession && !matchesCancelShortcut(event))
        return false;
    const bool textViewFocused = hasFocusedTextView();
    if (m_phase == InlineAreaAnnotatePhase::annotating && m_state->editingTextAnnotationId()
        && (!textViewFocused || source == InlineAreaKeyEventSource::global) && matchesCancelShortcut(event)) {
        cancelActiveTextEditing();
        return true;
    }
    const bool hasTextResponder = textViewFocused || m_state->editingTextAnnotationId().has_value();
    const InlineAreaKeyAction action = keyAction(event, source, m_phase, hasTextResponder, hasKeyWindow(), foreign);
    // The move modifier exists only while annotating.
    if (m_phase != InlineAreaAnnotatePhase::annotating)
        setMoveModifierActive(false);

    switch (action.kind) {
    case Kind::passThrough: return false;
    case Kind::cancel: cancel(); return true;
    case Kind::save:
        QMetaObject::invokeMethod(this, [this] { download(); }, Qt::QueuedConnection);
        return true;
    case Kind::copy: copyCurrentImage(); return true;
    case Kind::finish: saveToClipboardAndClose(); return true;
    case Kind::undo: m_state->undo(); return true;
    case Kind::redo: m_state->redo(); return true;
    case Kind::copyMagnifierColor: return copyMagnifierColor(eventWindow);
    case Kind::toggleMagnifierColorFormat: toggleMagnifierColorFormat(); return true;
    case Kind::toggleDetectionMode: toggleDetectionMode(); return true;
    case Kind::passThroughReleasingMoveModifier: setMoveModifierActive(false); return false;
    case Kind::setMoveModifier: setMoveModifierActive(action.moveModifier); return true;
    }
    return false;
}

void InlineAreaAnnotateSession::cancelActiveTextEditing()
{
    if (const std::optional<QUuid> id = m_state->editingTextAnnotationId()) {
        const AnnotateState::Annotations& annotations = m_state->annotations();
        const auto it = std::find_if(annotations.begin(), annotations.end(), [&](const AnnotationItem& item) { return item.id() == *id; });
        const auto* text = it == annotations.end() ? nullptr : it->type.as<AnnotationType::Text>();
        // An empty new text goes; any other annotation stays as it is.
        if (text && text->text.isEmpty()) {
            AnnotateState::Annotations remaining = annotations;
            remaining.removeIf([&](const AnnotationItem& item) { return item.id() == *id; });
            m_state->setAnnotations(std::move(remaining));
            m_state->setSelectedAnnotationId(std::nullopt);
        }
    }
    m_state->finishTextEditing();
    // No text field keeps the keyboard.
    for (QWidget* window : windows())
        if (InlineAreaAnnotatePanel::isTextInput(window->focusWidget()))
            window->setFocus(Qt::OtherFocusReason);
}

// --- Pointer

void InlineAreaAnnotateSession::followPointer()
{
    if (m_didComplete || m_phase != InlineAreaAnnotatePhase::selecting || isDraggingSelection())
        return;
    const std::optional<QPointF> point = currentDesktopMouseLocation();
    if (point && displayIDContainingDesktopPoint(*point))
        updatePointer(*point);
}

bool InlineAreaAnnotateSession::handleMagnifierScroll(double delta, bool hasPreciseScrollingDeltas, const QWidget* eventWindow)
{
    if (m_phase != InlineAreaAnnotatePhase::selecting || !contains(windows(), eventWindow))
        return false;
    InlineAreaMagnifierHostView* hostView = nullptr;
    forEachMagnifierHostView([&](InlineAreaMagnifierHostView& view, const InlineAreaAnnotateDisplay&) {
        if (!hostView && view.window() == eventWindow)
            hostView = &view;
    });
    if (!hostView || delta == 0)
        return false;
    // Used up even when the zoom is at its limit already.
    hostView->applyScroll(delta, hasPreciseScrollingDeltas);
    return true;
}

bool InlineAreaAnnotateSession::handleRightMouseEvent(const QWidget* eventWindow)
{
    if (m_isOutputPending || !contains(windows(), eventWindow))
        return false;
    if (rightClickAction(m_phase, m_state->annotations().size()) == InlineAreaRightClickAction::passThrough)
        return false;
    handleRightMouseDown();
    return true;
}

void InlineAreaAnnotateSession::handleRightMouseDown()
{
    switch (rightClickAction(m_phase, m_state->annotations().size())) {
    case InlineAreaRightClickAction::cancel: cancel(); break;
    case InlineAreaRightClickAction::returnToSelecting: returnToSelecting(); break;
    case InlineAreaRightClickAction::passThrough: break;
    }
}
