#pragma once

#include <functional>
#include <memory>
#include <optional>

// A pending sleep of a countdown clock; cancelling it (or destroying it) means its callback never
// runs.
class QuickAccessCountdownSleep {
public:
    virtual ~QuickAccessCountdownSleep() = default;
    virtual void cancel() = 0;
};

// The time source of countdown timers. GUI thread.
class QuickAccessCountdownTimerClock {
public:
    virtual ~QuickAccessCountdownTimerClock() = default;
    // Seconds since the clock was made.
    virtual double now() const = 0;
    // Calls `done` once on the GUI thread after `seconds`, never inside this call: zero, negative
    // and non-finite delays end on the next turn of the event loop.
    virtual std::unique_ptr<QuickAccessCountdownSleep> sleep(double seconds, std::function<void()> done) = 0;
};

// The default clock: CLOCK_BOOTTIME, which keeps counting while the computer is suspended, and a
// timerfd on the same clock for sleeps, so a countdown due during a suspend ends on resume.
// Delays beyond a century are cut to a century.
class ContinuousQuickAccessCountdownTimerClock final : public QuickAccessCountdownTimerClock {
public:
    ContinuousQuickAccessCountdownTimerClock();
    double now() const override;
    std::unique_ptr<QuickAccessCountdownSleep> sleep(double seconds, std::function<void()> done) override;

    static double bootTimeSeconds();

private:
    double m_origin;
};

// The pausable auto-dismiss countdown of one card. One run is a single sleep for the whole
// remaining time; the remaining time is computed only when paused. The expiry callback runs on
// the GUI thread and may destroy the timer. GUI thread.
class QuickAccessCountdownTimer {
public:
    QuickAccessCountdownTimer(double duration, std::shared_ptr<QuickAccessCountdownTimerClock> clock,
                              std::function<void()> onExpire);

    void start();
    // Unpauses and runs `duration` anew.
    void restart(double duration);
    // Keeps the time still to run; nothing when not running or already paused.
    void pause();
    // Continues from the time still to run; with none left the callback runs inside this call.
    void resume();
    // For good: the callback is dropped.
    void cancel();

    bool isPaused() const { return m_isPaused; }
    double remainingTime() const { return m_remainingTime; }
    bool isScheduled() const { return m_sleep != nullptr; }

private:
    void scheduleTask();
    void fire();

    double m_remainingTime;
    std::optional<double> m_startedAt;
    std::unique_ptr<QuickAccessCountdownSleep> m_sleep;
    std::function<void()> m_onExpire;
    std::shared_ptr<QuickAccessCountdownTimerClock> m_clock;
    bool m_isPaused = false;
    // Lets a run find out that the timer was destroyed by its own callback.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
