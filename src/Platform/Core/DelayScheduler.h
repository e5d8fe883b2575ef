#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

// A call due later. Dropping the handle does not cancel it; cancel() does, and is safe after the
// call ran.
class ScheduledCall {
public:
    virtual ~ScheduledCall() = default;
    virtual void cancel() = 0;
};

// Runs functions after a delay on the event loop of the thread that asked, so waits (retry
// back-offs, time limits) can be moved by hand in tests.
class DelayScheduler {
public:
    virtual ~DelayScheduler() = default;

    // Calls `call` once, `delay` from now, on the calling thread's event loop; `context` (when
    // given) cancels it when destroyed.
    virtual std::shared_ptr<ScheduledCall> after(std::chrono::milliseconds delay, std::function<void()> call,
                                                 QObject* context = nullptr) = 0;

    // Single-shot QTimers of the calling thread.
    static DelayScheduler& system();
};

class TimerDelayScheduler final : public DelayScheduler {
public:
    std::shared_ptr<ScheduledCall> after(std::chrono::milliseconds delay, std::function<void()> call,
                                         QObject* context = nullptr) override;
};
