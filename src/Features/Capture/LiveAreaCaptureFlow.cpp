#include "Features/Capture/LiveAreaCaptureFlow.h"

#include "Features/Capture/AreaSelectionPresenter.h"
#include "Features/Capture/CaptureSettings.h"
#include "Features/Capture/FastDisplaySnapshots.h"
#include "Features/Capture/HiddenWindowSession.h"
#include "Features/Capture/LiveSelectionBackdrops.h"
#include "Platform/ScreenCaptureServices.h"
#include "Services/Capture/AreaSelection/AreaSelectionScreen.h"
#include "Services/Capture/DadevovizaLastAreaStore.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <algorithm>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;

LiveAreaCaptureFlow::LiveAreaCaptureFlow(CaptureFlowDependencies dependencies, AreaCaptureRequest request,
                                         std::vector<ImmediateMenuBarPopoverCapture> popovers)
    : m_deps(std::move(dependencies)), m_request(std::move(request)), m_popovers(std::move(popovers))
{
}

void LiveAreaCaptureFlow::start()
{
    m_deps.publishSessionID(QUuid::createUuid());

    AreaSelectionSessionOptions options;
    options.mode = SelectionMode::dadevoviza;
    options.applicationConfiguration =
        AreaSelectionApplicationConfiguration{m_request.contentTask, m_request.switches.excludeOwnApplication, m_popovers};
    options.initialInteractionMode = m_request.initialInteractionMode;
    options.dismissesAfterSelection = false;
    options.allowsRepeatAreaCompletion = true;

    if (m_deps.captureManager->services().desktopShowsThroughOverlays) {
        startSelection(std::move(options));
        return;
    }
    // Nothing of the desktop shows through the overlays: the selection is made over a picture of it.
    takeLiveSelectionBackdrops(*m_deps.captureManager, m_request.switches.excludeOwnApplication, m_request.contentTask, *m_deps.logger,
                               DiagnosticLogCategory::capture,
                               [flow = weak_from_this(), hidden = m_request.hidden,
                                options = std::move(options)](std::map<uint32_t, AreaSelectionBackdrop> backdrops) mutable {
                                   const std::shared_ptr<LiveAreaCaptureFlow> self = flow.lock();
                                   if (!self || !self->ownerAlive()) {
                                       hidden->restore();
                                       return;
                                   }
                                   options.backdrops = std::move(backdrops);
                                   self->startSelection(std::move(options));
                               });
}

void LiveAreaCaptureFlow::startSelection(AreaSelectionSessionOptions options)
{
    std::weak_ptr<AreaSelectionPresenter> presenter = m_deps.selectionPresenter;
    m_deps.selectionPresenter->startSelection(
        std::move(options), [flow = weak_from_this(), presenter, hidden = m_request.hidden](const AreaSelectionOutcome& outcome) {
            const std::shared_ptr<LiveAreaCaptureFlow> self = flow.lock();
            if (!self || !self->ownerAlive()) {
                hidden->restore();
                // A completed live session leaves its overlays on screen for the capture; with
                // nobody left to capture, take them down.
                if (auto overlay = presenter.lock(); overlay && outcome)
                    overlay->cancelSelection();
                return;
            }
            self->completeSelection(outcome);
        });
}

void LiveAreaCaptureFlow::completeSelection(const AreaSelectionOutcome& outcome)
{
    if (!outcome) {
        m_request.hidden->restore();
        if (outcome.error().kind() == CaptureError::Kind::cancelled)
            m_deps.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Live area capture cancelled by user"_s);
        else {
            m_deps.logger->log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture,
                               u"Area selection ended without a selection: "_s + outcome.error().description());
            m_deps.selectionPresenter->cancelSelection();  // a completion leaves the live overlays ordered in
        }
        m_deps.publishResult(CaptureResult::failure(outcome.error()));
        m_deps.setAreaSelectionActive(false);
        end();
        return;
    }
    const AreaSelectionResult result = *outcome;
    CaptureContext captureContext = m_request.context;
    std::vector<FrozenDisplaySnapshot> snapshots;
    if (const std::optional<WindowCaptureTarget> window = result.target.window()) {
        captureContext = m_deps.contextForPID(window->ownerPID, window->title);
    } else {
        DadevovizaLastAreaStore::save(result.rect(), *m_deps.defaults);
        // The screen as it was at release, while the completed overlay is still ordered in.
        snapshots = captureMouseUpSnapshots(result);
    }
    m_deps.selectionPresenter->cancelSelection();

    QTimer::singleShot(0, m_deps.owner.data(),
                       [self = shared_from_this(), result, snapshots = std::move(snapshots), captureContext]() mutable {
                           self->capture(result, std::move(snapshots), captureContext);
                       });
    m_deps.setAreaSelectionActive(false);
}

