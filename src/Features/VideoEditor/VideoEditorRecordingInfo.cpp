#include "Features/VideoEditor/VideoEditorRecordingInfo.h"

#include "Common/VideoEditor/VideoEditorAutoFocusEngine.h"
#include "Common/VideoEditor/ZoomCalculator.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/CNumberText.h"

#include <QFileInfo>
#include <QMap>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

VideoEditorAudioTrackRole converted(RecordingAudioSourceTrackRole role)
{
    return role == RecordingAudioSourceTrackRole::microphone ? VideoEditorAudioTrackRole::microphone()
                                                             : VideoEditorAudioTrackRole::systemAudio();
}

} // namespace

VideoEditorRecordingInfo::AutoFocusPathInput::AutoFocusPathInput(const ZoomSegment& segment)
    : zoomType(segment.zoomType), zoomLevel(segment.zoomLevel), followSpeed(segment.followSpeed), focusMargin(segment.focusMargin)
{
}

VideoEditorRecordingInfo::VideoEditorRecordingInfo(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
}

std::optional<RecordingMetadata> VideoEditorRecordingInfo::loadRecordingMetadata(
    const QString& url, const std::optional<QString>& originalURL) const
{
    if (auto metadata = m_deps.loadMetadata(url))
        return metadata;
    if (originalURL && *originalURL != url)
        return m_deps.loadMetadata(*originalURL);
    return std::nullopt;
}

QString VideoEditorRecordingInfo::editorAssetURL(const QString& url, const std::optional<RecordingMetadata>& metadata)
{
    if (metadata && metadata->audioSourceURL && QFileInfo::exists(*metadata->audioSourceURL))
        return *metadata->audioSourceURL;
    return url;
}

std::vector<VideoEditorAudioTrackRole> VideoEditorRecordingInfo::audioTrackRoles(
    std::span<const int> audioTrackIDs, const std::optional<RecordingMetadata>& metadata)
{
    const size_t n = audioTrackIDs.size();
    if (n == 0)
        return {};
    if (metadata && metadata->audioSourceURL) {
        if (!metadata->audioSourceTracks.empty()) {
            // A track id named twice takes its first role.
            QMap<int, RecordingAudioSourceTrackRole> byID;
            for (const RecordingAudioSourceTrack& track : metadata->audioSourceTracks)
                if (!byID.contains(track.trackID))
                    byID.insert(track.trackID, track.role);
            std::vector<VideoEditorAudioTrackRole> roles;
            for (int id : audioTrackIDs)
                if (byID.contains(id))
                    roles.push_back(converted(byID.value(id)));
            if (roles.size() == n)
                return roles;
        }
        if (metadata->audioSourceTrackRoles.size() == n) {
            std::vector<VideoEditorAudioTrackRole> roles;
            for (RecordingAudioSourceTrackRole role : metadata->audioSourceTrackRoles)
                roles.push_back(converted(role));
            return roles;
        }
    }
    return VideoEditorAudioTrackRole::rolesForAudioTrackCount(int(n));
}

AutoFocusCursorTrack VideoEditorRecordingInfo::cursorTrack(const RecordingMetadata& metadata)
{
    AutoFocusCursorTrack track;
    track.coordinateSpace = metadata.coordinateSpace == RecordingCoordinateSpace::bottomLeftNormalized
        ? AutoFocusCursorTrack::CoordinateSpace::bottomLeftNormalized
        : AutoFocusCursorTrack::CoordinateSpace::topLeftNormalized;
    track.samplesPerSecond = metadata.samplesPerSecond;
    track.samples.reserve(qsizetype(metadata.mouseSamples.size()));
    for (const RecordedMouseSample& sample : metadata.mouseSamples)
        track.samples.append({sample.time, sample.normalizedX, sample.normalizedY, sample.isInsideCapture});
    return track;
}

void VideoEditorRecordingInfo::setRecordingMetadata(std::optional<RecordingMetadata> metadata)
{
    m_recordingMetadata = std::move(metadata);
    m_cursorTrack.reset();
    if (m_recordingMetadata)
        m_cursorTrack = cursorTrack(*m_recordingMetadata);
    emit recordingMetadataChanged();
}

bool VideoEditorRecordingInfo::hasMouseTrackingData() const
{
    return m_recordingMetadata && !m_recordingMetadata->mouseSamples.empty();
}

void VideoEditorRecordingInfo::rebuildAutoFocusPaths(std::span<const ZoomSegment> segments)
{
    if (!hasMouseTrackingData() || !m_cursorTrack) {
        m_autoFocusPathInputs.clear();
        m_autoFocusPaths.clear();
        emit autoFocusPathsChanged();
        return;
    }
    CameraPaths paths;
    QHash<QUuid, AutoFocusPathInput> inputs;
    for (const ZoomSegment& segment : segments) {
        if (segment.zoomType != ZoomType::auto_)
            continue;
        const AutoFocusPathInput input(segment);
        inputs.insert(segment.id(), input);
        const auto kept = m_autoFocusPathInputs.constFind(segment.id());
        if (kept != m_autoFocusPathInputs.constEnd() && *kept == input && m_autoFocusPaths.contains(segment.id())) {
            paths.insert(segment.id(), m_autoFocusPaths.value(segment.id()));
            continue;
        }
        const auto path = VideoEditorAutoFocusEngine::buildPath(*m_cursorTrack, segment);
        paths.insert(segment.id(), path);
        const auto quality = VideoEditorAutoFocusEngine::evaluatePathQuality(*m_cursorTrack, segment, path, 0.08);
        m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::editor, u"Auto-focus path rebuilt"_s,
                          {{u"segmentId"_s, segment.id().toString(QUuid::WithoutBraces).toUpper()},
                           {u"sampleCount"_s, QString::number(quality.sampleCount)},
                           {u"lockAccuracy"_s, cFormattedNumber(quality.lockAccuracy, std::chars_format::fixed, 3)},
                           {u"visibilityRate"_s, cFormattedNumber(quality.visibilityRate, std::chars_format::fixed, 3)},
                           {u"meanError"_s, cFormattedNumber(quality.meanError, std::chars_format::fixed, 4)}});
    }
    m_autoFocusPathInputs = std::move(inputs);
    m_autoFocusPaths = std::move(paths);
    emit autoFocusPathsChanged();
}

void VideoEditorRecordingInfo::clear()
{
    setRecordingMetadata(std::nullopt);
    m_autoFocusPaths.clear();
    m_autoFocusPathInputs.clear();
    emit autoFocusPathsChanged();
}

void VideoEditorRecordingInfo::setZoomTransitionDuration(double seconds)
{
    const double clamped = ZoomCalculator::clampTransitionDuration(seconds);
    // A value that is not a number is no duration: the default stands in.
    m_zoomTransitionDuration = std::isfinite(clamped) ? clamped : RecordingSettingKeys::videoEditorZoomTransitionDuration.defaultValue;
    m_deps.defaults.set(RecordingSettingKeys::videoEditorZoomTransitionDuration, m_zoomTransitionDuration);
    emit zoomTransitionDurationChanged();
}

double VideoEditorRecordingInfo::loadZoomTransitionDuration() const
{
    const double stored = m_deps.defaults.get(RecordingSettingKeys::videoEditorZoomTransitionDuration);
    if (!std::isfinite(stored))
        return RecordingSettingKeys::videoEditorZoomTransitionDuration.defaultValue;
    return ZoomCalculator::clampTransitionDuration(stored);
}
