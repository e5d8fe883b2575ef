#include "Features/Capture/ScreenCaptureViewModel.h"

#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"
#include "Features/Capture/ActiveWindowCaptureFlow.h"
#include "Features/Capture/CaptureSettings.h"
#include "Features/Capture/FastDisplaySnapshots.h"
#include "Features/Capture/FrozenAreaCaptureFlow.h"
#include "Features/Capture/FullscreenCaptureFlow.h"
#include "Features/Capture/InlineAreaCaptureFlow.h"
#include "Features/Capture/LazyFrozenDisplays.h"
#include "Features/Capture/LiveAreaCaptureFlow.h"
#include "Features/Capture/SmartElementCaptureFlow.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Platform/ScreenTopology.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"
#include "Services/Capture/FrozenDisplaySnapshotCapture.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureCoordinator.h"
#include "Platform/X11/KeyboardLayout.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/WindowList.h"
#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/Capture/CaptureRequest.h"
#include "Services/Capture/DadevovizaLastAreaStore.h"
#include "Services/Notifications/SystemNotificationService.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Preferences/CaptureType.h"
#include "Services/Capture/WindowSelectionQueryService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/PostCapture/PostCaptureActionHandling.h"
#include "Services/Sound/SoundManager.h"
#include "Shared/Localization/Texts/Actions.h"
#include "Shared/Localization/Texts/Recording.h"
#include "Shared/Localization/Texts/ScreenCapture.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

ScreenCaptureViewModel::ScreenCaptureViewModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_dependencies(std::move(dependencies))
{
    Dependencies& d = m_dependencies;
    Q_ASSERT(d.captureManager && d.defaults && d.logger && d.fileAccessManager && d.tempCaptureManager && d.inlineAnnotate
             && d.selectionPresenter);
    m_captureManager = d.captureManager;
    m_defaults = d.defaults;
    m_logger = d.logger;
    m_shortcutManager = d.shortcutManager;
    m_quickAccessManager = d.quickAccessManager;
    m_postCaptureHandler = d.postCaptureHandler;
    m_fileAccessManager = d.fileAccessManager;
    m_tempCaptureManager = d.tempCaptureManager;
    m_inlineAnnotate = d.inlineAnnotate;
    m_selectionPresenter = d.selectionPresenter;
    m_recordingEntryHost = makeRecordingEntryHost(*this);
    m_settings = std::make_unique<CaptureSettings>(*m_defaults);
    m_snapshots = std::make_shared<FastDisplaySnapshots>(this, *m_captureManager, m_selectionPresenter, d.runInBackground);
    m_flowDependencies = makeFlowDependencies();
    // The commands share the flows' callbacks, and add what only they need.
    m_shortcutCommands = std::make_unique<ScreenCaptureShortcutCommands>(
        *this,
        ScreenCaptureShortcutHost{
            .exportDirectoryForCommand = [this] { return exportDirectoryForCommand(); },
            .captureDirectory = m_flowDependencies.captureDirectory,
            .frontmostContext = [this] { return currentFrontmostContext(); },
            .contextForPID = m_flowDependencies.contextForPID,
            .setCapturing = m_flowDependencies.setCapturing,
            .setLastCaptureResult = [this](std::optional<CaptureResult> result) { setLastCaptureResult(std::move(result)); },
            .playCaptureSound = m_flowDependencies.playCaptureSound,
            .handleCapturedFile = m_flowDependencies.handleCapturedFile,
        },
        d.shortcutServices, d.ownWindows.value_or(OwnWindowOperations::qt()).activateApplication);

    m_selectedFormat = imageFormatOptionFromRaw(m_defaults->string(CaptureSettingKeys::dadevovizaFormat.name()).value_or(QString()))
                           .value_or(ImageFormatOption::png);

    if (!d.grabMenuBarPopovers)
        m_windowQueries = std::make_unique<WindowSelectionQueryService>(*m_captureManager);

    m_fileAccessManager->ensureExportLocationInitialized();
    m_saveDirectory = m_fileAccessManager->resolvedExportDirectoryURL();

    if (m_shortcutManager) {
        KeyboardShortcutManager& shortcuts = *m_shortcutManager;
        m_fullscreenShortcut = shortcuts.fullscreenShortcut();
        m_areaShortcut = shortcuts.areaShortcut();
        m_scrollingCaptureShortcut = shortcuts.scrollingCaptureShortcut();
        m_recordingShortcut = shortcuts.recordingShortcut();
        m_pauseResumeRecordingShortcut = shortcuts.shortcut(GlobalShortcutKind::pauseResumeRecording);
        m_togglePenRecordingShortcut = shortcuts.shortcut(GlobalShortcutKind::togglePenRecording);
        m_restartRecordingShortcut = shortcuts.shortcut(GlobalShortcutKind::restartRecording);
        m_deleteRecordingShortcut = shortcuts.shortcut(GlobalShortcutKind::deleteRecording);
        m_objectCutoutShortcut = shortcuts.objectCutoutShortcut();
    }

    connect(m_captureManager, &ScreenCaptureManager::hasPermissionChanged, this, &ScreenCaptureViewModel::setHasPermission,
            Qt::QueuedConnection);

    if (d.checksPermissionAtStart)
        QTimer::singleShot(0, this, [this] { updatePermissionState(); });
}

