#include "Common/VideoEditor/VideoEditorAutoFocusEngine.h"

#include <QList>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace VideoEditorAutoFocusEngine;
using Space = AutoFocusCursorTrack::CoordinateSpace;
using Sample = AutoFocusCursorTrack::Sample;

AutoFocusCursorTrack cursorTrack(QList<Sample> samples, Space space = Space::topLeftNormalized, int samplesPerSecond = 64)
{
    return {space, samplesPerSecond, std::move(samples)};
}

ZoomSegment focusZoom(ZoomType type, double level = 2, double followSpeed = 0.5, double margin = 0.2, double startTime = 0,
    double duration = 100, QPointF center = QPointF(0.5, 0.5), bool isEnabled = true)
{
    return ZoomSegment(QUuid::createUuid(), startTime, duration, level, center, type, followSpeed, margin, isEnabled);
}

// The pointer rests at `from`, glides to `to` over `moveSeconds`, then stays at `to` for `holdSeconds`, sampled
// every 1/64 s; with `leavesCapture` the held samples lie elsewhere, outside the capture.
AutoFocusCursorTrack moveAndHold(QPointF from, QPointF to, double moveSeconds = 4, double holdSeconds = 5, bool leavesCapture = false)
{
    QList<Sample> samples {{0, from.x(), from.y(), true}, {moveSeconds, to.x(), to.y(), true}};
    for (int tick = 1; tick <= holdSeconds * 64; ++tick)
        samples.append(leavesCapture ? Sample {moveSeconds + tick / 64.0, 0.05, 0.95, false}
                                     : Sample {moveSeconds + tick / 64.0, to.x(), to.y(), true});
    return cursorTrack(samples);
}

QPointF lastCenter(const CameraPath& path)
{
    return path.isEmpty() ? QPointF(-1, -1) : path.last().center;
}

// The camera sample at or just after `time`.
const AutoFocusCameraSample& sampleAt(const CameraPath& path, double time)
{
    return *std::ranges::find_if(path, [time](const AutoFocusCameraSample& sample) { return sample.time >= time; });
}

CameraPath linePath()
{
    CameraPath path;
    for (int second = 0; second <= 10; ++second)
        path.append({double(second), QPointF(second / 10.0, 1 - second / 10.0)});
    return path;
}

} // namespace

TEST(VideoEditorAutoFocusEngine, NoPathWithoutAutomaticZoomOrTwoDistinctSamples)
{
    const AutoFocusCursorTrack moving = moveAndHold({0.2, 0.2}, {0.8, 0.8});
    EXPECT_TRUE(buildPath(moving, focusZoom(ZoomType::manual)).isEmpty());
    EXPECT_FALSE(buildPath(moving, focusZoom(ZoomType::auto_)).isEmpty());

    const QList<QList<Sample>> tooFew {
        {}, {{1, 0.3, 0.3, true}}, {{1, 0.3, 0.3, true}, {1.00005, 0.9, 0.9, true}}, // merged into one sample
    };
    for (const auto& samples : tooFew)
        EXPECT_TRUE(buildPath(cursorTrack(samples), focusZoom(ZoomType::auto_)).isEmpty()) << samples.size();
}

