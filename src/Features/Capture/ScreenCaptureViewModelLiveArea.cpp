// Live area selection: the overlay over the live screens, the displays of a rectangle grabbed at
// mouse-up and the rectangle cut from those images, else captured afresh.

#include "Features/Capture/ScreenCaptureViewModel.h"

#include "Services/Preferences/CaptureType.h"
#include "Services/Capture/AreaSelection/AreaSelectionScreen.h"
#include "Services/Capture/DadevovizaLastAreaStore.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

void ScreenCaptureViewModel::startLiveAreaSelection(const QString& saveDirectory, ShareableContentTask prefetchedContentTask,
                                                    const CaptureSwitches& switches,
                                                    std::vector<ImmediateMenuBarPopoverCapture> popovers,
                                                    AreaSelectionInteractionMode initialInteractionMode,
                                                    const HiddenSessionPtr& hidden, const CaptureContext& context)
{
    m_activeAreaSelectionSessionID = QUuid::createUuid();

    AreaSelectionSessionOptions options;
    options.mode = SelectionMode::dadevoviza;
    options.applicationConfiguration = AreaSelectionApplicationConfiguration{prefetchedContentTask, switches.excludeOwnApplication, popovers};
    options.initialInteractionMode = initialInteractionMode;
    options.dismissesAfterSelection = false;
    options.allowsRepeatAreaCompletion = true;

    QPointer<ScreenCaptureViewModel> self(this);
    std::weak_ptr<AreaSelectionPresenter> presenter = m_selectionPresenter;
    selection().startSelection(std::move(options), [self, presenter, hidden, context, saveDirectory, prefetchedContentTask, switches,
                                                     popovers](const AreaSelectionOutcome& outcome) {
        if (!self) {
            hidden->restore();
            // A completed live session leaves its overlays on screen for the capture; with
            // nobody left to capture, take them down.
            if (auto overlay = presenter.lock(); overlay && outcome)
                overlay->cancelSelection();
            return;
        }
        self->completeLiveAreaSelection(outcome, hidden, context, saveDirectory, prefetchedContentTask, switches, popovers);
    });
}

void ScreenCaptureViewModel::completeLiveAreaSelection(const AreaSelectionOutcome& outcome, const HiddenSessionPtr& hidden,
                                                       const CaptureContext& context, const QString& saveDirectory,
                                                       ShareableContentTask prefetchedContentTask, const CaptureSwitches& switches,
                                                       const std::vector<ImmediateMenuBarPopoverCapture>& popovers)
{
    if (!outcome) {
        hidden->restore();
        if (outcome.error().kind() == CaptureError::Kind::cancelled)
            m_logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Live area capture cancelled by user"_s);
        else {
            m_logger->log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture,
                          u"Area selection ended without a selection: "_s + outcome.error().description());
            selection().cancelSelection();  // a completion leaves the live overlays ordered in
        }
        setLastCaptureResult(CaptureResult::failure(outcome.error()));
        m_isAreaSelectionActive = false;
        return;
    }
    const AreaSelectionResult result = *outcome;
    CaptureContext captureContext = context;
    std::vector<FrozenDisplaySnapshot> snapshots;
    if (const std::optional<WindowCaptureTarget> window = result.target.window()) {
        captureContext = contextForPID(window->ownerPID, window->title);
    } else {
        DadevovizaLastAreaStore::save(result.rect(), *m_defaults);
        // The screen as it was at release, while the completed overlay is still ordered in.
        snapshots = captureLiveMouseUpSnapshots(result, switches.showCursor, switches.excludeDesktopIcons,
                                                switches.excludeDesktopWidgets);
    }
    selection().cancelSelection();

    QPointer<ScreenCaptureViewModel> self(this);
    QTimer::singleShot(0, this, [self, result, snapshots = std::move(snapshots), hidden, captureContext, saveDirectory,
                                 prefetchedContentTask, switches, popovers]() mutable {
        if (!self) {
            hidden->restore();
            return;
        }
        self->setCapturing(true);
        TempCaptureManager& temp = self->m_tempCaptureManager ? *self->m_tempCaptureManager : TempCaptureManager::shared();
        const QString folder = temp.resolveSaveDirectory(CaptureType::screenshot, saveDirectory);
        auto finish = [self, hidden](const CaptureResult& captured) {
            if (!self) {
                hidden->restore();
                return;
            }
            self->setCapturing(false);
            self->setLastCaptureResult(captured);
            if (captured.isSuccess())
                self->playCaptureSound();
            hidden->restore();
        };
        if (const std::optional<WindowCaptureTarget> window = result.target.window()) {
            std::optional<ImmediateMenuBarPopoverCapture> popover;
            for (const ImmediateMenuBarPopoverCapture& capture : popovers)
                if (capture.target.windowID == window->windowID) {
                    popover = capture;
                    break;
                }
            self->m_captureManager->captureWindow(*window, folder, std::nullopt, self->resolvedFormat(), switches,
                                                  prefetchedContentTask, popover, captureContext, finish);
            return;
        }
        self->captureLiveRectFromSnapshots(result, std::move(snapshots), folder, switches, prefetchedContentTask, captureContext,
                                           finish);
    });
    m_isAreaSelectionActive = false;
}

