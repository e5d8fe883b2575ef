#include "App/Wiring/RecordingWiring.h"

#include "Common/Components/AppToastManager.h"
#include "Features/Recording/Components/OvetRecordPanelMenus.h"
#include "Features/Recording/Result/RecordingResultController.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Features/Recording/RecordingSessionWindows.h"
#include "Features/VideoEditor/VideoEditorManager.h"
#include "Platform/Media/MediaPlayer.h"
#include "Platform/Core/Clock.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Platform/GlobalInputMonitor.h"
#include "Platform/X11/InputFocusHandOff.h"
#include "Platform/Media/MovieWriter.h"
#include "Platform/Audio/AudioSourceList.h"
#include "Platform/Audio/AudioSourceMonitor.h"
#include "Platform/PlatformServices.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/WindowList.h"
#include "Services/Capture/AreaSelection/AreaSelectionController.h"
#include "Services/Capture/AreaSelection/AreaSelectionPlatformDependencies.h"
#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/Capture/DadevovizaLastAreaStore.h"
#include "Services/Capture/DesktopIconManager.h"
#include "Services/ScreenRecording/InterruptedRecordingRecovery.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Services/ScreenRecording/ScreenRecordingParts.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/MediaAnalysis/GIFConverter.h"
#include "Services/MediaAnalysis/InterruptedGIFConversions.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/PostCapture/CaptureDownloadService.h"
#include "Features/PostCapture/PostCaptureActionHandler.h"
#include "Services/PostCapture/VideoFileMetadata.h"
#include "Services/Recording/MicrophoneAudioCapturer.h"
#include "Services/Recording/RecordingMetadataCleanupScheduler.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "Services/Recording/RecordingMouseTracker.h"
#include "Services/Sound/SoundManager.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/Recording.h"
#include "Shared/Localization/Texts/ScreenCapture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QDir>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

RecordingCoordinator& recordingCoordinatorInstance()
{
    static RecordingCoordinator* coordinator = [] {
        auto* made = new RecordingCoordinator(recordingCoordinatorDependencies(recordingSessionWindows()), qApp);
        // The coordinator goes with the application object, after its windows could.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, made, &RecordingCoordinator::releaseWindowsForQuit);
        return made;
    }();
    return *coordinator;
}

RecordingMetadataCleanupScheduler& recordingMetadataCleanupSchedulerInstance()
{
    static auto* instance = new RecordingMetadataCleanupScheduler(RecordingMetadataStore::shared(), Clock::system(), qApp);
    return *instance;
}

// The process's engine once something asked for it.
ScreenRecordingManager* g_engine = nullptr;

ScreenRecordingManager& screenRecordingManagerInstance()
{
    static ScreenRecordingManager* manager = [] {
        const PlatformServices& platform = PlatformServices::shared();
        auto parts = std::make_unique<ScreenRecordingParts>(ScreenRecordingParts::Dependencies{
            .logger = DiagnosticLogger::shared(),
            .defaults = UserDefaults::shared(),
            .clock = Clock::system(),
            .capture = ScreenCaptureManager::shared(),
            .files = SandboxFileAccessManager::shared(),
            .tempCaptures = TempCaptureManager::shared(),
            .desktopIcons = DesktopIconManager::shared(),
            .topology = platform.capture.topology,
            .frames = platform.frameStreams,
            .sound = platform.soundCapture,
            .microphoneSources = MicrophoneAudioCapturer::pulseAudioSources(),
            .writers = std::shared_ptr<MovieWriterFactory>(ffmpegMovieWriters()),
            .movieProbe = ffmpegMovieFileProbe(),
            .metadata = RecordingMetadataStore::shared(),
            .ownProcessId = int32_t(QCoreApplication::applicationPid()),
            .monotonicNow = MediaClock::nowNanoseconds,
            .mouseTracking = RecordingMouseTracker::platformDependencies(platform.input),
        });
        auto* made = new ScreenRecordingManager(std::move(parts), qApp);
        // No sound of ours may end up in a recording of the system's sound.
        SoundManager::shared().setQuietWhile([made] {
            return isPauseResumeEligible(made->state()) && made->capturesSystemAudio();
        });
        // The frames the panel and the countdown grabbed wait for a next capture; the encoder
        // needs that memory now, while it makes its pictures.
        QObject::connect(made, &ScreenRecordingManager::stateChanged, qApp, [grabber = platform.capture.grabber](RecordingState now) {
            if (now == RecordingState::recording && grabber)
                grabber->releaseKeptMemory();
        });
        g_engine = made;
        return made;
    }();
    return *manager;
}

