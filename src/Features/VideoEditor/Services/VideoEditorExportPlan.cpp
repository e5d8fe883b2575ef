#include "Features/VideoEditor/Services/VideoEditorExportPlan.h"

#include "Common/VideoEditor/VideoEditorAudioMixFactory.h"
#include "Common/VideoEditor/VideoEditorExporterValues.h"
#include "Platform/Core/FileNameLimit.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// The part of a file name after its last dot, none for a name without one or a leading dot only.
qsizetype exportPlanExtensionDot(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot <= 0 || dot == name.size() - 1 ? -1 : dot;
}

} // namespace

QString VideoEditorExportSnapshot::fileExtension() const
{
    const QString name = QFileInfo(sourcePath).fileName();
    const qsizetype dot = exportPlanExtensionDot(name);
    return dot < 0 ? QString() : name.mid(dot + 1);
}

VideoEditorExportNeeds exportNeeds(const VideoEditorExportSnapshot& snapshot)
{
    VideoEditorExportNeeds needs;
    needs.hasZooms = std::ranges::any_of(snapshot.zoomSegments, [](const ZoomSegment& zoom) { return zoom.isEnabled; });
    needs.hasBackground = !snapshot.backgroundStyle.isNone() && snapshot.backgroundPadding > 0;
    needs.hasCustomAudio = snapshot.exportSettings.audioMode == AudioExportMode::custom;
    needs.hasSpeed = snapshot.hasSpeedSegments;
    return needs;
}

VideoEditorExportRoute exportRoute(const VideoEditorExportNeeds& needs, AudioExportMode audioMode)
{
    if (needs.any())
        return VideoEditorExportRoute::composition;
    return audioMode == AudioExportMode::mute ? VideoEditorExportRoute::videoOnly : VideoEditorExportRoute::standard;
}

std::vector<TranscodeSpan> exportSpans(const VideoEditorExportSnapshot& snapshot, VideoEditorExportRoute route)
{
    if (route == VideoEditorExportRoute::composition && snapshot.hasSpeedSegments && !snapshot.speedTimeMap.spans.isEmpty()) {
        std::vector<TranscodeSpan> spans;
        spans.reserve(size_t(snapshot.speedTimeMap.spans.size()));
        for (const SpeedTimeMap::Span& span : snapshot.speedTimeMap.spans)
            spans.push_back({snapshot.trimStart + span.origStart, span.origDuration, span.rate});
        return spans;
    }
    return {{snapshot.trimStart, std::max(0.0, snapshot.trimEnd - snapshot.trimStart), 1}};
}

std::optional<std::vector<TranscodeSpan>> fittedExportSpans(std::vector<TranscodeSpan> spans, double length, double tolerance)
{
    for (TranscodeSpan& span : spans) {
        const double end = span.sourceStart + span.sourceDuration;
        if (span.sourceStart < 0 || span.sourceStart >= length || end > length + tolerance)
            return std::nullopt;
        span.sourceDuration = std::min(end, length) - span.sourceStart;
    }
    return spans;
}

QList<ZoomSegment> adjustedZoomSegments(const VideoEditorExportSnapshot& snapshot)
{
    const SpeedTimeMap* map = snapshot.hasSpeedSegments ? &snapshot.speedTimeMap : nullptr;
    QList<ZoomSegment> adjusted;
    for (ZoomSegment zoom : snapshot.zoomSegments) {
        const double start = zoom.startTime - snapshot.trimStart;
        if (map) {
            const double a = std::max(0.0, std::min(map->originalDuration, start));
            const double b = std::max(0.0, std::min(map->originalDuration, start + zoom.duration));
            zoom.startTime = map->toScaled(a);
            zoom.duration = std::max(0.0, map->toScaled(b) - map->toScaled(a));
        } else {
            zoom.startTime = start;
        }
        if (zoom.startTime + zoom.duration > 0 && zoom.startTime < snapshot.effectiveOutputDuration)
            adjusted.append(zoom);
    }
    return adjusted;
}

QHash<QUuid, VideoEditorAutoFocusEngine::CameraPath> outputAutoFocusPaths(const VideoEditorExportSnapshot& snapshot,
                                                                         const QList<ZoomSegment>& adjusted)
{
    QHash<QUuid, VideoEditorAutoFocusEngine::CameraPath> paths;
    for (const ZoomSegment& zoom : adjusted) {
        if (zoom.zoomType != ZoomType::auto_)
            continue;
        VideoEditorAutoFocusEngine::CameraPath path = VideoEditorAutoFocusEngine::trimmedPath(
            snapshot.autoFocusPaths.value(zoom.id()), snapshot.trimStart, snapshot.trimEnd);
        if (snapshot.hasSpeedSegments)
            path = VideoEditorAutoFocusEngine::scaledPath(path, snapshot.speedTimeMap);
        paths.insert(zoom.id(), path);
    }
    return paths;
}

