#pragma once

#include <QObject>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class SerialQueue;

// Coroutines on the GUI thread, the counterpart of tasks on the main actor.
//
// `MainTask<T>` is a coroutine that starts when it is awaited (`co_await child()`) or when a
// `MainTaskScope` starts it as a task of its own (`scope.start(body())`, which returns a
// `MainTaskHandle`). A started task first runs on a later turn of the event loop, never inside
// `start`. Every resumption after a suspension also comes from the event loop, never from inside
// the callback that ended the wait, so a coroutine may change or end the objects that called it.
//
// Cancellation is cooperative: `MainTaskHandle::cancel()` marks the task (and the tasks it awaits)
// cancelled, ends a sleep it waits in at once, and the body asks `MainTask::isCancelled()` after
// each suspension (`mainTaskIsCancelled()`). Waits for outside results run on.
//
// The scope owns the frames of the tasks it started: destroying it destroys every task that has
// not finished where it waits, so an object that holds a scope as its last member can be destroyed
// at any time and no coroutine of it resumes afterwards. Destroying a handle does not end its task.
//
// GUI thread only.

class MainTaskScope;

namespace MainTaskDetail {

// What a started task and its handles share.
struct TaskState {
    bool cancelled = false;
    bool finished = false;
    // Ends the wait the task is in early, when that wait can end early (a sleep); else empty.
    std::function<void()> wake;
    std::vector<std::function<void()>> onFinished;

    void finish();
};

// The task that runs now on this thread; none outside any task.
TaskState* current();

// Sets the current task while a coroutine runs.
class CurrentScope {
public:
    explicit CurrentScope(TaskState* state);
    ~CurrentScope();
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

private:
    TaskState* m_previous;
};

// A suspended coroutine's way back. `resumeLater` posts its resumption to the event loop; it
// happens at most once, and never after the waiter was destroyed (`abandon`).
class Resumption : public std::enable_shared_from_this<Resumption> {
public:
    Resumption(std::coroutine_handle<> handle, std::shared_ptr<TaskState> task)
        : m_handle(handle), m_task(std::move(task))
    {
    }
    void resumeLater();
    void abandon() { m_done = true; }
    bool isPending() const { return !m_done; }
    const std::shared_ptr<TaskState>& task() const { return m_task; }

private:
    std::coroutine_handle<> m_handle;
    std::shared_ptr<TaskState> m_task;
    bool m_done = false;    // resumed or abandoned
    bool m_posted = false;  // the resumption waits in the event queue
};

struct PromiseBase {
    std::shared_ptr<TaskState> task;  // shared by a started task and every coroutine it awaits
    std::coroutine_handle<> continuation;
    MainTaskScope* scope = nullptr;    // set for a started task only
    std::exception_ptr error;

    std::suspend_always initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }
};

template <class Promise>
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept;
    void await_resume() const noexcept {}
};

// Ends the started task whose frame is `handle`: unregisters and destroys it.
void finishStarted(MainTaskScope* scope, std::coroutine_handle<> handle, const std::shared_ptr<TaskState>& task);

template <class Promise>
std::coroutine_handle<> FinalAwaiter<Promise>::await_suspend(std::coroutine_handle<Promise> handle) noexcept
{
    PromiseBase& promise = handle.promise();
    if (promise.continuation)
        return promise.continuation;
    finishStarted(promise.scope, handle, promise.task);
    return std::noop_coroutine();
}

template <class T>
struct Promise;

}  // namespace MainTaskDetail

