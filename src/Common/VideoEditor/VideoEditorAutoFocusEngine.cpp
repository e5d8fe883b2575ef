#include "Common/VideoEditor/VideoEditorAutoFocusEngine.h"

#include "Common/VideoEditor/ZoomCalculator.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace VideoEditorAutoFocusEngine {

namespace {

constexpr double kTimeTolerance = 0.0001;
constexpr double kMinimumSafeHalfAtRest = 0.02;
constexpr double kMinimumSafeHalfInMotion = 0.015;
constexpr double kSubStep = 1.0 / 60;
// Sub-steps of one pointer interval at most (ten minutes at kSubStep): a damaged track with a far-off sample
// time must not make the path unbounded. Long before that many steps the camera has come to rest.
constexpr double kMaximumSubSteps = 36000;
constexpr double kMaximumPointerSpeed = 4; // normalised units per second
constexpr double kFullMotionSpeed = 1.2; // normalised units per second
constexpr double kMotionDeadZoneShrink = 0.45;
constexpr double kMotionFollowBoost = 6;
const QPointF kFrameMiddle(0.5, 0.5);

struct CanonicalCursorSample {
    double time = 0;
    QPointF point;
    bool isInsideCapture = false;
};

double clamp01(double value)
{
    return std::min(std::max(value, 0.0), 1.0);
}

double distance(QPointF from, QPointF to)
{
    return std::hypot(to.x() - from.x(), to.y() - from.y());
}

double cropHalfFor(double zoomLevel)
{
    return 0.5 / std::min(std::max(zoomLevel, 1.0), 4.0);
}

QPointF canonicalPoint(const AutoFocusCursorTrack::Sample& sample, AutoFocusCursorTrack::CoordinateSpace space)
{
    const double y = space == AutoFocusCursorTrack::CoordinateSpace::bottomLeftNormalized ? 1 - sample.normalizedY : sample.normalizedY;
    return {clamp01(sample.normalizedX), clamp01(y)};
}

// Appends `sample`, or lets it replace the last kept one when their times are within the tolerance.
template <typename Sample> void appendMerging(QList<Sample>& kept, const Sample& sample)
{
    if (!kept.isEmpty() && std::abs(kept.last().time - sample.time) < kTimeTolerance)
        kept.last() = sample;
    else
        kept.append(sample);
}

QList<CanonicalCursorSample> canonicalSamples(const AutoFocusCursorTrack& track)
{
    QList<AutoFocusCursorTrack::Sample> sorted = track.samples;
    std::ranges::stable_sort(sorted, {}, &AutoFocusCursorTrack::Sample::time);
    QList<CanonicalCursorSample> result;
    result.reserve(sorted.size());
    for (const auto& sample : sorted)
        appendMerging(result, CanonicalCursorSample {sample.time, canonicalPoint(sample, track.coordinateSpace), sample.isInsideCapture});
    return result;
}

CameraPath deduplicated(const CameraPath& path)
{
    CameraPath result;
    result.reserve(path.size());
    for (const auto& sample : path)
        appendMerging(result, sample);
    return result;
}

QPointF interpolate(QPointF from, QPointF to, double progress)
{
    return from + (to - from) * progress;
}

QPointF center(double time, const CameraPath& path)
{
    if (path.isEmpty())
        return kFrameMiddle;
    if (time <= path.first().time)
        return path.first().center;
    if (time >= path.last().time)
        return path.last().center;
    qsizetype lo = 0;
    qsizetype hi = path.size() - 1;
    while (lo + 1 < hi) {
        const qsizetype mid = (lo + hi) / 2;
        if (time >= path[mid].time)
            lo = mid;
        else
            hi = mid;
    }
    const double span = std::max(path[hi].time - path[lo].time, kTimeTolerance);
    return interpolate(path[lo].center, path[hi].center, clamp01((time - path[lo].time) / span));
}

// The followed pointer moves towards `to` no faster than the fastest pointer speed.
QPointF clampedCursorPoint(QPointF from, QPointF to, double deltaTime)
{
    const double limit = std::max(deltaTime, kTimeTolerance) * kMaximumPointerSpeed;
    const double gap = distance(from, to);
    QPointF next = to;
    if (limit < gap && gap > kTimeTolerance)
        next = interpolate(from, to, clamp01(limit / gap));
    return {clamp01(next.x()), clamp01(next.y())};
}

double motionIntensity(QPointF from, QPointF to, double deltaTime)
{
    return clamp01(distance(from, to) / std::max(deltaTime, kTimeTolerance) / kFullMotionSpeed);
}

double smoothingAlpha(double deltaTime, double followRate, double motionIntensity)
{
    return clamp01(1 - std::exp(-(followRate + kMotionFollowBoost * motionIntensity) * deltaTime));
}

QPointF clampCenter(QPointF point, double cropHalfWidth, double cropHalfHeight)
{
    return {
        std::min(std::max(point.x(), cropHalfWidth), 1 - cropHalfWidth), std::min(std::max(point.y(), cropHalfHeight), 1 - cropHalfHeight)};
}

// Moves the camera only far enough to put the pointer back on the edge of the dead zone, axis by axis.
double deadZoneAdjusted(double camera, double pointer, double safeHalf)
{
    if (pointer < camera - safeHalf)
        return pointer + safeHalf;
    if (pointer > camera + safeHalf)
        return pointer - safeHalf;
    return camera;
}

QPointF deadZoneAdjustedCenter(
    QPointF currentCenter, QPointF cursorPoint, double safeHalfWidth, double safeHalfHeight, double cropHalfWidth, double cropHalfHeight)
{
    const QPointF desired(deadZoneAdjusted(currentCenter.x(), cursorPoint.x(), safeHalfWidth),
        deadZoneAdjusted(currentCenter.y(), cursorPoint.y(), safeHalfHeight));
    return clampCenter(desired, cropHalfWidth, cropHalfHeight);
}

} // namespace

