#include "Features/Capture/FrozenAreaCaptureFlow.h"

#include "Features/Capture/AreaSelectionPresenter.h"
#include "Features/Capture/CaptureSettings.h"
#include "Features/Capture/FastDisplaySnapshots.h"
#include "Features/Capture/HiddenWindowSession.h"
#include "Features/Capture/LazyFrozenDisplays.h"
#include "Services/Capture/AreaSelection/AreaSelectionScreen.h"
#include "Services/Capture/DadevovizaLastAreaStore.h"
#include "Services/Capture/FrozenAreaCaptureSession.h"
#include "Services/Capture/FrozenDisplaySnapshotCapture.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/ScreenCapture.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace Qt::StringLiterals;

FrozenAreaCaptureFlow::FrozenAreaCaptureFlow(CaptureFlowDependencies dependencies, AreaCaptureRequest request, uint32_t activeDisplayID)
    : m_deps(std::move(dependencies)), m_request(std::move(request)), m_activeDisplayID(activeDisplayID)
{
}

void FrozenAreaCaptureFlow::start(std::chrono::nanoseconds settleDelay)
{
    m_deps.afterWindowsSettled(m_request.hidden, settleDelay,
                               [self = shared_from_this()] {
                                   if (!self->ownerAlive()) {
                                       self->m_deps.logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                                                                u"captureArea: self deallocated"_s);
                                       self->m_request.hidden->restore();
                                       self->m_deps.selectionPresenter->cancelSelection();
                                       return;
                                   }
                                   self->prepareSnapshot();
                               });
}

void FrozenAreaCaptureFlow::prepareSnapshot()
{
    m_deps.setCapturing(true);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    const CaptureSwitches& switches = m_request.switches;
    if (!m_request.contentTask)
        m_request.contentTask =
            m_deps.captureManager->prefetchShareableContent(switches.excludeDesktopIcons || switches.excludeDesktopWidgets, false);

    const DisplaySnapshotRequest request = displaySnapshotRequest({m_activeDisplayID}, switches);

    FrozenAreaCaptureSession::prepare(
        *m_deps.captureManager, request, m_request.contentTask,
        [self = shared_from_this(), started](std::expected<FrozenAreaCaptureSession, CaptureError> prepared) {
            if (!self->ownerAlive()) {
                self->m_request.hidden->restore();
                return;
            }
            const CaptureFlowDependencies& deps = self->m_deps;
            if (!prepared) {
                deps.setCapturing(false);
                deps.setAreaSelectionActive(false);
                deps.publishResult(CaptureResult::failure(prepared.error()));
                self->m_request.hidden->restore();
                deps.logger->log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture,
                                 u"Frozen area capture setup failed: "_s + prepared.error().description());
                self->end();
                return;
            }
            deps.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Frozen area snapshot prepared"_s,
                             {{u"displayID"_s, self->m_activeDisplayID},
                              {u"duration_ms"_s, started->elapsed()},
                              {u"mode"_s, u"screencapturekit"_s}});
            deps.setCapturing(false);
            self->m_frozenSession = std::make_shared<FrozenAreaCaptureSession>(std::move(*prepared));
            self->startSelection();
        });
}

void FrozenAreaCaptureFlow::startSelection()
{
    m_lazy = std::make_shared<LazyFrozenDisplays>(m_deps, m_frozenSession, m_request.contentTask, m_request.switches);
    m_lazy->begin();

    // The overlay keeps its options past the session: they reach the freezes weakly.
    const std::weak_ptr<LazyFrozenDisplays> lazy = m_lazy;
    AreaSelectionSessionOptions options;
    options.mode = SelectionMode::dadevoviza;
    options.backdrops = m_frozenSession->backdrops();
    options.applicationConfiguration =
        AreaSelectionApplicationConfiguration{m_request.contentTask, m_request.switches.excludeOwnApplication, {}};
    options.initialInteractionMode = m_request.initialInteractionMode;
    options.dismissesAfterSelection = true;
    options.onDisplayActivationRequested = [lazy, owner = m_deps.owner](uint32_t displayID) {
        if (const auto displays = lazy.lock(); displays && owner)
            displays->prepareDisplay(displayID);
    };
    options.onTransitionRecapture = [lazy, owner = m_deps.owner] {
        if (const auto displays = lazy.lock(); displays && owner)
            displays->refreshAfterTransition();
    };
    options.allowsRepeatAreaCompletion = true;
    m_deps.selectionPresenter->startSelection(
        std::move(options), [flow = weak_from_this(), logger = m_deps.logger, frozenSession = m_frozenSession,
                             hidden = m_request.hidden](const AreaSelectionOutcome& outcome) {
            const std::shared_ptr<FrozenAreaCaptureFlow> self = flow.lock();
            if (!self || !self->ownerAlive()) {
                logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture, u"captureArea completion: self deallocated"_s);
                frozenSession->invalidate();
                hidden->restore();
                return;
            }
            self->completeSelection(outcome);
        });
}

