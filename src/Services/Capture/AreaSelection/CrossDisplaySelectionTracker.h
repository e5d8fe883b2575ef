#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionKeyEvent.h"
#include "Services/Capture/AreaSelection/AreaSelectionMoveAnchors.h"

#include <QObject>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>

class AreaSelectionPooledWindow;
class QTimer;

// A region drag held across displays, and the pointer between drags. The overlay where a drag
// began keeps the pointer and reports its samples; the tracker keeps the rectangle so that every
// display can draw its part, and while Space is held moves the rectangle instead of resizing it.
// Between drags of a live session it polls on behalf of the controller, so that the display under
// the pointer can take the keyboard. Points are bottom-left global points; GUI thread only.
class CrossDisplaySelectionTracker : public QObject {
    Q_OBJECT
public:
    using KeyHandler = std::function<bool(const AreaSelectionKeyEvent&)>;
    // Installs a key monitor; the token removes it when destroyed (see the controller's
    // dependencies). Empty or a null token: no monitor.
    using InstallKeyMonitor = std::function<std::shared_ptr<void>(KeyHandler)>;

    CrossDisplaySelectionTracker(InstallKeyMonitor installLocalKeyMonitor, InstallKeyMonitor installGlobalKeyMonitor,
                                 QObject* parent = nullptr);
    ~CrossDisplaySelectionTracker() override;

    // --- The drag

    bool isDragging() const { return m_startPoint.has_value(); }
    // The rectangle between the start and the current point, while a drag runs.
    std::optional<QRectF> rect() const;
    const std::optional<QPointF>& currentPoint() const { return m_currentPoint; }
    // The overlay the drag began on (not owned; may be gone from the pool).
    AreaSelectionPooledWindow* sourceWindow() const { return m_sourceWindow; }
    // The window is going: the drag no longer refers to it.
    void forgetSourceWindow(const AreaSelectionPooledWindow* window)
    {
        if (m_sourceWindow == window)
            m_sourceWindow = nullptr;
    }
    // Whether every display the drag may reach has its image or selects live: nothing more to ask for.
    bool displayActivationSettled() const { return m_displayActivationSettled; }
    void setDisplayActivationSettled(bool settled) { m_displayActivationSettled = settled; }

    // Starts a drag at the point and watches Space until it ends.
    void begin(const QPointF& point, AreaSelectionPooledWindow* source);
    // Moves the current point (or, with Space held, the whole rectangle) to the sample; false
    // when nothing changed.
    bool applyPointerSample(const QPointF& sample);
    // Space down and up during a drag; true when the key was used.
    bool handleSpaceEvent(const AreaSelectionKeyEvent& event);
    // Stops watching Space and ends a move in progress; the drag stays.
    void stopWatchingSpace();
    // Forgets the drag.
    void clear();

    // --- The pointer between drags

    // Calls `tick` about 60 times a second until stopped; nothing when already running.
    void startPointerTracking(std::function<void()> tick);
    void stopPointerTracking();

private:
    InstallKeyMonitor m_installLocalKeyMonitor;
    InstallKeyMonitor m_installGlobalKeyMonitor;

    std::optional<QPointF> m_startPoint;
    std::optional<QPointF> m_currentPoint;
    AreaSelectionPooledWindow* m_sourceWindow = nullptr;
    std::optional<AreaSelectionMoveAnchors> m_moveAnchors;
    bool m_displayActivationSettled = false;
    std::shared_ptr<void> m_spaceLocalMonitor;
    std::shared_ptr<void> m_spaceGlobalMonitor;

    QTimer* m_pointerTrackingTimer = nullptr;
};
