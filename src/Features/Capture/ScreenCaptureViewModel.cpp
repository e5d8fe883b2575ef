#include "Features/Capture/ScreenCaptureViewModel.h"

#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"
#include "Platform/ScreenTopology.h"
#include "Platform/UserDefaults.h"
#include "Platform/WindowList.h"
#include "Services/Capture/CaptureCompletionPublisher.h"
#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/WindowSelectionQueryService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Services/PostCapture/PostCaptureActionHandler.h"
#include "Services/Sound/SoundManager.h"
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
    m_captureManager = d.captureManager ? d.captureManager : &ScreenCaptureManager::shared();
    m_defaults = d.defaults ? d.defaults : &UserDefaults::shared();
    m_logger = d.logger ? d.logger : &DiagnosticLogger::shared();
    m_shortcutManager = d.shortcutManager;
    m_quickAccessManager = d.quickAccessManager;
    m_postCaptureHandler = d.postCaptureHandler;
    m_fileAccessManager = d.fileAccessManager ? d.fileAccessManager : &SandboxFileAccessManager::shared();
    m_tempCaptureManager = d.tempCaptureManager;
    m_selectionPresenter = d.selectionPresenter ? d.selectionPresenter : AreaSelectionPresenter::forController();

    m_selectedFormat = imageFormatOptionFromRaw(m_defaults->string(u"dadevoviza.format"_s).value_or(QString()))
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
        shortcuts.setDelegate(this);
    }

    connect(&m_captureManager->captureCompletedPublisher(), &CaptureCompletionPublisher::captureCompleted, this,
            &ScreenCaptureViewModel::handleCapturedFile, Qt::QueuedConnection);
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

namespace {

bool boolSetting(const UserDefaults& defaults, const QString& key)
{
    return defaults.boolValue(key).value_or(false);
}

}  // namespace

ImageFormat ScreenCaptureViewModel::resolvedFormat() const
{
    return imageFormatForSetting(m_defaults->string(u"dadevoviza.format"_s));
}

bool ScreenCaptureViewModel::showsCursorInDadevovizas() const { return boolSetting(*m_defaults, u"dadevoviza.showCursor"_s); }
bool ScreenCaptureViewModel::includesOwnAppInDadevovizas() const { return boolSetting(*m_defaults, u"dadevoviza.includeOwnApp"_s); }
bool ScreenCaptureViewModel::includesOwnAppInRecordings() const { return boolSetting(*m_defaults, u"recording.includeOwnApp"_s); }
bool ScreenCaptureViewModel::freezesAreaCapture() const { return boolSetting(*m_defaults, u"dadevoviza.freezeArea"_s); }
bool ScreenCaptureViewModel::excludesDesktopIcons() const { return boolSetting(*m_defaults, u"hideDesktopIcons"_s); }
bool ScreenCaptureViewModel::excludesDesktopWidgets() const { return boolSetting(*m_defaults, u"hideDesktopWidgets"_s); }

bool ScreenCaptureViewModel::shouldHideOwnWindowsForRecordingToolbarFlow() const
{
    return !includesOwnAppInDadevovizas() && !includesOwnAppInRecordings();
}

// --- Own windows

std::shared_ptr<HiddenWindowSession> ScreenCaptureViewModel::hideVisibleNormalWindowsIfNeeded(bool hide)
{
    return HiddenWindowSession::hideVisibleNormalWindowsIfNeeded(
        hide, m_dependencies.ownWindows.value_or(OwnWindowOperations::qt()), m_logger);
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

uint32_t ScreenCaptureViewModel::currentActiveDisplayID() const
{
    if (m_dependencies.activeDisplayID)
        return m_dependencies.activeDisplayID();
    const auto topology = m_captureManager->services().topology ? m_captureManager->services().topology->currentTopology()
                                                                 : std::expected<ScreenTopology, ScreenGrabError>{};
    if (!topology || topology->isEmpty())
        return 0;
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

// --- Commands

void ScreenCaptureViewModel::captureApplication()
{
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

void ScreenCaptureViewModel::startInlineAreaAnnotateCapture()
{
    if (m_isAreaSelectionActive) {
        m_logger->log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"captureAreaAnnotate blocked: already active"_s);
        return;
    }
    // In-place annotation reports itself as not available and answers its failure.
    QPointer<ScreenCaptureViewModel> self(this);
    InlineAreaAnnotateRequest request;
    request.outputFormat = resolvedFormat();
    request.context = currentFrontmostContext();
    request.excludeOwnApplication = !includesOwnAppInDadevovizas();
    InlineAreaAnnotateCoordinator::shared().start(request, [self](CaptureResult result) {
        if (self)
            self->setLastCaptureResult(std::move(result));
    });
}

void ScreenCaptureViewModel::handleCapturedFile(const QString& filePath)
{
    // One independent after-capture run per saved file.
    if (m_dependencies.handleCapturedFile) {
        m_dependencies.handleCapturedFile(filePath);
        return;
    }
    PostCaptureActionHandler& handler = m_postCaptureHandler ? *m_postCaptureHandler : PostCaptureActionHandler::shared();
    handler.handleDadevovizaCapture(QUrl::fromLocalFile(filePath), false);
}
