#include "App/Wiring/VideoEditorWiring.h"

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/Services/AnnotateColorPaletteStore.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/VideoEditor/VideoEditorManager.h"
#include "Platform/FileManagerReveal.h"
#include "Platform/MediaPlayer.h"
#include "Platform/MovieWriter.h"
#include "Platform/PlatformServices.h"
#include "Platform/TranscodePipeline.h"
#include "Platform/UserDefaults.h"
#include "Platform/VideoFrameReader.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "Services/Wallpaper/SystemWallpaperManager.h"
#include "Shared/Extensions/ProcessWiring.h"

namespace {

VideoEditorManager& videoEditorManagerInstance()
{
    static VideoEditorManager manager(FeatureAvailability::shared());
    return manager;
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
            if (!facts)
                return std::unexpected(VideoEditorAssetError {facts.error().description()});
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