// The camera settles where the pointer sits on the edge of the dead zone (margin × crop half at rest), never
// letting the crop leave the frame; it keeps aiming at the last point seen inside the capture.
TEST(VideoEditorAutoFocusEngine, CameraSettlesOnTheDeadZoneEdge)
{
    const struct {
        double level, margin;
        QPointF pointer;
        bool leavesCapture;
        QPointF camera;
    } cases[] = {
        {2, 0.2, {0.7, 0.3}, false, {0.65, 0.35}},
        {4, 0.45, {0.7, 0.5}, false, {0.64375, 0.5}}, // dead-zone half 0.05625
        {4, 0.2, {0.3, 0.5}, false, {0.325, 0.5}},
        {2, 0.9, {0.95, 0.5}, false, {0.725, 0.5}},
        {2, 0.2, {0.7, 0.5}, true, {0.65, 0.5}}, // samples outside do not move the target
        {2, 0.5, {0.95, 0.05}, false, {0.75, 0.25}}, // held at the camera bounds
        {4, 0.2, {1, 0}, false, {0.875, 0.125}},
        {1, 0.5, {0.95, 0.05}, false, {0.5, 0.5}}, // unzoomed: the bounds are the middle
        {0.5, 0.5, {0.95, 0.05}, false, {0.5, 0.5}},
    };
    for (const auto& c : cases) {
        const CameraPath path
            = buildPath(moveAndHold({0.5, 0.5}, c.pointer, 4, 5, c.leavesCapture), focusZoom(ZoomType::auto_, c.level, 0.5, c.margin));
        ASSERT_FALSE(path.isEmpty());
        EXPECT_NEAR(lastCenter(path).x(), c.camera.x(), 1e-6) << c.level << " " << c.margin;
        EXPECT_NEAR(lastCenter(path).y(), c.camera.y(), 1e-6) << c.level << " " << c.margin;
        const double cropHalf = 0.5 / std::clamp(c.level, 1.0, 4.0);
        for (const auto& sample : path) {
            ASSERT_GE(std::min(sample.center.x(), sample.center.y()), cropHalf - 1e-12) << sample.time;
            ASSERT_LE(std::max(sample.center.x(), sample.center.y()), 1 - cropHalf + 1e-12) << sample.time;
        }
    }
}

// While the pointer holds still outside the dead zone, the camera closes its gap at e^(-rate·t), the rate
// being follow speed × 10 + 2 per second.
TEST(VideoEditorAutoFocusEngine, FollowSpeedSetsTheCatchUpRate)
{
    const struct {
        double followSpeed, rate;
    } cases[] = {{0.1, 4}, {0.2, 4}, {0.6, 8}, {1, 12}, {3, 12}};
    for (const auto& c : cases) {
        const CameraPath path = buildPath(moveAndHold({0.5, 0.5}, {0.7, 0.5}, 0.25, 2), focusZoom(ZoomType::auto_, 2, c.followSpeed));
        const AutoFocusCameraSample& early = sampleAt(path, 0.3);
        const AutoFocusCameraSample& late = sampleAt(path, 0.55);
        const double settled = 0.65;
        ASSERT_LT(early.center.x(), settled - 1e-3) << c.followSpeed;
        EXPECT_NEAR((settled - late.center.x()) / (settled - early.center.x()), std::exp(-c.rate * (late.time - early.time)), 1e-9)
            << c.followSpeed;
        EXPECT_EQ(early.center.y(), 0.5);
    }
}

// Zoom 4, margin 0.45: the dead-zone half is 0.05625 at rest and about 0.031 at full motion (1.2 units/s or
// faster), so a quick nudge the resting dead zone would hide moves the camera.
TEST(VideoEditorAutoFocusEngine, MotionNarrowsTheDeadZone)
{
    const double fullMotionHalf = 0.05625 * (1 - 0.45);
    const double alpha = 1 - std::exp(-(7 + 6) / 64.0); // follow speed 0.5 plus the full-motion boost, one step
    const struct {
        double nudge, shift;
    } cases[] = {
        {0.04, alpha * (0.04 - fullMotionHalf)},
        {0.02, 0}, // inside even the narrowed zone
        {-0.05, -alpha * (0.05 - fullMotionHalf)},
    };
    for (const auto& c : cases) {
        QList<Sample> samples {{0, 0.5, 0.5, true}, {1 / 64.0, 0.5 + c.nudge, 0.5, true}};
        for (int tick = 2; tick <= 64; ++tick)
            samples.append({tick / 64.0, 0.5 + c.nudge, 0.5, true});
        const CameraPath path = buildPath(cursorTrack(samples), focusZoom(ZoomType::auto_, 4, 0.5, 0.45));
        EXPECT_NEAR(lastCenter(path).x(), 0.5 + c.shift, 1e-12) << c.nudge;
        EXPECT_EQ(path[1].center, lastCenter(path)) << "at rest the pointer is inside the dead zone";
    }
}

