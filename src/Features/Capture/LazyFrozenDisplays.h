#pragma once

#include "Features/Capture/CaptureFlowDependencies.h"
#include "Services/Capture/FrozenAreaCaptureSession.h"
#include "Services/Capture/PreparedAreaCaptureContext.h"
#include "Services/Capture/ShareableContent.h"

#include <QDateTime>
#include <QUuid>

#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

struct DisplaySnapshotRequest;

// The engine's snapshot request for `displayIDs` with a command's capture options.
DisplaySnapshotRequest displaySnapshotRequest(std::set<uint32_t> displayIDs, const CaptureSwitches& switches);

// The displays of one frozen selection session beyond the first: a further display frozen once
// the overlay asks for it (at most one image on its way per display; a display whose image fails
// selects live for the rest of the session), and the frozen displays taken again after a
// workspace switch. Work that finishes after the session ended changes nothing. GUI thread.
class LazyFrozenDisplays : public std::enable_shared_from_this<LazyFrozenDisplays> {
public:
    LazyFrozenDisplays(CaptureFlowDependencies dependencies, std::shared_ptr<FrozenAreaCaptureSession> frozenSession,
                       ShareableContentTask prefetchedContentTask, CaptureSwitches switches);

    // Starts the session with a new identity, published to the view model.
    void begin();
    // Cancels the freezes in flight and ends the session; with `clearFailures` also forgets which
    // displays failed to freeze.
    void cancel(bool clearFailures);
    void clearFailures() { m_failedDisplayIDs.clear(); }

    void prepareDisplay(uint32_t displayID);
    void refreshAfterTransition();

    std::set<uint32_t> taskDisplayIDs() const;
    const std::set<uint32_t>& failedDisplayIDs() const { return m_failedDisplayIDs; }

private:
    // One display's freeze in flight, as its steps pass it on.
    struct Task {
        uint32_t displayID = 0;
        QUuid sessionID;
        QDateTime startedAt;
        std::shared_ptr<bool> cancelled;  // the entry of m_tasks; empty for a re-freeze
    };

    void runTask(const Task& task);
    // The display's image from the engine's snapshot; none when the result lacks the display.
    using EngineSnapshotDone = std::function<void(std::expected<std::optional<FrozenDisplaySnapshot>, CaptureError>)>;
    void engineSnapshot(const Task& task, ShareableContentTask content, EngineSnapshotDone done);
    void captureThroughEngine(const Task& task);
    void failDisplay(const Task& task, const CaptureError& error);
    void finishTask(const Task& task);
    void refreshDisplay(const Task& task);
    void refreezeThroughEngine(const Task& task);
    // Adds the snapshot to the frozen session and installs its backdrop, while the session is
    // current; logs the time since `startedAt` against the 50 ms target.
    void applySnapshot(const FrozenDisplaySnapshot& snapshot, const QString& mode, const Task& task);
    bool isCurrentSession(const QUuid& sessionID) const { return m_sessionID == sessionID; }
    bool ownerAlive() const { return !m_deps.owner.isNull(); }
    QDateTime now() const;

    CaptureFlowDependencies m_deps;
    std::shared_ptr<FrozenAreaCaptureSession> m_frozenSession;
    ShareableContentTask m_prefetchedContentTask;
    CaptureSwitches m_switches;
    std::optional<QUuid> m_sessionID;
    // Freezes in flight; setting a task's token asks it to stop.
    std::map<uint32_t, std::shared_ptr<bool>> m_tasks;
    std::set<uint32_t> m_failedDisplayIDs;
};
