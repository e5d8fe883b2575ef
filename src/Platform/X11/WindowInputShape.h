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

}  // namespace WindowInputShape
