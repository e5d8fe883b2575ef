#include "App/Wiring/VideoEditorWiring.h"

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Cloud/CloudManager.h"
#include "Features/PostCapture/PostCaptureActionHandler.h"
#include "Services/Sound/SoundManager.h"
#include "Shared/Extensions/ClipboardChangeCount.h"
#include "Shared/Styles/ThemeManager.h"
#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/VideoEditor/Services/VideoEditorExportJournal.h"
#include "Features/VideoEditor/VideoEditorManager.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Platform/Media/MediaPlayer.h"
#include "Platform/Media/MovieWriter.h"
#include "Platform/PlatformServices.h"
#include "Platform/Media/TranscodePipeline.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Media/VideoFrameReader.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "Services/Wallpaper/SystemWallpaperManager.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QFileInfo>

namespace {

VideoEditorManager& videoEditorManagerInstance()
{
    // Lives to the end of the process: its windows' controllers may still be saving at exit.
    static VideoEditorManager* manager = new VideoEditorManager({
        .logger = DiagnosticLogger::shared(),
        .activation = ApplicationActivation::shared(),
        .defaults = UserDefaults::shared(),
        .quickAccess = AnnotateQuickAccessLink::live(),
        .controllerDependencies = [] { return videoEditorWindowControllerDependencies(PlatformServices::shared()); },
        .annotateHasOpenWindows = [] { return AnnotateManager::shared().hasOpenWindows(); },
    });
    return *manager;
}

// The hooks the save flow and the bottom bar share.
bool videoEditorUploadActionEnabled()
{
    return QuickAccessActionConfigurationStore::shared().isEnabled(QuickAccessActionKind::uploadToCloud);
}

void videoEditorObserveCloudButtonInputs(QObject* context, std::function<void()> changed)
{
    QObject::connect(&CloudManager::shared(), &CloudManager::isConfiguredChanged, context, changed);
    QObject::connect(&QuickAccessActionConfigurationStore::shared(), &QuickAccessActionConfigurationStore::enabledActionsChanged,
                     context, changed);
}

void videoEditorCopyLinkText(const QString& text)
{
    ClipboardChangeCount::writeText(text);
}

void videoEditorPlaySound(QStringView name)
{
    SoundManager::play(name);
}

void videoEditorSetCardCloudURL(const QUuid& id, const QUrl& url, const QString& key)
{
    QuickAccessManager::shared().setCloudURL(id, url, key);
}

}  // namespace

void installVideoEditorWiring()
{
    ProcessWiring<&VideoEditorManager::shared>::install(&videoEditorManagerInstance);
}

VideoEditorState::Dependencies videoEditorStateDependencies(const PlatformServices& platform)
{
    return {
        .logger = DiagnosticLogger::shared(),
        .defaults = UserDefaults::shared(),
        .players = *platform.mediaPlayers,
        .reveal = FileManagerReveal::shared(),
        .loadRecordingMetadata = [](const QString& path) { return RecordingMetadataStore::shared().load(path); },
        .moveMetadataAssociation = [](const QString& from, const QString& to) {
            return RecordingMetadataStore::shared().moveAssociation(from, to);
        },
        .filePathMoved = [](const QString& from, const QString& to) {
            CaptureHistoryStore::shared().updateFilePath(from, to);
            QuickAccessManager::shared().updateFilePath(from, to);
        },
        .readFacts = [](const QString& path) -> std::expected<VideoEditorAssetFacts, VideoEditorAssetError> {
            auto facts = VideoFrameReader::ffmpeg().readFacts(path);
            if (!facts) {
                // A file that is there and readable but no movie the reader takes (a recording
                // cut off before its index was written) is unreadable; anything else is told as is.
                const VideoFrameErrorCode code = facts.error().code;
                const bool unreadable = (code == VideoFrameErrorCode::openFailed || code == VideoFrameErrorCode::noDuration)
                    && QFileInfo(path).isFile() && QFileInfo(path).isReadable();
                return std::unexpected(VideoEditorAssetError {
                    facts.error().description(),
                    unreadable ? VideoEditorAssetError::Kind::unreadable : VideoEditorAssetError::Kind::other});
            }
            VideoEditorAssetFacts out;
            out.durationSeconds = facts->durationSeconds;
            if (facts->displaySize)
                out.naturalSize = QSizeF(*facts->displaySize);
            out.videoBitRate = facts->videoBitRate;
            out.audioTrackIDs = facts->audioTrackIDs;
            return out;
        },
        .readFrames = [](const QString& path, std::span<const double> times, double tolerance, QSize maxSize,
                         const std::function<bool()>& cancelled) {
            auto frames = VideoFrameReader::ffmpeg().readFrames(path, times, tolerance, maxSize, cancelled);
            return frames ? std::move(*frames) : std::vector<std::optional<QImage>> {};
        },
        .loadPreviewImage = [](const QString& path, VideoEditorBackground::ImageCompletion done) {
            SystemWallpaperManager::shared().loadPreviewImage(path, std::move(done));
        },
    };
}

