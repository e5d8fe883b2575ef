#pragma once

#include "Shared/Extensions/MainTask.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Turns bursts of commit requests into a serial stream: at most one request runs and one waits; a
// newer request replaces the waiting one. Requests run in sequence-number order, each one's
// operation awaited to its end before the next starts.
//
// GUI thread only. The runner is a task of the scheduler's own scope, so destroying the scheduler
// ends a running operation where it waits and no callback runs afterwards.
class ScrollingCaptureCommitScheduler {
public:
    struct Request {
        int sequenceNumber = 0;  // 1 for the first request of a scheduler, +1 for each request
        QString reason;
        std::optional<int> expectedSignedDeltaPixels;
        double requestedAt = 0;  // the clock's seconds (system uptime)

        bool operator==(const Request&) const = default;
    };

    // `onRequestCoalesced` runs inside schedule() when a waiting request is replaced; `operation`
    // runs one request and must not throw; `clock` stamps requests and paces waitForIdle().
    ScrollingCaptureCommitScheduler(std::function<void()> onRequestCoalesced,
                                    std::function<MainTask<void>(Request)> operation, MainTaskClock& clock);
    ScrollingCaptureCommitScheduler(const ScrollingCaptureCommitScheduler&) = delete;
    ScrollingCaptureCommitScheduler& operator=(const ScrollingCaptureCommitScheduler&) = delete;

    // Makes the new request the waiting one and starts a runner when none exists. The runner
    // starts on a later turn of the event loop.
    Request schedule(const QString& reason, std::optional<int> expectedSignedDeltaPixels);
    // Stops the runner and forgets both requests; a running operation finishes, nothing runs after
    // it. The scheduler is idle at once; a request made afterwards runs once that operation ended.
    void cancel();
    // Forgets the waiting request; the running one runs on.
    void discardPendingRequest();
    // A runner exists, a request runs or one waits.
    bool hasPendingWork() const;
    // Returns once hasPendingWork() is false, checking every 20 ms on the clock; at once when
    // idle. Cancelling the awaiting task does not end the wait early. Ends, too, when the
    // scheduler is destroyed meanwhile.
    MainTask<void> waitForIdle();

    std::optional<Request> currentRequest() const { return m_currentRequest; }
    std::optional<Request> pendingRequest() const { return m_pendingRequest; }
    // The number of the last request made; 0 before the first.
    int nextSequenceNumber() const { return m_nextSequenceNumber; }
    bool hasRunner() const { return bool(m_runnerTask); }

    static constexpr double idlePollInterval = 0.02;

private:
    void startRunnerIfNeeded();
    MainTask<void> runLoop(int runnerId, MainTaskHandle cancelledRunner);

    std::function<void()> m_onRequestCoalesced;
    std::function<MainTask<void>(Request)> m_operation;
    MainTaskClock& m_clock;
    MainTaskHandle m_runnerTask;
    // A cancelled runner whose operation may still run; the next runner starts after it.
    MainTaskHandle m_cancelledRunner;
    // Counts runners: a runner that was cancelled leaves the state of a later one alone.
    int m_runnerId = 0;
    std::optional<Request> m_currentRequest;
    std::optional<Request> m_pendingRequest;
    int m_nextSequenceNumber = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    MainTaskScope m_scope;  // last: its tasks end before the members they use
};