TEST(VideoEditorAutoFocusEngine, PointerNeverInsideTheCapture)
{
    QList<Sample> samples;
    for (int tick = 0; tick <= 3 * 64; ++tick)
        samples.append({tick / 64.0, 0.05, 0.95, false});
    const CameraPath path = buildPath(cursorTrack(samples), focusZoom(ZoomType::auto_, 2, 0.5, 0.2));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(path.first().center, QPointF(0.5, 0.5));
    // The followed pointer travels to the middle; the camera ends with it inside the dead zone.
    EXPECT_NEAR(lastCenter(path).x(), 0.5, 0.05 + 1e-9);
    EXPECT_NEAR(lastCenter(path).y(), 0.5, 0.05 + 1e-9);
    EXPECT_LT(std::ranges::min(path, {}, [](const auto& s) { return s.center.x(); }).center.x(), 0.5)
        << "the camera first leans towards the pointer";
}

TEST(VideoEditorAutoFocusEngine, PathTimes)
{
    // Samples closer together than 1/samplesPerSecond still advance by a whole interval, in 1/60 s sub-steps.
    const CameraPath sparse
        = buildPath(cursorTrack({{0, 0.5, 0.5, true}, {0.01, 0.6, 0.5, true}, {0.02, 0.7, 0.5, true}}, Space::topLeftNormalized, 8),
            focusZoom(ZoomType::auto_));
    ASSERT_EQ(sparse.size(), 17);
    EXPECT_EQ(sparse[0].time, 0);
    EXPECT_NEAR(sparse[8].time, 0.125, 1e-12) << "runs past the next pointer sample";
    EXPECT_NEAR(sparse[9].time, 0.01 + 0.125 / 8, 1e-12) << "the next interval starts at the next pointer sample";
    EXPECT_NEAR(sparse[16].time, 0.01 + 0.125, 1e-12);

    // A far-off sample time (a damaged track) keeps the path bounded; it still ends at that time.
    const CameraPath farOff = buildPath(cursorTrack({{0, 0.5, 0.5, true}, {1e6, 0.9, 0.5, true}}), focusZoom(ZoomType::auto_));
    EXPECT_LE(farOff.size(), 36001);
    EXPECT_EQ(farOff.last().time, 1e6);

    // Unsorted input is sorted first; a sample within 0.0001 s of the one before replaces it.
    const QList<Sample> ordered {{0, 0.5, 0.5, true}, {0.5, 0.6, 0.4, true}, {1, 0.9, 0.2, true}};
    const ZoomSegment segment = focusZoom(ZoomType::auto_);
    const CameraPath expected = buildPath(cursorTrack(ordered), segment);
    EXPECT_EQ(buildPath(cursorTrack({ordered[2], ordered[0], ordered[1]}), segment), expected);
    EXPECT_EQ(buildPath(cursorTrack({ordered[0], {0.49995, 0.1, 0.1, true}, ordered[1], ordered[2]}), segment), expected);
    EXPECT_EQ(buildPath(cursorTrack({ordered[0], ordered[1], {0.50005, 0.6, 0.4, true}, ordered[2]}), segment),
        buildPath(cursorTrack({ordered[0], {0.50005, 0.6, 0.4, true}, ordered[2]}), segment));
}

TEST(VideoEditorAutoFocusEngine, CoordinateSpaces)
{
    // Scored against the segment's own centre: the error is the distance of the canonical point from it.
    const struct {
        Space space;
        double x, y;
        QPointF center;
    } cases[] = {
        {Space::bottomLeftNormalized, 0.3, 0.2, {0.3, 0.8}},
        {Space::topLeftNormalized, 0.3, 0.2, {0.3, 0.2}},
        {Space::bottomLeftNormalized, 1.4, -0.5, {1, 1}}, // clamped to the frame
        {Space::topLeftNormalized, -0.2, 1.3, {0, 1}},
    };
    for (const auto& c : cases) {
        const ZoomSegment segment = focusZoom(ZoomType::auto_, 2, 0.5, 0.2, 0, 10, c.center);
        const auto metrics = evaluatePathQuality(cursorTrack({{1, c.x, c.y, true}}, c.space), segment, {}, 0.08);
        EXPECT_EQ(metrics.sampleCount, 1);
        EXPECT_NEAR(metrics.meanError, 0, 1e-12) << c.x << "," << c.y;
    }
}

