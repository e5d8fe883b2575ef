// Frozen area selection: the overlay over still images of the displays, further displays frozen
// on demand, and the selection cut from those images (a picked window is captured live).

#include "Features/Capture/ScreenCaptureViewModel.h"

#include "Services/Preferences/CaptureType.h"
#include "Services/Capture/AreaSelection/AreaSelectionScreen.h"
#include "Services/Capture/DadevovizaLastAreaStore.h"
#include "Services/Capture/FrozenDisplaySnapshotCapture.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/L10nCapture.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

void ScreenCaptureViewModel::startFrozenAreaSelection(const FrozenSessionPtr& frozenSession, const QString& saveDirectory,
                                                      ShareableContentTask prefetchedContentTask, const CaptureSwitches& switches,
                                                      AreaSelectionInteractionMode initialInteractionMode,
                                                      const HiddenSessionPtr& hidden, const CaptureContext& context)
{
    cancelLazyAreaSnapshotTasks(true);
    const QUuid sessionID = QUuid::createUuid();
    m_activeAreaSelectionSessionID = sessionID;

    QPointer<ScreenCaptureViewModel> self(this);
    DiagnosticLogger* logger = m_logger;
    AreaSelectionSessionOptions options;
    options.mode = SelectionMode::dadevoviza;
    options.backdrops = frozenSession->backdrops();
    options.applicationConfiguration = AreaSelectionApplicationConfiguration{prefetchedContentTask, switches.excludeOwnApplication, {}};
    options.initialInteractionMode = initialInteractionMode;
    options.dismissesAfterSelection = true;
    options.onDisplayActivationRequested = [self, sessionID, frozenSession, prefetchedContentTask, switches](uint32_t displayID) {
        if (self)
            self->prepareLazyFrozenDisplay(displayID, sessionID, frozenSession, prefetchedContentTask, switches);
    };
    options.onTransitionRecapture = [self, sessionID, frozenSession, switches] {
        if (self)
            self->refreshFrozenDisplaysAfterTransition(sessionID, frozenSession, switches);
    };
    options.allowsRepeatAreaCompletion = true;
    selection().startSelection(std::move(options), [self, logger, frozenSession, hidden, context, saveDirectory,
                                                     prefetchedContentTask, switches](const AreaSelectionOutcome& outcome) {
        if (!self) {
            logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture, u"captureArea completion: self deallocated"_s);
            frozenSession->invalidate();
            hidden->restore();
            return;
        }
        self->completeFrozenAreaSelection(outcome, frozenSession, hidden, context, saveDirectory, prefetchedContentTask, switches);
    });
}

void ScreenCaptureViewModel::completeFrozenAreaSelection(const AreaSelectionOutcome& outcome, const FrozenSessionPtr& frozenSession,
                                                         const HiddenSessionPtr& hidden, const CaptureContext& context,
                                                         const QString& saveDirectory, ShareableContentTask prefetchedContentTask,
                                                         const CaptureSwitches& switches)
{
    if (!outcome) {
        cancelLazyAreaSnapshotTasks(true);
        frozenSession->invalidate();
        hidden->restore();
        if (outcome.error().kind() == CaptureError::Kind::cancelled)
            m_logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Area capture cancelled by user"_s);
        else
            m_logger->log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture,
                          u"Area selection ended without a selection: "_s + outcome.error().description());
        setLastCaptureResult(CaptureResult::failure(outcome.error()));
        m_isAreaSelectionActive = false;
        return;
    }
    const AreaSelectionResult& result = *outcome;
    CaptureContext captureContext = context;
    if (const std::optional<WindowCaptureTarget> window = result.target.window())
        captureContext = contextForPID(window->ownerPID, window->title);
    else
        DadevovizaLastAreaStore::save(result.rect(), *m_defaults);
    cancelLazyAreaSnapshotTasks(false);

    // The capture starts once the overlay's completion has returned.
    QPointer<ScreenCaptureViewModel> self(this);
    QTimer::singleShot(0, this, [self, result, frozenSession, hidden, captureContext, saveDirectory, prefetchedContentTask, switches] {
        if (!self) {
            frozenSession->invalidate();
            hidden->restore();
            return;
        }
        self->runFrozenAreaCapture(result, frozenSession, hidden, captureContext, saveDirectory, prefetchedContentTask, switches);
    });
    m_isAreaSelectionActive = false;
}

