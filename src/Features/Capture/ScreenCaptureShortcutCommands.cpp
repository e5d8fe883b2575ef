#include "Features/Capture/ScreenCaptureShortcutCommands.h"

#include "Features/Capture/AreaSelectionPresenter.h"
#include "Features/Capture/HiddenWindowSession.h"
#include "Features/Capture/LazyFrozenDisplays.h"
#include "Features/Capture/LiveSelectionBackdrops.h"
#include "Features/Capture/OCRCaptureFlow.h"
#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Services/Capture/ImageFormatOption.h"
#include "Services/Capture/WindowSelectionQueryService.h"
#include "Platform/X11/OverlayWindowState.h"
#include "Platform/Core/UserDefaults.h"
#include "Features/Preferences/CloudUploadHistoryWindowController.h"
#include "Features/Recording/RecordingShortcutCommands.h"
#include "Services/Capture/AreaSelection/AreaSelectionScreen.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Capture/FrozenAreaCaptureSession.h"
#include "Services/Capture/FrozenDisplaySnapshotCapture.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureCoordinator.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Shared/Localization/Texts/Actions.h"
#include "Shared/Localization/Texts/ForegroundCutout.h"
#include "Shared/Localization/Texts/ScreenCapture.h"
#include "Shared/Localization/Texts/ScrollingCapture.h"

#include <QPointer>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The smallest rectangle of whole points that holds `rect`.
QRectF integralRect(const QRectF& rect)
{
    const double left = std::floor(rect.left());
    const double top = std::floor(rect.top());
    return QRectF(QPointF(left, top), QPointF(std::ceil(rect.right()), std::ceil(rect.bottom())));
}

// Starts a selection on the live screen: a recording's or a scrolling capture's area. Where the
// overlays are full-screen windows (a Wayland client cannot place them), nothing of the desktop
// shows through them, so the area is chosen over a picture of every display, taken first; when
// that picture fails, on the live screen. A view model or overlay gone by then ends the flow: our
// windows come back and the selection is no longer active.
void startLiveSelection(ScreenCaptureManager& manager, QPointer<ScreenCaptureViewModel> self,
                        std::weak_ptr<AreaSelectionPresenter> presenter, std::shared_ptr<HiddenWindowSession> hidden,
                        AreaSelectionSessionOptions options, ShareableContentTask content, bool excludeOwnApplication,
                        DiagnosticLogger* logger, DiagnosticLogCategory category,
                        std::function<void(const AreaSelectionOutcome&)> completion)
{
    auto start = [self, presenter, hidden, options = std::move(options),
                  completion = std::move(completion)](std::map<uint32_t, AreaSelectionBackdrop> backdrops) mutable {
        const std::shared_ptr<AreaSelectionPresenter> overlay = presenter.lock();
        if (!self || !overlay) {
            hidden->restore();
            if (self)
                self->setAreaSelectionActive(false);
            return;
        }
        options.backdrops = std::move(backdrops);
        overlay->startSelection(std::move(options), std::move(completion));
    };
    if (!OverlayWindowState::coversOutputAsFullScreen()) {
        start({});
        return;
    }
    takeLiveSelectionBackdrops(manager, excludeOwnApplication, std::move(content), *logger, category, std::move(start));
}

// The windows a recording entry ordered out, as the view model hid them.
class ViewModelHiddenWindows final : public RecordingHiddenWindows {
public:
    explicit ViewModelHiddenWindows(std::shared_ptr<HiddenWindowSession> session) : m_session(std::move(session)) {}
    void restore() override { m_session->restore(); }
    const std::shared_ptr<HiddenWindowSession>& session() const { return m_session; }

private:
    std::shared_ptr<HiddenWindowSession> m_session;
};

const std::shared_ptr<HiddenWindowSession>& hiddenSession(const std::shared_ptr<RecordingHiddenWindows>& hidden)
{
    return static_cast<const ViewModelHiddenWindows&>(*hidden).session();
}

class ViewModelRecordingEntryHost final : public RecordingEntryHost {
public:
    explicit ViewModelRecordingEntryHost(ScreenCaptureViewModel& viewModel) : m_viewModel(viewModel) {}