ScreenCaptureViewModel::~ScreenCaptureViewModel() = default;

// --- Published state

void ScreenCaptureViewModel::setHasPermission(bool value)
{
    m_hasPermission = value;
    emit hasPermissionChanged(value);  // announced also when unchanged, as every assignment is
}

void ScreenCaptureViewModel::setCapturing(bool value)
{
    m_isCapturing = value;
    emit isCapturingChanged(value);
}

void ScreenCaptureViewModel::setSaveDirectory(const QString& directory)
{
    m_saveDirectory = directory;
    emit saveDirectoryChanged(directory);
}

void ScreenCaptureViewModel::setLastCaptureResult(std::optional<CaptureResult> result)
{
    m_lastCaptureResult = std::move(result);
    emit lastCaptureResultChanged();
}

// --- Permission

void ScreenCaptureViewModel::updatePermissionState(std::function<void()> done)
{
    QPointer<ScreenCaptureViewModel> self(this);
    m_captureManager->checkPermission(false, [self, done = std::move(done)] {
        if (self)
            self->setHasPermission(self->m_captureManager->hasPermission());
        if (done)
            done();
    });
}

void ScreenCaptureViewModel::requestPermission()
{
    QPointer<ScreenCaptureViewModel> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        self->m_captureManager->requestPermission([self](bool) {
            if (self)
                self->updatePermissionState();
        });
    });
}

// --- Settings

ImageFormat ScreenCaptureViewModel::resolvedFormat() const { return m_settings->resolvedFormat(); }
bool ScreenCaptureViewModel::showsCursorInDadevovizas() const { return m_settings->showsCursorInDadevovizas(); }
bool ScreenCaptureViewModel::includesOwnAppInDadevovizas() const { return m_settings->includesOwnAppInDadevovizas(); }
bool ScreenCaptureViewModel::includesOwnAppInRecordings() const { return m_settings->includesOwnAppInRecordings(); }
bool ScreenCaptureViewModel::freezesAreaCapture() const { return m_settings->freezesAreaCapture(); }
bool ScreenCaptureViewModel::excludesDesktopIcons() const { return m_settings->excludesDesktopIcons(); }
bool ScreenCaptureViewModel::isBackgroundCutoutAutoCropEnabled() const { return m_settings->isBackgroundCutoutAutoCropEnabled(); }
bool ScreenCaptureViewModel::excludesDesktopWidgets() const { return m_settings->excludesDesktopWidgets(); }
CaptureSwitches ScreenCaptureViewModel::screenshotSwitches() const { return m_settings->screenshotSwitches(); }

bool ScreenCaptureViewModel::shouldHideOwnWindowsForRecordingToolbarFlow() const
{
    return !includesOwnAppInDadevovizas() && !includesOwnAppInRecordings();
}

// --- Own windows

std::shared_ptr<HiddenWindowSession> ScreenCaptureViewModel::hideVisibleNormalWindowsIfNeeded(bool hide)
{
    return HiddenWindowSession::hideVisibleNormalWindowsIfNeeded(
        hide, m_dependencies.ownWindows.value_or(OwnWindowOperations::qt()), *m_logger);
}

