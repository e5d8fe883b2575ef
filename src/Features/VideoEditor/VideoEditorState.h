#pragma once

#include "Common/VideoEditor/ExportSettings.h"
#include "Common/VideoEditor/MediaTime.h"
#include "Common/VideoEditor/VideoEditorAudioTrackRole.h"
#include "Common/VideoEditor/VideoEditorCameraState.h"
#include "Common/VideoEditor/ZoomSegment.h"
#include "Features/VideoEditor/VideoEditorBackground.h"
#include "Features/VideoEditor/VideoEditorExportOptions.h"
#include "Features/VideoEditor/VideoEditorFile.h"
#include "Features/VideoEditor/VideoEditorFrameStrip.h"
#include "Features/VideoEditor/VideoEditorPlayback.h"
#include "Features/VideoEditor/VideoEditorRecordingInfo.h"
#include "Features/VideoEditor/VideoEditorTimeline.h"
#include "Features/VideoEditor/Services/GIFResizer.h"
#include "Features/VideoEditor/Services/VideoEditorSourceIdentity.h"

#include <QFutureWatcher>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DiagnosticLogger;
class FileManagerReveal;
class MediaPlayerFactory;
class UserDefaults;

// What a video file is, as the editor loads it: its length, its picture size upright, the data
// rate of its picture and its sound tracks by container track id. For a GIF the frame count and
// length come from its frames.
struct VideoEditorAssetFacts {
    double durationSeconds = 0;
    std::optional<QSizeF> naturalSize;  // none without a picture track
    std::optional<qint64> videoBitRate;  // bits per second, none when unknown
    std::vector<int> audioTrackIDs;
};

// Why the facts of a video could not be read, for the log; `unreadable` when the file is there
// but is no movie that can be read (its index missing or damaged, as in a cut-off recording).
struct VideoEditorAssetError {
    enum class Kind { unreadable, other };
    QString message;
    Kind kind = Kind::other;
    QString description() const { return message; }
};

// The editing model of one video editor window: the file and the player made from it, the trim
// range, the speed and zoom segments with their undo history, mute, the canvas background, the
// export options with a size estimate, the frame strip, the recording's metadata with the camera
// paths of automatic zooms, and whether the project differs from its last save.
//
// A facade over parts that each own one concern (timeline, playback, recording info, export
// options, background, file, frame strip); views observe the parts' signals and edit through the
// operations here. The unsaved flag follows every edit at once. GUI thread.
class VideoEditorState : public QObject {
    Q_OBJECT
public:
    using ReadFacts = std::function<std::expected<VideoEditorAssetFacts, VideoEditorAssetError>(const QString& path)>;

    struct Dependencies {
        DiagnosticLogger& logger;
        UserDefaults& defaults;
        MediaPlayerFactory& players;
        FileManagerReveal& reveal;
        VideoEditorRecordingInfo::LoadMetadata loadRecordingMetadata;
        decltype(VideoEditorFile::Dependencies::moveMetadataAssociation) moveMetadataAssociation;
        // Re-points the capture history and the quick-access cards after a rename.
        std::function<void(const QString& from, const QString& to)> filePathMoved;
        // Facts of a video file; called off the GUI thread.
        ReadFacts readFacts;
        VideoEditorFrameStrip::ReadFrames readFrames;
        decltype(VideoEditorBackground::Dependencies::loadPreviewImage) loadPreviewImage;
    };

    // For the video or GIF at `url`; `originalURL` is the file that saving over the original
    // replaces (the file itself when absent). Reads no track, duration or frame yet.
    VideoEditorState(Dependencies dependencies, const QString& url, const std::optional<QString>& originalURL,
                     QObject* parent = nullptr);
    ~VideoEditorState() override;

