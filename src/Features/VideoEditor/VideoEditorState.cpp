#include "Features/VideoEditor/VideoEditorState.h"

#include "Common/VideoEditor/ExportSizeEstimate.h"
#include "Common/VideoEditor/VideoEditorAutoFocusEngine.h"
#include "Common/VideoEditor/ZoomCalculator.h"
#include "Platform/Media/MediaPlayer.h"
#include "Platform/Core/RegularFileReader.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/CNumberText.h"

#include <QDir>
#include <QImageReader>
#include <QStringList>
#include <QtConcurrentRun>

#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {


// "1920x1080" of a size's sides truncated; a side that is not a finite number in range reads 0.
QString sizeText(QSizeF size)
{
    const auto side = [](double v) { return std::isfinite(v) && std::abs(v) < 9e18 ? qint64(v) : qint64(0); };
    return QString::number(side(size.width())) + u'x' + QString::number(side(size.height()));
}

} // namespace

VideoEditorState::VideoEditorState(Dependencies dependencies, const QString& url, const std::optional<QString>& originalURL,
                                   QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    m_file = std::make_unique<VideoEditorFile>(
        VideoEditorFile::Dependencies {m_deps.logger, m_deps.reveal, m_deps.moveMetadataAssociation, m_deps.filePathMoved},
        url, originalURL.value_or(url));
    m_recordingInfo = std::make_unique<VideoEditorRecordingInfo>(
        VideoEditorRecordingInfo::Dependencies {m_deps.logger, m_deps.defaults, m_deps.loadRecordingMetadata});

    // The recording's metadata picks the file the preview plays.
    std::optional<RecordingMetadata> metadata;
    if (!m_file->isGIF())
        metadata = m_recordingInfo->loadRecordingMetadata(url, originalURL);
    m_assetURL = VideoEditorRecordingInfo::editorAssetURL(url, metadata);
    m_assetIdentity = VideoEditorSourceIdentity::of(m_assetURL);

    m_timeline = std::make_unique<VideoEditorTimeline>(VideoEditorTimeline::Dependencies {
        m_deps.logger,
        [this] { return m_playback->playbackState().currentTime(); },
        [this](MediaTime time) { m_playback->seek(time); },
        [this] { return m_recordingInfo->hasMouseTrackingData(); },
    });
    m_playback = std::make_unique<VideoEditorPlayback>(m_deps.players.open(m_assetURL), *m_timeline);
    m_exportOptions = std::make_unique<VideoEditorExportOptions>(VideoEditorExportOptions::Dependencies {
        m_playback->player(),
        [this] { return calculateEstimatedFileSize(); },
        [this] { return m_audioTrackIDs; },
        [this] { return m_audioTrackRoles; },
    });
    m_background = std::make_unique<VideoEditorBackground>(
        VideoEditorBackground::Dependencies {m_deps.logger, m_deps.loadPreviewImage});
    m_frameStrip = std::make_unique<VideoEditorFrameStrip>(VideoEditorFrameStrip::Dependencies {m_deps.logger, m_deps.readFrames});

    m_recordingInfo->setZoomTransitionDuration(m_recordingInfo->loadZoomTransitionDuration());
    m_recordingInfo->setRecordingMetadata(std::move(metadata));
    setupChangeTracking();
}

VideoEditorState::~VideoEditorState()
{
    // A load still running answers nobody.
    if (m_loadWatcher)
        m_loadWatcher->disconnect(this);
    disconnect(m_timeline.get(), nullptr, this, nullptr);
}

// --- change tracking

