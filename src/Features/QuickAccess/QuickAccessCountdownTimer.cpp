#include "Features/QuickAccess/QuickAccessCountdownTimer.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

constexpr double maxSleepSeconds = 100.0 * 365 * 24 * 3600;

class BootTimeSleep final : public QuickAccessCountdownSleep {
public:
    BootTimeSleep(double seconds, std::function<void()> done) : m_done(std::move(done))
    {
        m_fd = timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (m_fd < 0)
            m_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (m_fd < 0)
            return;  // no timer can be made: the countdown never ends, the card stays
        const double delay = std::isfinite(seconds) ? std::clamp(seconds, 0.0, maxSleepSeconds) : 0.0;
        itimerspec spec{};
        spec.it_value.tv_sec = static_cast<time_t>(delay);
        spec.it_value.tv_nsec = static_cast<long>((delay - std::floor(delay)) * 1e9);
        if (spec.it_value.tv_sec == 0 && spec.it_value.tv_nsec == 0)
            spec.it_value.tv_nsec = 1;  // a zero value would disarm the timer
        timerfd_settime(m_fd, 0, &spec, nullptr);
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read);
        QObject::connect(m_notifier, &QSocketNotifier::activated, m_notifier, [this] { fire(); });
    }

    ~BootTimeSleep() override { cancel(); }

    void cancel() override
    {
        m_done = nullptr;
        if (m_notifier) {
            m_notifier->setEnabled(false);
            m_notifier->deleteLater();  // may be inside its own signal
            m_notifier = nullptr;
        }
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }

private:
    void fire()
    {
        auto done = std::move(m_done);
        cancel();
        if (done)
            done();  // may destroy this
    }

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::function<void()> m_done;
};

} // namespace

ContinuousQuickAccessCountdownTimerClock::ContinuousQuickAccessCountdownTimerClock() : m_origin(bootTimeSeconds()) {}

double ContinuousQuickAccessCountdownTimerClock::bootTimeSeconds()
{
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0)
        clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

double ContinuousQuickAccessCountdownTimerClock::now() const
{
    return bootTimeSeconds() - m_origin;
}

std::unique_ptr<QuickAccessCountdownSleep> ContinuousQuickAccessCountdownTimerClock::sleep(double seconds,
                                                                                         std::function<void()> done)
{
    return std::make_unique<BootTimeSleep>(seconds, std::move(done));
}

QuickAccessCountdownTimer::QuickAccessCountdownTimer(double duration, std::shared_ptr<QuickAccessCountdownTimerClock> clock,
                                                     std::function<void()> onExpire)
    : m_remainingTime(duration), m_onExpire(std::move(onExpire)),
      m_clock(clock ? std::move(clock) : std::make_shared<ContinuousQuickAccessCountdownTimerClock>())
{
}

void QuickAccessCountdownTimer::start()
{
    m_isPaused = false;
    scheduleTask();
}

void QuickAccessCountdownTimer::restart(double duration)
{
    m_isPaused = false;
    m_remainingTime = duration;
    scheduleTask();
}

void QuickAccessCountdownTimer::pause()
{
    if (m_isPaused || !m_sleep)
        return;
    m_isPaused = true;
    if (m_startedAt) {
        const double left = m_remainingTime - (m_clock->now() - *m_startedAt);
        m_remainingTime = left > 0 ? left : 0;  // also for NaN
    }
    m_sleep.reset();
    m_startedAt.reset();
}

void QuickAccessCountdownTimer::resume()
{
    if (!m_isPaused)
        return;
    m_isPaused = false;
    if (m_remainingTime > 0)
        scheduleTask();
    else
        fire();
}

void QuickAccessCountdownTimer::cancel()
{
    m_isPaused = false;
    m_sleep.reset();
    m_startedAt.reset();
    m_onExpire = nullptr;
}

void QuickAccessCountdownTimer::scheduleTask()
{
    m_sleep.reset();
    m_startedAt = m_clock->now();
    std::weak_ptr<bool> alive = m_alive;
    // The sleep stays set after it fired, as a fired run still counts as scheduled.
    m_sleep = m_clock->sleep(m_remainingTime, [this, alive] {
        if (!alive.expired())
            fire();
    });
}

void QuickAccessCountdownTimer::fire()
{
    if (auto callback = m_onExpire)
        callback();  // may destroy this
}
