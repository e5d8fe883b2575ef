#include "Features/VideoEditor/VideoEditorExportOptions.h"

#include "Common/VideoEditor/VideoEditorAudioMixFactory.h"
#include "Platform/Media/MediaPlayer.h"

#include <QMetaObject>
#include <QPointer>

VideoEditorExportOptions::VideoEditorExportOptions(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
}

void VideoEditorExportOptions::updateExportSettings(const ExportSettings& settings)
{
    m_exportSettings = settings;
    emit exportSettingsChanged();
    syncPlayerAudioWithExportSettings();
    recalculateEstimatedFileSize();
}

void VideoEditorExportOptions::syncPlayerAudioWithExportSettings()
{
    const bool shouldMute = m_exportSettings.audioMode == AudioExportMode::mute;
    if (m_isMuted != shouldMute)
        setMuted(shouldMute);
    m_deps.player.setMuted(m_isMuted);
    m_deps.player.setVolume(1.0);
    if (m_exportSettings.audioMode != AudioExportMode::custom) {
        m_deps.player.setTrackVolumes({});
        return;
    }
    // The track list is known once the file's facts are read; the mix then applies at once.
    const std::vector<int> ids = m_deps.audioTrackIDs();
    const std::vector<VideoEditorAudioTrackRole> roles = m_deps.audioTrackRoles();
    const auto mix = VideoEditorAudioMixFactory::makeAudioMix(ids, m_exportSettings, roles);
    if (!mix) {
        m_deps.player.setTrackVolumes({});
        return;
    }
    std::vector<MediaTrackVolume> volumes;
    for (const AudioMixInputParameters& input : mix->inputParameters)
        volumes.push_back({input.trackID, input.volume});
    m_deps.player.setTrackVolumes(volumes);
}

void VideoEditorExportOptions::setMuted(bool muted)
{
    m_isMuted = muted;
    emit isMutedChanged();
    m_deps.player.setMuted(muted);
}

void VideoEditorExportOptions::recalculateEstimatedFileSize()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_estimatedFileSize = m_deps.estimate();
            emit estimatedFileSizeChanged();
        },
        Qt::QueuedConnection);
}

void VideoEditorExportOptions::setExporting(bool exporting)
{
    m_isExporting = exporting;
    emit exportProgressChanged();
}

void VideoEditorExportOptions::setExportProgress(float progress)
{
    m_exportProgress = progress;
    emit exportProgressChanged();
}

void VideoEditorExportOptions::setExportStatusMessage(const QString& message)
{
    m_exportStatusMessage = message;
    emit exportProgressChanged();
}
