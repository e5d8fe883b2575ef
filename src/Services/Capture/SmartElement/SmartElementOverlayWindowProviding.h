#pragma once

#include <QPointF>
#include <QRectF>

#include <optional>

class SmartElementOverlayWindowProviding;

// The events of the element capture overlay windows. Points are in bottom-left global points
// (origin at the main display's bottom-left corner, y up). Called on the GUI thread from the
// window's own event handling: a receiver may dismiss the window, which then goes once the
// handler has returned.
class SmartElementOverlayWindowDelegate {
public:
    virtual ~SmartElementOverlayWindowDelegate() = default;
    virtual void smartElementOverlayWindowMouseMoved(SmartElementOverlayWindowProviding& window, QPointF point) = 0;
    virtual void smartElementOverlayWindowMouseDown(SmartElementOverlayWindowProviding& window, QPointF point) = 0;
    virtual void smartElementOverlayWindowDidCancel(SmartElementOverlayWindowProviding& window) = 0;
};

// One display's overlay as the element capture mode drives it. GUI thread.
class SmartElementOverlayWindowProviding {
public:
    virtual ~SmartElementOverlayWindowProviding() = default;

    // Not owned; null sends nothing.
    virtual void setEventDelegate(SmartElementOverlayWindowDelegate* delegate) = 0;
    virtual SmartElementOverlayWindowDelegate* eventDelegate() const = 0;
    // The element rectangle last given, whole (not cut to this display), in bottom-left global
    // points; none when nothing is highlighted.
    virtual std::optional<QRectF> currentHighlightRect() const = 0;
    // Shows the part of `rect` (bottom-left global points) that lies on this window's display as
    // a clear hole with an outline, at once; none dims the whole display.
    virtual void updateHighlight(const std::optional<QRectF>& rect) = 0;
    // The display's frame in bottom-left global points: the area the highlight is cut to.
    virtual void updateBounds(const QRectF& frame) = 0;
    // Places the window over `frame` (bottom-left global points) and fixes its size to it.
    virtual void setFrame(const QRectF& frame) = 0;
    // Shows the window above every other without waiting for the window manager.
    virtual void orderFrontRegardless() = 0;
    // Gives the window the keyboard focus, and its view the key events.
    virtual void makeKey() = 0;
    virtual void makeFirstResponder() = 0;
    virtual void orderOut() = 0;
    virtual void close() = 0;
};