void ScreenCaptureViewModel::afterWindowsSettled(const std::shared_ptr<HiddenWindowSession>& session,
                                                 std::chrono::nanoseconds delay, std::function<void()> work)
{
    if (!session || !session->didHideWindows()) {
        QTimer::singleShot(0, qApp, std::move(work));
        return;
    }
    // Whether any of the windows still shows; the window list is read once per check.
    std::function<bool(const std::vector<uintptr_t>&)> anyOnScreen;
    if (std::function<bool(uintptr_t)> onScreen = m_dependencies.isWindowOnScreen) {
        anyOnScreen = [onScreen = std::move(onScreen)](const std::vector<uintptr_t>& numbers) {
            return std::ranges::any_of(numbers, [&](uintptr_t n) { return n != 0 && onScreen(n); });
        };
    } else {
        std::shared_ptr<WindowList> windows = m_captureManager->services().windows;
        anyOnScreen = [windows](const std::vector<uintptr_t>& numbers) {
            if (!windows)
                return false;
            const auto list = windows->windows(WindowListOptions{});
            return std::ranges::any_of(numbers, [&](uintptr_t n) {
                return n != 0 && std::ranges::any_of(list, [&](const WindowInfo& w) { return w.isOnScreen && w.windowId == n; });
            });
        };
    }
    // The display server withdraws the windows on its own time: poll until none of them shows,
    // for at most half a second.
    struct Poll {
        std::vector<uintptr_t> numbers;
        std::function<bool(const std::vector<uintptr_t>&)> anyOnScreen;
        std::function<void()> work;
        QElapsedTimer elapsed;
    };
    auto poll = std::make_shared<Poll>(Poll{session->windowNumbers(), std::move(anyOnScreen), std::move(work), {}});
    const int delayMs = int(std::chrono::ceil<std::chrono::milliseconds>(delay).count());
    QTimer::singleShot(delayMs, qApp, [poll] {
        poll->elapsed.start();
        auto step = std::make_shared<std::function<void()>>();
        *step = [poll, weakStep = std::weak_ptr<std::function<void()>>(step)] {
            const bool shown = poll->anyOnScreen(poll->numbers);
            if (!shown || poll->elapsed.elapsed() > 500) {
                auto work = std::move(poll->work);
                work();
                return;
            }
            if (auto next = weakStep.lock())
                QTimer::singleShot(5, qApp, [next] { (*next)(); });
        };
        (*step)();
    });
}

std::vector<ImmediateMenuBarPopoverCapture> ScreenCaptureViewModel::grabMenuBarPopovers(bool excludeOwnApplication) const
{
    return m_dependencies.grabMenuBarPopovers ? m_dependencies.grabMenuBarPopovers(excludeOwnApplication)
                                              : m_windowQueries->captureImmediateMenuBarPopoverCaptures(excludeOwnApplication);
}

uint32_t ScreenCaptureViewModel::currentActiveDisplayID() const
{
    if (m_dependencies.activeDisplayID)
        return m_dependencies.activeDisplayID();
    const auto topology = m_captureManager->services().topology ? m_captureManager->services().topology->currentTopology()
                                                                 : std::expected<ScreenTopology, ScreenGrabError>{};
    if (!topology || topology->isEmpty())
        return 0;
    // Where the desktop says which display has the focus (on Wayland the program sees the pointer
    // only over its own windows), that one.
    if (const std::shared_ptr<WindowList> windows = m_captureManager->services().windows)
        if (const std::optional<QString> focused = windows->focusedDisplayName())
            for (const DisplayInfo& display : topology->displays())
                if (display.name == *focused)
                    return display.id;
    // The screen under the pointer, matched to its display by name.
    const QPoint pointer = QCursor::pos();
    QScreen* under = QGuiApplication::screenAt(pointer);
    if (!under)
        under = QGuiApplication::primaryScreen();
    if (under)
        for (const DisplayInfo& display : topology->displays())
            if (display.name == under->name())
                return display.id;
    const DisplayInfo* main = topology->mainDisplay();
    return main ? main->id : topology->displays().front().id;
}

CaptureContext ScreenCaptureViewModel::currentFrontmostContext() const
{
    if (m_dependencies.frontmostContext)
        return m_dependencies.frontmostContext();
    const std::shared_ptr<WindowList> windows = m_captureManager->services().windows;
    return windows ? captureContextFromFrontmostApp(*windows) : CaptureContext{};
}