void showRecordingToast(const QString& message, AppToastStyle style, double seconds)
{
    AppToastManager::shared().show(message, style, AppToastPosition::bottomCenter, seconds, AppToastVariant::regular,
                                   AppToastIconMode::symbol);
}

std::function<void()> showStayingRecordingToast(const QString& message, AppToastStyle style, const std::optional<QString>& revealedFile)
{
    AppToastControls controls;
    if (revealedFile)
        controls = {.actionTitle = L10n::ScreenCapture::unsavedCaptureShowInFolder(),
                    .action = [path = *revealedFile] { FileManagerReveal::shared().reveal(path); },
                    .closable = true};
    const std::optional<AppToastHandle> handle =
        AppToastManager::shared().show(message, style, AppToastPosition::bottomCenter, std::nullopt, AppToastVariant::regular,
                                       AppToastIconMode::symbol, std::move(controls));
    if (!handle)
        return {};
    return [handle = *handle] { AppToastManager::shared().dismiss(handle); };
}

// A window that sway maps on the output at scale 1.5 moves to buffers of scale 2 right after its
// first frames; Qt's Wayland backing store then commits the next change (the default button's
// look as the focus goes or comes) in a buffer that holds that change alone, and the rest of the
// window shows through. The whole window is painted again at each such change.
class RepaintedOnActivation final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ActivationChange || event->type() == QEvent::ScreenChangeInternal)
            if (auto* window = qobject_cast<QWidget*>(watched))
                window->update();
        return false;
    }
};

// The alert runRecordingAlert waits on.
QPointer<QMessageBox> g_shownAlert;

}  // namespace