void FrozenAreaCaptureFlow::completeSelection(const AreaSelectionOutcome& outcome)
{
    if (!outcome) {
        m_lazy->cancel(true);
        m_frozenSession->invalidate();
        m_request.hidden->restore();
        if (outcome.error().kind() == CaptureError::Kind::cancelled)
            m_deps.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Area capture cancelled by user"_s);
        else
            m_deps.logger->log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture,
                               u"Area selection ended without a selection: "_s + outcome.error().description());
        m_deps.publishResult(CaptureResult::failure(outcome.error()));
        m_deps.setAreaSelectionActive(false);
        end();
        return;
    }
    const AreaSelectionResult& result = *outcome;
    CaptureContext captureContext = m_request.context;
    if (const std::optional<WindowCaptureTarget> window = result.target.window())
        captureContext = m_deps.contextForPID(window->ownerPID, window->title);
    else
        DadevovizaLastAreaStore::save(result.rect(), *m_deps.defaults);
    m_lazy->cancel(false);

    // The capture starts once the overlay's completion has returned.
    QTimer::singleShot(0, m_deps.owner.data(),
                       [self = shared_from_this(), result, captureContext] { self->capture(result, captureContext); });
    m_deps.setAreaSelectionActive(false);
}

void FrozenAreaCaptureFlow::capture(const AreaSelectionResult& selection, const CaptureContext& context)
{
    m_deps.setCapturing(true);
    m_folder = m_deps.captureDirectory(m_request.saveDirectory);
    m_format = m_deps.settings->resolvedFormat();
    const QString& folder = m_folder;
    const ImageFormat& format = m_format;

    auto finish = [self = shared_from_this()](const CaptureResult& result) {
        if (self->ownerAlive())
            self->finishCapture(result);
        else
            self->m_request.hidden->restore();
    };

    if (const std::optional<WindowCaptureTarget> window = selection.target.window()) {
        m_deps.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Application mode target selected"_s,
                           {{u"windowID"_s, window->windowID}, {u"rect"_s, AreaSelectionGeometry::sizeDescription(window->frame)}});
        m_deps.captureManager->captureWindow(*window,
                                             {.saveDirectory = folder, .format = format, .switches = m_request.switches,
                                              .prefetchedContentTask = m_request.contentTask, .context = context},
                                             std::nullopt, finish);
        return;
    }

    const QRectF rect = selection.rect();
    m_deps.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Area selected from frozen snapshot"_s,
                       {{u"rect"_s, AreaSelectionGeometry::sizeDescription(rect)}});

    if (!selection.spansMultipleDisplays() && !m_frozenSession->containsSnapshot(selection.displayID)) {
        if (m_lazy->failedDisplayIDs().contains(selection.displayID)) {
            m_deps.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                               u"Using live area capture fallback after lazy snapshot failure"_s, {{u"displayID"_s, selection.displayID}});
            m_deps.captureManager->captureArea(rect,
                                               {.saveDirectory = folder, .format = format, .switches = m_request.switches,
                                                .prefetchedContentTask = m_request.contentTask, .context = context},
                                               finish);
            return;
        }
        m_frozenSession->invalidate();
        m_deps.setCapturing(false);
        m_deps.publishResult(CaptureResult::failure(CaptureError::captureFailed(L10n::ScreenCapture::selectionOutsideDisplayBounds())));
        m_deps.logger->log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture, u"Area selection completed without a frozen snapshot"_s,
                           {{u"displayID"_s, selection.displayID}});
        clearFailures();
        m_request.hidden->restore();
        end();
        return;
    }

    if (selection.spansMultipleDisplays()) {
        ensureSnapshots(selection.displayIDs, [self = shared_from_this(), selection, context, finish](std::optional<CaptureError> error) {
            if (!self->ownerAlive()) {
                self->m_request.hidden->restore();
                return;
            }
            if (error)
                self->failCapture(*error);
            else
                self->cropAndSave(selection, context, finish);
        });
        return;
    }
    cropAndSave(selection, context, finish);
}