QSizeF compositionRenderSize(const ExportSettings& settings, QSizeF naturalSize)
{
    return settings.dimensionPreset == ExportDimensionPreset::original ? naturalSize : settings.exportSize(naturalSize);
}

std::vector<TranscodeAudioTrack> exportAudioTracks(const ExportSettings& settings,
                                                   std::span<const VideoEditorAudioTrackRole> roles, int audioTrackCount)
{
    if (settings.audioMode == AudioExportMode::mute || audioTrackCount <= 0)
        return {};
    std::vector<int> sourceTracks(static_cast<size_t>(audioTrackCount));
    std::iota(sourceTracks.begin(), sourceTracks.end(), 0);
    const std::optional<AudioMix> mix = VideoEditorAudioMixFactory::makeAudioMix(sourceTracks, settings, roles);
    std::vector<TranscodeAudioTrack> tracks;
    tracks.reserve(sourceTracks.size());
    for (size_t i = 0; i < sourceTracks.size(); ++i)
        tracks.push_back({sourceTracks[i], mix ? double(mix->inputParameters[i].volume) : 1.0});
    return tracks;
}

MediaTime exportFrameDuration(const std::optional<MovieFileFacts>& facts)
{
    VideoEditorExporter::SourceTrackTiming timing;
    if (facts && facts->nominalFrameRate)
        timing.nominalFrameRate = float(*facts->nominalFrameRate);
    if (facts && facts->minFrameDurationSeconds)
        timing.minFrameDuration = MediaTime::fromSeconds(*facts->minFrameDurationSeconds, 60000);
    return VideoEditorExporter::sourceFrameDuration(timing);
}

ZoomCompositorSettings exportCompositorSettings(const VideoEditorExportSnapshot& snapshot, MediaTime frameDuration)
{
    ZoomCompositorSettings settings;
    settings.zooms = adjustedZoomSegments(snapshot);
    settings.autoFocusPaths = outputAutoFocusPaths(snapshot, settings.zooms);
    settings.renderSize = compositionRenderSize(snapshot.exportSettings, snapshot.naturalSize);
    settings.frameDuration = frameDuration;
    settings.transitionDuration = snapshot.zoomTransitionDuration;
    settings.backgroundStyle = snapshot.backgroundStyle;
    settings.backgroundPadding = snapshot.backgroundPadding;
    settings.cornerRadius = snapshot.backgroundCornerRadius;
    settings.shadowIntensity = snapshot.backgroundShadowIntensity;
    return settings;
}

VideoEditorExportPlan planExport(const VideoEditorExportSnapshot& snapshot, const std::optional<MovieFileFacts>& facts,
                                 const QString& outputPath)
{
    VideoEditorExportPlan plan;
    plan.needs = exportNeeds(snapshot);
    plan.route = exportRoute(plan.needs, snapshot.exportSettings.audioMode);
    const ExportSettings& settings = snapshot.exportSettings;
    const MediaTime frameDuration = exportFrameDuration(facts);

    TranscodeRequest& request = plan.request;
    request.inputPath = snapshot.assetPath;
    request.outputPath = outputPath;
    request.container = VideoEditorExporter::outputFileType(snapshot.fileExtension());
    request.spans = exportSpans(snapshot, plan.route);
    request.frameDuration = frameDuration.seconds();
    request.constantRateFactor = VideoEditorExporter::constantRateFactor(exportPreset(settings.quality));
    if (plan.route != VideoEditorExportRoute::videoOnly)
        request.audioTracks = exportAudioTracks(settings, snapshot.audioTrackRoles, facts ? facts->audioTrackCount.value_or(0) : 0);

    if (plan.route == VideoEditorExportRoute::composition) {
        plan.compositor = exportCompositorSettings(snapshot, frameDuration);
    } else if (settings.dimensionPreset != ExportDimensionPreset::original) {
        request.outputSize = settings.exportSize(snapshot.naturalSize).toSize();
        request.contentRect = settings.videoContentRect(snapshot.naturalSize).toRect();
    }
    return plan;
}

QString exportTemporaryPath(const QString& destination)
{
    const QFileInfo info(destination);
    const QString name = info.fileName();
    const qsizetype dot = exportPlanExtensionDot(name);
    const QString base = dot < 0 ? name : name.left(dot);
    QString tail = u"-export-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (dot >= 0)
        tail += name.mid(dot);
    return FileNameLimit::fittedPath(info.absolutePath(), u".", base, tail);
}