    // --- the parts
    VideoEditorTimeline& timeline() { return *m_timeline; }
    const VideoEditorTimeline& timeline() const { return *m_timeline; }
    VideoEditorPlayback& playback() { return *m_playback; }
    VideoEditorPlaybackState& playbackState() { return m_playback->playbackState(); }
    MediaPlayer& player() { return m_playback->player(); }
    VideoEditorRecordingInfo& recordingInfo() { return *m_recordingInfo; }
    const VideoEditorRecordingInfo& recordingInfo() const { return *m_recordingInfo; }
    VideoEditorExportOptions& exportOptions() { return *m_exportOptions; }
    VideoEditorBackground& background() { return *m_background; }
    VideoEditorFile& file() { return *m_file; }
    const VideoEditorFile& file() const { return *m_file; }
    VideoEditorFrameStrip& frameStrip() { return *m_frameStrip; }

    // --- the file and what was loaded from it
    const QString& sourceURL() const { return m_file->sourceURL(); }
    const QString& originalURL() const { return m_file->originalURL(); }
    // The file the player and the exports read; follows a rename of the edited file.
    const QString& assetURL() const { return m_assetURL; }
    // What the asset file was when the editor opened it (none when it could not be read then):
    // an export refuses an asset that is no longer that file.
    const std::optional<VideoEditorSourceIdentity>& assetIdentity() const { return m_assetIdentity; }
    bool isGIF() const { return m_file->isGIF(); }
    MediaTime duration() const { return m_timeline->duration(); }
    QSizeF naturalSize() const { return m_naturalSize; }
    const std::vector<VideoEditorAudioTrackRole>& audioTrackRoles() const { return m_audioTrackRoles; }
    int gifFrameCount() const { return m_gifFrameCount; }
    double gifDuration() const { return m_gifDuration; }
    // Reads the file's facts (off the GUI thread) and sets the length, the trim to all of it, the
    // picture size and the audio roles; `done` runs on the GUI thread when they are in place.
    void loadMetadata(std::function<void()> done = {});
    bool isLoading() const { return m_isLoading; }
    // Why the last loadMetadata() of a video read nothing; none before it ends and after a success.
    const std::optional<VideoEditorAssetError>& loadError() const { return m_loadError; }
    // The strip of frames of the loaded video.
    void extractFrames();

    // --- editing (the timeline's operations)
    void setTrimStart(MediaTime time, bool recordUndo) { m_timeline->setTrimStart(time, recordUndo); }
    void setTrimEnd(MediaTime time, bool recordUndo) { m_timeline->setTrimEnd(time, recordUndo); }
    QUuid addZoom(double time) { return m_timeline->addZoom(time); }
    void removeZoom(const QUuid& id) { m_timeline->removeZoom(id); }
    void removeAllZooms() { m_timeline->removeAllZooms(); }
    void updateZoom(const QUuid& id, const ZoomSegmentUpdate& update) { m_timeline->updateZoom(id, update); }
    void toggleZoomEnabled(const QUuid& id) { m_timeline->toggleZoomEnabled(id); }
    void setZoomMode(const QUuid& id, ZoomType type) { m_timeline->setZoomMode(id, type); }
    void selectZoom(std::optional<QUuid> id) { m_timeline->selectZoom(id); }
    // Selects the zoom and shows its settings in the right sidebar.
    void openZoomConfiguration(const QUuid& id);
    std::optional<QUuid> addSpeed(double lower, double upper, double rate) { return m_timeline->addSpeed(lower, upper, rate); }
    std::optional<QUuid> addSpeed(double time) { return m_timeline->addSpeed(time); }
    void updateSpeed(const QUuid& id, std::optional<double> rate, std::optional<double> startTime, std::optional<double> duration)
    {
        m_timeline->updateSpeed(id, rate, startTime, duration);
    }
    void toggleSpeedEnabled(const QUuid& id) { m_timeline->toggleSpeedEnabled(id); }
    void removeSpeed(const QUuid& id) { m_timeline->removeSpeed(id); }
    void removeAllSpeeds() { m_timeline->removeAllSpeeds(); }
    void selectSpeed(std::optional<QUuid> id) { m_timeline->selectSpeed(id); }
    // A drag's writes between the two are one undo step (see VideoEditorUndoHistory::beginGroup).
    void beginDragEdit() { m_timeline->history().beginGroup(); }
    void endDragEdit() { m_timeline->history().endGroup(); }
    void undo() { m_timeline->undo(); }
    void redo() { m_timeline->redo(); }
    bool canUndo() const { return m_timeline->history().canUndo(); }
    bool canRedo() const { return m_timeline->history().canRedo(); }

