// Further displays of a frozen selection frozen when the overlay first needs them, and the frozen
// displays taken again after a workspace switch.

#include "Features/Capture/ScreenCaptureViewModel.h"

#include "Platform/Clock.h"
#include "Services/Capture/FrozenDisplaySnapshotCapture.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QPointer>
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

DisplaySnapshotRequest ScreenCaptureViewModel::snapshotRequest(std::set<uint32_t> displayIDs, const CaptureSwitches& switches)
{
    DisplaySnapshotRequest request;
    request.displayIDs = std::move(displayIDs);
    request.showCursor = switches.showCursor;
    request.excludeDesktopIcons = switches.excludeDesktopIcons;
    request.excludeDesktopWidgets = switches.excludeDesktopWidgets;
    request.excludeOwnApplication = switches.excludeOwnApplication;
    return request;
}

QDateTime ScreenCaptureViewModel::now() const
{
    return (m_dependencies.clock ? *m_dependencies.clock : Clock::system()).now();
}

// MARK: - Lazy freeze

void ScreenCaptureViewModel::prepareLazyFrozenDisplay(uint32_t displayID, const QUuid& sessionID,
                                                      const FrozenSessionPtr& frozenSession,
                                                      ShareableContentTask prefetchedContentTask, const CaptureSwitches& switches)
{
    if (!isCurrentSession(sessionID))
        return;
    // Frozen meanwhile: the overlay gets the image again.
    if (frozenSession->containsSnapshot(displayID)) {
        if (const std::optional<AreaSelectionBackdrop> backdrop = frozenSession->backdrop(displayID))
            selection().applyBackdrop(*backdrop, displayID, false);
        return;
    }
    // An image on its way, or a display that stays live.
    if (m_lazyAreaSnapshotTasks.contains(displayID) || m_lazyAreaSnapshotFailedDisplayIDs.contains(displayID))
        return;

    FrozenDisplayTask task{displayID, sessionID, frozenSession, std::move(prefetchedContentTask), switches, now(),
                           std::make_shared<bool>(false)};
    m_lazyAreaSnapshotTasks[displayID] = task.cancelled;
    QPointer<ScreenCaptureViewModel> self(this);
    QTimer::singleShot(0, this, [self, task] {
        if (self)
            self->runLazyFrozenSnapshotTask(task);
    });
}

void ScreenCaptureViewModel::runLazyFrozenSnapshotTask(const FrozenDisplayTask& task)
{
    if (*task.cancelled || !isCurrentSession(task.sessionID))
        return;
    if (!allowsFastPath(task.switches) || !connectedDisplayIDs().contains(task.displayID)) {
        captureLazyFrozenDisplayThroughEngine(task);
        return;
    }
    QPointer<ScreenCaptureViewModel> self(this);
    grabFastDisplaySnapshotOffMain(task.displayID, task.switches.excludeOwnApplication, [self, task](std::optional<FrozenDisplaySnapshot> snapshot, std::function<void()> reshow) {
        if (!self || *task.cancelled || !self->isCurrentSession(task.sessionID)) {
            reshow();
            return;
        }
        if (!snapshot) {
            reshow();
            self->captureLazyFrozenDisplayThroughEngine(task);
            return;
        }
        // Installed before the overlay comes back, so the display shows its new image at once.
        const QString mode = task.switches.excludeOwnApplication ? u"coregraphics-hidden-overlay"_s : u"coregraphics"_s;
        self->applyLazyFrozenSnapshot(*snapshot, mode, task.displayID, task.startedAt, task.sessionID, task.frozenSession);
        self->finishLazyFrozenSnapshotTask(task);
        reshow();
    });
}

void ScreenCaptureViewModel::captureLazyFrozenDisplayThroughEngine(const FrozenDisplayTask& task)
{
    // The display's overlay is out for the capture, whether or not our windows are excluded.
    QPointer<ScreenCaptureViewModel> self(this);
    m_selectionPresenter->withDisplayOverlayHiddenAsync(task.displayID, [self, task](std::function<void()> reshow) {
        if (!self) {
            reshow();
            return;
        }
        self->m_captureManager->captureDisplaySnapshots(
            snapshotRequest({task.displayID}, task.switches), task.prefetchedContentTask,
            [self, task, reshow](std::expected<FrozenSnapshots, CaptureError> taken) {
                if (!self) {
                    reshow();
                    return;
                }
                const auto found = taken ? taken->find(task.displayID) : FrozenSnapshots::const_iterator{};
                if (!taken || found == taken->end()) {
                    reshow();
                    self->failLazyFrozenDisplay(task, taken ? CaptureError::noDisplayFound() : taken.error());
                    return;
                }
                self->applyLazyFrozenSnapshot(found->second, u"screencapturekit"_s, task.displayID, task.startedAt,
                                              task.sessionID, task.frozenSession);
                self->finishLazyFrozenSnapshotTask(task);
                reshow();
            });
    });
}