    bool hasScreenPermission() const override { return m_viewModel.hasPermission(); }
    void requestScreenPermission() override { m_viewModel.requestPermission(); }
    bool isSelectionActive() const override { return m_viewModel.isAreaSelectionActive(); }
    void setSelectionActive(bool active) override { m_viewModel.setAreaSelectionActive(active); }
    DiagnosticLogger& entryLogger() const override { return m_viewModel.logger(); }
    UserDefaults& entryDefaults() const override { return m_viewModel.defaults(); }

    std::shared_ptr<RecordingHiddenWindows> hideOwnWindowsForRecording() override
    {
        return std::make_shared<ViewModelHiddenWindows>(
            m_viewModel.hideVisibleNormalWindowsIfNeeded(m_viewModel.shouldHideOwnWindowsForRecordingToolbarFlow()));
    }
    void afterOwnWindowsSettled(const std::shared_ptr<RecordingHiddenWindows>& hidden, std::function<void()> work) override
    {
        m_viewModel.afterWindowsSettled(hiddenSession(hidden), m_viewModel.windowHideSettleDelay(), std::move(work));
    }
    std::function<void()> selectionCanceller() const override
    {
        return [presenter = std::weak_ptr<AreaSelectionPresenter>(m_viewModel.selectionPresenter())] {
            if (auto overlay = presenter.lock())
                overlay->cancelSelection();
        };
    }
    ShareableContentTask prefetchRecordingContent() override { return m_viewModel.captureManager().prefetchShareableContent(false, false); }
    void startLiveSelection(AreaSelectionSessionOptions options, ShareableContentTask content, bool excludeOwnApplication,
                            std::shared_ptr<RecordingHiddenWindows> hidden,
                            std::function<void(const AreaSelectionOutcome&)> completion) override
    {
        ::startLiveSelection(m_viewModel.captureManager(), &m_viewModel, m_viewModel.selectionPresenter(), hiddenSession(hidden),
                             std::move(options), std::move(content), excludeOwnApplication, &m_viewModel.logger(),
                             DiagnosticLogCategory::recording, std::move(completion));
    }

private:
    ScreenCaptureViewModel& m_viewModel;
};

} // namespace

std::shared_ptr<RecordingEntryHost> makeRecordingEntryHost(ScreenCaptureViewModel& viewModel)
{
    return std::make_shared<ViewModelRecordingEntryHost>(viewModel);
}

ScreenCaptureShortcutCommands::ScreenCaptureShortcutCommands(ScreenCaptureViewModel& viewModel, ScreenCaptureShortcutHost host,
                                                             ScreenCaptureShortcutServices services,
                                                             std::function<void()> activateApplication)
    : m_viewModel(viewModel), m_host(std::move(host)), m_services(std::move(services)),
      m_activateApplication(std::move(activateApplication))
{
    Q_ASSERT(m_host.exportDirectoryForCommand && m_host.captureDirectory && m_host.frontmostContext && m_host.contextForPID
             && m_host.setCapturing && m_host.setLastCaptureResult && m_host.playCaptureSound && m_host.handleCapturedFile);
    Q_ASSERT(m_services.recording && m_services.scrolling && m_services.cloudUploads
             && m_services.availability);
}

void ScreenCaptureShortcutCommands::toggleCloudUploads()
{
    if (!m_services.cloudUploads->toggleWindow())
        return;
    if (m_activateApplication)
        m_activateApplication();
}

// --- Scrolling capture entries

bool ScreenCaptureShortcutCommands::canBeginScrollingCapture()
{
    if (m_services.scrolling->isActive()) {
        if (m_services.showWarningToast)
            m_services.showWarningToast(L10n::ScrollingCapture::toastSessionAlreadyActive());
        return false;
    }
    if (m_viewModel.isAreaSelectionActive()) {
        m_viewModel.logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture,
                                 u"captureScrolling blocked: area selection active"_s);
        return false;
    }
    return true;
}

ShareableContentTask ScreenCaptureShortcutCommands::prefetchScrollingCaptureContent()
{
    return m_viewModel.captureManager().prefetchShareableContent(m_viewModel.excludesDesktopIcons() || m_viewModel.excludesDesktopWidgets(),
                                                                 false);
}