    // What the speed segments make of the kept range (the exporter reads the map).
    bool hasSpeedSegments() const { return m_timeline->hasSpeedSegments(); }
    const SpeedTimeMap& speedTimeMap() const { return m_timeline->speedTimeMap(); }
    MediaTime effectiveOutputDuration() const { return m_timeline->effectiveOutputDuration(); }
    MediaTime trimmedDuration() const { return m_timeline->trimmedDuration(); }
    double currentPreviewRate(MediaTime time) const { return m_timeline->currentPreviewRate(time); }
    // "mm:ss", or "h:mm:ss" from an hour on.
    static QString formatTime(MediaTime time) { return VideoEditorPlaybackState::formatTime(time); }

    // The recording's pointer track and the camera paths of automatic zooms.
    bool hasMouseTrackingData() const { return m_recordingInfo->hasMouseTrackingData(); }
    QList<AutoFocusCameraSample> autoFocusPath(const ZoomSegment& segment) const { return m_recordingInfo->autoFocusPath(segment); }
    double zoomTransitionDuration() const { return m_recordingInfo->zoomTransitionDuration(); }

    // The camera of the zoom preview at a source time; the transition defaults to the setting.
    VideoEditorCameraState cameraState(double time, std::optional<double> transitionDuration = std::nullopt) const;
    int autoZoomSegmentCount() const;
    bool isAutoZoomActiveAtCurrentTime() const;

    // --- playback
    void play() { m_playback->play(); }
    void pause() { m_playback->pause(); }
    // Mark and clear the user's scrubbing: meanwhile the player's time reports leave the playhead alone.
    void startScrubbing() { playbackState().setScrubbing(true); }
    void endScrubbing() { playbackState().setScrubbing(false); }
    void togglePlayback() { m_playback->togglePlayback(); }
    void seek(MediaTime time) { m_playback->seek(time); }
    void scrub(MediaTime time) { m_playback->scrub(time); }
    void stepTimeline(double seconds) { m_playback->stepTimeline(seconds); }

    // --- export options and mute
    const ExportSettings& exportSettings() const { return m_exportOptions->exportSettings(); }
    void updateExportSettings(const ExportSettings& settings) { m_exportOptions->updateExportSettings(settings); }
    bool isMuted() const { return m_exportOptions->isMuted(); }
    void setMuted(bool muted) { m_exportOptions->setMuted(muted); }
    std::int64_t estimatedFileSize() const { return m_exportOptions->estimatedFileSize(); }
    void recalculateEstimatedFileSize() { m_exportOptions->recalculateEstimatedFileSize(); }
    // The estimate of the current edit, now.
    std::int64_t calculateEstimatedFileSize() const;
    // The pixel size of the frame an export writes now: the export size with the canvas padding
    // around it when a background is drawn.
    QSizeF exportOutputSize() const;
    QString fileSizeString() const { return m_file->fileSizeString(); }

    // --- the file
    std::expected<void, VideoEditorFileError> renameFile(const QString& name) { return m_file->renameFile(name); }
    void openInFinder() { m_file->openInFinder(); }
    QString resolutionString() const { return VideoEditorFile::resolutionString(m_naturalSize); }
    QString aspectRatioString() const { return VideoEditorFile::aspectRatioString(m_naturalSize); }

    // --- window state without behaviour of its own
    bool isVideoInfoSidebarVisible() const { return m_isVideoInfoSidebarVisible; }
    bool isLeftSidebarVisible() const { return m_isLeftSidebarVisible; }
    bool isRightSidebarVisible() const { return m_isRightSidebarVisible; }
    void setVideoInfoSidebarVisible(bool visible);
    void setLeftSidebarVisible(bool visible);
    void setRightSidebarVisible(bool visible);
    const std::optional<QUrl>& cloudURL() const { return m_cloudURL; }
    const std::optional<QString>& cloudKey() const { return m_cloudKey; }
    const std::optional<QUuid>& quickAccessItemId() const { return m_quickAccessItemId; }
    void setCloudURL(std::optional<QUrl> url);
    void setCloudKey(std::optional<QString> key);
    void setQuickAccessItemId(std::optional<QUuid> id);