void VideoEditorState::setupChangeTracking()
{
    connect(m_file.get(), &VideoEditorFile::isRenamingFileChanged, this, &VideoEditorState::renamingFileChanged);
    // The asset is the edited file itself unless the recording keeps its sound apart: then it
    // moves with it, so that loading and exporting read the file under its new name.
    connect(m_file.get(), &VideoEditorFile::sourceURLChanged, this,
            [this, previous = m_file->sourceURL()](const QString& url) mutable {
                if (QDir::cleanPath(m_assetURL) == QDir::cleanPath(previous))
                    m_assetURL = url;
                previous = url;
            });
    const auto trimOrMute = [this] {
        // Loading assigns the trim of the loaded file; the comparison follows once it is done.
        if (m_isLoading)
            return;
        updateHasUnsavedChanges(nullptr);
        recalculateEstimatedFileSize();
    };
    connect(m_timeline.get(), &VideoEditorTimeline::trimStartChanged, this, trimOrMute);
    connect(m_timeline.get(), &VideoEditorTimeline::trimEndChanged, this, trimOrMute);
    connect(m_exportOptions.get(), &VideoEditorExportOptions::isMutedChanged, this, trimOrMute);

    connect(m_timeline.get(), &VideoEditorTimeline::zoomSegmentsChanged, this, [this] {
        const QList<ZoomSegment>& segments = m_timeline->zoomSegments();
        if (segments == m_trackedZoomSegments)
            return;
        m_trackedZoomSegments = segments;
        rebuildAutoFocusPaths();
        updateHasUnsavedChanges(&segments);
    });
    connect(m_timeline.get(), &VideoEditorTimeline::speedSegmentsChanged, this, [this] {
        const QList<SpeedSegment>& segments = m_timeline->speedSegments();
        if (segments == m_trackedSpeedSegments)
            return;
        m_trackedSpeedSegments = segments;
        updateHasUnsavedChanges(nullptr);
        recalculateEstimatedFileSize();
    });
    connect(m_background.get(), &VideoEditorBackground::canvasAssigned, this, [this] {
        updateHasUnsavedChanges(nullptr);
        recalculateEstimatedFileSize();
    });
    connect(m_exportOptions.get(), &VideoEditorExportOptions::exportSettingsChanged, this, [this] {
        updateHasUnsavedChanges(nullptr);
        recalculateEstimatedFileSize();
    });

    // The zoom reaction's first run, with the empty list.
    rebuildAutoFocusPaths();
    updateHasUnsavedChanges(&m_trackedZoomSegments);
}

void VideoEditorState::rebuildAutoFocusPaths()
{
    const QList<ZoomSegment>& segments = m_trackedZoomSegments;
    m_recordingInfo->rebuildAutoFocusPaths(std::span<const ZoomSegment>(segments.constData(), segments.size()));
}

void VideoEditorState::updateHasUnsavedChanges(const QList<ZoomSegment>* currentZoomSegments)
{
    const ExportSettings& settings = m_exportOptions->exportSettings();
    bool changed = false;
    if (isGIF()) {
        const ExportSettings& saved = m_saved.exportSettings;
        changed = settings.dimensionPreset != saved.dimensionPreset || settings.customWidth != saved.customWidth
            || settings.customHeight != saved.customHeight;
    } else {
        const VideoEditorBackground& bg = *m_background;
        changed = !m_timeline->trimStart().isSameTime(m_saved.trimStart) || !m_timeline->trimEnd().isSameTime(m_saved.trimEnd)
            || m_exportOptions->isMuted() != m_saved.isMuted
            || (currentZoomSegments ? *currentZoomSegments : m_timeline->zoomSegments()) != m_saved.zoomSegments
            || m_timeline->speedSegments() != m_saved.speedSegments || !(bg.backgroundStyle() == m_saved.backgroundStyle)
            || bg.backgroundPadding() != m_saved.backgroundPadding
            || bg.backgroundShadowIntensity() != m_saved.backgroundShadowIntensity
            || bg.backgroundCornerRadius() != m_saved.backgroundCornerRadius || !(settings == m_saved.exportSettings);
    }
    m_hasUnsavedChanges = changed;
    emit hasUnsavedChangesChanged();
}

void VideoEditorState::markAsSaved()
{
    m_hasUnsavedChanges = false;
    emit hasUnsavedChangesChanged();
    m_saved.trimStart = m_timeline->trimStart();
    m_saved.trimEnd = m_timeline->trimEnd();
    m_saved.isMuted = m_exportOptions->isMuted();
    m_saved.zoomSegments = m_timeline->zoomSegments();
    m_saved.speedSegments = m_timeline->speedSegments();
    m_saved.backgroundStyle = m_background->backgroundStyle();
    m_saved.backgroundPadding = m_background->backgroundPadding();
    m_saved.backgroundShadowIntensity = m_background->backgroundShadowIntensity();
    m_saved.backgroundCornerRadius = m_background->backgroundCornerRadius();
    m_saved.exportSettings = m_exportOptions->exportSettings();
    m_timeline->history().clearUndoHistory();
}

void VideoEditorState::discardUnsavedChanges()
{
    if (!m_hasUnsavedChanges)
        return;
    m_hasUnsavedChanges = false;
    emit hasUnsavedChangesChanged();
}

// --- loading

