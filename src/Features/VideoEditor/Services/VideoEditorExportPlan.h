#pragma once

#include "Common/VideoEditor/ExportSettings.h"
#include "Common/VideoEditor/MediaTime.h"
#include "Common/VideoEditor/SpeedTimeMap.h"
#include "Common/VideoEditor/VideoEditorAudioTrackRole.h"
#include "Common/VideoEditor/VideoEditorAutoFocusEngine.h"
#include "Common/VideoEditor/ZoomSegment.h"
#include "Common/Annotate/CanvasBackground.h"
#include "Features/VideoEditor/Services/ZoomCompositor.h"
#include "Features/VideoEditor/Services/VideoEditorSourceIdentity.h"
#include "Platform/Media/MovieWriter.h"
#include "Platform/Media/TranscodePipeline.h"

#include <QHash>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QUuid>

#include <optional>
#include <span>
#include <vector>

// What an export reads of an editor's state, taken once on the GUI thread so that the export can
// run on a worker. Times are seconds from the start of the source file; sizes are pixels.
struct VideoEditorExportSnapshot {
    QString sourcePath;  // the edited file: its name goes to the log, its extension picks the container
    QString assetPath;   // the file read: a recording's multi-track sound source, else the edited file
    // The asset as the editor opened it: with checksAssetIdentity the export reads assetPath only
    // while it is still that file (none: it could not be read at open, so nothing matches).
    bool checksAssetIdentity = false;
    std::optional<VideoEditorSourceIdentity> assetIdentity;
    double duration = 0;
    double trimStart = 0;
    double trimEnd = 0;
    QSizeF naturalSize;  // the upright picture
    QList<ZoomSegment> zoomSegments;
    // The stored camera path of each automatic segment, by segment id, in source time.
    QHash<QUuid, VideoEditorAutoFocusEngine::CameraPath> autoFocusPaths;
    double zoomTransitionDuration = 0.4;
    BackgroundStyle backgroundStyle;
    double backgroundPadding = 0;
    double backgroundCornerRadius = 0;
    double backgroundShadowIntensity = 0;
    bool hasSpeedSegments = false;
    SpeedTimeMap speedTimeMap;           // trim-relative; read only with hasSpeedSegments
    double effectiveOutputDuration = 0;  // of the output after the speed changes
    ExportSettings exportSettings;
    std::vector<VideoEditorAudioTrackRole> audioTrackRoles;  // one per sound track of the asset

    // The source file's extension as written ("MOV"), empty without one.
    QString fileExtension() const;
};

// The four things only a composed export can render.
struct VideoEditorExportNeeds {
    bool hasZooms = false;        // an enabled zoom segment
    bool hasBackground = false;   // a background style with a padding above 0
    bool hasCustomAudio = false;  // audio mode custom
    bool hasSpeed = false;        // a speed segment with a rate other than 1

    bool any() const { return hasZooms || hasBackground || hasCustomAudio || hasSpeed; }
    bool operator==(const VideoEditorExportNeeds&) const = default;
};
VideoEditorExportNeeds exportNeeds(const VideoEditorExportSnapshot& snapshot);

enum class VideoEditorExportRoute {
    composition,  // every frame through the zoom compositor, speed spans, per-track volumes
    standard,     // the kept range with every sound track as recorded
    videoOnly,    // the kept range without sound
};
// Composition when anything needs it, else video-only in audio mode mute, else standard.
VideoEditorExportRoute exportRoute(const VideoEditorExportNeeds& needs, AudioExportMode audioMode);

// The kept source time in output order: the speed map's spans moved to file time on a composed
// export with speed segments, else one span from the trim start to the trim end at rate 1.
std::vector<TranscodeSpan> exportSpans(const VideoEditorExportSnapshot& snapshot, VideoEditorExportRoute route);

// The spans cut to an input of `length` seconds: a span ending up to `tolerance` past the end
// (a container's length and its streams' differ by about a frame) ends at the end; none when a
// span starts at or after the end or ends further past it, so that nothing is made up to fill it.
std::optional<std::vector<TranscodeSpan>> fittedExportSpans(std::vector<TranscodeSpan> spans, double length, double tolerance);

// The zoom segments moved onto the output's time line (through the speed map when there is one),
// in list order; a segment that ends at or before 0 or starts at or after the output's end is
// dropped. Disabled segments stay (the compositor skips them).
QList<ZoomSegment> adjustedZoomSegments(const VideoEditorExportSnapshot& snapshot);
// The camera path of each automatic segment of `adjusted`, cut to the trim range and moved onto
// the output's time line; empty for a segment without a stored path.
QHash<QUuid, VideoEditorAutoFocusEngine::CameraPath> outputAutoFocusPaths(const VideoEditorExportSnapshot& snapshot,
                                                                         const QList<ZoomSegment>& adjusted);

// The composed picture before the background padding: the natural size for the original
// dimensions, else the export size.
QSizeF compositionRenderSize(const ExportSettings& settings, QSizeF naturalSize);

// The output's sound tracks: none in mode mute; every source track at volume 1 in mode keep; in
// mode custom each track at its role's volume (clamped to 0–2), the roles taken by count when
// their number does not match the tracks'.
std::vector<TranscodeAudioTrack> exportAudioTracks(const ExportSettings& settings,
                                                   std::span<const VideoEditorAudioTrackRole> roles, int audioTrackCount);

// One frame of the source's first video track, from what its file says (1/30 s when it says
// nothing).
MediaTime exportFrameDuration(const std::optional<MovieFileFacts>& facts);

// The compositor of a composed export: the adjusted zooms and their paths, the render size, the
// frame duration and the canvas (background, padding, corners, shadow) of the snapshot.
ZoomCompositorSettings exportCompositorSettings(const VideoEditorExportSnapshot& snapshot, MediaTime frameDuration);

// One export's transcode, all but its video stage, progress and output size on the composed
// route (the compositor's padded render size).
struct VideoEditorExportPlan {
    VideoEditorExportRoute route = VideoEditorExportRoute::standard;
    VideoEditorExportNeeds needs;
    TranscodeRequest request;
    std::optional<ZoomCompositorSettings> compositor;  // the composed route's
};
// `facts`: what the asset's file says of itself (none when it could not be read).
VideoEditorExportPlan planExport(const VideoEditorExportSnapshot& snapshot, const std::optional<MovieFileFacts>& facts,
                                 const QString& outputPath);

// Where an export to `destination` is written first: "." + base name + "-export-" + a new UUID +
// "." + extension, in the destination's folder (no extension when the destination has none).
QString exportTemporaryPath(const QString& destination);
