#include "Services/Capture/ScrollingCapture/ScrollingCaptureCommitScheduler.h"

#include <utility>

ScrollingCaptureCommitScheduler::ScrollingCaptureCommitScheduler(std::function<void()> onRequestCoalesced,
                                                                 std::function<MainTask<void>(Request)> operation,
                                                                 MainTaskClock& clock)
    : m_onRequestCoalesced(std::move(onRequestCoalesced)), m_operation(std::move(operation)), m_clock(clock)
{
}

ScrollingCaptureCommitScheduler::Request ScrollingCaptureCommitScheduler::schedule(
    const QString& reason, std::optional<int> expectedSignedDeltaPixels)
{
    ++m_nextSequenceNumber;
    const double requestedAt = m_clock.now();
    if (m_pendingRequest && m_onRequestCoalesced)
        m_onRequestCoalesced();
    Request request{m_nextSequenceNumber, reason, expectedSignedDeltaPixels, requestedAt};
    m_pendingRequest = request;
    startRunnerIfNeeded();
    return request;
}

void ScrollingCaptureCommitScheduler::cancel()
{
    m_runnerTask.cancel();
    if (m_runnerTask)
        m_cancelledRunner = std::exchange(m_runnerTask, {});
    ++m_runnerId;
    m_currentRequest.reset();
    m_pendingRequest.reset();
}

void ScrollingCaptureCommitScheduler::discardPendingRequest()
{
    m_pendingRequest.reset();
}

bool ScrollingCaptureCommitScheduler::hasPendingWork() const
{
    return bool(m_runnerTask) || m_currentRequest || m_pendingRequest;
}

MainTask<void> ScrollingCaptureCommitScheduler::waitForIdle()
{
    const std::weak_ptr<bool> alive = m_alive;
    while (!alive.expired() && hasPendingWork()) {
        // A timer of its own rather than a sleep: a cancelled waiter would otherwise spin.
        std::shared_ptr<void> timer;
        MainTaskClock& clock = m_clock;
        co_await mainTaskCallback<bool>([&timer, &clock](std::function<void(bool)> done) {
            timer = clock.schedule(idlePollInterval, [done] { done(true); });
        });
    }
}

void ScrollingCaptureCommitScheduler::startRunnerIfNeeded()
{
    if (m_runnerTask)
        return;
    const int id = ++m_runnerId;
    MainTaskHandle previous = std::exchange(m_cancelledRunner, {});
    m_runnerTask = m_scope.start(runLoop(id, std::move(previous)));
}

MainTask<void> ScrollingCaptureCommitScheduler::runLoop(int runnerId, MainTaskHandle cancelledRunner)
{
    const auto isMine = [this, runnerId] { return m_runnerId == runnerId; };
    // Operations never overlap, not even across a cancel.
    if (!cancelledRunner.isFinished())
        co_await cancelledRunner.finished();
    while (!mainTaskIsCancelled() && isMine()) {
        if (!m_pendingRequest)
            break;
        Request request = *std::exchange(m_pendingRequest, std::nullopt);
        m_currentRequest = request;
        if (m_operation)
            co_await m_operation(std::move(request));
        if (isMine())
            m_currentRequest.reset();
    }
    if (!isMine())
        co_return;
    m_runnerTask = {};
    m_currentRequest.reset();
    if (mainTaskIsCancelled())
        m_pendingRequest.reset();
}