void ScreenCaptureViewModel::runFrozenAreaCapture(const AreaSelectionResult& selection, const FrozenSessionPtr& frozenSession,
                                                  const HiddenSessionPtr& hidden, const CaptureContext& context,
                                                  const QString& saveDirectory, ShareableContentTask prefetchedContentTask,
                                                  const CaptureSwitches& switches)
{
    setCapturing(true);
    TempCaptureManager& temp = m_tempCaptureManager ? *m_tempCaptureManager : TempCaptureManager::shared();
    const QString folder = temp.resolveSaveDirectory(CaptureType::screenshot, saveDirectory);
    const ImageFormat format = resolvedFormat();

    QPointer<ScreenCaptureViewModel> self(this);
    auto finish = [self, frozenSession, hidden](const CaptureResult& result) {
        if (self)
            self->finishFrozenAreaCapture(result, frozenSession, hidden);
        else
            hidden->restore();
    };

    if (const std::optional<WindowCaptureTarget> window = selection.target.window()) {
        m_logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Application mode target selected"_s,
                      {{u"windowID"_s, window->windowID}, {u"rect"_s, AreaSelectionGeometry::sizeDescription(window->frame)}});
        m_captureManager->captureWindow(*window, folder, std::nullopt, format, switches, prefetchedContentTask, std::nullopt,
                                        context, finish);
        return;
    }

    const QRectF rect = selection.rect();
    m_logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Area selected from frozen snapshot"_s,
                  {{u"rect"_s, AreaSelectionGeometry::sizeDescription(rect)}});

    if (!selection.spansMultipleDisplays() && !frozenSession->containsSnapshot(selection.displayID)) {
        if (m_lazyAreaSnapshotFailedDisplayIDs.contains(selection.displayID)) {
            m_logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                          u"Using live area capture fallback after lazy snapshot failure"_s, {{u"displayID"_s, selection.displayID}});
            m_captureManager->captureArea(rect, folder, std::nullopt, format, switches, prefetchedContentTask, context, finish);
            return;
        }
        frozenSession->invalidate();
        setCapturing(false);
        setLastCaptureResult(CaptureResult::failure(CaptureError::captureFailed(L10n::ScreenCapture::selectionOutsideDisplayBounds())));
        m_logger->log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture, u"Area selection completed without a frozen snapshot"_s,
                      {{u"displayID"_s, selection.displayID}});
        m_lazyAreaSnapshotFailedDisplayIDs.clear();
        hidden->restore();
        return;
    }

    auto cropAndSave = [self, selection, frozenSession, hidden, context, folder, format, finish] {
        if (!self) {
            hidden->restore();
            return;
        }
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        self->cropSelection(selection, frozenSession->allSnapshots(),
                            [self, selection, frozenSession, hidden, context, folder, format, finish,
                             started](FrozenAreaCaptureSession::CropResult crop) {
                                if (!crop) {
                                    self->failFrozenAreaCapture(crop.error(), frozenSession, hidden);
                                    return;
                                }
                                self->m_logger->log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture,
                                                    u"Frozen area crop completed"_s,
                                                    {{u"duration_ms"_s, started->elapsed()},
                                                     {u"mode"_s, selection.spansMultipleDisplays() ? u"composite"_s : u"single"_s},
                                                     {u"width"_s, crop->image.width()},
                                                     {u"height"_s, crop->image.height()}});
                                self->m_captureManager->saveImage(
                                    crop->image, folder, std::nullopt, format, crop->scaleFactor, true, context,
                                    [finish](std::expected<QString, CaptureError> saved) {
                                        finish(saved ? CaptureResult::success(*saved) : CaptureResult::failure(saved.error()));
                                    });
                            });
    };

    if (selection.spansMultipleDisplays()) {
        ensureFrozenSnapshots(selection.displayIDs, frozenSession, prefetchedContentTask, switches,
                              [self, frozenSession, hidden, cropAndSave](std::optional<CaptureError> error) {
                                  if (!self) {
                                      hidden->restore();
                                      return;
                                  }
                                  if (error)
                                      self->failFrozenAreaCapture(*error, frozenSession, hidden);
                                  else
                                      cropAndSave();
                              });
        return;
    }
    cropAndSave();
}

