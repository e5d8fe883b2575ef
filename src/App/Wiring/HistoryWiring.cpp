#include "App/Wiring/HistoryWiring.h"

#include "App/LiveHistoryWindowController.h"
#include "Common/Components/AppToastManager.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Features/History/HistoryCloudUploader.h"
#include "Features/History/HistoryFloatingContentView.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/QuickAccess/QuickAccessCountdownTimer.h"
#include "Platform/Core/AppPaths.h"
#include "Platform/Core/Clock.h"
#include "Platform/Desktop/MotionPreference.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Platform/ClipboardReader.h"
#include "Platform/PlatformServices.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Media/VideoFrameReader.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/History/CaptureHistoryRetentionService.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/History/HistoryThumbnailGenerator.h"
#include "Services/History/HistoryThumbnailPathWriter.h"
#include "Services/Sound/SoundManager.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Extensions/ScreenUtility.h"
#include "Shared/Styles/ThemeManager.h"

#include <QGuiApplication>
#include <QWidget>

void showCaptureHistoryWarning(const QString& message)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        AppToastManager::shared().show(message, AppToastStyle::warning, AppToastPosition::bottomCenter, 6.0,
                                       AppToastVariant::regular, AppToastIconMode::symbol);
}

namespace {

// Lives until the process ends, like the observation it holds.
CaptureHistoryStore& captureHistoryStore()
{
    static CaptureHistoryStore* store = new CaptureHistoryStore(
        DatabaseRegistry::shared(), UserDefaults::shared(), Clock::system(), DiagnosticLogger::shared(),
        CaptureHistoryStore::FileChanges{
            .notifications = &NotificationCenter::shared(),
            .deleteThumbnail = [](const QUuid& id) { HistoryThumbnailGenerator::shared().deleteThumbnail(id); },
            .fileAccess = &SandboxFileAccessManager::shared(),
            .showWarning = &showCaptureHistoryWarning});
    return *store;
}

HistoryThumbnailGenerator& historyThumbnailGenerator()
{
    // Lives until the process ends, like the store it writes to.
    static auto* paths = new HistoryThumbnailPathWriter(CaptureHistoryStore::shared());
    static HistoryThumbnailGenerator instance(HistoryThumbnailGenerator::defaultThumbnailsDirectory(AppPaths::shared()),
        DiagnosticLogger::shared(),
        HistoryThumbnailGenerator::Dependencies {.fileAccess = &SandboxFileAccessManager::shared(),
            .videos = &VideoFrameReader::ffmpeg(),
            .updateThumbnailPath = [](const QUuid& id, const QString& path) { paths->record(id, path); }});
    return instance;
}

CaptureHistoryRetentionService& captureHistoryRetentionService()
{
    // Lives until the process ends, like its timer.
    static auto* instance = new CaptureHistoryRetentionService({
        .store = CaptureHistoryStore::shared(),
        .defaults = UserDefaults::shared(),
        .logger = DiagnosticLogger::shared(),
        .clock = Clock::system(),
        .thumbnailsDirectory = HistoryThumbnailGenerator::shared().thumbnailsDirectory(),
        .isTempFile = [](const QString& path) { return TempCaptureManager::shared().isTempFile(path); },
        .cleanupAnnotationSessions =
            [](const QSet<QString>& kept, std::optional<QDateTime> keptAtQuitSince) {
                AnnotationSessionStore::shared().cleanup(kept, keptAtQuitSince);
            },
    });
    return *instance;
}

HistoryFloatingManager& historyFloatingManager()
{
    // Kept for the whole run: its windows must not be torn down after the application object.
    static HistoryFloatingManager* manager = new HistoryFloatingManager(
        UserDefaults::shared(), FeatureAvailability::shared(), DiagnosticLogger::shared(),
        HistoryFloatingPresentation{
            .makeContent = &makeLiveHistoryPanelContent,
            .theme = &ThemeManager::shared(),
            .globalInput = PlatformServices::shared().input,
        });
    static HistoryCloudUploader* uploader = [] {
        auto* made = new HistoryCloudUploader(*manager, HistoryCloudUploader::defaultDependencies());
        manager->setCloudUploader(made);
        return made;
    }();
    Q_UNUSED(uploader);
    return *manager;
}

HistoryFloatingContentView::Dependencies historyFloatingContentDependencies()
{
    return {.store = &CaptureHistoryStore::shared(),
            .clock = &Clock::system(),
            .notifications = &NotificationCenter::shared(),
            .theme = &ThemeManager::shared(),
            .defaults = &UserDefaults::shared(),
            .activeScreen = [] { return ScreenUtility::activeScreen(); },
            .preloadThumbnails = [](const QList<CaptureHistoryRecord>& records) {
                HistoryThumbnailGenerator::shared().preloadThumbnails(records);
            },
            .reduceMotion = [] { return MotionPreference::shared().reducesMotion(); }};
}

HistoryCloudUploader::Dependencies historyCloudUploaderDependencies()
{
    return {.cloud = CloudManager::shared(),
            .fileAccess = SandboxFileAccessManager::shared(),
            .toasts = AppToastManager::shared(),
            .sounds = SoundManager::shared(),
            .logger = DiagnosticLogger::shared(),
            .clipboard = *QGuiApplication::clipboard(),
            .clipboardChangeCount = &ClipboardHelper::changeCount,
            .clipboardReader = PlatformServices::shared().clipboard.get(),
            .clock = std::make_shared<ContinuousQuickAccessCountdownTimerClock>()};
}

}  // namespace

void installHistoryWiring()
{
    ProcessWiring<&CaptureHistoryStore::shared>::install(&captureHistoryStore);
    ProcessWiring<&HistoryThumbnailGenerator::shared>::install(&historyThumbnailGenerator);
    ProcessWiring<&CaptureHistoryRetentionService::shared>::install(&captureHistoryRetentionService);
    ProcessWiring<&HistoryFloatingManager::shared>::install(&historyFloatingManager);
    ProcessWiring<&HistoryFloatingContentView::defaultDependencies>::install(&historyFloatingContentDependencies);
    ProcessWiring<&HistoryCloudUploader::defaultDependencies>::install(&historyCloudUploaderDependencies);
}