CameraPath buildPath(const AutoFocusCursorTrack& track, const ZoomSegment& segment)
{
    if (segment.zoomType != ZoomType::auto_)
        return {};
    const AutoFocusSettings settings = segment.autoFocusSettings();
    const QList<CanonicalCursorSample> samples = canonicalSamples(track);
    if (samples.size() < 2)
        return {};

    const double cropHalf = cropHalfFor(settings.zoomLevel);
    const double baseSafeHalf = std::max(std::min(std::max(settings.focusMargin, 0.2), 0.9) * cropHalf, kMinimumSafeHalfAtRest);
    const auto firstInside = std::ranges::find_if(samples, &CanonicalCursorSample::isInsideCapture);
    QPointF target = firstInside != samples.end() ? firstInside->point : kFrameMiddle;
    const double minStep = 1.0 / std::max(track.samplesPerSecond, 1);
    const double followRate = std::min(std::max(settings.followSpeed, 0.2), 1.0) * 10 + 2;

    QPointF camera = clampCenter(target, cropHalf, cropHalf);
    CameraPath path {{samples.first().time, camera}};
    QPointF followed = samples.first().point;
    double prevTime = samples.first().time;

    for (qsizetype index = 1; index < samples.size(); ++index) {
        const CanonicalCursorSample& sample = samples[index];
        if (sample.isInsideCapture)
            target = sample.point;
        const double dt = std::max(sample.time - prevTime, minStep);
        const QPointF next = clampedCursorPoint(followed, target, dt);
        const int steps = static_cast<int>(std::clamp(std::ceil(dt / kSubStep), 1.0, kMaximumSubSteps));
        const double subDt = dt / steps;
        const double motion = motionIntensity(followed, next, dt);
        const double safeHalf = std::max(baseSafeHalf * (1 - kMotionDeadZoneShrink * motion), kMinimumSafeHalfInMotion);
        const double alpha = smoothingAlpha(subDt, followRate, motion);

        for (int step = 1; step <= steps; ++step) {
            const double w = static_cast<double>(step) / steps;
            const QPointF pointer = followed + (next - followed) * w;
            const QPointF desired = deadZoneAdjustedCenter(camera, pointer, safeHalf, safeHalf, cropHalf, cropHalf);
            camera = clampCenter(camera + (desired - camera) * alpha, cropHalf, cropHalf);
            path.append({prevTime + dt * step / steps, camera});
        }
        followed = next;
        prevTime = sample.time;
    }
    return deduplicated(path);
}

VideoEditorCameraState resolvedCameraState(
    double time, std::span<const ZoomSegment> segments, const QHash<QUuid, CameraPath>& autoFocusPaths, double transitionDuration)
{
    const std::optional<ZoomSegment> segment = ZoomCalculator::activeSegment(time, segments);
    if (!segment)
        return {1, kFrameMiddle};
    if (segment->zoomType == ZoomType::manual) {
        const auto zoom = ZoomCalculator::interpolateZoom(*segment, time, transitionDuration);
        return {zoom.level, ZoomCalculator::interpolateCenter(kFrameMiddle, segment->zoomCenter, clamp01(zoom.progress))};
    }
    return cameraState(time, *segment, autoFocusPaths.value(segment->id()), transitionDuration);
}

VideoEditorCameraState cameraState(double time, const ZoomSegment& segment, const CameraPath& path, double transitionDuration)
{
    const auto zoom = ZoomCalculator::interpolateZoom(segment, time, transitionDuration);
    if (zoom.level <= 1)
        return {1, kFrameMiddle};
    const QPointF aim = path.isEmpty() ? segment.zoomCenter : center(time, path);
    return {zoom.level, ZoomCalculator::interpolateCenter(kFrameMiddle, aim, clamp01(zoom.progress))};
}

CameraPath trimmedPath(const CameraPath& path, double trimStart, double trimEnd)
{
    if (path.isEmpty() || trimStart >= trimEnd)
        return {};
    CameraPath result {{0, center(trimStart, path)}};
    for (const auto& sample : path) {
        if (trimStart < sample.time && sample.time < trimEnd)
            result.append({sample.time - trimStart, sample.center});
    }
    result.append({trimEnd - trimStart, center(trimEnd, path)});
    return deduplicated(result);
}

CameraPath scaledPath(const CameraPath& path, const SpeedTimeMap& map)
{
    CameraPath result;
    result.reserve(path.size());
    for (const auto& sample : path)
        result.append({map.toScaled(sample.time), sample.center});
    return deduplicated(result);
}

AutoFocusAccuracyMetrics evaluatePathQuality(
    const AutoFocusCursorTrack& track, const ZoomSegment& segment, const CameraPath& path, double lockThreshold)
{
    const double cropHalf = cropHalfFor(segment.zoomLevel);
    int count = 0;
    int locked = 0;
    int visible = 0;
    double totalError = 0;
    for (const auto& sample : canonicalSamples(track)) {
        if (sample.time < segment.startTime || sample.time > segment.startTime + segment.duration)
            continue;
        const QPointF camera = path.isEmpty() ? segment.zoomCenter : center(sample.time, path);
        const QPointF d = sample.point - camera;
        const double error = std::hypot(d.x(), d.y());
        ++count;
        locked += error <= lockThreshold ? 1 : 0;
        visible += std::abs(d.x()) <= cropHalf && std::abs(d.y()) <= cropHalf ? 1 : 0;
        totalError += error;
    }
    if (count == 0)
        return {};
    return {count, static_cast<double>(locked) / count, static_cast<double>(visible) / count, totalError / count};
}

} // namespace VideoEditorAutoFocusEngine
