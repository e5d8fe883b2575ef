#pragma once

#include <chrono>

// Time that only moves forward (the system's uptime clock), for throttles and intervals that a
// change of the wall time must not disturb; injectable so tests can step it.
class SteadyClock {
public:
    virtual ~SteadyClock() = default;
    // Seconds from an arbitrary fixed origin.
    virtual double seconds() const = 0;

    // The process clock: std::chrono::steady_clock.
    static SteadyClock& system();
};

class SystemSteadyClock final : public SteadyClock {
public:
    double seconds() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

// A steady clock that stands still until moved; for tests.
class ManualSteadyClock final : public SteadyClock {
public:
    explicit ManualSteadyClock(double start = 1000) : m_seconds(start) {}
    double seconds() const override { return m_seconds; }
    // Never backwards: a negative step is ignored.
    void advance(double seconds)
    {
        if (seconds > 0)
            m_seconds += seconds;
    }

private:
    double m_seconds;
};
