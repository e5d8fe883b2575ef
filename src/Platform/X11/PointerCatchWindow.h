#pragma once

#include <QPointF>
#include <QRect>

#include <functional>
#include <memory>

class QWindow;

// Whether the X server has the Shape extension on the application's connection, so a window's
// visible (bounding) shape can be cut to what it draws. False off X11.
namespace WindowShape {
bool isAvailable();
}  // namespace WindowShape

// An invisible window (X InputOnly, outside the window manager) that takes the pointer over a
// rectangle for a window whose visible shape is smaller than where it must take presses: the X
// server clips a window's input shape to its bounding shape, so a window cut to its strokes could
// not take a press beside them. Stacked directly above the top-level frame of the window it
// serves, so windows stacked over that one (bars, palettes) stay over it too. Presses, drags and
// releases arrive as callbacks; a drag keeps the pointer until the release (the implicit grab).
//
// Qt's xcb connection, GUI thread only; callbacks run from Qt's event dispatch. Does nothing off X11.
class PointerCatchWindow {
public:
    enum class Phase { press, move, release };
    // `position` in device-independent points from the rectangle's top-left corner.
    using Handler = std::function<void(Phase phase, QPointF position, Qt::MouseButton button)>;

    explicit PointerCatchWindow(Handler handler);
    ~PointerCatchWindow();
    PointerCatchWindow(const PointerCatchWindow&) = delete;
    PointerCatchWindow& operator=(const PointerCatchWindow&) = delete;

    // Maps it over `area` (Qt global coordinates of `owner`'s screen) directly above `owner`'s
    // top-level frame; called again, it follows the area and restacks.
    void show(const QRect& area, QWindow& owner);
    void hide();
    bool isShown() const;
    // The X window; 0 before the first show or off X11.
    uint32_t windowID() const;

private:
    struct Native;
    std::unique_ptr<Native> m_native;
};
