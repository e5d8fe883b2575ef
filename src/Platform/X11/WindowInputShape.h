#pragma once

class QRegion;
class QWindow;

// The part of a window that takes pointer input (the X Shape extension's input shape, set
// through XFixes); pointer events elsewhere go to the windows below. The region is in the
// window's device-independent coordinates. Does nothing off X11 or before the window exists.
namespace WindowInputShape {

void setInputRegion(QWindow& window, const QRegion& region);
// The same, and on the window manager's frame windows around it (translated), for a frameless
// managed window: a reparenting manager that does not carry the input shape over would otherwise
// take the pointer where the window lets it through. Call it again once the window is mapped.
void setInputRegionThroughFrame(QWindow& window, const QRegion& region);
// Gives the window manager's frame windows around a frameless managed window the window's own
// visible (bounding) shape at once, as the manager would on its turn. The screen shows the window
// only where both shapes let it through, so until the manager's turn a shape that grew would show
// nothing of what the window paints there. Call it after the window's shape is set and before it
// paints what the shape took in.
void carryBoundingShapeToFrame(QWindow& window);

}  // namespace WindowInputShape
