#pragma once

#include "Platform/GlobalInputMonitor.h"

#include <QPointF>
#include <QRectF>

#include <functional>
#include <memory>

// The pointer for a recording's click ripples and cursor halo: presses and releases of the left
// and right buttons, drags with them and pointer moves, anywhere on the desktop (our own windows
// included, each once). Positions are where the pointer is when the event is handled, in
// bottom-left global points. Drags and moves are reported at most once every 8 ms. GUI thread;
// every callback runs there.
class MouseClickHighlightService {
public:
    struct Dependencies {
        std::shared_ptr<GlobalInputMonitor> input;
        // Where the pointer is now, bottom-left global points.
        std::function<QPointF()> pointerLocation;
        // A monotonic clock in seconds.
        std::function<double()> mediaTime;
    };
    // The process's parts: the pointer through Qt, a steady clock.
    static Dependencies defaultDependencies(std::shared_ptr<GlobalInputMonitor> input);

    explicit MouseClickHighlightService(Dependencies dependencies);
    ~MouseClickHighlightService();
    MouseClickHighlightService(const MouseClickHighlightService&) = delete;
    MouseClickHighlightService& operator=(const MouseClickHighlightService&) = delete;

    // Starts listening for the recorded area (bottom-left global points); nothing when already
    // running. Moves are followed only when onMouseMoved is set by now.
    void start(const QRectF& recordingRect);
    // Stops listening and clears the four callbacks.
    void stop();
    bool isRunning() const { return m_isRunning; }

    // A left or right press inside the area, with the pointer's position.
    std::function<void(QPointF)> onMouseDown;
    // The release that ends such a press.
    std::function<void()> onMouseUp;
    // A move while such a press lasts, inside the area or not.
    std::function<void(QPointF)> onMouseDragged;
    // Any move of the pointer, wherever it is.
    std::function<void(QPointF)> onMouseMoved;

private:
    void handleButton(Qt::MouseButton button, bool pressed);
    void handleMotion();
    void handleMouseDown();
    void handleMouseUp();
    void handleMouseDragged();
    void handleMouseMoved();

    Dependencies m_deps;
    double m_lastMoveTime = 0;
    QRectF m_recordingRect;
    bool m_isRunning = false;
    bool m_isMouseDown = false;
    bool m_followsMoves = false;
    double m_lastDragTime = 0;
    GlobalInputMonitor::Subscription m_subscription;
};
