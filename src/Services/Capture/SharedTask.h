#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A result that arrives later and that any number of callers wait for; each receives the same
// value. GUI thread only: finish() and then() are called there, and continuations run there.
template <class T>
class SharedTask {
public:
    using Continuation = std::function<void(const T&)>;

    static std::shared_ptr<SharedTask> create() { return std::make_shared<SharedTask>(); }

    bool isFinished() const { return m_result.has_value(); }
    // The value once finished, else null.
    const T* result() const { return m_result ? &*m_result : nullptr; }

    // Runs `continuation` with the value: at once when it is there, else when it arrives. Skipped
    // when `context` (if given) is destroyed first.
    void then(const QObject* context, Continuation continuation)
    {
        if (m_result) {
            continuation(*m_result);
            return;
        }
        m_waiting.push_back({context != nullptr, QPointer<const QObject>(context), std::move(continuation)});
    }

    // Stores the value and runs the waiting continuations in the order they were added. A second
    // call is ignored.
    void finish(T value)
    {
        if (m_result)
            return;
        m_result = std::move(value);
        auto waiting = std::exchange(m_waiting, {});
        for (auto& waiter : waiting)
            if (!waiter.guarded || waiter.context)
                waiter.continuation(*m_result);
    }

private:
    std::optional<T> m_result;
    struct Waiter {
        bool guarded;
        QPointer<const QObject> context;
        Continuation continuation;
    };
    std::vector<Waiter> m_waiting;
};