int runRecordingAlert(const RecordingSessionUI::Alert& alert)
{
    QMessageBox box(QMessageBox::Warning, alert.title, alert.text);
    QList<QAbstractButton*> buttons;
    for (const QString& title : alert.buttons)
        buttons << box.addButton(title, buttons.isEmpty() ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
    if (!buttons.isEmpty())
        box.setDefaultButton(static_cast<QPushButton*>(buttons.first()));
    RepaintedOnActivation repaint;
    box.installEventFilter(&repaint);
    // The record panel keeps the keys after the alert.
    const InputFocusHandOff::RetakenAfterDialog focus;
    // Modal to the whole program, waited for in a loop of its own rather than exec(): a hide to
    // show it again in front (bringRecordingAlertForward) would end exec().
    box.setWindowModality(Qt::ApplicationModal);
    QEventLoop answered;
    QObject::connect(&box, &QDialog::finished, &answered, &QEventLoop::quit);
    const QPointer<QMessageBox> outer = std::exchange(g_shownAlert, &box);
    box.show();
    answered.exec(QEventLoop::DialogExec);
    g_shownAlert = outer;
    return int(buttons.indexOf(box.clickedButton()));
}

void bringRecordingAlertForward()
{
    if (QMessageBox* alert = g_shownAlert) {
        // Mapped anew, the alert goes in front of the others, on the output in use, with the
        // focus; a raise alone does not reach a Wayland desktop.
        alert->hide();
        alert->show();
        alert->raise();
        alert->activateWindow();
        return;
    }
    // Another modal window (the folder chooser) would end its exec() when hidden: raised only.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

namespace {

// The desktop's sound or camera settings, as the record panel's access alerts open them.
void openPrivacySettings(RecordingPrivacyPane pane)
{
    OvetPrivacySettings::open(pane == RecordingPrivacyPane::microphone ? OvetPrivacySettings::microphoneAnchor
                                                                        : OvetPrivacySettings::cameraAnchor);
}

// Escape pressed while another program has the keyboard (our own windows' keys come through the
// local monitor).
std::shared_ptr<void> installGlobalEscapeMonitor(RecordingCoordinator::KeyHandler handler)
{
    const std::shared_ptr<GlobalInputMonitor> input = PlatformServices::shared().input;
    if (!input)
        return nullptr;
    auto subscription = std::make_shared<GlobalInputMonitor::Subscription>(input->subscribe({.escape = [handler = std::move(handler)] {
        if (QGuiApplication::focusWindow())
            return;
        handler(AreaSelectionKeyEvent{.keyCode = AreaSelectionKeyEvent::escapeKeyCode});
    }}));
    return subscription;
}

CaptureContext recordingCaptureContext(const std::optional<WindowCaptureTarget>& target)
{
    const std::shared_ptr<WindowList> windows = ScreenCaptureManager::shared().services().windows;
    if (!windows)
        return target ? CaptureContext{std::nullopt, target->title} : CaptureContext{};
    return target ? captureContextFromPID(*windows, target->ownerPID, target->title) : captureContextFromFrontmostApp(*windows);
}

// The history row of a recording that was finished without its result card.
void addFinishedRecordingToHistory(const QString& path)
{
    const VideoFileMetadata metadata = VideoFileMetadata::read(path);
    CaptureHistoryStore::shared().addCapture(path, CaptureHistoryType::video, metadata.duration, metadata.width, metadata.height);
}

// The stop endAfterRecordingStops waits for.
struct StopBeforeEnd {
    bool waiting = false;
    bool outlivedCap = false;
};
StopBeforeEnd g_stopBeforeEnd;

}  // namespace

RecordingSessionUI::Factories recordingSessionWindows()
{
    const PlatformServices& platform = PlatformServices::shared();
    RecordingSessionUI::Factories windows = desktopRecordingSessionWindows({
        .recorder = ScreenRecordingManager::shared(),
        .defaults = UserDefaults::shared(),
        .platform = platform,
        .audioSources = *platform.audioSources,
    });
    windows.resultController = [&platform](const QString& videoPath, RecordingOutputMode mode, const QRectF& anchorRect,
                                           std::function<void()> onFinished) -> std::unique_ptr<RecordingSessionUI::ResultController> {
        RecordingResultController::Dependencies result{
            // The result card is the recording's preview: no quick-access card.
            .handleCapture = [](const QString& path) { PostCaptureActionHandler::shared().handleVideoCapture(QUrl::fromLocalFile(path), true); },
            .gifConverter = GIFConverter::shared(),
            .chooseDestination =
                [](const QString& baseName, const QString& extension, const QList<CaptureFileType>& types,
                   std::function<void(std::optional<QString>)> done) {
                    CaptureDownloadService::shared().destinationURL(baseName, extension, types, UserDefaults::shared(), std::move(done));
                },
            .copyMediaFile = [](const QString& path) { ClipboardHelper::shared().copyMediaFile(QUrl::fromLocalFile(path)); },
            .openEditor = [](const QString& path) -> std::expected<void, QString> {
                if (auto opened = VideoEditorManager::shared().openEditor(path, std::nullopt); !opened)
                    return std::unexpected(opened.error().description());
                return {};
            },
            .metadata = RecordingMetadataStore::shared(),
            .showToast = &showRecordingToast,
            .logger = DiagnosticLogger::shared(),
            .players = *platform.mediaPlayers,
            .conversions = &InterruptedGIFConversions::shared(),
        };
        return std::make_unique<RecordingResultController>(std::move(result), videoPath, mode, anchorRect, std::move(onFinished));
    };
    return windows;
}

RecordingCoordinator::Dependencies recordingCoordinatorDependencies(RecordingSessionUI::Factories windows)
{
    return {
        .recorder = ScreenRecordingManager::shared(),
        .defaults = UserDefaults::shared(),
        .logger = DiagnosticLogger::shared(),
        .availability = FeatureAvailability::shared(),
        .sounds = SoundManager::shared(),
        .movieProbe = ffmpegMovieFileProbe(),
        .windows = std::move(windows),
        .screenFrames = &DadevovizaLastAreaStore::currentScreenFrames,
        .isSelectionPresenting = [] { return AreaSelectionController::shared().isPresenting(); },
        .selectionMode = [] { return AreaSelectionController::shared().selectionMode(); },
        .startSelection =
            [](AreaSelectionSessionOptions options, std::function<void(const AreaSelectionOutcome&)> completion) {
                AreaSelectionController::shared().startSelection(std::move(options), std::move(completion));
            },
        .prefetchShareableContent = [] { return ScreenCaptureManager::shared().prefetchShareableContent(false, false); },
        .ensureExportDirectory =
            [](const QString& prompt) {
                // The folder chooser may show.
                const InputFocusHandOff::RetakenAfterDialog focus;
                return SandboxFileAccessManager::shared().ensureExportDirectoryForOperation(prompt);
            },
        .makeRecordingSavePlan = [](const QString& folder) { return TempCaptureManager::shared().makeRecordingSavePlan(folder); },
        .captureContext = &recordingCaptureContext,
        .installLocalKeyMonitor = &installApplicationKeyMonitor,
        .installGlobalKeyMonitor = &installGlobalEscapeMonitor,
        .runModalAlert = &runRecordingAlert,
        .bringModalAlertForward = &bringRecordingAlertForward,
        .openPrivacySettings = &openPrivacySettings,
        .showToast = &showRecordingToast,
        .showStayingToast = &showStayingRecordingToast,
        .soundServerRunning =
            [] {
                // The monitor answers at once once it has connected; before that, a short look.
                const std::shared_ptr<AudioSourceMonitor> sources = PlatformServices::shared().audioSources;
                return (sources && sources->isConnected())
                       || AudioSourceList::pulseAudioSources(std::chrono::milliseconds(300)).has_value();
            },
    };
}

void installRecordingWiring()
{
    ProcessWiring<&RecordingCoordinator::shared>::install(&recordingCoordinatorInstance);
    ProcessWiring<&ScreenRecordingManager::shared>::install(&screenRecordingManagerInstance);
    ProcessWiring<&RecordingMetadataCleanupScheduler::shared>::install(&recordingMetadataCleanupSchedulerInstance);
}

void recoverInterruptedRecordings(std::function<void()> then)
{
    auto recovery = std::make_shared<InterruptedRecordingRecovery>(TempCaptureManager::shared(), DiagnosticLogger::shared(),
                                                                   ffmpegMovieFileProbe());
    if (!recovery->hasInterruptedRecordings()) {
        if (then)
            then();
        return;
    }
    SandboxFileAccessManager& files = SandboxFileAccessManager::shared();
    files.ensureExportLocationInitialized();
    const QString saveFolder = files.resolvedExportDirectoryURL();
    auto access = std::make_shared<ScopedAccess>(files.beginAccessingURL(saveFolder));
    QtConcurrent::run([recovery, saveFolder] { return recovery->recover(saveFolder); }).then(qApp, [access, then = std::move(then)](const QStringList& finished) {
        access->stop();
        if (!finished.isEmpty()) {
            QStringList shown;
            for (const QString& file : finished) {
                addFinishedRecordingToHistory(file);
                shown << QDir::toNativeSeparators(file);
            }
            showRecordingToast(L10n::Recording::interruptedRecordingSaved(shown.join(u", "_s)), AppToastStyle::warning, 8);
        }
        if (then)
            then();
    });
}

void recoverInterruptedGIFConversions(std::function<void()> then)
{
    // The journal and the videos' folders are read off the GUI thread; the rows and the toast on it.
    SandboxFileAccessManager& files = SandboxFileAccessManager::shared();
    auto access = std::make_shared<ScopedAccess>(files.beginAccessingURL(files.resolvedExportDirectoryURL()));
    QtConcurrent::run([] { return InterruptedGIFConversions::shared().recover(); })
        .then(qApp, [access, then = std::move(then)](const QStringList& videos) {
            access->stop();
            if (!videos.isEmpty()) {
                QStringList shown;
                for (const QString& video : videos) {
                    if (!CaptureHistoryStore::shared().hasRecord(video))
                        addFinishedRecordingToHistory(video);
                    shown << QDir::toNativeSeparators(video);
                }
                DiagnosticLogger::shared().log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                                               u"GIF conversion cut short by the program's end; the video was kept"_s,
                                               {{u"count"_s, qint64(videos.size())}});
                showRecordingToast(L10n::Recording::gifConversionCutShort(shown.join(u", "_s)), AppToastStyle::warning, 8);
            }
            if (then)
                then();
        });
}

void endAfterRecordingStops(std::function<void()> end, std::chrono::milliseconds cap)
{
    if (g_stopBeforeEnd.waiting)
        return;
    const RecordingState state = g_engine ? g_engine->state() : RecordingState::idle;
    if (!isPauseResumeEligible(state) && state != RecordingState::stopping) {
        end();
        return;
    }
    g_stopBeforeEnd.waiting = true;
    DiagnosticLogger& logger = DiagnosticLogger::shared();
    logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording stopped before the program ends"_s,
               {{u"state"_s, toRaw(state).toString()}});
    auto pending = std::make_shared<std::function<void()>>(std::move(end));
    const auto endOnce = [pending] {
        if (*pending)
            std::exchange(*pending, nullptr)();
    };
    QTimer::singleShot(cap, qApp, [pending, endOnce, &logger] {
        if (!*pending)
            return;
        g_stopBeforeEnd.outlivedCap = true;
        logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                   u"Recording stop took too long; the program ends without it"_s);
        endOnce();
    });
    if (state == RecordingState::stopping) {
        // A stop of its own is under way: the end waits until it is done.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(g_engine, &ScreenRecordingManager::stateChanged, qApp, [connection, endOnce](RecordingState now) {
            if (now != RecordingState::idle)
                return;
            QObject::disconnect(*connection);
            endOnce();
        });
        return;
    }
    g_engine->stopRecording([endOnce](std::optional<QString> file) {
        if (file)
            addFinishedRecordingToHistory(*file);
        endOnce();
    });
}

bool recordingStopOutlivedItsCap()
{
    return g_stopBeforeEnd.outlivedCap;
}