CaptureContext ScreenCaptureViewModel::contextForPID(std::optional<int32_t> pid, std::optional<QString> windowTitle) const
{
    if (m_dependencies.contextForPID)
        return m_dependencies.contextForPID(pid, std::move(windowTitle));
    const std::shared_ptr<WindowList> windows = m_captureManager->services().windows;
    return windows ? captureContextFromPID(*windows, pid, windowTitle) : CaptureContext{std::nullopt, std::move(windowTitle)};
}

void ScreenCaptureViewModel::playCaptureSound()
{
    if (m_dependencies.playCaptureSound)
        m_dependencies.playCaptureSound();
    else
        SoundManager::playDadevovizaCapture();
}

// --- Flows

CaptureFlowDependencies ScreenCaptureViewModel::makeFlowDependencies()
{
    CaptureFlowDependencies d;
    d.owner = this;
    d.captureManager = m_captureManager;
    d.selectionPresenter = m_selectionPresenter;
    d.logger = m_logger;
    d.defaults = m_defaults;
    d.settings = m_settings.get();
    d.postCaptureHandler = m_postCaptureHandler;
    d.clock = m_dependencies.clock;
    d.snapshots = m_snapshots;
    d.setCapturing = [this](bool value) { setCapturing(value); };
    d.publishResult = [this](CaptureResult result) {
        if (const CaptureError* error = result.error(); error && error->kind() != CaptureError::Kind::cancelled
                                                         && m_dependencies.reportCaptureFailure)
            m_dependencies.reportCaptureFailure(*error);
        setLastCaptureResult(std::move(result));
    };
    d.setAreaSelectionActive = [this](bool value) { m_isAreaSelectionActive = value; };
    d.publishSessionID = [this](std::optional<QUuid> id) { m_activeAreaSelectionSessionID = id; };
    d.contextForPID = [this](std::optional<int32_t> pid, std::optional<QString> title) { return contextForPID(pid, std::move(title)); };
    d.captureDirectory = [this](const QString& exportDirectory) { return captureDirectory(exportDirectory); };
    d.playCaptureSound = [this] { playCaptureSound(); };
    d.handleCapturedFile = [this](const QString& filePath) { handleCapturedFile(filePath); };
    d.hideOwnWindows = [this](bool hide) { return hideVisibleNormalWindowsIfNeeded(hide); };
    d.afterWindowsSettled = [this](const std::shared_ptr<HiddenWindowSession>& session, std::chrono::nanoseconds delay,
                                   std::function<void()> work) { afterWindowsSettled(session, delay, std::move(work)); };
    d.windowHideSettleDelay = [this] { return m_windowHideSettleDelay; };
    d.ended = [this](const void* flow) {
        std::erase_if(m_flows, [flow](const std::shared_ptr<void>& running) { return running.get() == flow; });
    };
    return d;
}

std::optional<QString> ScreenCaptureViewModel::exportDirectoryForCommand(const QString& abortedLogText)
{
    const std::optional<QString> folder = m_fileAccessManager->ensureExportDirectoryForOperation(L10n::Recording::chooseSaveLocationMessage());
    if (!folder) {
        setLastCaptureResult(CaptureResult::failure(CaptureError::saveFailed(L10n::ScreenCapture::saveLocationPermissionRequired())));
        if (!abortedLogText.isEmpty())
            logger().log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture, abortedLogText);
        return std::nullopt;
    }
    setSaveDirectory(*folder);
    return folder;
}

QString ScreenCaptureViewModel::captureDirectory(const QString& exportDirectory) const
{
    return m_tempCaptureManager->resolveSaveDirectory(CaptureType::screenshot, exportDirectory);
}

// --- Commands

void ScreenCaptureViewModel::captureFullscreen()
{
    QTimer::singleShot(0, this, [this] { runFullscreenCapture(); });
}

void ScreenCaptureViewModel::captureActiveWindow()
{
    QTimer::singleShot(0, this, [this] { runActiveWindowCapture(); });
}

void ScreenCaptureViewModel::runFullscreenCapture()
{
    const uint32_t displayID = currentActiveDisplayID();
    const std::optional<QString> exportDirectory = exportDirectoryForCommand(u"Fullscreen capture aborted: no save location"_s);
    if (!exportDirectory)
        return;
    runFlow(std::make_shared<FullscreenCaptureFlow>(m_flowDependencies,
                                                    FullscreenCaptureRequest{displayID, *exportDirectory, currentFrontmostContext()}));
}

