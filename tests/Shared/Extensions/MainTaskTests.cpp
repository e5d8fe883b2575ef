#include "Shared/Extensions/MainTask.h"

#include "Platform/Core/SerialQueue.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// Notes its destruction, to see which frames a scope destroys.
struct Sentinel {
    std::vector<std::string>* log;
    std::string name;
    ~Sentinel() { log->push_back(name + " destroyed"); }
};

MainTask<int> twice(ManualMainTaskClock& clock, int value)
{
    co_await mainTaskSleep(clock, 0.5);
    co_return value * 2;
}

MainTask<void> sleeper(ManualMainTaskClock& clock, std::vector<std::string>& log, double seconds)
{
    const Sentinel sentinel{&log, "sleeper"};
    log.push_back("start");
    co_await mainTaskSleep(clock, seconds);
    log.push_back(mainTaskIsCancelled() ? "cancelled" : "woke");
    const int value = co_await twice(clock, 21);
    log.push_back("child " + std::to_string(value));
}

}  // namespace

TEST(MainTask, RunsOnLaterTurnsSleepsOnTheClockAndAwaitsChildren)
{
    ManualMainTaskClock clock;
    std::vector<std::string> log;
    MainTaskScope scope;
    const MainTaskHandle handle = scope.start(sleeper(clock, log, 1.0));
    EXPECT_TRUE(log.empty()) << "a started task must not run inside start()";
    ManualMainTaskClock::settle();
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    clock.advance(0.9);
    EXPECT_EQ(log.size(), 1u);
    clock.advance(0.1);
    EXPECT_EQ(log.back(), "woke");
    EXPECT_FALSE(handle.isFinished());
    clock.advance(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "woke", "child 42", "sleeper destroyed"}));
    EXPECT_TRUE(handle.isFinished());
    EXPECT_EQ(scope.runningCount(), 0u);
}

TEST(MainTask, CancelEndsTheSleepAtOnceAndLaterSleepsDoNotWait)
{
    ManualMainTaskClock clock;
    std::vector<std::string> log;
    MainTaskScope scope;
    const MainTaskHandle handle = scope.start(sleeper(clock, log, 60));
    ManualMainTaskClock::settle();
    handle.cancel();
    ManualMainTaskClock::settle();
    EXPECT_EQ(log.at(1), "cancelled");
    // The child's sleep comes after the cancel: it ends at once too.
    ManualMainTaskClock::settle();
    EXPECT_TRUE(handle.isFinished());
    EXPECT_EQ(log.at(2), "child 42");
}

TEST(MainTask, DestroyingTheScopeDestroysWaitingTasksAndNothingResumesLater)
{
    ManualMainTaskClock clock;
    std::vector<std::string> log;
    std::function<void(int)> lateAnswer;
    MainTaskHandle waiting;
    {
        MainTaskScope scope;
        scope.start(sleeper(clock, log, 1.0));
        waiting = scope.start([](std::function<void(int)>& answer, std::vector<std::string>& log) -> MainTask<void> {
            const Sentinel sentinel{&log, "waiter"};
            const int value = co_await mainTaskCallback<int>([&answer](std::function<void(int)> done) { answer = done; });
            log.push_back("answered " + std::to_string(value));
        }(lateAnswer, log));
        ManualMainTaskClock::settle();
        ASSERT_TRUE(lateAnswer);
    }
    EXPECT_TRUE(waiting.isFinished());
    EXPECT_EQ(log, (std::vector<std::string>{"start", "sleeper destroyed", "waiter destroyed"}));
    lateAnswer(7);
    clock.advance(5);
    EXPECT_EQ(log.size(), 3u);
}

TEST(MainTask, CallbacksAnsweredAtOnceOrLaterAndJoiningAFinishedTask)
{
    std::vector<int> seen;
    std::function<void(int)> later;
    MainTaskScope scope;
    const MainTaskHandle first = scope.start([](std::vector<int>& seen, std::function<void(int)>& later) -> MainTask<void> {
        seen.push_back(co_await mainTaskCallback<int>([](std::function<void(int)> done) { done(1); }));
        seen.push_back(co_await mainTaskCallback<int>([&later](std::function<void(int)> done) { later = done; }));
    }(seen, later));
    const MainTaskHandle joiner = scope.start([](std::vector<int>& seen, MainTaskHandle first) -> MainTask<void> {
        co_await first.finished();
        seen.push_back(99);
    }(seen, first));
    ManualMainTaskClock::settle();
    EXPECT_EQ(seen, std::vector<int>{1});
    later(2);
    later(3);  // ignored
    ManualMainTaskClock::settle();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 99}));
    EXPECT_TRUE(joiner.isFinished());
}

TEST(MainTask, WorkOnASerialQueueResumesOnTheGuiThread)
{
    SerialQueue queue(QStringLiteral("main-task-test"));
    std::optional<bool> onWorker;
    bool resumedOnGui = false;
    MainTaskScope scope;
    const MainTaskHandle handle = scope.start([](SerialQueue& queue, std::optional<bool>& onWorker, bool& resumedOnGui) -> MainTask<void> {
        onWorker = co_await mainTaskOnQueue<bool>(queue, [&queue] { return queue.isCurrent(); });
        resumedOnGui = QThread::currentThread() == QCoreApplication::instance()->thread();
    }(queue, onWorker, resumedOnGui));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!handle.isFinished() && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(handle.isFinished());
    EXPECT_EQ(onWorker, true);
    EXPECT_TRUE(resumedOnGui);
}
