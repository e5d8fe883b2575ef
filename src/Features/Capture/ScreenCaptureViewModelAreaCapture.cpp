// Area capture start: save location, capture settings, content prefetch, own windows hidden, and
// the overlay opened over a frozen display or over the live screens.

#include "Features/Capture/ScreenCaptureViewModel.h"

#include "Services/Capture/AreaSelection/AreaSelectionController.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/WindowSelectionQueryService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

class ControllerPresenter final : public AreaSelectionPresenter {
public:
    explicit ControllerPresenter(AreaSelectionController* controller) : m_controller(controller) {}

    void startSelection(AreaSelectionSessionOptions options, std::function<void(const AreaSelectionOutcome&)> completion) override
    {
        controller().startSelection(std::move(options), std::move(completion));
    }
    void cancelSelection() override { controller().cancelSelection(); }
    void applyBackdrop(const AreaSelectionBackdrop& backdrop, uint32_t displayID, bool animated) override
    {
        controller().applyBackdrop(backdrop, displayID, animated);
    }
    void enableLiveFallbackSelection(uint32_t displayID) override { controller().enableLiveFallbackSelection(displayID); }
    void withDisplayOverlayHidden(uint32_t displayID, const std::function<void()>& perform) override
    {
        controller().withDisplayOverlayHidden(displayID, perform);
    }
    void withDisplayOverlayHiddenAsync(uint32_t displayID, std::function<void(std::function<void()> finished)> perform) override
    {
        controller().withDisplayOverlayHiddenAsync(displayID, std::move(perform));
    }
private:
    AreaSelectionController& controller() const { return m_controller ? *m_controller : AreaSelectionController::shared(); }

    AreaSelectionController* m_controller;
};

QString initialModeName(AreaSelectionInteractionMode mode)
{
    return mode == AreaSelectionInteractionMode::applicationWindow ? u"application"_s : u"manual"_s;
}

}  // namespace

std::shared_ptr<AreaSelectionPresenter> AreaSelectionPresenter::forController(AreaSelectionController* controller)
{
    return std::make_shared<ControllerPresenter>(controller);
}

void ScreenCaptureViewModel::startAreaCapture(AreaSelectionInteractionMode initialInteractionMode)
{
    if (m_isAreaSelectionActive) {
        m_logger->log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"captureArea blocked: already active"_s);
        return;
    }
    const std::optional<QString> folder = exportDirectoryForCommand();
    if (!folder)
        return;
    const CaptureContext context = currentFrontmostContext();
    m_isAreaSelectionActive = true;
    m_logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Area capture flow started"_s,
                  {{u"format"_s, resolvedFormat().fileExtension()}, {u"initialMode"_s, initialModeName(initialInteractionMode)}});

    const uint32_t activeDisplay = currentActiveDisplayID();
    CaptureSwitches switches;
    switches.showCursor = showsCursorInDadevovizas();
    switches.excludeDesktopIcons = excludesDesktopIcons();
    switches.excludeDesktopWidgets = excludesDesktopWidgets();
    switches.excludeOwnApplication = !includesOwnAppInDadevovizas();
    const bool frozen = freezesAreaCapture();

    // Open popovers close once the overlay takes the focus: grab them first.
    std::vector<ImmediateMenuBarPopoverCapture> popovers;
    if (!frozen)
        popovers = m_dependencies.grabMenuBarPopovers
                       ? m_dependencies.grabMenuBarPopovers(switches.excludeOwnApplication)
                       : m_windowQueries->captureImmediateMenuBarPopoverCaptures(switches.excludeOwnApplication);

    const bool includeDesktopWindows = switches.excludeDesktopIcons || switches.excludeDesktopWidgets;
    ShareableContentTask contentTask = m_captureManager->prefetchShareableContent(includeDesktopWindows, false);

    HiddenSessionPtr hidden = hideVisibleNormalWindowsIfNeeded(switches.excludeOwnApplication);

    if (!frozen) {
        startLiveAreaSelection(*folder, contentTask, switches, std::move(popovers), initialInteractionMode, hidden, context);
        return;
    }

    const auto delay = hidden->didHideWindows() ? m_frozenSnapshotWindowHideSettleDelay : std::chrono::nanoseconds(0);
    QPointer<ScreenCaptureViewModel> self(this);
    std::shared_ptr<AreaSelectionPresenter> presenter = m_selectionPresenter;
    DiagnosticLogger* logger = m_logger;
    afterWindowsSettled(hidden, delay,
                        [self, presenter, logger, folder = *folder, contentTask, switches, activeDisplay, initialInteractionMode,
                         hidden, context] {
                            if (!self) {
                                logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                                            u"captureArea: self deallocated"_s);
                                hidden->restore();
                                presenter->cancelSelection();
                                return;
                            }
                            self->startFrozenAreaCaptureAfterSettle(folder, contentTask, switches, activeDisplay,
                                                                    initialInteractionMode, hidden, context);
                        });
}

void ScreenCaptureViewModel::startFrozenAreaCaptureAfterSettle(const QString& saveDirectory, ShareableContentTask contentTask,
                                                               const CaptureSwitches& switches, uint32_t activeDisplay,
                                                               AreaSelectionInteractionMode initialInteractionMode,
                                                               const HiddenSessionPtr& hidden, const CaptureContext& context)
{
    setCapturing(true);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    if (!contentTask)
        contentTask = m_captureManager->prefetchShareableContent(switches.excludeDesktopIcons || switches.excludeDesktopWidgets, false);

    const DisplaySnapshotRequest request = snapshotRequest({activeDisplay}, switches);

    QPointer<ScreenCaptureViewModel> self(this);
    FrozenAreaCaptureSession::prepare(
        m_captureManager, request, contentTask,
        [self, started, saveDirectory, contentTask, switches, activeDisplay, initialInteractionMode, hidden,
         context](std::expected<FrozenAreaCaptureSession, CaptureError> prepared) {
            if (!self) {
                hidden->restore();
                return;
            }
            if (!prepared) {
                self->setCapturing(false);
                self->m_isAreaSelectionActive = false;
                self->setLastCaptureResult(CaptureResult::failure(prepared.error()));
                hidden->restore();
                self->m_logger->log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture,
                                    u"Frozen area capture setup failed: "_s + prepared.error().description());
                return;
            }
            self->m_logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Frozen area snapshot prepared"_s,
                                {{u"displayID"_s, activeDisplay},
                                 {u"duration_ms"_s, started->elapsed()},
                                 {u"mode"_s, u"screencapturekit"_s}});
            self->setCapturing(false);
            auto session = std::make_shared<FrozenAreaCaptureSession>(std::move(*prepared));
            self->startFrozenAreaSelection(session, saveDirectory, contentTask, switches, initialInteractionMode, hidden, context);
        });
}

void ScreenCaptureViewModel::cancelLazyAreaSnapshotTasks(bool clearFailures)
{
    // Only asks the tasks to stop; each also checks the session id itself.
    for (auto& [display, token] : m_lazyAreaSnapshotTasks)
        *token = true;
    m_lazyAreaSnapshotTasks.clear();
    m_activeAreaSelectionSessionID.reset();
    if (clearFailures)
        m_lazyAreaSnapshotFailedDisplayIDs.clear();
}

std::set<uint32_t> ScreenCaptureViewModel::lazyAreaSnapshotTaskDisplayIDs() const
{
    std::set<uint32_t> out;
    for (const auto& [display, token] : m_lazyAreaSnapshotTasks)
        out.insert(display);
    return out;
}