void ScreenCaptureViewModel::captureSmartElement(const QRectF& rect, std::function<void()> done)
{
    const auto finish = [&done] {
        if (done)
            done();
    };
    if (!(rect.width() > 0) || !(rect.height() > 0)) {
        logger().log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture, u"Smart element capture skipped: empty rect"_s);
        finish();
        return;
    }
    if (m_isAreaSelectionActive || m_isCapturing) {
        logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"captureSmartElement blocked: capture already active"_s);
        finish();
        return;
    }
    const std::optional<QString> exportDirectory = exportDirectoryForCommand();
    if (!exportDirectory) {
        finish();
        return;
    }
    runFlow(std::make_shared<SmartElementCaptureFlow>(m_flowDependencies, m_dependencies.smartElementFeedback,
                                                      SmartElementCaptureRequest{rect, *exportDirectory, currentFrontmostContext()},
                                                      std::move(done)));
}

bool ScreenCaptureViewModel::offersWindowCapture(const QString& command)
{
    const std::shared_ptr<WindowList> windows = m_captureManager->services().windows;
    if (windows && windows->listsWindows())
        return true;
    m_logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture, u"Window capture not offered: the desktop lists no windows"_s,
                  {{u"command"_s, command}});
    if (m_dependencies.shortcutServices.showWarningToast)
        m_dependencies.shortcutServices.showWarningToast(L10n::ScreenCapture::windowCaptureNotOffered());
    return false;
}

void ScreenCaptureViewModel::runActiveWindowCapture()
{
    if (!offersWindowCapture(u"captureActiveWindow"_s))
        return;
    const std::optional<QString> exportDirectory = exportDirectoryForCommand(u"Active window capture aborted: no save location"_s);
    if (!exportDirectory)
        return;
    runFlow(std::make_shared<ActiveWindowCaptureFlow>(m_flowDependencies, *exportDirectory));
}

namespace {

QString initialModeName(AreaSelectionInteractionMode mode)
{
    return mode == AreaSelectionInteractionMode::applicationWindow ? u"application"_s : u"manual"_s;
}

}  // namespace

void ScreenCaptureViewModel::startAreaCapture(AreaSelectionInteractionMode initialInteractionMode)
{
    if (m_isAreaSelectionActive) {
        m_logger->log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"captureArea blocked: already active"_s);
        return;
    }
    const std::optional<QString> folder = exportDirectoryForCommand();
    if (!folder)
        return;
    AreaCaptureRequest request;
    request.saveDirectory = *folder;
    request.initialInteractionMode = initialInteractionMode;
    request.context = currentFrontmostContext();
    m_isAreaSelectionActive = true;
    m_logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Area capture flow started"_s,
                  {{u"format"_s, resolvedFormat().fileExtension()}, {u"initialMode"_s, initialModeName(initialInteractionMode)}});

    const uint32_t activeDisplay = currentActiveDisplayID();
    request.switches = screenshotSwitches();
    const CaptureSwitches& switches = request.switches;
    const bool frozen = freezesAreaCapture();

    // Open popovers close once the overlay takes the focus: grab them first.
    std::vector<ImmediateMenuBarPopoverCapture> popovers;
    if (!frozen)
        popovers = m_dependencies.grabMenuBarPopovers
                       ? m_dependencies.grabMenuBarPopovers(switches.excludeOwnApplication)
                       : m_windowQueries->captureImmediateMenuBarPopoverCaptures(switches.excludeOwnApplication);

    const bool includeDesktopWindows = switches.excludeDesktopIcons || switches.excludeDesktopWidgets;
    request.contentTask = m_captureManager->prefetchShareableContent(includeDesktopWindows, false);

    request.hidden = hideVisibleNormalWindowsIfNeeded(switches.excludeOwnApplication);

    if (!frozen) {
        runFlow(std::make_shared<LiveAreaCaptureFlow>(m_flowDependencies, std::move(request), std::move(popovers)));
        return;
    }

    const auto delay = request.hidden->didHideWindows() ? m_frozenSnapshotWindowHideSettleDelay : std::chrono::nanoseconds(0);
    auto flow = std::make_shared<FrozenAreaCaptureFlow>(m_flowDependencies, std::move(request), activeDisplay);
    m_frozenAreaFlow = flow;
    runFlow(flow, delay);
}