void LiveAreaCaptureFlow::capture(const AreaSelectionResult& selection, std::vector<FrozenDisplaySnapshot> snapshots,
                                  const CaptureContext& context)
{
    m_deps.setCapturing(true);
    const QString folder = m_deps.captureDirectory(m_request.saveDirectory);
    auto finish = [self = shared_from_this()](const CaptureResult& captured) {
        if (!self->ownerAlive()) {
            self->m_request.hidden->restore();
            return;
        }
        self->m_deps.setCapturing(false);
        self->m_deps.publishResult(captured);
        if (captured.isSuccess())
            self->m_deps.playCaptureSound();
        self->m_request.hidden->restore();
        if (const QString* file = captured.filePath())
            self->m_deps.handleCapturedFile(*file);
        self->end();
    };
    if (const std::optional<WindowCaptureTarget> window = selection.target.window()) {
        std::optional<ImmediateMenuBarPopoverCapture> popover;
        for (const ImmediateMenuBarPopoverCapture& capture : m_popovers)
            if (capture.target.windowID == window->windowID) {
                popover = capture;
                break;
            }
        m_deps.captureManager->captureWindow(*window,
                                             {.saveDirectory = folder, .format = m_deps.settings->resolvedFormat(),
                                              .switches = m_request.switches, .prefetchedContentTask = m_request.contentTask,
                                              .context = context},
                                             popover, finish);
        return;
    }
    captureRectFromSnapshots(selection, std::move(snapshots), folder, context, finish);
}

std::vector<FrozenDisplaySnapshot> LiveAreaCaptureFlow::captureMouseUpSnapshots(const AreaSelectionResult& selection)
{
    const CaptureSwitches& switches = m_request.switches;
    if (switches.showCursor || switches.excludeDesktopIcons || switches.excludeDesktopWidgets)
        return {};
    const std::set<uint32_t> displays =
        selection.spansMultipleDisplays() ? selection.displayIDs : std::set<uint32_t>{selection.displayID};
    QElapsedTimer grab;
    grab.start();
    std::optional<std::vector<FrozenDisplaySnapshot>> snapshots = m_deps.snapshots->grab(displays);
    if (!snapshots) {
        // All or nothing: the displays come from one grab, so any display without an image sends
        // the selection to the live capture. The log names a display that is gone, when one is.
        const std::set<uint32_t> connected = m_deps.snapshots->connectedDisplayIDs();
        const auto missing = std::ranges::find_if(displays, [&](uint32_t id) { return !connected.contains(id); });
        const uint32_t failed = missing != displays.end() ? *missing : selection.displayID;
        m_deps.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                           u"Mouse-up fast snapshot unavailable; falling back to captureArea"_s, {{u"displayID"_s, failed}});
        return {};
    }
    m_deps.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Mouse-up fast snapshots grabbed"_s,
                       {{u"displays"_s, snapshots->size()}, {u"grabMs"_s, grab.elapsed()}});
    return std::move(*snapshots);
}

void LiveAreaCaptureFlow::captureRectFresh(const AreaSelectionResult& selection, const QString& folder,
                                           const CaptureContext& selectionContext, std::function<void(CaptureResult)> done)
{
    m_deps.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Area captured live"_s,
                       {{u"rect"_s, AreaSelectionGeometry::sizeDescription(selection.rect())}});
    m_deps.captureManager->captureArea(selection.rect(),
                                       {.saveDirectory = folder, .format = m_deps.settings->resolvedFormat(),
                                        .switches = m_request.switches, .prefetchedContentTask = m_request.contentTask,
                                        .context = selectionContext},
                                       std::move(done));
}