template <class T = void>
class [[nodiscard]] MainTask {
public:
    using promise_type = MainTaskDetail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    explicit MainTask(Handle handle) : m_handle(handle) {}
    MainTask(MainTask&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    MainTask& operator=(MainTask&& other) noexcept
    {
        if (this != &other) {
            if (m_handle)
                m_handle.destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~MainTask()
    {
        if (m_handle)
            m_handle.destroy();
    }

    // Awaiting runs the coroutine as part of the awaiting task.
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept
    {
        m_handle.promise().continuation = awaiting;
        m_handle.promise().task = awaiting.promise().task;
        return m_handle;
    }
    T await_resume();

    Handle release() { return std::exchange(m_handle, {}); }

private:
    Handle m_handle;
};

namespace MainTaskDetail {

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    MainTask<T> get_return_object() { return MainTask<T>(MainTask<T>::Handle::from_promise(*this)); }
    FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
    template <class U>
    void return_value(U&& v)
    {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct Promise<void> : PromiseBase {
    MainTask<void> get_return_object() { return MainTask<void>(MainTask<void>::Handle::from_promise(*this)); }
    FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
    void return_void() {}
};

}  // namespace MainTaskDetail

template <class T>
T MainTask<T>::await_resume()
{
    if constexpr (!std::is_void_v<T>)
        return std::move(*m_handle.promise().value);
}

// Whether the task the calling coroutine runs in was cancelled; false outside a task.
inline bool mainTaskIsCancelled()
{
    const MainTaskDetail::TaskState* task = MainTaskDetail::current();
    return task && task->cancelled;
}

// A started task, as its starter keeps it.
class MainTaskHandle {
public:
    MainTaskHandle() = default;
    explicit MainTaskHandle(std::shared_ptr<MainTaskDetail::TaskState> state) : m_state(std::move(state)) {}

    explicit operator bool() const { return m_state != nullptr; }
    // Asks the task to stop: its sleep ends now and isCancelled() holds from here on.
    void cancel() const;
    bool isFinished() const { return !m_state || m_state->finished; }
    bool isCancelled() const { return m_state && m_state->cancelled; }
    bool operator==(const MainTaskHandle& other) const { return m_state == other.m_state; }

    // `co_await handle.finished()`: resumes once the task has ended (at once when it has).
    struct FinishedAwaiter {
        std::shared_ptr<MainTaskDetail::TaskState> target;
        std::shared_ptr<MainTaskDetail::Resumption> resumption;
        bool await_ready() const noexcept { return !target || target->finished; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> awaiting)
        {
            resumption = std::make_shared<MainTaskDetail::Resumption>(awaiting, awaiting.promise().task);
            target->onFinished.push_back([weak = std::weak_ptr(resumption)] {
                if (auto r = weak.lock())
                    r->resumeLater();
            });
        }
        void await_resume() const noexcept {}
        ~FinishedAwaiter()
        {
            if (resumption)
                resumption->abandon();
        }
    };
    FinishedAwaiter finished() const { return {m_state, nullptr}; }

private:
    std::shared_ptr<MainTaskDetail::TaskState> m_state;
};

// Owns the tasks an object starts (see above). Destroy it before anything its tasks use.
class MainTaskScope {
public:
    MainTaskScope() = default;
    ~MainTaskScope();
    MainTaskScope(const MainTaskScope&) = delete;
    MainTaskScope& operator=(const MainTaskScope&) = delete;

    // Runs `task` as a task of its own from the next turn of the event loop.
    MainTaskHandle start(MainTask<void> task);
    // Tasks started and not finished.
    std::size_t runningCount() const { return m_tasks.size(); }

private:
    friend void MainTaskDetail::finishStarted(MainTaskScope*, std::coroutine_handle<>, const std::shared_ptr<MainTaskDetail::TaskState>&);
    struct Entry {
        std::coroutine_handle<> handle;
        std::shared_ptr<MainTaskDetail::TaskState> state;
    };
    std::vector<Entry> m_tasks;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The clock and timers that coroutines sleep on: seconds of a monotonic clock. The system one runs
// on the event loop; tests use a manual one.
class MainTaskClock {
public:
    virtual ~MainTaskClock() = default;
    // Seconds since an arbitrary start (the system uptime for the system clock).
    virtual double now() const = 0;
    // Calls `fire` once, on the GUI thread, `seconds` from now, unless the returned token is
    // destroyed first.
    virtual std::shared_ptr<void> schedule(double seconds, std::function<void()> fire) = 0;

    static MainTaskClock& system();
};

// A clock that moves only when told; its timers fire in time order during advance().
class ManualMainTaskClock final : public MainTaskClock {
public:
    double now() const override { return m_now; }
    std::shared_ptr<void> schedule(double seconds, std::function<void()> fire) override;
    // Moves the time forward, firing each due timer at its own time and letting the event loop run
    // the work it posted before going on (so a coroutine that sleeps again is seen).
    void advance(double seconds);
    // Runs the posted work without moving the time.
    static void settle();
    bool hasTimers() const;

private:
    struct Timer {
        double due;
        uint64_t order;
        std::weak_ptr<std::function<void()>> fire;
    };
    double m_now = 1000;
    uint64_t m_nextOrder = 0;
    std::vector<Timer> m_timers;
};

namespace MainTaskDetail {

struct SleepAwaiter {
    MainTaskClock& clock;
    double seconds;
    std::shared_ptr<Resumption> resumption;
    std::shared_ptr<void> timer;

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting)
    {
        suspend(std::make_shared<Resumption>(awaiting, awaiting.promise().task));
    }
    void suspend(std::shared_ptr<Resumption> r);
    void await_resume();
    ~SleepAwaiter();
};

template <class T>
struct CallbackAwaiter {
    std::function<void(std::function<void(T)>)> starter;
    struct Slot {
        std::optional<T> value;
        std::shared_ptr<Resumption> resumption;
        bool suspended = false;
    };
    std::shared_ptr<Slot> slot = std::make_shared<Slot>();

    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> awaiting)
    {
        slot->resumption = std::make_shared<Resumption>(awaiting, awaiting.promise().task);
        starter([weak = std::weak_ptr(slot)](T value) {
            const auto s = weak.lock();
            if (!s || s->value || !s->resumption->isPending())
                return;
            s->value.emplace(std::move(value));
            if (s->suspended)
                s->resumption->resumeLater();
        });
        if (slot->value)
            return false;  // answered at once
        slot->suspended = true;
        return true;
    }
    T await_resume() { return std::move(*slot->value); }
    ~CallbackAwaiter()
    {
        if (slot->resumption)
            slot->resumption->abandon();
    }
};

}  // namespace MainTaskDetail

// `co_await mainTaskSleep(clock, 0.016)`: sleeps; a cancel of the task ends the sleep early.
inline MainTaskDetail::SleepAwaiter mainTaskSleep(MainTaskClock& clock, double seconds)
{
    return {clock, seconds, nullptr, nullptr};
}

// `T value = co_await mainTaskCallback<T>([](auto done) { api(..., done); })`: waits for a
// callback-style operation. `done` may be called at once, later on the GUI thread, or never (the
// task then waits until its scope ends); calls after the first are ignored.
template <class T>
MainTaskDetail::CallbackAwaiter<T> mainTaskCallback(std::function<void(std::function<void(T)>)> starter)
{
    return {std::move(starter)};
}

// `T value = co_await mainTaskOnQueue<T>(queue, work)`: runs `work` on `queue` and resumes with its
// result on the GUI thread. The work runs to its end even when the task is destroyed meanwhile.
template <class T>
MainTaskDetail::CallbackAwaiter<T> mainTaskOnQueue(SerialQueue& queue, std::function<T()> work);

void mainTaskPostToGuiThread(SerialQueue& queue, std::function<void()> work, std::function<void()> thenOnGui);

template <class T>
MainTaskDetail::CallbackAwaiter<T> mainTaskOnQueue(SerialQueue& queue, std::function<T()> work)
{
    return {[&queue, work = std::move(work)](std::function<void(T)> done) mutable {
        auto result = std::make_shared<std::optional<T>>();
        mainTaskPostToGuiThread(
            queue, [result, work = std::move(work)] { result->emplace(work()); },
            [result, done = std::move(done)] { done(std::move(**result)); });
    }};
}