    // The toolbar shows the name field in place of the file name (the file part's flag).
    bool isRenamingFile() const { return m_file->isRenamingFile(); }
    void setRenamingFile(bool renaming) { m_file->setIsRenamingFile(renaming); }

    // --- saving
    bool hasUnsavedChanges() const { return m_hasUnsavedChanges; }
    // The current values become the saved ones; the undo history goes.
    void markAsSaved();
    // Drops the unsaved mark without taking the edits as saved (a close that discards them).
    void discardUnsavedChanges();
    // An export, resize or upload of the window runs; the progress overlay shows the share done
    // (0 to 1) and the status line.
    bool isExporting() const { return m_isExporting; }
    float exportProgress() const { return m_exportProgress; }
    const QString& exportStatusMessage() const { return m_exportStatusMessage; }
    void setExporting(bool exporting);
    void setExportProgress(float progress);
    void setExportStatusMessage(const QString& message);

signals:
    void assetChanged();
    void hasUnsavedChangesChanged();
    void sidebarsChanged();
    void cloudChanged();
    // loadMetadata() has put what it read in place (or failed).
    void metadataLoaded();
    void renamingFileChanged();
    // isExporting, exportProgress or exportStatusMessage changed.
    void exportProgressChanged();

private:
    struct Snapshot {
        MediaTime trimStart;
        MediaTime trimEnd;
        bool isMuted = false;
        QList<ZoomSegment> zoomSegments;
        QList<SpeedSegment> speedSegments;
        BackgroundStyle backgroundStyle = BackgroundStyle::none();
        double backgroundPadding = 0;
        double backgroundShadowIntensity = 0;
        double backgroundCornerRadius = 0;
        ExportSettings exportSettings;
    };

    void setupChangeTracking();
    void updateHasUnsavedChanges(const QList<ZoomSegment>* currentZoomSegments);
    void applyFacts(const std::expected<VideoEditorAssetFacts, VideoEditorAssetError>& facts);
    struct GIFFacts {
        std::optional<GIFMetadata> metadata;
        // The picture's size when it opens as an image though not as a GIF.
        std::optional<QSize> imageSize;
    };
    void applyGIFFacts(const GIFFacts& facts);
    void finishLoading();
    void rebuildAutoFocusPaths();

    Dependencies m_deps;
    std::unique_ptr<VideoEditorFile> m_file;
    QString m_assetURL;
    std::optional<VideoEditorSourceIdentity> m_assetIdentity;
    std::unique_ptr<VideoEditorRecordingInfo> m_recordingInfo;
    std::unique_ptr<VideoEditorTimeline> m_timeline;
    std::unique_ptr<VideoEditorPlayback> m_playback;
    std::unique_ptr<VideoEditorExportOptions> m_exportOptions;
    std::unique_ptr<VideoEditorBackground> m_background;
    std::unique_ptr<VideoEditorFrameStrip> m_frameStrip;

    QSizeF m_naturalSize;
    std::vector<VideoEditorAudioTrackRole> m_audioTrackRoles;
    std::vector<int> m_audioTrackIDs;
    std::optional<qint64> m_videoBitRate;
    bool m_hasVideoTrack = false;
    int m_gifFrameCount = 0;
    double m_gifDuration = 0;

    bool m_isVideoInfoSidebarVisible = false;
    bool m_isLeftSidebarVisible = false;
    bool m_isRightSidebarVisible = false;
    std::optional<QUrl> m_cloudURL;
    std::optional<QString> m_cloudKey;
    std::optional<QUuid> m_quickAccessItemId;
    bool m_isExporting = false;
    float m_exportProgress = 0;
    QString m_exportStatusMessage;

    Snapshot m_saved;
    bool m_hasUnsavedChanges = false;
    bool m_isLoading = false;
    std::optional<VideoEditorAssetError> m_loadError;
    QList<ZoomSegment> m_trackedZoomSegments;
    QList<SpeedSegment> m_trackedSpeedSegments;
    std::unique_ptr<QFutureWatcherBase> m_loadWatcher;
};
