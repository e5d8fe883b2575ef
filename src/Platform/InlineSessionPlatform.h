#pragma once

#include <QPointF>

#include <cstdint>
#include <memory>
#include <optional>

class QWindow;

// What an in-place capture session needs of the display server beyond Qt: the pointer in global
// points, hiding the system pointer, owning the keyboard while it runs, and the window that had the
// focus before, which gets it back. Whatever happens, a session must be able to give the desktop
// back: the X11 backend runs a watchdog thread that releases the keyboard grab and shows the
// pointer again when the GUI thread stops answering for two seconds. GUI thread unless noted.
class InlineSessionPlatform {
public:
    virtual ~InlineSessionPlatform() = default;

    // The pointer in bottom-left global points (QCursor::pos() flipped about the main display).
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

    // Tells the watchdog the GUI thread is alive; the session calls it from a timer while it holds
    // the keyboard or hides the pointer.
    virtual void heartbeat() = 0;

    // The X11 backend on the xcb platform; elsewhere one that grabs and hides nothing and reads the
    // pointer from Qt.
    static std::unique_ptr<InlineSessionPlatform> create();

    // QCursor::pos() in bottom-left global points: flipped about the primary screen's bottom edge,
    // x counted from its left edge.
    static QPointF qtPointerLocation();
};
