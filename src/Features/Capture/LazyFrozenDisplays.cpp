#include "Features/Capture/LazyFrozenDisplays.h"

#include "Features/Capture/AreaSelectionPresenter.h"
#include "Features/Capture/FastDisplaySnapshots.h"
#include "Platform/Core/Clock.h"
#include "Services/Capture/FrozenDisplaySnapshotCapture.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kTargetMilliseconds = 50;

// The whole-display grab serves only images without the pointer and with the desktop as it is.
bool allowsFastPath(const CaptureSwitches& switches)
{
    return !switches.showCursor && !switches.excludeDesktopIcons && !switches.excludeDesktopWidgets;
}

}  // namespace

DisplaySnapshotRequest displaySnapshotRequest(std::set<uint32_t> displayIDs, const CaptureSwitches& switches)
{
    DisplaySnapshotRequest request;
    request.displayIDs = std::move(displayIDs);
    request.showCursor = switches.showCursor;
    request.excludeDesktopIcons = switches.excludeDesktopIcons;
    request.excludeDesktopWidgets = switches.excludeDesktopWidgets;
    request.excludeOwnApplication = switches.excludeOwnApplication;
    return request;
}

LazyFrozenDisplays::LazyFrozenDisplays(CaptureFlowDependencies dependencies, std::shared_ptr<FrozenAreaCaptureSession> frozenSession,
                                       ShareableContentTask prefetchedContentTask, CaptureSwitches switches)
    : m_deps(std::move(dependencies)),
      m_frozenSession(std::move(frozenSession)),
      m_prefetchedContentTask(std::move(prefetchedContentTask)),
      m_switches(switches)
{
}

QDateTime LazyFrozenDisplays::now() const
{
    return (m_deps.clock ? *m_deps.clock : Clock::system()).now();
}

void LazyFrozenDisplays::begin()
{
    cancel(true);
    m_sessionID = QUuid::createUuid();
    m_deps.publishSessionID(m_sessionID);
}

void LazyFrozenDisplays::cancel(bool clearFailures)
{
    // Only asks the tasks to stop; each also checks the session id itself.
    for (auto& [display, token] : m_tasks)
        *token = true;
    m_tasks.clear();
    m_sessionID.reset();
    m_deps.publishSessionID(std::nullopt);
    if (clearFailures)
        m_failedDisplayIDs.clear();
}

std::set<uint32_t> LazyFrozenDisplays::taskDisplayIDs() const
{
    std::set<uint32_t> out;
    for (const auto& [display, token] : m_tasks)
        out.insert(display);
    return out;
}

// MARK: - Lazy freeze

void LazyFrozenDisplays::prepareDisplay(uint32_t displayID)
{
    if (!m_sessionID)
        return;
    // Frozen meanwhile: the overlay gets the image again.
    if (m_frozenSession->containsSnapshot(displayID)) {
        if (const std::optional<AreaSelectionBackdrop> backdrop = m_frozenSession->backdrop(displayID))
            m_deps.selectionPresenter->applyBackdrop(*backdrop, displayID, false);
        return;
    }
    // An image on its way, or a display that stays live.
    if (m_tasks.contains(displayID) || m_failedDisplayIDs.contains(displayID))
        return;

    Task task{displayID, *m_sessionID, now(), std::make_shared<bool>(false)};
    m_tasks[displayID] = task.cancelled;
    QTimer::singleShot(0, m_deps.owner.data(), [self = shared_from_this(), task] { self->runTask(task); });
}

void LazyFrozenDisplays::runTask(const Task& task)
{
    if (*task.cancelled || !isCurrentSession(task.sessionID))
        return;
    if (!allowsFastPath(m_switches) || !m_deps.snapshots->connectedDisplayIDs().contains(task.displayID)) {
        captureThroughEngine(task);
        return;
    }
    m_deps.snapshots->grabOffMain(task.displayID, m_switches.excludeOwnApplication,
                                  [self = shared_from_this(), task](std::optional<FrozenDisplaySnapshot> snapshot, std::function<void()> reshow) {
                                      if (!self->ownerAlive() || *task.cancelled || !self->isCurrentSession(task.sessionID)) {
                                          reshow();
                                          return;
                                      }
                                      if (!snapshot) {
                                          reshow();
                                          self->captureThroughEngine(task);
                                          return;
                                      }
                                      // Installed before the overlay comes back, so the display shows its new image at once.
                                      const QString mode = self->m_switches.excludeOwnApplication ? u"coregraphics-hidden-overlay"_s
                                                                                                  : u"coregraphics"_s;
                                      self->applySnapshot(*snapshot, mode, task);
                                      self->finishTask(task);
                                      reshow();
                                  });
}

void LazyFrozenDisplays::engineSnapshot(const Task& task, ShareableContentTask content, EngineSnapshotDone done)
{
    // The display's overlay is out for the capture, whether or not our windows are excluded. An
    // image is handed over before the overlay comes back; a failure after.
    m_deps.selectionPresenter->withDisplayOverlayHiddenAsync(
        task.displayID, [self = shared_from_this(), task, content = std::move(content), done = std::move(done)](std::function<void()> reshow) {
            if (!self->ownerAlive()) {
                reshow();
                return;
            }
            self->m_deps.captureManager->captureDisplaySnapshots(
                displaySnapshotRequest({task.displayID}, self->m_switches), content,
                [task, reshow, done](std::expected<FrozenSnapshots, CaptureError> taken) {
                    const auto found = taken ? taken->find(task.displayID) : FrozenSnapshots::const_iterator{};
                    if (!taken || found == taken->end()) {
                        reshow();
                        done(taken ? std::expected<std::optional<FrozenDisplaySnapshot>, CaptureError>(std::nullopt)
                                   : std::unexpected(taken.error()));
                        return;
                    }
                    done(std::optional<FrozenDisplaySnapshot>(found->second));
                    reshow();
                });
        });
}