void ScreenCaptureShortcutCommands::beginScrollingCaptureSession(const QRectF& rect, ShareableContentTask prefetchedContentTask,
                                                                 std::shared_ptr<HiddenWindowSession> hiddenWindowSession)
{
    m_services.scrolling->beginSession(rect, m_viewModel.resolvedFormat(), CaptureContext{}, std::move(prefetchedContentTask),
                                       [hiddenWindowSession] {
                                           if (hiddenWindowSession)
                                               hiddenWindowSession->restore();
                                       });
}

void ScreenCaptureShortcutCommands::captureScrolling()
{
    if (!canBeginScrollingCapture())
        return;
    m_viewModel.setAreaSelectionActive(true);
    m_viewModel.logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Scrolling capture flow started"_s,
                             {{u"format"_s, m_viewModel.resolvedFormat().fileExtension().toString()}});
    ShareableContentTask prefetched = prefetchScrollingCaptureContent();
    const std::shared_ptr<HiddenWindowSession> hidden = m_viewModel.hideVisibleNormalWindowsIfNeeded(true);
    QPointer<ScreenCaptureViewModel> self(&m_viewModel);
    // The logger outlives the view model; the steps below may run after it is gone.
    DiagnosticLogger* logger = &m_viewModel.logger();
    std::weak_ptr<AreaSelectionPresenter> presenter = m_viewModel.selectionPresenter();
    ScreenCaptureShortcutCommands* commands = this;
    m_viewModel.afterWindowsSettled(hidden, m_viewModel.windowHideSettleDelay(), [self, logger, presenter, commands, hidden, prefetched] {
        if (!self) {
            logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture, u"captureScrolling: self deallocated"_s);
            hidden->restore();
            if (auto overlay = presenter.lock())
                overlay->cancelSelection();
            return;
        }
        AreaSelectionSessionOptions options;
        options.mode = SelectionMode::scrollingCapture;
        options.initialInteractionMode = AreaSelectionInteractionMode::manualRegion;
        options.dismissesAfterSelection = true;
        options.allowsRepeatAreaCompletion = false;
        startLiveSelection(
            self->captureManager(), self, presenter, hidden, std::move(options), prefetched, true, logger,
            DiagnosticLogCategory::capture, [self, logger, commands, hidden, prefetched](const AreaSelectionOutcome& outcome) {
                if (!self) {
                    logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                                u"captureScrolling completion: self deallocated"_s);
                    hidden->restore();
                    return;
                }
                self->setAreaSelectionActive(false);
                if (!outcome) {
                    self->logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                                       u"Scrolling capture cancelled by user"_s);
                    commands->m_host.setLastCaptureResult(CaptureResult::failure(CaptureError::cancelled()));
                    hidden->restore();
                    return;
                }
                self->beginScrollingCaptureSession(outcome->rect(), prefetched, hidden);
            });
    });
}

void ScreenCaptureShortcutCommands::captureScrolling(const QRectF& selectedScreenRect)
{
    if (!canBeginScrollingCapture())
        return;
    const QRectF rect = integralRect(selectedScreenRect.normalized());
    if (rect.width() < 1 || rect.height() < 1) {
        captureScrolling();
        return;
    }
    m_viewModel.logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Scrolling capture flow started from selection"_s,
                             {{u"format"_s, m_viewModel.resolvedFormat().fileExtension().toString()},
                              {u"rect"_s, u"%1x%2"_s.arg(qint64(rect.width())).arg(qint64(rect.height()))}});
    ShareableContentTask prefetched = prefetchScrollingCaptureContent();
    const std::shared_ptr<HiddenWindowSession> hidden = m_viewModel.hideVisibleNormalWindowsIfNeeded(true);
    QPointer<ScreenCaptureViewModel> self(&m_viewModel);
    m_viewModel.afterWindowsSettled(hidden, m_viewModel.windowHideSettleDelay(), [self, hidden, rect, prefetched] {
        if (!self) {
            hidden->restore();
            return;
        }
        self->beginScrollingCaptureSession(rect, prefetched, hidden);
    });
}

// --- Text recognition and cutout entries

void ScreenCaptureShortcutCommands::captureOCR()
{
    OCRCaptureFlow::start(m_viewModel, m_services.ocr);
}

// --- Object cutout

