#pragma once

#include "Common/VideoEditor/AutoFocusCameraSample.h"
#include "Common/VideoEditor/AutoFocusCursorTrack.h"
#include "Common/VideoEditor/SpeedTimeMap.h"
#include "Common/VideoEditor/VideoEditorCameraState.h"
#include "Common/VideoEditor/ZoomSegment.h"

#include <QHash>
#include <QList>
#include <QUuid>

#include <span>

// The camera of automatic zoom segments: builds a smooth path that follows the recorded pointer, answers the
// camera state at a time, cuts and re-times paths for the export and scores how well a path keeps the
// pointer in view. Points are normalised to the frame with the origin at the top left; times are seconds,
// and the time asked for, the segments and the paths must all be on one time line.
namespace VideoEditorAutoFocusEngine {

using CameraPath = QList<AutoFocusCameraSample>;

struct AutoFocusAccuracyMetrics {
    int sampleCount = 0;
    double lockAccuracy = 0; // share of samples within the lock threshold of the camera, 0 to 1
    double visibilityRate = 0; // share of samples inside the crop, 0 to 1
    double meanError = 0; // mean distance from pointer to camera centre

    bool operator==(const AutoFocusAccuracyMetrics&) const = default;
};

// The camera path of an automatic segment over the whole pointer track; empty for a manual segment or a
// track with fewer than two distinct sample times. The segment contributes only its settings.
CameraPath buildPath(const AutoFocusCursorTrack& track, const ZoomSegment& segment);

// The camera at `time`: unzoomed without an active segment, the centre easing from the middle of the frame to
// the segment's aim in step with its zoom ramp otherwise. Automatic segments aim along their path in
// `autoFocusPaths` (keyed by segment id), or at their zoomCenter when they have none.
VideoEditorCameraState resolvedCameraState(
    double time, std::span<const ZoomSegment> segments, const QHash<QUuid, CameraPath>& autoFocusPaths, double transitionDuration);
// The same for one automatic segment and its path.
VideoEditorCameraState cameraState(double time, const ZoomSegment& segment, const CameraPath& path, double transitionDuration);

// The path cut to trimStart..trimEnd, times relative to trimStart, with samples at both ends.
CameraPath trimmedPath(const CameraPath& path, double trimStart, double trimEnd);
// Every time mapped through `map.toScaled`; centres kept.
CameraPath scaledPath(const CameraPath& path, const SpeedTimeMap& map);

// Scores the pointer samples within the segment's time range (both ends included) against `path`, or against
// the segment's zoomCenter when the path is empty.
AutoFocusAccuracyMetrics evaluatePathQuality(
    const AutoFocusCursorTrack& track, const ZoomSegment& segment, const CameraPath& path, double lockThreshold);

} // namespace VideoEditorAutoFocusEngine
