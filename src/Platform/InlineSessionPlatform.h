#pragma once

#include <QPointF>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class HotKeyRegistrar;
class QWindow;

// What an in-place capture session needs of the display server beyond Qt: the pointer in global
// points, hiding the system pointer, owning the keyboard while it runs, and the window that had the
// focus before, which gets it back. Whatever happens, a session must be able to give the desktop
// back: the X11 backend runs a watchdog thread that releases the keyboard grab and shows the
// pointer again when the GUI thread stops answering for two seconds. GUI thread unless noted.
class InlineSessionPlatform {
public:
    // What the input tap sees before any program does.
    struct TapEvent {
        enum class Type { mouseMoved, leftMouseDown, leftMouseUp, leftMouseDragged, rightMouseDown, rightMouseUp,
                          rightMouseDragged, keyDown, scrollWheel };
        Type type = Type::mouseMoved;
        // The pointer in bottom-left global points.
        QPointF location;
        // keyDown: the stored (macOS) key code; none for a key without one.
        std::optional<uint32_t> keyCode;
        // scrollWheel: lines, positive away from the user.
        double scrollDeltaY = 0;
        bool hasPreciseScrollingDeltas = false;
        // Command (Ctrl here) was held.
        bool isCommandDown = false;
    };
    // Answers true for a key it used: the key then reaches no program. Pointer, button and wheel
    // events always stop at the tap.
    using TapHandler = std::function<bool(const TapEvent&)>;

    virtual ~InlineSessionPlatform() = default;

    // The pointer in bottom-left global points (qtPointerLocation).
    virtual QPointF pointerLocation() const = 0;

    // Hides the system pointer (XFixes) while at least one display is hidden; showing the last
    // hidden display shows it again. Each display counts once.
    virtual void hideCursor(uint32_t displayID) = 0;
    virtual void showCursor(uint32_t displayID) = 0;

    // Takes the keyboard for `window` (an X keyboard grab); false when another client holds it.
    // Releasing when not grabbed does nothing.
    virtual bool grabKeyboard(QWindow& window) = 0;
    virtual void releaseKeyboard() = 0;
    virtual bool isKeyboardGrabbed() const = 0;

    // The window manager's active window (_NET_ACTIVE_WINDOW), and asking for it to be active
    // again (EWMH client message). Nothing without a window manager.
    virtual std::optional<uint32_t> activeWindow() const = 0;
    virtual void activateWindow(uint32_t window) = 0;

    // The input tap: an active pointer grab plus a keyboard grab (owner events on) on the root
    // window. While it runs no program gets the pointer, buttons or wheel, and every key pressed
    // goes first to `handler` (on the GUI thread); keys it does not use go on to our own windows.
    // False, holding nothing, when another client holds the pointer. The keyboard may still be
    // held by the hot key that started the session: it is asked for again with each pointer event
    // until it is granted. The watchdog releases both grabs like the keyboard's. By default there
    // is no tap.
    virtual bool startInputTap(TapHandler handler)
    {
        (void)handler;
        return false;
    }
    virtual void stopInputTap() {}
    virtual bool isInputTapRunning() const { return false; }

    // Tells the watchdog the GUI thread is alive; the session calls it from a timer while it holds
    // the keyboard or the input tap or hides the pointer.
    virtual void heartbeat() = 0;

    // The xcb backend's: the X11 one on the xcb platform, elsewhere one that grabs and hides nothing
    // and reads the pointer from Qt. The program gets its sessions' from the platform loader.
    // `hotKeys`: the program's hot keys, which the X11 tap hands the presses it takes (none: the
    // tap keeps them from the hot keys while it runs).
    static std::unique_ptr<InlineSessionPlatform> create(std::weak_ptr<HotKeyRegistrar> hotKeys = {});

    // QCursor::pos() in bottom-left global points, through the screen it lies on (qtScreenTopology).
    static QPointF qtPointerLocation();
    // A point in Qt's global coordinates (an event's) in the same points.
    static QPointF fromQtGlobal(QPointF qtGlobal);
};