ObjectCutoutOutputImage resolveObjectCutoutOutputImage(const ForegroundCutoutResult& result, bool autoCropEnabled)
{
    if (!autoCropEnabled || result.autoCropDecision != ForegroundAutoCropDecision::suggested || !result.suggestedAutoCropRect)
        return {result.fullCanvasImage, false};
    const QRect rect = integralRect(*result.suggestedAutoCropRect).toRect();
    if (rect.width() <= 0 || rect.height() <= 0)
        return {result.fullCanvasImage, false};
    const QRect inside = rect.intersected(result.fullCanvasImage.rect());
    if (inside != rect)
        return {result.fullCanvasImage, false, rect};
    QImage cropped = result.fullCanvasImage.copy(rect);
    if (cropped.isNull())
        return {result.fullCanvasImage, false, rect};
    return {std::move(cropped), true};
}

ObjectCutoutOutputFormat resolvedCutoutOutputFormat(const std::optional<QString>& storedFormat)
{
    const ImageFormat format = imageFormatForSetting(storedFormat);
    if (format.kind() == ImageFormat::Kind::jpeg)
        return {ImageFormat::png(), true};
    return {format, false};
}

std::pair<AppToastStyle, QString> cutoutFailureToast(const std::expected<CaptureError, ForegroundCutoutError>& error)
{
    if (error)
        return {AppToastStyle::error, L10n::ForegroundCutout::genericFailure()};
    switch (error.error().kind) {
    case ForegroundCutoutError::Kind::unsupportedOS:
        return {AppToastStyle::warning, L10n::ForegroundCutout::unsupportedOS()};
    case ForegroundCutoutError::Kind::noSubjectDetected:
        return {AppToastStyle::warning, L10n::ForegroundCutout::noSubjectDetectedTryTighterArea()};
    case ForegroundCutoutError::Kind::imageConversionFailed:
        return {AppToastStyle::error, L10n::ForegroundCutout::unableToProcessImageTryAgain()};
    case ForegroundCutoutError::Kind::cutoutFailed:
        return {AppToastStyle::error, L10n::ForegroundCutout::cutoutFailed(error.error().underlyingDescription)};
    }
    return {AppToastStyle::error, L10n::ForegroundCutout::genericFailure()};
}

// What one object cutout carries from step to step.
struct ScreenCaptureShortcutCommands::CutoutFlow {
    QString exportDirectory;
    CaptureContext context;
    CaptureSwitches switches;
    ShareableContentTask contentTask;
    std::vector<ImmediateMenuBarPopoverCapture> popovers;
    std::shared_ptr<HiddenWindowSession> hidden;
};

void ScreenCaptureShortcutCommands::captureObjectCutout()
{
    ScreenCaptureViewModel& model = m_viewModel;
    if (model.isAreaSelectionActive()) {
        model.logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture,
                           u"captureObjectCutout blocked: area selection active"_s);
        return;
    }
    if (!m_services.extractForeground) {
        m_services.availability->reportUnavailable(L10n::Actions::captureSubject(), DiagnosticLogCategory::capture);
        return;
    }
    const std::optional<QString> folder = m_host.exportDirectoryForCommand();
    if (!folder)
        return;
    auto flow = std::make_shared<CutoutFlow>();
    flow->exportDirectory = *folder;
    flow->context = m_host.frontmostContext();
    model.setAreaSelectionActive(true);
    model.logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Object cutout flow started"_s);
    flow->switches = model.screenshotSwitches();
    flow->switches.showCursor = false;
    flow->contentTask = model.captureManager().prefetchShareableContent(
        flow->switches.excludeDesktopIcons || flow->switches.excludeDesktopWidgets, false);
    flow->popovers = model.grabMenuBarPopovers(flow->switches.excludeOwnApplication);
    flow->hidden = model.hideVisibleNormalWindowsIfNeeded(flow->switches.excludeOwnApplication);

    QPointer<ScreenCaptureViewModel> self(&model);
    // The logger outlives the view model; the steps below may run after it is gone.
    DiagnosticLogger* logger = &model.logger();
    std::weak_ptr<AreaSelectionPresenter> presenter = model.selectionPresenter();
    ScreenCaptureShortcutCommands* commands = this;
    model.afterWindowsSettled(flow->hidden, model.windowHideSettleDelay(), [self, logger, presenter, commands, flow] {
        if (!self) {
            logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture, u"captureObjectCutout: self deallocated"_s);
            flow->hidden->restore();
            if (auto overlay = presenter.lock())
                overlay->cancelSelection();
            return;
        }
        AreaSelectionSessionOptions options;
        options.mode = SelectionMode::dadevoviza;
        options.applicationConfiguration =
            AreaSelectionApplicationConfiguration{flow->contentTask, flow->switches.excludeOwnApplication, flow->popovers};
        options.initialInteractionMode = AreaSelectionInteractionMode::manualRegion;
        options.dismissesAfterSelection = false;
        options.allowsRepeatAreaCompletion = false;
        auto present = [self, logger, presenter, commands, flow](AreaSelectionSessionOptions options) {
            self->selectionPresenter()->startSelection(
                std::move(options), [self, logger, presenter, commands, flow](const AreaSelectionOutcome& outcome) {
                    if (!self) {
                        logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                                    u"captureObjectCutout completion: self deallocated"_s);
                        flow->hidden->restore();
                        if (auto overlay = presenter.lock(); overlay && outcome)
                            overlay->cancelSelection();
                        return;
                    }
                    commands->completeObjectCutoutSelection(flow, outcome);
                });
        };
        ScreenCaptureManager& manager = self->captureManager();
        if (manager.services().desktopShowsThroughOverlays) {
            present(std::move(options));
            return;
        }
        // Nothing of the desktop shows through the overlays: the object is chosen over a picture of it.
        takeLiveSelectionBackdrops(manager, flow->switches.excludeOwnApplication, flow->contentTask, *logger, DiagnosticLogCategory::capture,
                                   [self, logger, flow, present = std::move(present),
                                    options = std::move(options)](std::map<uint32_t, AreaSelectionBackdrop> backdrops) mutable {
                                       if (!self) {
                                           logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                                                       u"captureObjectCutout: self deallocated"_s);
                                           flow->hidden->restore();
                                           return;
                                       }
                                       options.backdrops = std::move(backdrops);
                                       present(std::move(options));
                                   });
    });
}

