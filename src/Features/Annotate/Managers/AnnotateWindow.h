#pragma once

#include "Common/Components/EditorWindow.h"

#include <QPointer>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

class AnnotateShortcutManager;
class AnnotateState;
class NotificationCenter;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

// A command on the selected annotations recognised from a key press.
enum class AnnotateObjectShortcut { copy, paste, duplicate };

// The level an editor window rests at while it has no focus: normal, or floating (above other
// windows, _NET_WM_STATE_ABOVE) while pinned. While focused it is at the active-editor level.
enum class AnnotateWindowRestingLevel { normal, floating };

// The top-level window of one annotation editor. It turns shortcuts, Escape, Return, Space, pan
// drags, wheel and pinch events into operations on its editor state or into the editor's
// notifications (AnnotateNotification) posted with the window as sender. Keys are seen before
// the focused child gets them (an application event filter limited to this window's widgets).
// Pan deltas are in Qt's y-down points. Closing asks `onCloseRequest` and goes ahead only
// through closeNow(). GUI thread.
class AnnotateWindow : public EditorWindow {
    Q_OBJECT
public:
    // `contentRect` in Qt's top-left global points.
    AnnotateWindow(const QRect& contentRect, AnnotateShortcutManager& shortcuts, NotificationCenter& center);
    ~AnnotateWindow() override;

    static constexpr QSize minimumContentSize{800, 600};

    // The state the keys and pointer act on; held weakly.
    void setInteractionState(AnnotateState* state) { m_interactionState = state; }
    // Where a press starts a pan (the space bar held, or the pan mode on): the canvas. Without
    // one, anywhere in the window.
    void setPanSurface(QWidget* surface) { m_panSurface = surface; }
    AnnotateState* interactionState() const { return m_interactionState; }
    // Escape with nothing else to do; true when it took the key.
    std::function<bool()> onEscape;

    AnnotateWindowRestingLevel restingLevel() const { return m_restingLevel; }
    void setRestingLevel(AnnotateWindowRestingLevel level);
    bool isSpaceHeld() const { return m_isSpaceHeld; }

    // The object shortcut of a key press: none while text is edited, unless exactly Ctrl among
    // Shift, Ctrl, Alt and Meta is held, or for any key but C, V and D.
    static std::optional<AnnotateObjectShortcut> annotationObjectShortcut(const QKeyEvent& event, bool isTextInputActive);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void windowClosing() override;

private:
    bool isTextInputActive() const;
    bool isTextEditing() const;
    void post(const QString& name, const QVariantMap& userInfo = {});
    // Each returns true when the event is consumed.
    bool handleKeyEquivalent(QKeyEvent& event);
    bool handleKeyPress(QKeyEvent& event);
    bool handleKeyRelease(QKeyEvent& event);
    bool handleMouse(QWidget* receiver, QEvent& event);
    bool handleWheel(QWidget* receiver, QWheelEvent& event);
    bool canPan() const;
    bool isPointerTaken() const;
    bool isOverScrollableView(QWidget* receiver) const;
    void confirmCrop();

    AnnotateShortcutManager& m_shortcuts;
    NotificationCenter& m_center;
    QPointer<AnnotateState> m_interactionState;
    AnnotateWindowRestingLevel m_restingLevel = AnnotateWindowRestingLevel::normal;
    bool m_isSpaceHeld = false;
    std::optional<QPointF> m_lastDragPosition;
    QPointer<QWidget> m_panSurface;
    // The left press went to a control outside the pan surface: its drag is the control's.
    bool m_pressKeptByControl = false;
    const QEvent* m_lastSeenEvent = nullptr;
    QPointer<QWidget> m_lastReceiver;
};