std::vector<FrozenDisplaySnapshot> ScreenCaptureViewModel::captureLiveMouseUpSnapshots(const AreaSelectionResult& selection,
                                                                                       bool showCursor, bool excludeDesktopIcons,
                                                                                       bool excludeDesktopWidgets)
{
    if (showCursor || excludeDesktopIcons || excludeDesktopWidgets)
        return {};
    const std::set<uint32_t> displays =
        selection.spansMultipleDisplays() ? selection.displayIDs : std::set<uint32_t>{selection.displayID};
    QElapsedTimer grab;
    grab.start();
    std::optional<std::vector<FrozenDisplaySnapshot>> snapshots = grabFastDisplaySnapshots(displays);
    if (!snapshots) {
        // All or nothing: the displays come from one grab, so any display without an image sends
        // the selection to the live capture.
        m_logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                      u"Mouse-up fast snapshot unavailable; falling back to captureArea"_s, {{u"displayID"_s, selection.displayID}});
        return {};
    }
    m_logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Mouse-up fast snapshots grabbed"_s,
                  {{u"displays"_s, snapshots->size()}, {u"grabMs"_s, grab.elapsed()}});
    return std::move(*snapshots);
}

void ScreenCaptureViewModel::captureLiveRectFresh(const AreaSelectionResult& selection, const QString& saveDirectory,
                                                  const CaptureSwitches& switches, ShareableContentTask prefetchedContentTask,
                                                  const CaptureContext& selectionContext, std::function<void(CaptureResult)> done)
{
    m_logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Area captured live"_s,
                  {{u"rect"_s, AreaSelectionGeometry::sizeDescription(selection.rect())}});
    m_captureManager->captureArea(selection.rect(), saveDirectory, std::nullopt, resolvedFormat(), switches, prefetchedContentTask,
                                  selectionContext, std::move(done));
}