void VideoEditorState::loadMetadata(std::function<void()> done)
{
    m_isLoading = true;
    m_loadError.reset();
    if (isGIF()) {
        m_recordingInfo->clear();
    } else {
        m_recordingInfo->setRecordingMetadata(m_recordingInfo->loadRecordingMetadata(sourceURL(), originalURL()));
        rebuildAutoFocusPaths();
    }
    if (m_loadWatcher)
        m_loadWatcher->disconnect(this);

    if (isGIF()) {
        auto watcher = std::make_unique<QFutureWatcher<GIFFacts>>();
        auto* raw = watcher.get();
        connect(raw, &QFutureWatcherBase::finished, this, [this, raw, done] {
            applyGIFFacts(raw->result());
            finishLoading();
            if (done)
                done();
        });
        raw->setFuture(QtConcurrent::run([path = sourceURL()] {
            GIFFacts facts;
            facts.metadata = GIFResizer::metadata(path);
            if (!facts.metadata) {
                // Not a GIF the reader takes, though perhaps another picture.
                if (auto bytes = readRegularFile(path, GIFResizer::maximumFileBytes)) {
                    QImage image;
                    if (image.loadFromData(*bytes))
                        facts.imageSize = image.size();
                }
            }
            return facts;
        }));
        m_loadWatcher = std::move(watcher);
        return;
    }

    auto watcher = std::make_unique<QFutureWatcher<std::expected<VideoEditorAssetFacts, VideoEditorAssetError>>>();
    auto* raw = watcher.get();
    connect(raw, &QFutureWatcherBase::finished, this, [this, raw, done] {
        applyFacts(raw->result());
        finishLoading();
        if (done)
            done();
    });
    raw->setFuture(QtConcurrent::run([read = m_deps.readFacts, path = m_assetURL] {
        return read ? read(path) : std::expected<VideoEditorAssetFacts, VideoEditorAssetError>(
                                       std::unexpected(VideoEditorAssetError {u"No video reader"_s}));
    }));
    m_loadWatcher = std::move(watcher);
}

void VideoEditorState::applyGIFFacts(const GIFFacts& facts)
{
    if (facts.metadata) {
        m_naturalSize = QSizeF(facts.metadata->size());
        m_gifFrameCount = facts.metadata->frameCount;
        m_gifDuration = facts.metadata->totalDuration;
        m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::editor, u"GIF metadata loaded"_s,
                          {{u"size"_s, sizeText(m_naturalSize)}, {u"frames"_s, QString::number(m_gifFrameCount)}});
    } else if (facts.imageSize) {
        m_naturalSize = QSizeF(*facts.imageSize);
    }
    emit assetChanged();
}

void VideoEditorState::applyFacts(const std::expected<VideoEditorAssetFacts, VideoEditorAssetError>& facts)
{
    if (!facts) {
        m_loadError = facts.error();
        m_deps.logger.logError(DiagnosticLogCategory::editor, facts.error(), u"Failed to load video metadata"_s);
        std::printf("Failed to load video metadata: %s\n", qPrintable(facts.error().description()));
        std::fflush(stdout);
        return;
    }
    const MediaTime length = MediaTime::fromSeconds(facts->durationSeconds, MediaTime::editorTimescale);
    m_timeline->setDuration(length);
    m_timeline->assignTrimStart({0, MediaTime::editorTimescale});
    m_timeline->assignTrimEnd(length);
    m_saved.trimStart = {0, MediaTime::editorTimescale};
    m_saved.trimEnd = length;
    m_hasVideoTrack = facts->naturalSize.has_value();
    if (facts->naturalSize)
        m_naturalSize = *facts->naturalSize;
    m_videoBitRate = facts->videoBitRate;
    m_audioTrackIDs = facts->audioTrackIDs;
    m_audioTrackRoles = VideoEditorRecordingInfo::audioTrackRoles(m_audioTrackIDs, m_recordingInfo->recordingMetadata());
    emit assetChanged();

    QStringList roleIDs;
    for (const VideoEditorAudioTrackRole& role : m_audioTrackRoles)
        roleIDs.append(role.id());
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::editor, u"Video metadata loaded"_s,
                      {{u"duration"_s, cFormattedNumber(length.seconds(), std::chars_format::fixed, 1) + u's'},
                       {u"size"_s, sizeText(m_naturalSize)},
                       {u"audioTracks"_s, QString::number(m_audioTrackIDs.size())},
                       {u"audioTrackRoles"_s, roleIDs.join(u',')}});
    recalculateEstimatedFileSize();
}