std::unique_ptr<VideoEditorState> makeVideoEditorState(const PlatformServices& platform, const QString& path,
                                                       const std::optional<QString>& originalPath)
{
    return std::make_unique<VideoEditorState>(videoEditorStateDependencies(platform), path, originalPath);
}

VideoEditorExporter::Dependencies videoEditorExporterDependencies()
{
    return {
        .pipeline = TranscodePipeline::ffmpeg(),
        .fileAccess = SandboxFileAccessManager::shared(),
        .logger = DiagnosticLogger::shared(),
        .probe = ffmpegMovieFileProbe(),
        .metadataStore = RecordingMetadataStore::shared(),
        .fileSystem = PosixReplacementFileSystem::shared(),
        .journal = VideoEditorExportJournal::shared(),
    };
}

VideoBackgroundSidebarView::Dependencies videoBackgroundSidebarDependencies()
{
    return {
        .wallpaperManager = SystemWallpaperManager::shared(),
        .paletteStore = AnnotateColorPaletteStore::shared(),
        .dialogs = QtAnnotateWindowDialogs::shared(),
    };
}

VideoEditorSaveFlow::Dependencies videoEditorSaveFlowDependencies()
{
    return {
        .logger = DiagnosticLogger::shared(),
        .dialogs = QtAnnotateWindowDialogs::shared(),
        .fileAccess = SandboxFileAccessManager::shared(),
        .reveal = FileManagerReveal::shared(),
        .cloud = CloudManager::shared(),
        .exporter = videoEditorExporterDependencies(),
        .ensureExportDirectory = [](const QString& prompt) {
            return SandboxFileAccessManager::shared().ensureExportDirectoryForOperation(prompt);
        },
        .isTempFile = [](const QString& path) { return TempCaptureManager::shared().isTempFile(path); },
        .saveFolder = [](const QString& path) { return TempCaptureManager::shared().saveProposalDirectory(path); },
        .updateHistoryFilePath = [](const QString& from, const QString& to, std::optional<double> duration) {
            CaptureHistoryStore::shared().updateSavedFile(from, to, duration);
        },
        .copyEditedCaptureIfEnabled = [](const QString& path) {
            PostCaptureActionHandler::shared().copyEditedCaptureToClipboardIfEnabled(CaptureType::recording, QUrl::fromLocalFile(path));
        },
        .deleteRecordingMetadata = [](const QString& path) { (void)RecordingMetadataStore::shared().deleteMetadata(path); },
        .dismissCard = [](const QUuid& id) { QuickAccessManager::shared().dismissCard(id); },
        .refreshItemThumbnail = [](const QUuid& id, std::function<void()> done) {
            QuickAccessManager::shared().refreshItemThumbnail(id, std::move(done));
        },
        .setCloudURL = &videoEditorSetCardCloudURL,
        .isUploadActionEnabled = &videoEditorUploadActionEnabled,
        .copyText = &videoEditorCopyLinkText,
        .playSound = &videoEditorPlaySound,
    };
}

VideoEditorBottomBar::Dependencies videoEditorBottomBarDependencies()
{
    return {
        .cloud = CloudManager::shared(),
        .center = NotificationCenter::shared(),
        .fileAccess = SandboxFileAccessManager::shared(),
        .logger = DiagnosticLogger::shared(),
        .dialogs = QtAnnotateWindowDialogs::shared(),
        .isUploadActionEnabled = &videoEditorUploadActionEnabled,
        .observeCloudButtonInputs = &videoEditorObserveCloudButtonInputs,
        .copyText = &videoEditorCopyLinkText,
        .playSound = &videoEditorPlaySound,
        .setCloudURL = &videoEditorSetCardCloudURL,
        .showUploadError = {},
    };
}

VideoEditorWindowController::Dependencies videoEditorWindowControllerDependencies(const PlatformServices& platform)
{
    const PlatformServices* services = &platform;
    return {
        .logger = DiagnosticLogger::shared(),
        .fileAccess = SandboxFileAccessManager::shared(),
        .dialogs = QtAnnotateWindowDialogs::shared(),
        .makeState = [services](const QString& path, const std::optional<QString>& original) {
            return makeVideoEditorState(*services, path, original);
        },
        .saveFlow = &videoEditorSaveFlowDependencies,
        .mainViewParts = [] {
            return VideoEditorMainView::Parts{
                .bottomBar = videoEditorBottomBarDependencies(),
                .background = videoBackgroundSidebarDependencies(),
                .center = NotificationCenter::shared(),
            };
        },
        .quickAccess = AnnotateQuickAccessLink::live(),
        .mainScreenFrame = {},
        .appearance = [] { return ThemeManager::shared().preferredAppearance(); },
    };
}