void ScreenCaptureViewModel::captureLiveRectFromSnapshots(const AreaSelectionResult& selection,
                                                          std::vector<FrozenDisplaySnapshot> snapshots, const QString& saveDirectory,
                                                          const CaptureSwitches& switches, ShareableContentTask prefetchedContentTask,
                                                          const CaptureContext& selectionContext,
                                                          std::function<void(CaptureResult)> done)
{
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    if (snapshots.empty()) {
        captureLiveRectFresh(selection, saveDirectory, switches, prefetchedContentTask, selectionContext, std::move(done));
        return;
    }
    auto cropStarted = std::make_shared<QElapsedTimer>();
    cropStarted->start();
    const FrozenAreaCaptureSession session = FrozenAreaCaptureSession::fromSnapshots(std::move(snapshots));
    QPointer<ScreenCaptureViewModel> self(this);
    cropSelection(selection, session.allSnapshots(),
                  [self, selection, saveDirectory, switches, prefetchedContentTask, selectionContext, done, started,
                   cropStarted](FrozenAreaCaptureSession::CropResult crop) {
                      if (!crop) {
                          self->m_logger->log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture,
                                              u"Mouse-up snapshot crop failed; falling back to captureArea: "_s
                                                  + crop.error().description());
                          self->captureLiveRectFresh(selection, saveDirectory, switches, prefetchedContentTask, selectionContext,
                                                     done);
                          return;
                      }
                      const bool composite = selection.spansMultipleDisplays();
                      self->m_logger->log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"Frozen area crop completed"_s,
                                          {{u"duration_ms"_s, cropStarted->elapsed()},
                                           {u"mode"_s, composite ? u"composite"_s : u"single"_s},
                                           {u"width"_s, crop->image.width()},
                                           {u"height"_s, crop->image.height()}});
                      self->m_captureManager->saveImage(
                          crop->image, saveDirectory, std::nullopt, self->resolvedFormat(), crop->scaleFactor, true, selectionContext,
                          [self, selection, composite, started, done](std::expected<QString, CaptureError> saved) {
                              if (self)
                                  self->m_logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                                                      u"Area captured from mouse-up fast snapshot"_s,
                                                      {{u"rect"_s, AreaSelectionGeometry::sizeDescription(selection.rect())},
                                                       {u"spanMultiple"_s, composite},
                                                       {u"cropSaveMs"_s, started->elapsed()}});
                              done(saved ? CaptureResult::success(*saved) : CaptureResult::failure(saved.error()));
                          });
                  });
}

void ScreenCaptureViewModel::captureLiveSelectionImage(const AreaSelectionResult& selection,
                                                       std::vector<FrozenDisplaySnapshot> mouseUpSnapshots,
                                                       const std::vector<ImmediateMenuBarPopoverCapture>& immediateMenuBarPopoverCaptures,
                                                       const CaptureSwitches& switches, ShareableContentTask prefetchedContentTask,
                                                       std::function<void(SelectionImageResult)> done)
{
    if (const std::optional<WindowCaptureTarget> window = selection.target.window())
        for (const ImmediateMenuBarPopoverCapture& capture : immediateMenuBarPopoverCaptures)
            if (capture.target.windowID == window->windowID) {
                done(SelectionImage{capture.image, capture.scaleFactor});
                return;
            }

    QPointer<ScreenCaptureViewModel> self(this);
    const QRectF rect = selection.rect();
    CaptureSwitches fresh = switches;
    fresh.showCursor = false;
    auto captureFresh = [self, rect, fresh, prefetchedContentTask, done] {
        self->m_captureManager->captureAreaAsImage(rect, fresh, prefetchedContentTask,
                                                   [rect, done](std::expected<std::optional<QImage>, CaptureError> captured) {
                                                       if (!captured) {
                                                           done(std::unexpected(captured.error()));
                                                           return;
                                                       }
                                                       if (!*captured) {
                                                           done(std::optional<SelectionImage>{});
                                                           return;
                                                       }
                                                       const double scale = captureScaleFactor(**captured, rect);
                                                       done(SelectionImage{**captured, scale});
                                                   });
    };
    if (mouseUpSnapshots.empty()) {
        captureFresh();
        return;
    }
    const FrozenAreaCaptureSession session = FrozenAreaCaptureSession::fromSnapshots(std::move(mouseUpSnapshots));
    cropSelection(selection, session.allSnapshots(), [self, done, captureFresh](FrozenAreaCaptureSession::CropResult crop) {
        if (crop) {
            done(SelectionImage{crop->image, crop->scaleFactor});
            return;
        }
        self->m_logger->log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture,
                            u"Mouse-up snapshot crop failed; falling back to captureAreaAsImage: "_s + crop.error().description());
        captureFresh();
    });
}
