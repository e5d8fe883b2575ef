#include "Services/Capture/AreaSelection/CrossDisplaySelectionTracker.h"

#include "Services/Capture/AreaSelection/AreaSelectionScreen.h"

#include <QPointer>
#include <QTimer>

CrossDisplaySelectionTracker::CrossDisplaySelectionTracker(InstallKeyMonitor installLocalKeyMonitor,
                                                           InstallKeyMonitor installGlobalKeyMonitor, QObject* parent)
    : QObject(parent),
      m_installLocalKeyMonitor(std::move(installLocalKeyMonitor)),
      m_installGlobalKeyMonitor(std::move(installGlobalKeyMonitor))
{
}

CrossDisplaySelectionTracker::~CrossDisplaySelectionTracker() = default;

std::optional<QRectF> CrossDisplaySelectionTracker::rect() const
{
    if (!m_startPoint || !m_currentPoint)
        return std::nullopt;
    return AreaSelectionGeometry::rectFromCorners(*m_startPoint, *m_currentPoint);
}

void CrossDisplaySelectionTracker::begin(const QPointF& point, AreaSelectionPooledWindow* source)
{
    m_startPoint = point;
    m_currentPoint = point;
    m_sourceWindow = source;
    m_moveAnchors.reset();
    m_displayActivationSettled = false;

    // The overlay under the pointer keeps the drag's pointer events itself (the press grabs the
    // pointer); only Space needs watching.
    QPointer<CrossDisplaySelectionTracker> self(this);
    if (m_installLocalKeyMonitor && !m_spaceLocalMonitor)
        m_spaceLocalMonitor = m_installLocalKeyMonitor(
            [self](const AreaSelectionKeyEvent& event) { return self && self->handleSpaceEvent(event); });
    if (m_installGlobalKeyMonitor && !m_spaceGlobalMonitor)
        m_spaceGlobalMonitor = m_installGlobalKeyMonitor([self](const AreaSelectionKeyEvent& event) {
            if (self)
                self->handleSpaceEvent(event);
            return false;
        });
}

bool CrossDisplaySelectionTracker::applyPointerSample(const QPointF& sample)
{
    if (!m_moveAnchors) {
        if (m_currentPoint && *m_currentPoint == sample)
            return false;
        m_currentPoint = sample;
        return true;
    }
    const QPointF delta = sample - m_moveAnchors->anchor;
    const QPointF start = m_moveAnchors->originStart + delta;
    const QPointF current = m_moveAnchors->anchor + delta;
    if (m_startPoint == start && m_currentPoint == current)
        return false;
    m_startPoint = start;
    m_currentPoint = current;
    return true;
}

bool CrossDisplaySelectionTracker::handleSpaceEvent(const AreaSelectionKeyEvent& event)
{
    if (event.keyCode != AreaSelectionKeyEvent::spaceKeyCode || !m_startPoint || !m_currentPoint)
        return false;
    if (event.type == AreaSelectionKeyEvent::Type::keyDown) {
        if (!m_moveAnchors)
            m_moveAnchors = AreaSelectionMoveAnchors{*m_startPoint, *m_currentPoint};
        return true;
    }
    m_moveAnchors.reset();
    return true;
}

void CrossDisplaySelectionTracker::stopWatchingSpace()
{
    m_spaceLocalMonitor.reset();
    m_spaceGlobalMonitor.reset();
    m_moveAnchors.reset();
}

void CrossDisplaySelectionTracker::clear()
{
    stopWatchingSpace();
    m_startPoint.reset();
    m_currentPoint.reset();
    m_sourceWindow = nullptr;
    m_displayActivationSettled = false;
}

void CrossDisplaySelectionTracker::startPointerTracking(std::function<void()> tick)
{
    if (m_pointerTrackingTimer)
        return;
    m_pointerTrackingTimer = new QTimer(this);
    m_pointerTrackingTimer->setInterval(1000 / 60);
    connect(m_pointerTrackingTimer, &QTimer::timeout, this, std::move(tick));
    m_pointerTrackingTimer->start();
}

void CrossDisplaySelectionTracker::stopPointerTracking()
{
    if (!m_pointerTrackingTimer)
        return;
    m_pointerTrackingTimer->stop();
    m_pointerTrackingTimer->deleteLater();
    m_pointerTrackingTimer = nullptr;
}