void LiveAreaCaptureFlow::captureRectFromSnapshots(const AreaSelectionResult& selection, std::vector<FrozenDisplaySnapshot> snapshots,
                                                   const QString& folder, const CaptureContext& selectionContext,
                                                   std::function<void(CaptureResult)> done)
{
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    if (snapshots.empty()) {
        captureRectFresh(selection, folder, selectionContext, std::move(done));
        return;
    }
    auto cropStarted = std::make_shared<QElapsedTimer>();
    cropStarted->start();
    const FrozenAreaCaptureSession session = FrozenAreaCaptureSession::fromSnapshots(std::move(snapshots));
    m_deps.snapshots->cropSelection(
        selection, session.allSnapshots(),
        [self = shared_from_this(), selection, folder, selectionContext, done, started, cropStarted](FrozenAreaCaptureSession::CropResult crop) {
            if (!crop) {
                self->m_deps.logger->log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture,
                                         u"Mouse-up snapshot crop failed; falling back to captureArea: "_s + crop.error().description());
                self->captureRectFresh(selection, folder, selectionContext, done);
                return;
            }
            const bool composite = selection.spansMultipleDisplays();
            self->m_deps.logger->log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"Frozen area crop completed"_s,
                                     {{u"duration_ms"_s, cropStarted->elapsed()},
                                      {u"mode"_s, composite ? u"composite"_s : u"single"_s},
                                      {u"width"_s, crop->image.width()},
                                      {u"height"_s, crop->image.height()}});
            self->m_deps.captureManager->saveImage(
                ImageSaveRequest{.image = crop->image,
                                 .saveDirectory = folder,
                                 .format = self->m_deps.settings->resolvedFormat(),
                                 .scaleFactor = crop->scaleFactor,
                                 .context = selectionContext},
                [self, selection, composite, started, done](std::expected<QString, CaptureError> saved) {
                    if (self->ownerAlive())
                        self->m_deps.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                                                 u"Area captured from mouse-up fast snapshot"_s,
                                                 {{u"rect"_s, AreaSelectionGeometry::sizeDescription(selection.rect())},
                                                  {u"spanMultiple"_s, composite},
                                                  {u"cropSaveMs"_s, started->elapsed()}});
                    done(saved ? CaptureResult::success(*saved) : CaptureResult::failure(saved.error()));
                });
        });
}

void LiveAreaCaptureFlow::captureSelectionImage(const AreaSelectionResult& selection, std::vector<FrozenDisplaySnapshot> mouseUpSnapshots,
                                                std::function<void(SelectionImageResult)> done)
{
    if (const std::optional<WindowCaptureTarget> window = selection.target.window())
        for (const ImmediateMenuBarPopoverCapture& capture : m_popovers)
            if (capture.target.windowID == window->windowID) {
                done(SelectionImage{capture.image, capture.scaleFactor});
                return;
            }

    const QRectF rect = selection.rect();
    CaptureSwitches fresh = m_request.switches;
    fresh.showCursor = false;
    auto captureFresh = [self = shared_from_this(), rect, fresh, done] {
        self->m_deps.captureManager->captureAreaAsImage(rect, fresh, self->m_request.contentTask,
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
    m_deps.snapshots->cropSelection(selection, session.allSnapshots(),
                                    [self = shared_from_this(), done, captureFresh](FrozenAreaCaptureSession::CropResult crop) {
                                        if (crop) {
                                            done(SelectionImage{crop->image, crop->scaleFactor});
                                            return;
                                        }
                                        self->m_deps.logger->log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture,
                                                                 u"Mouse-up snapshot crop failed; falling back to captureAreaAsImage: "_s
                                                                     + crop.error().description());
                                        captureFresh();
                                    });
}

void LiveAreaCaptureFlow::end()
{
    if (ownerAlive())
        m_deps.ended(this);
}

double LiveAreaCaptureFlow::captureScaleFactor(const QImage& image, const QRectF& rect)
{
    if (rect.width() > 0)
        return image.width() / rect.width();
    if (rect.height() > 0)
        return image.height() / rect.height();
    if (const QScreen* main = QGuiApplication::primaryScreen())
        return main->devicePixelRatio();
    return 2.0;
}