void VideoEditorState::finishLoading()
{
    m_isLoading = false;
    // Edits made while the file was read, measured against what it holds.
    updateHasUnsavedChanges(nullptr);
    emit metadataLoaded();
}

void VideoEditorState::extractFrames()
{
    m_frameStrip->extractFrames(sourceURL(), duration().seconds(), m_hasVideoTrack, m_naturalSize, m_videoBitRate);
}

// --- derived values

VideoEditorCameraState VideoEditorState::cameraState(double time, std::optional<double> transitionDuration) const
{
    const double transition = ZoomCalculator::clampTransitionDuration(
        transitionDuration.value_or(m_recordingInfo->zoomTransitionDuration()));
    const QList<ZoomSegment>& segments = m_timeline->zoomSegments();
    return VideoEditorAutoFocusEngine::resolvedCameraState(time, std::span<const ZoomSegment>(segments.constData(), segments.size()),
                                                           m_recordingInfo->autoFocusPaths(), transition);
}

int VideoEditorState::autoZoomSegmentCount() const
{
    return int(std::ranges::count_if(m_timeline->zoomSegments(), [](const ZoomSegment& s) { return s.zoomType == ZoomType::auto_; }));
}

bool VideoEditorState::isAutoZoomActiveAtCurrentTime() const
{
    const QList<ZoomSegment>& segments = m_timeline->zoomSegments();
    const auto active = ZoomCalculator::activeSegment(m_playback->playbackState().currentTime().seconds(),
                                                      std::span<const ZoomSegment>(segments.constData(), segments.size()));
    return active && active->zoomType == ZoomType::auto_;
}

QSizeF VideoEditorState::exportOutputSize() const
{
    const bool hasBackground = !isGIF() && !(m_background->backgroundStyle() == BackgroundStyle::none());
    return m_exportOptions->exportSettings().outputSize(m_naturalSize, hasBackground, m_background->backgroundPadding());
}

std::int64_t VideoEditorState::calculateEstimatedFileSize() const
{
    ExportSizeEstimateInput input;
    input.sourceFileSize = m_file->fileSizeBytes();
    input.isGIF = isGIF();
    input.naturalSize = m_naturalSize;
    input.duration = duration().seconds();
    input.trimStart = m_timeline->trimStart().seconds();
    input.trimEnd = m_timeline->trimEnd().seconds();
    input.settings = m_exportOptions->exportSettings();
    input.hasBackground = !(m_background->backgroundStyle() == BackgroundStyle::none());
    input.backgroundPadding = m_background->backgroundPadding();
    return ExportSizeEstimate::calculateEstimatedFileSize(input);
}

// --- window state

void VideoEditorState::openZoomConfiguration(const QUuid& id)
{
    const auto& segments = m_timeline->zoomSegments();
    if (std::ranges::none_of(segments, [&id](const ZoomSegment& s) { return s.id() == id; }))
        return;
    m_timeline->selectZoom(id);
    setRightSidebarVisible(true);
}

void VideoEditorState::setVideoInfoSidebarVisible(bool visible)
{
    m_isVideoInfoSidebarVisible = visible;
    emit sidebarsChanged();
}

void VideoEditorState::setLeftSidebarVisible(bool visible)
{
    m_isLeftSidebarVisible = visible;
    emit sidebarsChanged();
}

void VideoEditorState::setRightSidebarVisible(bool visible)
{
    m_isRightSidebarVisible = visible;
    emit sidebarsChanged();
}

void VideoEditorState::setExporting(bool exporting)
{
    if (m_isExporting == exporting)
        return;
    m_isExporting = exporting;
    emit exportProgressChanged();
}

void VideoEditorState::setExportProgress(float progress)
{
    if (m_exportProgress == progress)
        return;
    m_exportProgress = progress;
    emit exportProgressChanged();
}

void VideoEditorState::setExportStatusMessage(const QString& message)
{
    if (m_exportStatusMessage == message)
        return;
    m_exportStatusMessage = message;
    emit exportProgressChanged();
}

void VideoEditorState::setCloudURL(std::optional<QUrl> url)
{
    m_cloudURL = std::move(url);
    emit cloudChanged();
}

void VideoEditorState::setCloudKey(std::optional<QString> key)
{
    m_cloudKey = std::move(key);
    emit cloudChanged();
}

void VideoEditorState::setQuickAccessItemId(std::optional<QUuid> id)
{
    m_quickAccessItemId = id;
    emit cloudChanged();
}