void ScreenCaptureShortcutCommands::completeObjectCutoutSelection(const std::shared_ptr<CutoutFlow>& flow,
                                                                  const AreaSelectionOutcome& outcome)
{
    ScreenCaptureViewModel& model = m_viewModel;
    if (!outcome) {
        model.setAreaSelectionActive(false);
        flow->hidden->restore();
        if (outcome.error().kind() != CaptureError::Kind::cancelled)
            model.selectionPresenter()->cancelSelection();
        model.logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Object cutout capture cancelled"_s);
        m_host.setLastCaptureResult(CaptureResult::failure(CaptureError::cancelled()));
        return;
    }
    const AreaSelectionResult selection = *outcome;
    if (const std::optional<WindowCaptureTarget> window = selection.target.window())
        flow->context = m_host.contextForPID(window->ownerPID, window->title);
    captureObjectCutoutImage(flow, selection);
}

void ScreenCaptureShortcutCommands::captureObjectCutoutImage(const std::shared_ptr<CutoutFlow>& flow, const AreaSelectionResult& selection)
{
    ScreenCaptureViewModel& model = m_viewModel;
    std::vector<FrozenDisplaySnapshot> snapshots = model.captureLiveMouseUpSnapshots(
        selection, false, flow->switches.excludeDesktopIcons, flow->switches.excludeDesktopWidgets);
    model.selectionPresenter()->cancelSelection();
    m_host.setCapturing(true);
    QPointer<ScreenCaptureViewModel> self(&model);
    ScreenCaptureShortcutCommands* commands = this;
    model.captureLiveSelectionImage(selection, std::move(snapshots), flow->popovers, flow->switches, flow->contentTask,
                                    [self, commands, flow](SelectionImageResult captured) {
                                        if (!self) {
                                            flow->hidden->restore();
                                            return;
                                        }
                                        if (!captured) {
                                            commands->failObjectCutout(flow, captured.error());
                                            return;
                                        }
                                        if (!*captured || (*captured)->image.isNull()) {
                                            const QString text = L10n::ScreenCapture::unableToCaptureSelectedArea();
                                            commands->m_host.setCapturing(false);
                                            commands->m_host.setLastCaptureResult(CaptureResult::failure(CaptureError::captureFailed(text)));
                                            if (commands->m_services.showToast)
                                                commands->m_services.showToast(text, AppToastStyle::error);
                                            if (commands->m_services.playFailureSound)
                                                commands->m_services.playFailureSound();
                                            commands->endObjectCutout(flow);
                                            return;
                                        }
                                        commands->cutOut(flow, **captured);
                                    });
}