void ScreenCaptureViewModel::finishFrozenAreaCapture(const CaptureResult& result, const FrozenSessionPtr& frozenSession,
                                                     const HiddenSessionPtr& hidden)
{
    frozenSession->invalidate();
    setCapturing(false);
    setLastCaptureResult(result);
    if (result.isSuccess())
        playCaptureSound();
    m_lazyAreaSnapshotFailedDisplayIDs.clear();
    hidden->restore();
}

void ScreenCaptureViewModel::failFrozenAreaCapture(const CaptureError& error, const FrozenSessionPtr& frozenSession,
                                                   const HiddenSessionPtr& hidden)
{
    frozenSession->invalidate();
    setCapturing(false);
    setLastCaptureResult(CaptureResult::failure(error));
    m_logger->log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture, u"Frozen area crop failed: "_s + error.description());
    m_lazyAreaSnapshotFailedDisplayIDs.clear();
    hidden->restore();
}

void ScreenCaptureViewModel::ensureFrozenSnapshots(const std::set<uint32_t>& displayIDs, const FrozenSessionPtr& frozenSession,
                                                   ShareableContentTask prefetchedContentTask, const CaptureSwitches& switches,
                                                   std::function<void(std::optional<CaptureError>)> done)
{
    std::set<uint32_t> missing = frozenSession->missingSnapshotDisplayIDs(displayIDs);
    if (missing.empty()) {
        done(std::nullopt);
        return;
    }
    auto started = std::make_shared<QElapsedTimer>();
    started->start();

    if (!switches.showCursor && !switches.excludeDesktopIcons && !switches.excludeDesktopWidgets) {
        for (const uint32_t displayID : missing)
            selection().withDisplayOverlayHidden(displayID, [&] {
                if (auto snapshots = grabFastDisplaySnapshots({displayID}))
                    for (FrozenDisplaySnapshot& snapshot : *snapshots)
                        frozenSession->addSnapshot(std::move(snapshot));
            });
        missing = frozenSession->missingSnapshotDisplayIDs(displayIDs);
    }

    QPointer<ScreenCaptureViewModel> self(this);
    auto conclude = [self, displayIDs, frozenSession, started, done] {
        if (!frozenSession->missingSnapshotDisplayIDs(displayIDs).empty()) {
            done(CaptureError::noDisplayFound());
            return;
        }
        if (self) {
            const qint64 elapsed = started->elapsed();
            self->m_logger->log(elapsed > 50 ? DiagnosticLogLevel::warning : DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                                u"Cross-display frozen snapshots ensured"_s,
                                {{u"displayCount"_s, displayIDs.size()}, {u"duration_ms"_s, elapsed}, {u"target_ms"_s, u"50"_s}});
        }
        done(std::nullopt);
    };
    if (missing.empty()) {
        conclude();
        return;
    }
    const DisplaySnapshotRequest request = snapshotRequest(missing, switches);
    m_captureManager->captureDisplaySnapshots(request, prefetchedContentTask,
                                              [frozenSession, conclude, done](std::expected<FrozenSnapshots, CaptureError> taken) {
                                                  if (!taken) {
                                                      done(taken.error());
                                                      return;
                                                  }
                                                  for (auto& [id, snapshot] : *taken)
                                                      frozenSession->addSnapshot(std::move(snapshot));
                                                  conclude();
                                              });
}