void FrozenAreaCaptureFlow::cropAndSave(const AreaSelectionResult& selection, const CaptureContext& context,
                                        std::function<void(const CaptureResult&)> finish)
{
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    m_deps.snapshots->cropSelection(
        selection, m_frozenSession->allSnapshots(),
        [self = shared_from_this(), selection, context, finish, started](FrozenAreaCaptureSession::CropResult crop) {
            if (!crop) {
                self->failCapture(crop.error());
                return;
            }
            self->m_deps.logger->log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"Frozen area crop completed"_s,
                                     {{u"duration_ms"_s, started->elapsed()},
                                      {u"mode"_s, selection.spansMultipleDisplays() ? u"composite"_s : u"single"_s},
                                      {u"width"_s, crop->image.width()},
                                      {u"height"_s, crop->image.height()}});
            self->m_deps.captureManager->saveImage(ImageSaveRequest{.image = crop->image,
                                                                    .saveDirectory = self->m_folder,
                                                                    .format = self->m_format,
                                                                    .scaleFactor = crop->scaleFactor,
                                                                    .context = context},
                                                   [finish](std::expected<QString, CaptureError> saved) {
                                                       finish(saved ? CaptureResult::success(*saved)
                                                                    : CaptureResult::failure(saved.error()));
                                                   });
        });
}

void FrozenAreaCaptureFlow::finishCapture(const CaptureResult& result)
{
    m_frozenSession->invalidate();
    m_deps.setCapturing(false);
    m_deps.publishResult(result);
    if (result.isSuccess())
        m_deps.playCaptureSound();
    clearFailures();
    m_request.hidden->restore();
    if (const QString* file = result.filePath())
        m_deps.handleCapturedFile(*file);
    end();
}

void FrozenAreaCaptureFlow::failCapture(const CaptureError& error)
{
    m_frozenSession->invalidate();
    m_deps.setCapturing(false);
    m_deps.publishResult(CaptureResult::failure(error));
    m_deps.logger->log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture, u"Frozen area crop failed: "_s + error.description());
    clearFailures();
    m_request.hidden->restore();
    end();
}

void FrozenAreaCaptureFlow::ensureSnapshots(const std::set<uint32_t>& displayIDs, std::function<void(std::optional<CaptureError>)> done)
{
    std::set<uint32_t> missing = m_frozenSession->missingSnapshotDisplayIDs(displayIDs);
    if (missing.empty()) {
        done(std::nullopt);
        return;
    }
    auto started = std::make_shared<QElapsedTimer>();
    started->start();

    const CaptureSwitches& switches = m_request.switches;
    if (!switches.showCursor && !switches.excludeDesktopIcons && !switches.excludeDesktopWidgets) {
        for (const uint32_t displayID : missing)
            m_deps.selectionPresenter->withDisplayOverlayHidden(displayID, [&] {
                if (auto snapshots = m_deps.snapshots->grab({displayID}))
                    for (FrozenDisplaySnapshot& snapshot : *snapshots)
                        m_frozenSession->addSnapshot(std::move(snapshot));
            });
        missing = m_frozenSession->missingSnapshotDisplayIDs(displayIDs);
    }

    auto conclude = [self = shared_from_this(), displayIDs, started, done] {
        if (!self->m_frozenSession->missingSnapshotDisplayIDs(displayIDs).empty()) {
            done(CaptureError::noDisplayFound());
            return;
        }
        if (self->ownerAlive()) {
            const qint64 elapsed = started->elapsed();
            self->m_deps.logger->log(elapsed > 50 ? DiagnosticLogLevel::warning : DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                                     u"Cross-display frozen snapshots ensured"_s,
                                     {{u"displayCount"_s, displayIDs.size()}, {u"duration_ms"_s, elapsed}, {u"target_ms"_s, u"50"_s}});
        }
        done(std::nullopt);
    };
    if (missing.empty()) {
        conclude();
        return;
    }
    m_deps.captureManager->captureDisplaySnapshots(displaySnapshotRequest(missing, switches), m_request.contentTask,
                                                   [self = shared_from_this(), conclude, done](std::expected<FrozenSnapshots, CaptureError> taken) {
                                                       if (!taken) {
                                                           done(taken.error());
                                                           return;
                                                       }
                                                       for (auto& [id, snapshot] : *taken)
                                                           self->m_frozenSession->addSnapshot(std::move(snapshot));
                                                       conclude();
                                                   });
}

void FrozenAreaCaptureFlow::clearFailures()
{
    if (m_lazy)
        m_lazy->clearFailures();
}

void FrozenAreaCaptureFlow::end()
{
    if (ownerAlive())
        m_deps.ended(this);
}
