#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <optional>

class QMouseEvent;
class QWidget;

// Moves a frameless window by its background: a left press that reaches `surface` unused (on the
// surface itself, or on a child that ignored it; the second press of a double click too) and a drag
// past the drag distance while the button is held; the window follows the pointer until the release. A click without a hold never moves it,
// and a move seen without the button (a release another grab took) ends the drag. The window
// manager's own move (QWindow::startSystemMove, _NET_WM_MOVERESIZE) is not used: started by a
// click that is already over, openbox follows the pointer until the next click. The window moves
// itself (QWidget::move), which the Wayland placements carry to sway and KWin. GUI thread.
class WindowBackgroundDrag final : public QObject {
public:
    // Watches `surface` (the window itself or a view filling it) for presses; the window moved is
    // the surface's top-level window. It lives as long as the surface.
    explicit WindowBackgroundDrag(QWidget& surface);

    // Whether a press may move the window now; unset: always.
    std::function<bool()> enabled;
    // A press it took (which the surface's own handler does not see).
    std::function<void()> onPressed;
    // The window starts to follow the pointer (the first move past the drag distance).
    std::function<void()> onMoveStarted;

    // Whether the window follows the pointer now.
    bool isMoving() const { return m_press && m_press->moving; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool press(const QMouseEvent& event);
    bool move(const QMouseEvent& event);
    bool release(const QMouseEvent& event);
    void end();

    struct Press {
        QPoint pressedAt;   // global Qt coordinates
        QPoint grabOffset;  // the pointer less the window frame's origin
        bool moving = false;
    };
    QPointer<QWidget> m_surface;
    std::optional<Press> m_press;
};