void ScreenCaptureViewModel::cancelLazyAreaSnapshotTasks(bool clearFailures)
{
    const std::shared_ptr<FrozenAreaCaptureFlow> flow = m_frozenAreaFlow.lock();
    if (LazyFrozenDisplays* displays = flow ? flow->lazyDisplays() : nullptr)
        displays->cancel(clearFailures);
    else
        m_activeAreaSelectionSessionID.reset();
}

std::set<uint32_t> ScreenCaptureViewModel::lazyAreaSnapshotTaskDisplayIDs() const
{
    const std::shared_ptr<FrozenAreaCaptureFlow> flow = m_frozenAreaFlow.lock();
    const LazyFrozenDisplays* displays = flow ? flow->lazyDisplays() : nullptr;
    return displays ? displays->taskDisplayIDs() : std::set<uint32_t>{};
}

const std::set<uint32_t>& ScreenCaptureViewModel::lazyAreaSnapshotFailedDisplayIDs() const
{
    static const std::set<uint32_t> none;
    const std::shared_ptr<FrozenAreaCaptureFlow> flow = m_frozenAreaFlow.lock();
    const LazyFrozenDisplays* displays = flow ? flow->lazyDisplays() : nullptr;
    return displays ? displays->failedDisplayIDs() : none;
}

std::shared_ptr<LiveAreaCaptureFlow> ScreenCaptureViewModel::detachedLiveFlow(const CaptureSwitches& switches,
                                                                              ShareableContentTask contentTask,
                                                                              std::vector<ImmediateMenuBarPopoverCapture> popovers)
{
    AreaCaptureRequest request;
    request.switches = switches;
    request.contentTask = std::move(contentTask);
    return std::make_shared<LiveAreaCaptureFlow>(m_flowDependencies, std::move(request), std::move(popovers));
}

std::vector<FrozenDisplaySnapshot> ScreenCaptureViewModel::captureLiveMouseUpSnapshots(const AreaSelectionResult& selection,
                                                                                       bool showCursor, bool excludeDesktopIcons,
                                                                                       bool excludeDesktopWidgets)
{
    CaptureSwitches switches;
    switches.showCursor = showCursor;
    switches.excludeDesktopIcons = excludeDesktopIcons;
    switches.excludeDesktopWidgets = excludeDesktopWidgets;
    return detachedLiveFlow(switches, nullptr)->captureMouseUpSnapshots(selection);
}

void ScreenCaptureViewModel::captureLiveRectFromSnapshots(const AreaSelectionResult& selection,
                                                          std::vector<FrozenDisplaySnapshot> snapshots, const QString& saveDirectory,
                                                          const CaptureSwitches& switches, ShareableContentTask prefetchedContentTask,
                                                          const CaptureContext& selectionContext,
                                                          std::function<void(CaptureResult)> done)
{
    detachedLiveFlow(switches, std::move(prefetchedContentTask))
        ->captureRectFromSnapshots(selection, std::move(snapshots), saveDirectory, selectionContext, std::move(done));
}

void ScreenCaptureViewModel::captureLiveSelectionImage(const AreaSelectionResult& selection,
                                                       std::vector<FrozenDisplaySnapshot> mouseUpSnapshots,
                                                       const std::vector<ImmediateMenuBarPopoverCapture>& immediateMenuBarPopoverCaptures,
                                                       const CaptureSwitches& switches, ShareableContentTask prefetchedContentTask,
                                                       std::function<void(SelectionImageResult)> done)
{
    detachedLiveFlow(switches, std::move(prefetchedContentTask), immediateMenuBarPopoverCaptures)
        ->captureSelectionImage(selection, std::move(mouseUpSnapshots), std::move(done));
}

// --- Commands of the overlay

void ScreenCaptureViewModel::captureApplication()
{
    if (!offersWindowCapture(u"captureApplication"_s))
        return;
    startAreaCapture(AreaSelectionInteractionMode::applicationWindow);
}

void ScreenCaptureViewModel::captureArea()
{
    startInlineAreaAnnotateCapture();
}

void ScreenCaptureViewModel::captureAreaAnnotate()
{
    startInlineAreaAnnotateCapture();
}