TEST(VideoEditorAutoFocusEngine, EvaluatePathQuality)
{
    const ZoomSegment segment = focusZoom(ZoomType::auto_, 2, 0.5, 0.2, 2, 2, QPointF(0.5, 0.5));
    const CameraPath path {{0, {0.4, 0.4}}, {10, {0.4, 0.4}}};
    const struct {
        QList<Sample> samples;
        CameraPath path;
        AutoFocusAccuracyMetrics metrics;
    } cases[] = {
        {{}, path, {}}, {{{1.99, 0.5, 0.5, true}, {4.01, 0.5, 0.5, true}}, path, {}}, // outside the segment's times
        {{{2, 0.5, 0.4, true}}, path, {1, 0, 1, 0.1}}, // 0.1 away: visible, not locked
        {{{3, 0.4, 0.45, false}, {4, 0.7, 0.4, true}}, path, {2, 0.5, 0.5, 0.175}}, // flag not looked at
        {{{3, 0.5, 0.5, true}, {3.5, 0.5, 0.8, true}}, {}, {2, 0.5, 0.5, 0.15}}, // no path: zoomCenter
    };
    for (const auto& c : cases) {
        const auto metrics = evaluatePathQuality(cursorTrack(c.samples), segment, c.path, 0.08);
        EXPECT_EQ(metrics.sampleCount, c.metrics.sampleCount) << c.samples.size();
        EXPECT_DOUBLE_EQ(metrics.lockAccuracy, c.metrics.lockAccuracy) << c.samples.size();
        EXPECT_DOUBLE_EQ(metrics.visibilityRate, c.metrics.visibilityRate) << c.samples.size();
        EXPECT_NEAR(metrics.meanError, c.metrics.meanError, 1e-12) << c.samples.size();
    }
    // At zoom 4 the same offset of 0.2 leaves the crop.
    const ZoomSegment close = focusZoom(ZoomType::auto_, 4, 0.5, 0.2, 2, 2, QPointF(0.5, 0.5));
    EXPECT_EQ(evaluatePathQuality(cursorTrack({{3, 0.7, 0.5, true}}), close, {}, 0.08).visibilityRate, 0);
    EXPECT_EQ(evaluatePathQuality(cursorTrack({{3, 0.7, 0.5, true}}), segment, {}, 0.08).visibilityRate, 1);
}

TEST(VideoEditorAutoFocusEngine, TrimmedPath)
{
    const CameraPath path = linePath();
    const struct {
        double start, end;
        CameraPath expected;
    } cases[] = {
        {2, 5, {{0, {0.2, 0.8}}, {1, {0.3, 0.7}}, {2, {0.4, 0.6}}, {3, {0.5, 0.5}}}},
        {2.5, 3.5, {{0, {0.25, 0.75}}, {0.5, {0.3, 0.7}}, {1, {0.35, 0.65}}}}, // halfway: the midpoint
        {-3, 1, {{0, {0, 1}}, {3, {0, 1}}, {4, {0.1, 0.9}}}},
        {12, 15, {{0, {1, 0}}, {3, {1, 0}}}},
        {3, 3.00005, {{0.00005, {0.300005, 0.699995}}}}, // the end sample replaces the start
        {5, 5, {}},
        {5, 2, {}},
    };
    for (const auto& c : cases) {
        const CameraPath trimmed = trimmedPath(path, c.start, c.end);
        ASSERT_EQ(trimmed.size(), c.expected.size()) << c.start << ".." << c.end;
        for (qsizetype i = 0; i < trimmed.size(); ++i) {
            EXPECT_NEAR(trimmed[i].time, c.expected[i].time, 1e-12) << c.start << ".." << c.end << " #" << i;
            EXPECT_NEAR(trimmed[i].center.x(), c.expected[i].center.x(), 1e-12) << c.start << " #" << i;
            EXPECT_NEAR(trimmed[i].center.y(), c.expected[i].center.y(), 1e-12) << c.start << " #" << i;
        }
    }
    EXPECT_TRUE(trimmedPath({}, 0, 5).isEmpty());

    // Bisection over a long path.
    CameraPath dense;
    for (int i = 0; i < 36000; ++i)
        dense.append({i / 60.0, QPointF(i % 2, 0.5)});
    const CameraPath cut = trimmedPath(dense, 100.5 / 60, 300.25 / 60);
    EXPECT_NEAR(cut.first().center.x(), 0.5, 1e-9);
    EXPECT_NEAR(cut.last().center.x(), 0.25, 1e-9);
}