void ScreenCaptureShortcutCommands::cutOut(const std::shared_ptr<CutoutFlow>& flow, const SelectionImage& captured)
{
    QPointer<ScreenCaptureViewModel> self(&m_viewModel);
    ScreenCaptureShortcutCommands* commands = this;
    const double scaleFactor = captured.scaleFactor;
    m_services.extractForeground(captured.image, [self, commands, flow, scaleFactor](ForegroundCutoutOutcome outcome) {
        if (!self) {
            flow->hidden->restore();
            return;
        }
        if (!outcome) {
            commands->failObjectCutout(flow, std::unexpected(outcome.error()));
            return;
        }
        ScreenCaptureViewModel& model = *self;
        const bool autoCrop = model.isBackgroundCutoutAutoCropEnabled();
        const ObjectCutoutOutputImage output = resolveObjectCutoutOutputImage(*outcome, autoCrop);
        if (const std::optional<QRect> rect = output.failedCropRect)
            model.logger().log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                               u"Object cutout auto-crop skipped because crop operation failed"_s,
                               {{u"rect"_s, u"(%1, %2, %3, %4)"_s.arg(QString::number(rect->x(), 'f', 1), QString::number(rect->y(), 'f', 1),
                                                                      QString::number(rect->width(), 'f', 1),
                                                                      QString::number(rect->height(), 'f', 1))}});
        model.logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Object cutout auto-crop evaluation"_s,
                           {{u"autoCropEnabled"_s, autoCrop ? u"true"_s : u"false"_s},
                            {u"decision"_s, rawValue(outcome->autoCropDecision)},
                            {u"autoCropApplied"_s, output.didAutoCrop ? u"true"_s : u"false"_s}});
        const ObjectCutoutOutputFormat format = resolvedCutoutOutputFormat(model.defaults().string(CaptureSettingKeys::dadevovizaFormat.name()));
        if (format.didOverrideFromJPEG)
            model.logger().log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                               u"Object cutout format overridden to PNG because JPEG does not support transparency"_s);
        const QString folder = commands->m_host.captureDirectory(flow->exportDirectory);
        model.captureManager().saveImage(
            ImageSaveRequest{.image = output.image,
                             .saveDirectory = folder,
                             .format = format.format,
                             .scaleFactor = scaleFactor,
                             .context = flow->context},
            [self, commands, flow](std::expected<QString, CaptureError> saved) {
                if (!self) {
                    flow->hidden->restore();
                    return;
                }
                const CaptureResult result = saved ? CaptureResult::success(*saved) : CaptureResult::failure(saved.error());
                commands->m_host.setLastCaptureResult(result);
                commands->m_host.setCapturing(false);
                if (!saved) {
                    if (commands->m_services.showToast)
                        commands->m_services.showToast(saved.error().description(), AppToastStyle::error);
                    if (commands->m_services.playFailureSound)
                        commands->m_services.playFailureSound();
                } else {
                    commands->m_host.playCaptureSound();
                }
                commands->endObjectCutout(flow);
                if (saved)
                    commands->m_host.handleCapturedFile(*saved);
            });
    });
}

void ScreenCaptureShortcutCommands::failObjectCutout(const std::shared_ptr<CutoutFlow>& flow,
                                                     const std::expected<CaptureError, ForegroundCutoutError>& error)
{
    ScreenCaptureViewModel& model = m_viewModel;
    const QString description = error ? error->description() : error.error().description();
    m_host.setCapturing(false);
    m_host.setLastCaptureResult(CaptureResult::failure(CaptureError::captureFailed(description)));
    const auto [style, message] = cutoutFailureToast(error);
    if (m_services.showToast)
        m_services.showToast(message, style);
    if (error)
        model.logger().logError(DiagnosticLogCategory::capture, *error, u"Object cutout capture failed"_s);
    else
        model.logger().logError(DiagnosticLogCategory::capture, error.error(), u"Object cutout capture failed"_s);
    if (m_services.playFailureSound)
        m_services.playFailureSound();
    endObjectCutout(flow);
}

void ScreenCaptureShortcutCommands::endObjectCutout(const std::shared_ptr<CutoutFlow>& flow)
{
    m_viewModel.setAreaSelectionActive(false);
    flow->hidden->restore();
}
