#include "Services/ScreenRecording/MouseClickHighlightService.h"

#include "Platform/QtScreenTopology.h"

#include <chrono>

namespace {

// At most 125 drag or move reports a second.
constexpr double kMinimumReportInterval = 0.008;

// Inside the rectangle: its left and bottom edges belong to it, its right and top edges do not.
bool containsPoint(const QRectF& rect, QPointF p)
{
    return p.x() >= rect.left() && p.x() < rect.left() + rect.width() && p.y() >= rect.top() && p.y() < rect.top() + rect.height();
}

}  // namespace

MouseClickHighlightService::Dependencies MouseClickHighlightService::defaultDependencies(std::shared_ptr<GlobalInputMonitor> input)
{
    return {
        .input = std::move(input),
        .pointerLocation = &pointerInBottomLeftPoints,
        .mediaTime = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); },
    };
}

MouseClickHighlightService::MouseClickHighlightService(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

MouseClickHighlightService::~MouseClickHighlightService()
{
    stop();
}

void MouseClickHighlightService::start(const QRectF& recordingRect)
{
    if (m_isRunning)
        return;
    m_isRunning = true;
    m_recordingRect = recordingRect;
    m_followsMoves = bool(onMouseMoved);
    if (!m_deps.input)
        return;
    // Moves are needed for drags even without onMouseMoved.
    m_subscription = m_deps.input->subscribe({
        .buttons = [this](QPoint, Qt::MouseButton button, bool pressed) { handleButton(button, pressed); },
        .motion = [this](QPoint) { handleMotion(); },
    });
}

void MouseClickHighlightService::stop()
{
    m_isRunning = false;
    m_subscription.reset();
    m_isMouseDown = false;
    onMouseDown = nullptr;
    onMouseUp = nullptr;
    onMouseDragged = nullptr;
    onMouseMoved = nullptr;
}

void MouseClickHighlightService::handleButton(Qt::MouseButton button, bool pressed)
{
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    if (pressed)
        handleMouseDown();
    else
        handleMouseUp();
}

void MouseClickHighlightService::handleMotion()
{
    if (m_isMouseDown)
        handleMouseDragged();
    if (m_followsMoves)
        handleMouseMoved();
}

void MouseClickHighlightService::handleMouseDown()
{
    const QPointF location = m_deps.pointerLocation();
    if (!containsPoint(m_recordingRect, location))
        return;
    m_isMouseDown = true;
    if (onMouseDown)
        onMouseDown(location);
}

void MouseClickHighlightService::handleMouseUp()
{
    if (!m_isMouseDown)
        return;
    m_isMouseDown = false;
    if (onMouseUp)
        onMouseUp();
}

void MouseClickHighlightService::handleMouseDragged()
{
    const double now = m_deps.mediaTime();
    if (now - m_lastDragTime < kMinimumReportInterval)
        return;
    m_lastDragTime = now;
    if (onMouseDragged)
        onMouseDragged(m_deps.pointerLocation());
}

void MouseClickHighlightService::handleMouseMoved()
{
    const double now = m_deps.mediaTime();
    if (now - m_lastMoveTime < kMinimumReportInterval)
        return;
    m_lastMoveTime = now;
    if (onMouseMoved)
        onMouseMoved(m_deps.pointerLocation());
}
