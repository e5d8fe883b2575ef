#include "Services/Capture/ScrollingCapture/ScrollingCaptureScrollAccount.h"

#include <cmath>

ScrollingCaptureScrollAccount::AddResult ScrollingCaptureScrollAccount::add(double deltaPoints, double now)
{
    const int direction = deltaPoints > 0 ? 1 : -1;
    if (m_locked && *m_locked != direction) {
        resetPending();
        return AddResult::refusedAgainstLock;
    }
    accumulateDirection(direction);
    m_distance += deltaPoints;
    m_lastEventTime = now;
    return AddResult::accumulated;
}

void ScrollingCaptureScrollAccount::resetPending()
{
    m_distance = 0;
    m_direction.reset();
    m_mixed = false;
    ++m_epoch;
}

void ScrollingCaptureScrollAccount::resetAll()
{
    resetPending();
    m_locked.reset();
    m_lastEventTime.reset();
}

ScrollingCaptureScrollAccount::Taken ScrollingCaptureScrollAccount::take()
{
    Taken taken{{m_distance, m_direction, m_epoch}, m_mixed};
    m_distance = 0;
    m_direction.reset();
    m_mixed = false;
    return taken;
}

void ScrollingCaptureScrollAccount::handBack(const std::optional<ScrollingCaptureConsumedScroll>& scroll)
{
    if (!scroll || scroll->epoch != m_epoch || !(std::abs(scroll->distancePoints) > 0.5))
        return;
    m_distance += scroll->distancePoints;
    if (scroll->direction)
        accumulateDirection(*scroll->direction);
}

void ScrollingCaptureScrollAccount::lockIfUnlocked(int direction)
{
    if (!m_locked)
        m_locked = direction;
}

void ScrollingCaptureScrollAccount::accumulateDirection(int direction)
{
    if (!m_direction || *m_direction == direction)
        m_direction = direction;
    else
        m_mixed = true;
}
