#include "Services/Capture/ScrollingCapture/ScrollingCaptureCommitScheduler.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Scheduler = ScrollingCaptureCommitScheduler;
using Request = Scheduler::Request;

// A scheduler whose operation notes each request and waits until the test releases it.
struct SchedulerRig {
    ManualMainTaskClock clock;
    std::vector<Request> started;
    std::vector<int> finished;
    std::deque<std::function<void(bool)>> waiting;
    int coalesced = 0;
    std::unique_ptr<Scheduler> scheduler = std::make_unique<Scheduler>(
        [this] { ++coalesced; }, [this](Request r) { return run(std::move(r)); }, clock);

    MainTask<void> run(Request request)
    {
        started.push_back(request);
        co_await mainTaskCallback<bool>([this](std::function<void(bool)> done) { waiting.push_back(std::move(done)); });
        finished.push_back(request.sequenceNumber);
    }
    // Lets the oldest running operation finish and the event loop go on.
    void release()
    {
        ASSERT_FALSE(waiting.empty());
        auto done = std::move(waiting.front());
        waiting.pop_front();
        done(true);
        ManualMainTaskClock::settle();
    }
    std::vector<int> startedNumbers() const
    {
        std::vector<int> out;
        for (const Request& r : started)
            out.push_back(r.sequenceNumber);
        return out;
    }
};

}  // namespace

TEST(ScrollingCaptureCommitScheduler, ABurstWhileACommitRunsCostsOneMoreCommit)
{
    SchedulerRig rig;
    const Request first = rig.scheduler->schedule(u"Live stitched preview"_s, 40);
    EXPECT_EQ(first, (Request{1, u"Live stitched preview"_s, 40, rig.clock.now()}));
    EXPECT_TRUE(rig.started.empty()) << "the runner starts on a later turn";
    EXPECT_TRUE(rig.scheduler->hasPendingWork());
    ManualMainTaskClock::settle();
    ASSERT_EQ(rig.startedNumbers(), std::vector<int>{1});
    EXPECT_EQ(rig.scheduler->currentRequest(), first);
    EXPECT_FALSE(rig.scheduler->pendingRequest());

    rig.clock.advance(0.5);
    rig.scheduler->schedule(u"a"_s, std::nullopt);
    rig.scheduler->schedule(u"b"_s, std::nullopt);
    const Request last = rig.scheduler->schedule(u"c"_s, -12);
    EXPECT_EQ(rig.coalesced, 2);
    EXPECT_EQ(last.sequenceNumber, 4);
    EXPECT_EQ(last.requestedAt, 1000.5);
    EXPECT_EQ(rig.scheduler->pendingRequest(), last);

    rig.release();
    EXPECT_EQ(rig.startedNumbers(), (std::vector<int>{1, 4}));
    EXPECT_EQ(rig.started.back(), last);
    rig.release();
    EXPECT_EQ(rig.finished, (std::vector<int>{1, 4}));
    EXPECT_FALSE(rig.scheduler->hasRunner()) << "the runner ends when nothing waits";
    EXPECT_FALSE(rig.scheduler->hasPendingWork());

    // A new request starts a new runner.
    rig.scheduler->schedule(u"d"_s, std::nullopt);
    ManualMainTaskClock::settle();
    EXPECT_EQ(rig.startedNumbers().back(), 5);
}

TEST(ScrollingCaptureCommitScheduler, CancelLetsTheRunningCommitFinishAndRunsNothingAfterIt)
{
    SchedulerRig rig;
    rig.scheduler->schedule(u"a"_s, std::nullopt);
    ManualMainTaskClock::settle();
    rig.scheduler->schedule(u"b"_s, std::nullopt);
    rig.scheduler->cancel();
    EXPECT_FALSE(rig.scheduler->hasPendingWork()) << "idle at once";
    EXPECT_FALSE(rig.scheduler->currentRequest());
    EXPECT_FALSE(rig.scheduler->pendingRequest());

    // A request made before the cancelled commit ended waits for it instead of overlapping it.
    rig.scheduler->schedule(u"c"_s, std::nullopt);
    ManualMainTaskClock::settle();
    EXPECT_EQ(rig.startedNumbers(), std::vector<int>{1});
    rig.release();
    EXPECT_EQ(rig.finished, std::vector<int>{1});
    EXPECT_EQ(rig.startedNumbers(), (std::vector<int>{1, 3})) << "b is gone, c runs next";
    EXPECT_EQ(rig.scheduler->currentRequest()->sequenceNumber, 3);
    rig.release();
    EXPECT_FALSE(rig.scheduler->hasPendingWork());
}

TEST(ScrollingCaptureCommitScheduler, DiscardingTheWaitingRequestKeepsTheRunningOneAndTheCounter)
{
    SchedulerRig rig;
    rig.scheduler->schedule(u"a"_s, std::nullopt);
    ManualMainTaskClock::settle();
    rig.scheduler->schedule(u"b"_s, std::nullopt);
    rig.scheduler->discardPendingRequest();
    EXPECT_FALSE(rig.scheduler->pendingRequest());
    EXPECT_EQ(rig.scheduler->currentRequest()->sequenceNumber, 1);
    rig.release();
    EXPECT_EQ(rig.startedNumbers(), std::vector<int>{1});
    EXPECT_FALSE(rig.scheduler->hasPendingWork());
    EXPECT_EQ(rig.scheduler->schedule(u"c"_s, std::nullopt).sequenceNumber, 3);
}

TEST(ScrollingCaptureCommitScheduler, WaitForIdleReturnsOnlyOnceEverythingRan)
{
    SchedulerRig rig;
    MainTaskScope scope;
    bool idle = false;
    const auto waiter = [&]() -> MainTask<void> {
        co_await rig.scheduler->waitForIdle();
        idle = true;
    };

    scope.start(waiter());
    ManualMainTaskClock::settle();
    EXPECT_TRUE(idle) << "an idle scheduler answers at once";

    idle = false;
    rig.scheduler->schedule(u"a"_s, std::nullopt);
    ManualMainTaskClock::settle();
    rig.scheduler->schedule(u"b"_s, std::nullopt);
    const MainTaskHandle handle = scope.start(waiter());
    rig.clock.advance(0.05);
    rig.release();
    rig.clock.advance(0.05);
    EXPECT_FALSE(idle) << "b still runs";
    handle.cancel();
    rig.clock.advance(0.05);
    EXPECT_FALSE(idle) << "cancelling the waiter does not end the wait";
    rig.release();
    EXPECT_FALSE(idle) << "the next check is on the next poll";
    rig.clock.advance(Scheduler::idlePollInterval);
    EXPECT_TRUE(idle);
}

TEST(ScrollingCaptureCommitScheduler, DestroyingTheSchedulerEndsItsWorkAndItsWaiters)
{
    SchedulerRig rig;
    MainTaskScope scope;
    bool idle = false;
    const auto waiter = [&]() -> MainTask<void> {
        co_await rig.scheduler->waitForIdle();
        idle = true;
    };
    rig.scheduler->schedule(u"a"_s, std::nullopt);
    scope.start(waiter());
    ManualMainTaskClock::settle();
    rig.scheduler.reset();
    rig.release();
    EXPECT_TRUE(rig.finished.empty()) << "the destroyed runner does not resume";
    rig.clock.advance(Scheduler::idlePollInterval);
    EXPECT_TRUE(idle);
}