TEST(VideoEditorAutoFocusEngine, ScaledPath)
{
    const QList speed {SpeedSegment(QUuid::createUuid(), 2, 2, 2, true), SpeedSegment(QUuid::createUuid(), 6, 1, 8, true)};
    const SpeedTimeMap map(speed, 0, 10);
    CameraPath path = linePath();
    path.insert(7, {6.0005, {0.61, 0.39}}); // 0.0000625 s after 6 once played at 8x
    const CameraPath scaled = scaledPath(path, map);
    const double times[] = {0, 1, 2, 2.5, 3, 4, 5.000063, 5.125, 6.125, 7.125, 8.125};
    ASSERT_EQ(scaled.size(), std::size(times));
    for (qsizetype i = 0; i < scaled.size(); ++i)
        EXPECT_NEAR(scaled[i].time, times[i], 1e-6) << i;
    EXPECT_EQ(scaled[6].center, QPointF(0.61, 0.39)) << "the later of two merged samples wins";
    EXPECT_EQ(scaled[4].center, path[4].center);
}

TEST(VideoEditorAutoFocusEngine, ResolvedCameraState)
{
    // Ramps of 0.4 s; a manual zoom at 1–3 s, an automatic one at 2–4 s later in the list.
    const ZoomSegment manual = focusZoom(ZoomType::manual, 3, 0.5, 0.2, 1, 2, QPointF(0.9, 0.1));
    const ZoomSegment automatic = focusZoom(ZoomType::auto_, 2, 0.5, 0.2, 2, 2, QPointF(0.2, 0.2));
    const ZoomSegment pathless = focusZoom(ZoomType::auto_, 2, 0.5, 0.2, 5, 2, QPointF(0.3, 0.7));
    const ZoomSegment unzoomed = focusZoom(ZoomType::auto_, 1, 0.5, 0.2, 8, 2, QPointF(0.3, 0.7));
    const ZoomSegment disabled = focusZoom(ZoomType::manual, 4, 0.5, 0.2, 0, 20, QPointF(0, 0), false);
    const QList segments {manual, automatic, pathless, unzoomed, disabled};
    const QHash<QUuid, CameraPath> paths {
        {automatic.id(), {{2, {0.6, 0.6}}, {4, {0.8, 0.4}}}},
        {unzoomed.id(), {{8, {0.1, 0.1}}}},
    };
    const struct {
        double time, level;
        QPointF center;
    } cases[] = {
        {0.5, 1, {0.5, 0.5}}, // no active segment
        {1, 1, {0.5, 0.5}}, // start of the manual ramp
        {1.2, 2, {0.7, 0.3}}, // halfway up: centre halfway to the zoom centre
        {1.7, 3, {0.9, 0.1}}, // manual hold
        {2.2, 1.5, {0.56, 0.54}}, // the later automatic segment wins; halfway to the path's (0.62, 0.58)
        {3, 2, {0.7, 0.5}}, // on the path
        {4.5, 1, {0.5, 0.5}}, {6, 2, {0.3, 0.7}}, // automatic without a path aims at its zoom centre
        {9, 1, {0.5, 0.5}}, // level 1: the middle, whatever the path
    };
    for (const auto& c : cases) {
        const VideoEditorCameraState state = resolvedCameraState(c.time, segments, paths, 0.4);
        EXPECT_NEAR(state.zoomLevel, c.level, 1e-9) << c.time;
        EXPECT_NEAR(state.center.x(), c.center.x(), 1e-9) << c.time;
        EXPECT_NEAR(state.center.y(), c.center.y(), 1e-9) << c.time;
    }
    // The manual segment alone, over the automatic segment's times.
    const VideoEditorCameraState alone = resolvedCameraState(2.2, QList {manual}, paths, 0.4);
    EXPECT_NEAR(alone.zoomLevel, 3, 1e-9);
    EXPECT_EQ(alone.center, QPointF(0.9, 0.1));
}