std::vector<InlineAreaScreen> ScreenCaptureViewModel::inlineAnnotateQtScreens()
{
    std::vector<InlineAreaScreen> screens;
    if (!QGuiApplication::primaryScreen())
        return screens;
    for (QScreen* screen : QGuiApplication::screens()) {
        InlineAreaScreen entry;
        entry.displayID = AreaSelectionWindow::displayID(*screen);
        entry.frame = AreaSelectionWindow::screenFrame(*screen);
        entry.visibleFrame = AreaSelectionWindow::bottomLeftFromQtGeometry(QRectF(screen->availableGeometry()));
        entry.qtScreen = screen;
        screens.push_back(entry);
    }
    return screens;
}

void ScreenCaptureViewModel::startInlineAreaAnnotateCapture()
{
    if (m_isAreaSelectionActive) {
        m_logger->log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"captureAreaAnnotate blocked: already active"_s);
        return;
    }
    if (ScrollingCaptureCoordinator* scrolling = m_dependencies.shortcutServices.scrolling; scrolling && scrolling->isActive())
        scrolling->cancel();
    const std::optional<QString> folder = exportDirectoryForCommand();
    if (!folder)
        return;
    InlineAreaCaptureServices services;
    services.coordinator = m_inlineAnnotate;
    services.screens = m_dependencies.inlineAnnotateScreens ? m_dependencies.inlineAnnotateScreens : &inlineAnnotateQtScreens;
    services.windowSnapshot = m_dependencies.inlineAnnotateWindowSnapshot;
    if (!services.windowSnapshot)
        services.windowSnapshot = [this](bool excludeOwnApplication) { return m_windowQueries->immediateSnapshot(excludeOwnApplication); };
    services.recordResult = [this](CaptureResult result) { setLastCaptureResult(std::move(result)); };
    runFlow(std::make_shared<InlineAreaCaptureFlow>(m_flowDependencies, std::move(services),
                                                    InlineAreaCaptureRequest{currentActiveDisplayID(), currentFrontmostContext()}),
            m_frozenSnapshotWindowHideSettleDelay);
}

void ScreenCaptureViewModel::handleCapturedFile(const QString& filePath)
{
    // One independent after-capture run per saved file.
    if (m_dependencies.handleCapturedFile) {
        m_dependencies.handleCapturedFile(filePath);
        return;
    }
    Q_ASSERT(m_postCaptureHandler);
    m_postCaptureHandler->handleDadevovizaCapture(QUrl::fromLocalFile(filePath), false, {});
}

// --- Hot keys and the commands that hand over

void ScreenCaptureViewModel::toggleCloudUploadsFromShortcut() { m_shortcutCommands->toggleCloudUploads(); }
// Names what selects an area here: the area shortcut while it works, else the tray menu entry.
QString ScreenCaptureViewModel::repeatAreaNoPreviousSelectionNotice() const
{
    if (m_shortcutManager && m_shortcutManager->isEnabled() && m_shortcutManager->isShortcutEnabled(GlobalShortcutKind::area))
        if (const std::optional<ShortcutConfig> area = m_shortcutManager->shortcut(GlobalShortcutKind::area))
            return L10n::ScreenCapture::repeatAreaNoPreviousSelection(area->displayString(KeyboardLayout::current()));
    return L10n::ScreenCapture::repeatAreaNoPreviousSelectionFromMenu(L10n::Actions::captureArea());
}

