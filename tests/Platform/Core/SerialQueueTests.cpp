#include "Platform/Core/SerialQueue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <atomic>

#include <unistd.h>

TEST(SerialQueue, RunsTasksInOrderOneAtATime)
{
    SerialQueue queue(QStringLiteral("test.serial"));
    std::vector<int> seen;
    std::atomic<int> running{0};
    std::atomic<int> overlap{0};
    for (int i = 0; i < 200; ++i) {
        queue.async([&, i] {
            if (running.fetch_add(1) != 0)
                overlap++;
            seen.push_back(i);
            running.fetch_sub(1);
        });
    }
    ASSERT_TRUE(queue.drain(std::chrono::seconds(5)));
    EXPECT_EQ(overlap.load(), 0);
    ASSERT_EQ(seen.size(), 200u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST(SerialQueue, SyncWaitsAndDrainTimesOut)
{
    SerialQueue queue(QStringLiteral("test.sync"));
    bool onQueue = false;
    queue.sync([&] { onQueue = queue.isCurrent(); });
    EXPECT_TRUE(onQueue);
    EXPECT_FALSE(queue.isCurrent());

    std::atomic<bool> release{false};
    queue.async([&] {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    EXPECT_FALSE(queue.drain(std::chrono::milliseconds(20)));
    release = true;
    EXPECT_TRUE(queue.drain(std::chrono::seconds(5)));
}

TEST(SerialQueue, DestructionRunsWhatWasQueued)
{
    std::atomic<int> count{0};
    {
        SerialQueue queue(QStringLiteral("test.dtor"));
        for (int i = 0; i < 50; ++i)
            queue.async([&] { count++; });
    }
    EXPECT_EQ(count.load(), 50);
}

namespace {

// The names of this process's threads.
QStringList threadNames()
{
    QStringList names;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll()).trimmed();
    }
    return names;
}

}  // namespace

// A queue costs no thread until its first task; that task starts the named thread. A queue stopped
// before any task never starts one.
TEST(SerialQueue, StartsItsThreadWithTheFirstTask)
{
    SerialQueue queue(QStringLiteral("test.lazy-start"));
    EXPECT_FALSE(queue.hasThread());
    EXPECT_FALSE(threadNames().contains(QStringLiteral("test.lazy-start")));
    EXPECT_TRUE(queue.drain(std::chrono::milliseconds(0)));

    queue.sync([] {});
    EXPECT_TRUE(queue.hasThread());
    EXPECT_TRUE(threadNames().contains(QStringLiteral("test.lazy-start")));

    SerialQueue unused(QStringLiteral("test.never-used"));
    unused.stop();
    bool ran = false;
    unused.async([&] { ran = true; });
    EXPECT_FALSE(unused.hasThread());
    EXPECT_FALSE(ran);
}

// Stopped, the queue has run what was queued and its thread is gone; what comes later is taken
// and never run, and destruction after it is harmless.
TEST(SerialQueue, StopRunsWhatWasQueuedAndEndsTheThread)
{
    std::atomic<int> count{0};
    std::atomic<pid_t> worker{0};
    SerialQueue queue(QStringLiteral("test.stop"));
    queue.async([&] { worker = pid_t(::gettid()); });
    for (int i = 0; i < 50; ++i)
        queue.async([&] { count++; });
    queue.stop();
    EXPECT_EQ(count.load(), 50);
    ASSERT_NE(worker.load(), 0);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/self/task/%1").arg(worker.load())));
    queue.async([&] { count++; });
    queue.stop();
    EXPECT_EQ(count.load(), 50);
}

TEST(SerialQueue, RunOnGuiThreadReturnsToTheMainThread)
{
    SerialQueue queue(QStringLiteral("test.gui"));
    QThread* ranOn = nullptr;
    QEventLoop loop;
    queue.async([&] {
        runOnGuiThread([&] {
            ranOn = QThread::currentThread();
            loop.quit();
        });
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(ranOn, QCoreApplication::instance()->thread());

    // A destroyed context cancels the call.
    bool ran = false;
    auto* context = new QObject;
    runOnGuiThread([&] { ran = true; }, context);
    delete context;
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}
