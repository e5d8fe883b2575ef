#pragma once

#include <optional>

// The manual scroll one commit took over, kept so that a failed commit can hand it back.
struct ScrollingCaptureConsumedScroll {
    double distancePoints = 0;      // signed, points
    std::optional<int> direction;   // +1 or -1, the sign of the accumulated deltas
    int epoch = 0;                  // the account's epoch when it was taken

    bool operator==(const ScrollingCaptureConsumedScroll&) const = default;
};

// The user's scrolling since the last commit took it: signed distance, direction, whether both
// directions were seen, the direction the session is locked to, and the time of the last counted
// event. The epoch counts resets, so that a scroll taken before a reset is never handed back.
//
// Plain value; GUI thread. Times are system-uptime seconds.
class ScrollingCaptureScrollAccount {
public:
    double pendingDistancePoints() const { return m_distance; }
    std::optional<int> pendingDirection() const { return m_direction; }
    bool hasMixedDirections() const { return m_mixed; }
    int epoch() const { return m_epoch; }
    std::optional<int> lockedDirection() const { return m_locked; }
    std::optional<double> lastScrollEventTime() const { return m_lastEventTime; }

    enum class AddResult { accumulated, refusedAgainstLock };
    // One counted scroll event: `deltaPoints` already in points, |delta| > 0.5. A delta against the
    // locked direction resets the pending scroll and is refused (the caller cancels its refresh
    // loop and the waiting commit request); anything else is accumulated and stamped `now`.
    AddResult add(double deltaPoints, double now);

    // Distance 0, no direction, not mixed, epoch + 1.
    void resetPending();
    // resetPending(), no lock and no last event time: the state of a new session.
    void resetAll();

    struct Taken {
        ScrollingCaptureConsumedScroll scroll;
        bool mixed = false;
    };
    // The pending scroll; clears distance, direction and the mixed flag. The epoch stays.
    Taken take();

    // Adds a taken scroll back unless it is none, its epoch is not the current one, or its
    // distance is 0.5 points or less.
    void handBack(const std::optional<ScrollingCaptureConsumedScroll>& scroll);

    // Locks the session to `direction` unless a direction is locked already.
    void lockIfUnlocked(int direction);

private:
    void accumulateDirection(int direction);

    double m_distance = 0;
    std::optional<int> m_direction;
    bool m_mixed = false;
    int m_epoch = 0;
    std::optional<int> m_locked;
    std::optional<double> m_lastEventTime;
};
