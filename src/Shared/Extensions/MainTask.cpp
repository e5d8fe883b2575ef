#include "Shared/Extensions/MainTask.h"

#include "Platform/Core/SerialQueue.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace MainTaskDetail {

namespace {
thread_local TaskState* t_current = nullptr;
}

TaskState* current()
{
    return t_current;
}

CurrentScope::CurrentScope(TaskState* state) : m_previous(std::exchange(t_current, state)) {}

CurrentScope::~CurrentScope()
{
    t_current = m_previous;
}

void TaskState::finish()
{
    finished = true;
    wake = nullptr;
    for (auto& callback : std::exchange(onFinished, {}))
        callback();
}

void Resumption::resumeLater()
{
    if (m_done || m_posted)
        return;
    m_posted = true;
    // The waiter may be destroyed before the event runs; it then marks this abandoned.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self = shared_from_this()] {
            if (self->m_done)
                return;
            self->m_done = true;
            if (self->m_task)
                self->m_task->wake = nullptr;
            const CurrentScope scope(self->m_task.get());
            self->m_handle.resume();
        },
        Qt::QueuedConnection);
}

void finishStarted(MainTaskScope* scope, std::coroutine_handle<> handle, const std::shared_ptr<TaskState>& task)
{
    const std::shared_ptr<TaskState> keep = task;
    if (scope)
        std::erase_if(scope->m_tasks, [&](const MainTaskScope::Entry& entry) { return entry.handle == handle; });
    handle.destroy();
    if (keep)
        keep->finish();
}

void SleepAwaiter::suspend(std::shared_ptr<Resumption> r)
{
    resumption = std::move(r);
    const std::shared_ptr<TaskState>& task = resumption->task();
    if (task && task->cancelled) {
        resumption->resumeLater();
        return;
    }
    std::weak_ptr<Resumption> weak = resumption;
    timer = clock.schedule(seconds, [weak] {
        if (auto r = weak.lock())
            r->resumeLater();
    });
    if (task)
        task->wake = [weak] {
            if (auto r = weak.lock())
                r->resumeLater();
        };
}

void SleepAwaiter::await_resume()
{
    timer.reset();
}

SleepAwaiter::~SleepAwaiter()
{
    if (resumption) {
        resumption->abandon();
        if (const auto& task = resumption->task(); task && task->wake)
            task->wake = nullptr;
    }
}

}  // namespace MainTaskDetail

void MainTaskHandle::cancel() const
{
    if (!m_state || m_state->finished)
        return;
    m_state->cancelled = true;
    if (auto wake = std::exchange(m_state->wake, nullptr))
        wake();
}

MainTaskScope::~MainTaskScope()
{
    *m_alive = false;
    // Destroying a frame destroys the coroutines it awaits and their waits with it.
    for (Entry& entry : std::exchange(m_tasks, {})) {
        entry.handle.destroy();
        entry.state->finish();
    }
}

MainTaskHandle MainTaskScope::start(MainTask<void> task)
{
    auto handle = task.release();
    auto state = std::make_shared<MainTaskDetail::TaskState>();
    handle.promise().task = state;
    handle.promise().scope = this;
    m_tasks.push_back({handle, state});
    std::weak_ptr<bool> alive = m_alive;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [alive, handle, state] {
            if (alive.expired() || state->finished)
                return;
            const MainTaskDetail::CurrentScope scope(state.get());
            handle.resume();
        },
        Qt::QueuedConnection);
    return MainTaskHandle(state);
}

namespace {

class SystemMainTaskClock final : public MainTaskClock {
public:
    double now() const override
    {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
    std::shared_ptr<void> schedule(double seconds, std::function<void()> fire) override
    {
        auto timer = std::make_shared<QTimer>();
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer.get(), &QTimer::timeout, [fire = std::move(fire)] { fire(); });
        timer->start(std::max(0, static_cast<int>(std::lround(seconds * 1000))));
        return timer;
    }
};

}  // namespace

MainTaskClock& MainTaskClock::system()
{
    static SystemMainTaskClock clock;
    return clock;
}

std::shared_ptr<void> ManualMainTaskClock::schedule(double seconds, std::function<void()> fire)
{
    auto callback = std::make_shared<std::function<void()>>(std::move(fire));
    m_timers.push_back({m_now + std::max(0.0, seconds), m_nextOrder++, callback});
    return callback;
}

bool ManualMainTaskClock::hasTimers() const
{
    return std::ranges::any_of(m_timers, [](const Timer& t) { return !t.fire.expired(); });
}

void ManualMainTaskClock::settle()
{
    for (int round = 0; round < 64; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void ManualMainTaskClock::advance(double seconds)
{
    const double end = m_now + seconds;
    settle();
    for (;;) {
        std::erase_if(m_timers, [](const Timer& t) { return t.fire.expired(); });
        auto next = std::ranges::min_element(m_timers, [](const Timer& a, const Timer& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == m_timers.end() || next->due > end)
            break;
        m_now = std::max(m_now, next->due);
        auto fire = next->fire.lock();
        m_timers.erase(next);
        if (fire)
            (*fire)();
        settle();
    }
    m_now = end;
    settle();
}

void mainTaskPostToGuiThread(SerialQueue& queue, std::function<void()> work, std::function<void()> thenOnGui)
{
    queue.async([work = std::move(work), thenOnGui = std::move(thenOnGui)]() mutable {
        work();
        runOnGuiThread(std::move(thenOnGui), QCoreApplication::instance());
    });
}