void ScreenCaptureViewModel::failLazyFrozenDisplay(const FrozenDisplayTask& task, const CaptureError& error)
{
    if (*task.cancelled || !isCurrentSession(task.sessionID))
        return;
    m_lazyAreaSnapshotFailedDisplayIDs.insert(task.displayID);
    selection().enableLiveFallbackSelection(task.displayID);
    m_logger->logError(DiagnosticLogCategory::capture, error, u"Lazy frozen display snapshot failed; enabled live fallback"_s,
                       {{u"displayID"_s, task.displayID}});
    finishLazyFrozenSnapshotTask(task);
}

void ScreenCaptureViewModel::finishLazyFrozenSnapshotTask(const FrozenDisplayTask& task)
{
    // Only this task's own entry: a later session may be freezing the same display.
    const auto entry = m_lazyAreaSnapshotTasks.find(task.displayID);
    if (entry != m_lazyAreaSnapshotTasks.end() && entry->second == task.cancelled)
        m_lazyAreaSnapshotTasks.erase(entry);
}

void ScreenCaptureViewModel::applyLazyFrozenSnapshot(const FrozenDisplaySnapshot& snapshot, const QString& mode, uint32_t displayID,
                                                     const QDateTime& startedAt, const QUuid& sessionID,
                                                     const FrozenSessionPtr& frozenSession)
{
    if (!isCurrentSession(sessionID))
        return;
    frozenSession->addSnapshot(snapshot);
    const std::optional<AreaSelectionBackdrop> backdrop = frozenSession->backdrop(displayID);
    if (!backdrop)
        return;
    selection().applyBackdrop(*backdrop, displayID, false);
    const qint64 elapsed = startedAt.msecsTo(now());
    m_logger->log(elapsed > kTargetMilliseconds ? DiagnosticLogLevel::warning : DiagnosticLogLevel::info,
                  DiagnosticLogCategory::capture, u"Lazy frozen display snapshot prepared"_s,
                  {{u"displayID"_s, displayID}, {u"duration_ms"_s, elapsed}, {u"mode"_s, mode}, {u"target_ms"_s, u"50"_s}});
}

// MARK: - Re-freeze after a workspace switch

void ScreenCaptureViewModel::refreshFrozenDisplaysAfterTransition(const QUuid& sessionID, const FrozenSessionPtr& frozenSession,
                                                                  const CaptureSwitches& switches)
{
    if (!isCurrentSession(sessionID))
        return;
    // Only displays frozen before and still connected; the others are frozen on demand.
    const std::set<uint32_t> connected = connectedDisplayIDs();
    QPointer<ScreenCaptureViewModel> self(this);
    for (const uint32_t displayID : frozenSession->displayIDs()) {
        if (!connected.contains(displayID))
            continue;
        FrozenDisplayTask task{displayID, sessionID, frozenSession, {}, switches, {}, {}};
        QTimer::singleShot(0, this, [self, task] {
            if (self)
                self->refreshFrozenDisplayAfterTransition(task);
        });
    }
}

void ScreenCaptureViewModel::refreshFrozenDisplayAfterTransition(const FrozenDisplayTask& request)
{
    if (!isCurrentSession(request.sessionID))
        return;
    FrozenDisplayTask task = request;
    task.startedAt = now();
    if (!allowsFastPath(task.switches) || !connectedDisplayIDs().contains(task.displayID)) {
        refreezeThroughEngine(task);
        return;
    }
    QPointer<ScreenCaptureViewModel> self(this);
    grabFastDisplaySnapshotOffMain(task.displayID, task.switches.excludeOwnApplication, [self, task](std::optional<FrozenDisplaySnapshot> snapshot, std::function<void()> reshow) {
        if (!self || !self->isCurrentSession(task.sessionID)) {
            reshow();
            return;
        }
        if (!snapshot) {
            reshow();
            self->refreezeThroughEngine(task);
            return;
        }
        self->applyLazyFrozenSnapshot(*snapshot, u"transition-refreeze-cg"_s, task.displayID, task.startedAt, task.sessionID,
                                      task.frozenSession);
        reshow();
    });
}

void ScreenCaptureViewModel::refreezeThroughEngine(const FrozenDisplayTask& task)
{
    // Without the command's prefetched content: the windows may have changed with the desktop.
    QPointer<ScreenCaptureViewModel> self(this);
    DiagnosticLogger* logger = m_logger;
    m_selectionPresenter->withDisplayOverlayHiddenAsync(task.displayID, [self, logger, task](std::function<void()> reshow) {
        if (!self) {
            reshow();
            return;
        }
        self->m_captureManager->captureDisplaySnapshots(
            snapshotRequest({task.displayID}, task.switches), {},
            [self, logger, task, reshow](std::expected<FrozenSnapshots, CaptureError> taken) {
                if (!taken) {
                    reshow();
                    // The old image stays; the failure is logged even when the session has ended.
                    logger->logError(DiagnosticLogCategory::capture, taken.error(), u"Frozen transition re-freeze failed"_s,
                                     {{u"displayID"_s, task.displayID}});
                    return;
                }
                if (self && self->isCurrentSession(task.sessionID)) {
                    if (const auto found = taken->find(task.displayID); found != taken->end())
                        self->applyLazyFrozenSnapshot(found->second, u"transition-refreeze-sck"_s, task.displayID,
                                                      task.startedAt, task.sessionID, task.frozenSession);
                }
                reshow();
            });
    });
}