void ScreenCaptureViewModel::captureRepeatArea()
{
    if (m_isAreaSelectionActive) {
        m_logger->log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"captureRepeatArea blocked: already active"_s);
        return;
    }
    const std::optional<QRectF> area = DadevovizaLastAreaStore::load(*m_defaults);
    if (!area) {
        m_logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Repeat area capture skipped: no stored area"_s);
        const QString body = repeatAreaNoPreviousSelectionNotice();
        auto showToast = m_dependencies.shortcutServices.showWarningToast;
        auto fallback = [body, showToast](bool delivered) {
            if (!delivered && showToast)
                showToast(body);
        };
        if (m_dependencies.postNotification)
            m_dependencies.postNotification(L10n::Actions::captureRepeatArea(), body, fallback);
        else
            SystemNotificationService::shared().post(L10n::Actions::captureRepeatArea(), body, fallback);
        return;
    }
    const std::optional<QString> folder = exportDirectoryForCommand();
    if (!folder)
        return;
    CaptureRequest request;
    request.context = currentFrontmostContext();
    request.format = resolvedFormat();
    request.switches = screenshotSwitches();
    request.prefetchedContentTask = m_captureManager->prefetchShareableContent(
        request.switches.excludeDesktopIcons || request.switches.excludeDesktopWidgets, false);
    std::shared_ptr<HiddenWindowSession> hidden = hideVisibleNormalWindowsIfNeeded(request.switches.excludeOwnApplication);
    m_logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Repeat area capture started"_s,
                  {{u"rect"_s, QString::number(int(area->width())) + u'x' + QString::number(int(area->height()))}});

    // One turn of the event loop, then the live capture of the stored rectangle.
    QPointer<ScreenCaptureViewModel> self(this);
    const QString exportDirectory = *folder;
    QTimer::singleShot(0, this, [self, hidden, request = std::move(request), rect = *area, exportDirectory]() mutable {
        if (!self) {
            hidden->restore();
            return;
        }
        self->setCapturing(true);
        request.saveDirectory = self->captureDirectory(exportDirectory);
        self->m_captureManager->captureArea(rect, request, [self, hidden](CaptureResult result) {
            if (self) {
                self->setCapturing(false);
                const std::optional<QString> saved = result.filePath() ? std::optional(*result.filePath()) : std::nullopt;
                self->setLastCaptureResult(std::move(result));
                if (saved) {
                    self->playCaptureSound();
                    self->handleCapturedFile(*saved);
                }
            }
            hidden->restore();
        });
    });
}

RecordingShortcutCommands& ScreenCaptureViewModel::recordingCommands() const
{
    return m_dependencies.shortcutServices.recording->shortcutCommands();
}

void ScreenCaptureViewModel::toggleRecordingFromShortcut(AreaSelectionInteractionMode initialInteractionMode)
{
    recordingCommands().toggleRecording(initialInteractionMode, m_recordingEntryHost);
}

void ScreenCaptureViewModel::togglePenRecordingFromShortcut() { recordingCommands().togglePenRecording(); }
void ScreenCaptureViewModel::togglePauseFromShortcut() { recordingCommands().togglePause(); }
void ScreenCaptureViewModel::restartRecordingFromShortcut() { recordingCommands().restartRecording(); }
void ScreenCaptureViewModel::deleteRecordingFromShortcut() { recordingCommands().deleteRecording(); }

void ScreenCaptureViewModel::startRecordingFlow() { startRecordingFlow(AreaSelectionInteractionMode::manualRegion); }
void ScreenCaptureViewModel::startApplicationRecordingFlow() { startRecordingFlow(AreaSelectionInteractionMode::applicationWindow); }

void ScreenCaptureViewModel::startRecordingFlow(AreaSelectionInteractionMode initialInteractionMode)
{
    recordingCommands().startRecordingFlow(initialInteractionMode, m_recordingEntryHost);
}

void ScreenCaptureViewModel::startRecordingFlow(const QRectF& selectedScreenRect)
{
    recordingCommands().startRecordingFlow(selectedScreenRect, m_recordingEntryHost);
}

bool ScreenCaptureViewModel::canBeginScrollingCapture() { return m_shortcutCommands->canBeginScrollingCapture(); }
ShareableContentTask ScreenCaptureViewModel::prefetchScrollingCaptureContent() { return m_shortcutCommands->prefetchScrollingCaptureContent(); }

void ScreenCaptureViewModel::beginScrollingCaptureSession(const QRectF& rect, ShareableContentTask prefetchedContentTask,
                                                          std::shared_ptr<HiddenWindowSession> hiddenWindowSession)
{
    m_shortcutCommands->beginScrollingCaptureSession(rect, std::move(prefetchedContentTask), std::move(hiddenWindowSession));
}

void ScreenCaptureViewModel::captureScrolling() { m_shortcutCommands->captureScrolling(); }
void ScreenCaptureViewModel::captureScrolling(const QRectF& selectedScreenRect) { m_shortcutCommands->captureScrolling(selectedScreenRect); }
void ScreenCaptureViewModel::captureOCR() { m_shortcutCommands->captureOCR(); }
void ScreenCaptureViewModel::captureObjectCutout() { m_shortcutCommands->captureObjectCutout(); }
