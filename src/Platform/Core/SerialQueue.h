#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class QObject;

// A named worker thread that runs submitted tasks one at a time, in submission order. The thread
// starts with the first task, so a queue never used costs no thread.
class SerialQueue {
public:
    explicit SerialQueue(QString label);
    // Runs the tasks already queued, then stops the thread.
    ~SerialQueue();

    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    QString label() const { return m_label; }

    void async(std::function<void()> task);
    // Runs `task` on the queue and waits for it; must not be called from the queue itself.
    void sync(const std::function<void()>& task);
    // Waits until every task queued so far has run; false when `timeout` passed first.
    bool drain(std::chrono::milliseconds timeout);
    // Runs the tasks already queued and ends the thread; tasks queued later never run (sync must
    // not be called then). Not from the queue itself.
    void stop();
    bool isCurrent() const { return std::this_thread::get_id() == m_threadId.load(); }
    // Whether the worker thread has been started (by a first task).
    bool hasThread() const { return m_threadId.load() != std::thread::id(); }

private:
    void run();

    QString m_label;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_tasks;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
    std::atomic<std::thread::id> m_threadId;
};

// Runs `task` on the GUI thread from any thread, after control returns to its event loop.
// With a `context`, nothing runs once the context is destroyed.
void runOnGuiThread(std::function<void()> task, QObject* context = nullptr);
