#include "Platform/Core/SerialQueue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <pthread.h>

SerialQueue::SerialQueue(QString label) : m_label(std::move(label)) {}

SerialQueue::~SerialQueue()
{
    stop();
}

void SerialQueue::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void SerialQueue::async(std::function<void()> task)
{
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
        // Once stopping, no thread starts: the task never runs.
        if (!m_thread.joinable() && !m_stopping) {
            m_thread = std::thread([this] { run(); });
            m_threadId.store(m_thread.get_id());
            // Linux limits thread names to 15 bytes.
            pthread_setname_np(m_thread.native_handle(), m_label.toUtf8().left(15).constData());
        }
    }
    m_wake.notify_one();
}

void SerialQueue::sync(const std::function<void()>& task)
{
    std::mutex doneMutex;
    std::condition_variable doneCv;
    bool done = false;
    async([&] {
        task();
        std::lock_guard lock(doneMutex);
        done = true;
        doneCv.notify_one();
    });
    std::unique_lock lock(doneMutex);
    doneCv.wait(lock, [&] { return done; });
}

bool SerialQueue::drain(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_idle.wait_for(lock, timeout, [this] { return m_tasks.empty() && !m_busy; });
}

void SerialQueue::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
        if (m_tasks.empty()) {
            if (m_stopping)
                return;
            continue;
        }
        auto task = std::move(m_tasks.front());
        m_tasks.pop_front();
        m_busy = true;
        lock.unlock();
        task();
        lock.lock();
        m_busy = false;
        if (m_tasks.empty())
            m_idle.notify_all();
    }
}

void runOnGuiThread(std::function<void()> task, QObject* context)
{
    QObject* target = context ? context : QCoreApplication::instance();
    if (!target)
        return;
    QMetaObject::invokeMethod(target, std::move(task), Qt::QueuedConnection);
}