void LazyFrozenDisplays::captureThroughEngine(const Task& task)
{
    engineSnapshot(task, m_prefetchedContentTask,
                   [self = shared_from_this(), task](std::expected<std::optional<FrozenDisplaySnapshot>, CaptureError> taken) {
                       if (!self->ownerAlive())
                           return;
                       if (!taken || !*taken) {
                           self->failDisplay(task, taken ? CaptureError::noDisplayFound() : taken.error());
                           return;
                       }
                       self->applySnapshot(**taken, u"screencapturekit"_s, task);
                       self->finishTask(task);
                   });
}

void LazyFrozenDisplays::failDisplay(const Task& task, const CaptureError& error)
{
    if (*task.cancelled || !isCurrentSession(task.sessionID))
        return;
    m_failedDisplayIDs.insert(task.displayID);
    m_deps.selectionPresenter->enableLiveFallbackSelection(task.displayID);
    m_deps.logger->logError(DiagnosticLogCategory::capture, error, u"Lazy frozen display snapshot failed; enabled live fallback"_s,
                            {{u"displayID"_s, task.displayID}});
    finishTask(task);
}

void LazyFrozenDisplays::finishTask(const Task& task)
{
    // Only this task's own entry: a later session may be freezing the same display.
    const auto entry = m_tasks.find(task.displayID);
    if (entry != m_tasks.end() && entry->second == task.cancelled)
        m_tasks.erase(entry);
}

void LazyFrozenDisplays::applySnapshot(const FrozenDisplaySnapshot& snapshot, const QString& mode, const Task& task)
{
    if (!isCurrentSession(task.sessionID))
        return;
    m_frozenSession->addSnapshot(snapshot);
    const std::optional<AreaSelectionBackdrop> backdrop = m_frozenSession->backdrop(task.displayID);
    if (!backdrop)
        return;
    m_deps.selectionPresenter->applyBackdrop(*backdrop, task.displayID, false);
    const qint64 elapsed = task.startedAt.msecsTo(now());
    m_deps.logger->log(elapsed > kTargetMilliseconds ? DiagnosticLogLevel::warning : DiagnosticLogLevel::info,
                       DiagnosticLogCategory::capture, u"Lazy frozen display snapshot prepared"_s,
                       {{u"displayID"_s, task.displayID}, {u"duration_ms"_s, elapsed}, {u"mode"_s, mode}, {u"target_ms"_s, u"50"_s}});
}

// MARK: - Re-freeze after a workspace switch

void LazyFrozenDisplays::refreshAfterTransition()
{
    if (!m_sessionID)
        return;
    // Only displays frozen before and still connected; the others are frozen on demand.
    const std::set<uint32_t> connected = m_deps.snapshots->connectedDisplayIDs();
    for (const uint32_t displayID : m_frozenSession->displayIDs()) {
        if (!connected.contains(displayID))
            continue;
        Task task{displayID, *m_sessionID, {}, {}};
        QTimer::singleShot(0, m_deps.owner.data(), [self = shared_from_this(), task] { self->refreshDisplay(task); });
    }
}

void LazyFrozenDisplays::refreshDisplay(const Task& request)
{
    if (!isCurrentSession(request.sessionID))
        return;
    Task task = request;
    task.startedAt = now();
    if (!allowsFastPath(m_switches) || !m_deps.snapshots->connectedDisplayIDs().contains(task.displayID)) {
        refreezeThroughEngine(task);
        return;
    }
    m_deps.snapshots->grabOffMain(task.displayID, m_switches.excludeOwnApplication,
                                  [self = shared_from_this(), task](std::optional<FrozenDisplaySnapshot> snapshot, std::function<void()> reshow) {
                                      if (!self->ownerAlive() || !self->isCurrentSession(task.sessionID)) {
                                          reshow();
                                          return;
                                      }
                                      if (!snapshot) {
                                          reshow();
                                          self->refreezeThroughEngine(task);
                                          return;
                                      }
                                      self->applySnapshot(*snapshot, u"transition-refreeze-cg"_s, task);
                                      reshow();
                                  });
}

void LazyFrozenDisplays::refreezeThroughEngine(const Task& task)
{
    // Without the command's prefetched content: the windows may have changed with the desktop.
    engineSnapshot(task, {}, [self = shared_from_this(), task](std::expected<std::optional<FrozenDisplaySnapshot>, CaptureError> taken) {
        if (!taken) {
            // The old image stays; the failure is logged even when the session has ended.
            self->m_deps.logger->logError(DiagnosticLogCategory::capture, taken.error(), u"Frozen transition re-freeze failed"_s,
                                          {{u"displayID"_s, task.displayID}});
            return;
        }
        if (*taken && self->ownerAlive() && self->isCurrentSession(task.sessionID))
            self->applySnapshot(**taken, u"transition-refreeze-sck"_s, task);
    });
}
