#include "Features/VideoEditor/Services/VideoEditorExportPlan.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A 10 s recording of 1920 × 1080 kept whole, with nothing edited.
VideoEditorExportSnapshot planSnapshot()
{
    VideoEditorExportSnapshot snapshot;
    snapshot.sourcePath = u"/videos/Clip.mp4"_s;
    snapshot.assetPath = snapshot.sourcePath;
    snapshot.duration = 10;
    snapshot.trimEnd = 10;
    snapshot.effectiveOutputDuration = 10;
    snapshot.naturalSize = QSizeF(1920, 1080);
    return snapshot;
}

ZoomSegment planZoom(double start, double duration, bool enabled = true, ZoomType type = ZoomType::manual)
{
    return ZoomSegment(QUuid::createUuid(), start, duration, 2, {0.5, 0.5}, type, 0.2, 0.2, enabled);
}

// Speed segments over the snapshot's trim, as the timeline makes its map.
void planSpeed(VideoEditorExportSnapshot& snapshot, std::vector<SpeedSegment> segments)
{
    snapshot.speedTimeMap = SpeedTimeMap(segments, snapshot.trimStart, snapshot.trimEnd);
    snapshot.hasSpeedSegments = !snapshot.speedTimeMap.isIdentity();
    snapshot.effectiveOutputDuration = snapshot.hasSpeedSegments ? snapshot.speedTimeMap.scaledDuration
                                                                 : snapshot.trimEnd - snapshot.trimStart;
}

SpeedSegment planRate(double start, double duration, double rate)
{
    return SpeedSegment(QUuid::createUuid(), start, duration, rate, true);
}

MovieFileFacts planFacts(std::optional<double> rate, std::optional<double> minFrame, int audioTracks)
{
    MovieFileFacts facts;
    facts.nominalFrameRate = rate;
    facts.minFrameDurationSeconds = minFrame;
    facts.audioTrackCount = audioTracks;
    facts.hasDecodableVideo = true;
    return facts;
}

} // namespace

TEST(VideoEditorExportPlan, RouteFollowsWhatOnlyACompositionCanRender)
{
    using Route = VideoEditorExportRoute;
    const struct {
        const char* name;
        std::function<void(VideoEditorExportSnapshot&)> edit;
        Route route;
    } cases[] = {
        {"nothing edited", [](auto&) {}, Route::standard},
        {"muted", [](auto& s) { s.exportSettings.audioMode = AudioExportMode::mute; }, Route::videoOnly},
        {"zooms all disabled", [](auto& s) { s.zoomSegments = {planZoom(1, 2, false), planZoom(4, 2, false)}; }, Route::standard},
        {"one enabled zoom", [](auto& s) { s.zoomSegments = {planZoom(1, 2, false), planZoom(4, 2)}; }, Route::composition},
        {"gradient, padding 0",
         [](auto& s) { s.backgroundStyle = BackgroundStyle::gradient(GradientPreset::bluePurple); }, Route::standard},
        {"gradient, padding 1",
         [](auto& s) {
             s.backgroundStyle = BackgroundStyle::gradient(GradientPreset::bluePurple);
             s.backgroundPadding = 1;
         },
         Route::composition},
        {"padding without a style", [](auto& s) { s.backgroundPadding = 40; s.backgroundCornerRadius = 12; }, Route::standard},
        {"2x speed", [](auto& s) { planSpeed(s, {planRate(2, 2, 2)}); }, Route::composition},
        {"custom audio", [](auto& s) { s.exportSettings.audioMode = AudioExportMode::custom; }, Route::composition},
        {"muted with a zoom",
         [](auto& s) {
             s.exportSettings.audioMode = AudioExportMode::mute;
             s.zoomSegments = {planZoom(1, 2)};
         },
         Route::composition},
    };
    for (const auto& c : cases) {
        VideoEditorExportSnapshot snapshot = planSnapshot();
        c.edit(snapshot);
        EXPECT_EQ(planExport(snapshot, std::nullopt, u"/out.mp4"_s).route, c.route) << c.name;
    }
}

TEST(VideoEditorExportPlan, SpansAreTheTrimOrTheSpeedMapInFileTime)
{
    const struct {
        const char* name;
        double trimStart, trimEnd;
        std::vector<SpeedSegment> speeds;
        std::vector<TranscodeSpan> spans;
        double outputSeconds;
    } cases[] = {
        {"trim only", 2.0, 7.5, {}, {{2.0, 5.5, 1}}, 5.5},
        {"2x on 2-4 of 10", 0, 10, {planRate(2, 2, 2)}, {{0, 2, 1}, {2, 2, 2}, {4, 6, 1}}, 9},
        {"2x on 2-4, trimmed 1-9", 1, 9, {planRate(2, 2, 2)}, {{1, 1, 1}, {2, 2, 2}, {4, 5, 1}}, 7},
        {"half speed over the end", 0, 10, {planRate(6, 4, 0.5)}, {{0, 6, 1}, {6, 4, 0.5}}, 14},
        {"rate 1 changes nothing", 0, 10, {planRate(2, 2, 1)}, {{0, 10, 1}}, 10},
    };
    for (const auto& c : cases) {
        VideoEditorExportSnapshot snapshot = planSnapshot();
        snapshot.trimStart = c.trimStart;
        snapshot.trimEnd = c.trimEnd;
        planSpeed(snapshot, c.speeds);
        const VideoEditorExportPlan plan = planExport(snapshot, std::nullopt, u"/out.mp4"_s);
        ASSERT_EQ(plan.request.spans.size(), c.spans.size()) << c.name;
        double output = 0;
        for (size_t i = 0; i < c.spans.size(); ++i) {
            EXPECT_NEAR(plan.request.spans[i].sourceStart, c.spans[i].sourceStart, 1e-3) << c.name << " span " << i;
            EXPECT_NEAR(plan.request.spans[i].sourceDuration, c.spans[i].sourceDuration, 1e-3) << c.name << " span " << i;
            EXPECT_EQ(plan.request.spans[i].rate, c.spans[i].rate) << c.name << " span " << i;
            output += plan.request.spans[i].outputDuration();
        }
        EXPECT_NEAR(output, c.outputSeconds, 1e-3) << c.name;
    }

    // A zoom alone composes the trim as one span.
    VideoEditorExportSnapshot zoomed = planSnapshot();
    zoomed.trimStart = 1;
    zoomed.zoomSegments = {planZoom(2, 2)};
    EXPECT_EQ(planExport(zoomed, std::nullopt, u"/out.mp4"_s).request.spans, (std::vector<TranscodeSpan> {{1, 9, 1}}));
}

TEST(VideoEditorExportPlan, ZoomSegmentsMoveOntoTheOutputTimeLine)
{
    const struct {
        const char* name;
        double trimStart;
        std::vector<SpeedSegment> speeds;
        double zoomStart, zoomDuration;
        bool enabled;
        std::optional<std::pair<double, double>> adjusted;  // start, duration; none: dropped
    } cases[] = {
        {"across the trim start, no speed", 2, {}, 1, 3, true, std::pair {-1.0, 3.0}},
        {"across the trim start, with speed", 2, {planRate(6, 2, 2)}, 1, 3, true, std::pair {0.0, 2.0}},
        {"after a 2x span", 0, {planRate(2, 2, 2)}, 5, 1, true, std::pair {4.0, 1.0}},
        {"over a 2x span", 0, {planRate(2, 2, 2)}, 1, 4, true, std::pair {1.0, 3.0}},
        {"wholly before the trim", 2, {}, 0, 1.5, true, std::nullopt},
        {"ending at the trim start", 2, {}, 1, 1, true, std::nullopt},
        {"starting at the output's end", 0, {}, 10, 1, true, std::nullopt},
        {"starting at the output's end after speed", 0, {planRate(2, 2, 2)}, 10, 1, true, std::nullopt},
        {"disabled inside the output", 0, {}, 3, 2, false, std::pair {3.0, 2.0}},
    };
    for (const auto& c : cases) {
        VideoEditorExportSnapshot snapshot = planSnapshot();
        snapshot.trimStart = c.trimStart;
        planSpeed(snapshot, c.speeds);
        const ZoomSegment zoom = planZoom(c.zoomStart, c.zoomDuration, c.enabled);
        snapshot.zoomSegments = {zoom};
        const QList<ZoomSegment> adjusted = adjustedZoomSegments(snapshot);
        if (!c.adjusted) {
            EXPECT_TRUE(adjusted.isEmpty()) << c.name;
            continue;
        }
        ASSERT_EQ(adjusted.size(), 1) << c.name;
        EXPECT_EQ(adjusted[0].id(), zoom.id()) << c.name;
        EXPECT_NEAR(adjusted[0].startTime, c.adjusted->first, 1e-6) << c.name;
        EXPECT_NEAR(adjusted[0].duration, c.adjusted->second, 1e-6) << c.name;
        EXPECT_EQ(adjusted[0].isEnabled, c.enabled) << c.name;
        EXPECT_EQ(adjusted[0].zoomLevel, zoom.zoomLevel) << c.name;
    }
}

TEST(VideoEditorExportPlan, AutomaticSegmentsGetTheirPathsInOutputTime)
{
    VideoEditorExportSnapshot snapshot = planSnapshot();
    snapshot.trimStart = 2;
    planSpeed(snapshot, {planRate(4, 2, 2)});  // trim-relative 2-4 at 2x
    const ZoomSegment followed = planZoom(3, 5, true, ZoomType::auto_);
    const ZoomSegment pathless = planZoom(3, 2, true, ZoomType::auto_);
    const ZoomSegment manual = planZoom(3, 2);
    snapshot.zoomSegments = {followed, pathless, manual};
    snapshot.autoFocusPaths.insert(followed.id(), {{0, {0.2, 0.2}}, {8, {0.6, 0.6}}, {10, {0.8, 0.8}}});

    const ZoomCompositorSettings settings = exportCompositorSettings(snapshot, {20, 600});
    ASSERT_EQ(settings.autoFocusPaths.size(), 2);
    EXPECT_FALSE(settings.autoFocusPaths.contains(manual.id()));
    EXPECT_TRUE(settings.autoFocusPaths.value(pathless.id()).isEmpty());

    const VideoEditorAutoFocusEngine::CameraPath path = settings.autoFocusPaths.value(followed.id());
    ASSERT_GE(path.size(), 2);
    EXPECT_DOUBLE_EQ(path.front().time, 0);
    EXPECT_NEAR(path.back().time, snapshot.speedTimeMap.scaledDuration, 1e-6);  // 7 s of output
    // The sample at source 8 s is trim-relative 6 s, after the 2x span: output 5 s.
    const auto at8 = std::ranges::find_if(path, [](const auto& s) { return s.center == QPointF(0.6, 0.6); });
    ASSERT_NE(at8, path.end());
    EXPECT_NEAR(at8->time, 5, 1e-6);
}

TEST(VideoEditorExportPlan, CompositionCarriesTheCanvasAndTheRenderSize)
{
    VideoEditorExportSnapshot snapshot = planSnapshot();
    snapshot.backgroundStyle = BackgroundStyle::solidColor(Qt::red);
    snapshot.backgroundPadding = 40;
    snapshot.backgroundCornerRadius = 12;
    snapshot.backgroundShadowIntensity = 0.7;
    snapshot.zoomTransitionDuration = 0.3;
    const VideoEditorExportPlan plan = planExport(snapshot, planFacts(25, std::nullopt, 0), u"/out.mp4"_s);
    ASSERT_TRUE(plan.compositor);
    EXPECT_EQ(plan.compositor->renderSize, QSizeF(1920, 1080));
    EXPECT_EQ(plan.compositor->backgroundStyle, snapshot.backgroundStyle);
    EXPECT_EQ(plan.compositor->backgroundPadding, 40);
    EXPECT_EQ(plan.compositor->cornerRadius, 12);
    EXPECT_EQ(plan.compositor->shadowIntensity, 0.7);
    EXPECT_EQ(plan.compositor->transitionDuration, 0.3);
    EXPECT_EQ(plan.compositor->frameDuration, (MediaTime {2400, 60000}));
    EXPECT_FALSE(plan.request.contentRect) << "the compositor fits the picture itself";

    snapshot.exportSettings.dimensionPreset = ExportDimensionPreset::ratio1x1;
    EXPECT_EQ(planExport(snapshot, std::nullopt, u"/out.mp4"_s).compositor->renderSize, QSizeF(1080, 1080));
}

TEST(VideoEditorExportPlan, PlainPathsResizeOnlyForAnotherDimensionPreset)
{
    VideoEditorExportSnapshot snapshot = planSnapshot();
    VideoEditorExportPlan plan = planExport(snapshot, std::nullopt, u"/out.mp4"_s);
    EXPECT_FALSE(plan.request.outputSize);
    EXPECT_FALSE(plan.request.contentRect);

    for (AudioExportMode mode : {AudioExportMode::keep, AudioExportMode::mute}) {
        snapshot.exportSettings.audioMode = mode;
        snapshot.exportSettings.dimensionPreset = ExportDimensionPreset::ratio1x1;
        plan = planExport(snapshot, std::nullopt, u"/out.mp4"_s);
        EXPECT_EQ(plan.request.outputSize, QSize(1080, 1080));
        ASSERT_TRUE(plan.request.contentRect);
        EXPECT_EQ(plan.request.contentRect->width(), 1080);
        EXPECT_NEAR(plan.request.contentRect->height(), 607.5, 0.5);
        EXPECT_NEAR(plan.request.contentRect->top(), 236.25, 0.5) << "centred";
    }
}

TEST(VideoEditorExportPlan, AudioTracksFollowTheModeAndTheRoles)
{
    using Role = VideoEditorAudioTrackRole;
    const struct {
        const char* name;
        AudioExportMode mode;
        int tracks;
        std::vector<Role> roles;
        float system, microphone, mixed;
        std::vector<TranscodeAudioTrack> expected;
    } cases[] = {
        {"mute", AudioExportMode::mute, 2, {}, 1, 1, 1, {}},
        {"keep ignores volumes", AudioExportMode::keep, 2, {}, 0.2f, 0.3f, 0.4f, {{0, 1}, {1, 1}}},
        {"no sound in the source", AudioExportMode::custom, 0, {}, 0.5f, 0.5f, 0.5f, {}},
        {"3 tracks, roles by count", AudioExportMode::custom, 3, {Role::microphone(), Role::systemAudio()}, 0.5f, 1.5f, 0.25f,
         {{0, 0.5}, {1, 1.5}, {2, 0.25}}},
        {"matching roles by position", AudioExportMode::custom, 2, {Role::microphone(), Role::systemAudio()}, 0.5f, 1.5f, 1,
         {{0, 1.5}, {1, 0.5}}},
        {"one track is mixed", AudioExportMode::custom, 1, {}, 0.5f, 1.5f, 0.75f, {{0, 0.75}}},
        {"2.5 plays at 2", AudioExportMode::custom, 1, {Role::mixed()}, 1, 1, 2.5f, {{0, 2}}},
        {"negative plays at 0", AudioExportMode::custom, 2, {}, -1, 1, 1, {{0, 0}, {1, 1}}},
    };
    for (const auto& c : cases) {
        ExportSettings settings;
        settings.audioMode = c.mode;
        settings.systemAudioVolume = c.system;
        settings.microphoneAudioVolume = c.microphone;
        settings.audioVolume = c.mixed;
        const auto tracks = exportAudioTracks(settings, c.roles, c.tracks);
        ASSERT_EQ(tracks.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < tracks.size(); ++i) {
            EXPECT_EQ(tracks[i].sourceTrack, c.expected[i].sourceTrack) << c.name;
            EXPECT_NEAR(tracks[i].volume, c.expected[i].volume, 1e-6) << c.name << " track " << i;
        }
    }

    // The source's track count comes from its file; video-only writes none whatever it holds.
    VideoEditorExportSnapshot snapshot = planSnapshot();
    EXPECT_EQ(planExport(snapshot, planFacts(30, std::nullopt, 2), u"/o.mp4"_s).request.audioTracks.size(), 2u);
    snapshot.exportSettings.audioMode = AudioExportMode::mute;
    EXPECT_TRUE(planExport(snapshot, planFacts(30, std::nullopt, 2), u"/o.mp4"_s).request.audioTracks.empty());
}

TEST(VideoEditorExportPlan, FrameDurationContainerAndRateFactorFollowTheSource)
{
    const struct {
        std::optional<MovieFileFacts> facts;
        double seconds;
    } frames[] = {
        {planFacts(30, 0.01, 0), 1.0 / 30},
        {planFacts(std::nullopt, 0.04, 0), 0.04},
        {planFacts(0, 0.04, 0), 0.04},
        {planFacts(0, 0, 0), 1.0 / 30},
        {std::nullopt, 1.0 / 30},
    };
    for (const auto& c : frames)
        EXPECT_NEAR(planExport(planSnapshot(), c.facts, u"/o.mp4"_s).request.frameDuration, c.seconds, 1e-9) << c.seconds;

    const struct {
        QString source;
        QString output;
        MovieContainer container;
    } containers[] = {
        {u"/v/Clip.MOV"_s, u"/out/Clip.mp4"_s, MovieContainer::quickTimeMovie},
        {u"/v/clip.mov"_s, u"/out/clip.mp4"_s, MovieContainer::quickTimeMovie},
        {u"/v/clip.m4v"_s, u"/out/clip.mov"_s, MovieContainer::mpeg4},
        {u"/v/clip"_s, u"/out/clip.mov"_s, MovieContainer::mpeg4},
    };
    for (const auto& c : containers) {
        VideoEditorExportSnapshot snapshot = planSnapshot();
        snapshot.sourcePath = c.source;
        EXPECT_EQ(planExport(snapshot, std::nullopt, c.output).request.container, c.container) << c.source;
    }

    const struct {
        ExportQuality quality;
        int rateFactor;
    } qualities[] = {{ExportQuality::low, 26}, {ExportQuality::medium, 18}, {ExportQuality::high, 18}};
    for (const auto& c : qualities) {
        VideoEditorExportSnapshot snapshot = planSnapshot();
        snapshot.exportSettings.quality = c.quality;
        EXPECT_EQ(planExport(snapshot, std::nullopt, u"/o.mp4"_s).request.constantRateFactor, c.rateFactor);
    }
}

TEST(VideoEditorExportPlan, TheTemporaryIsAHiddenSiblingOfTheDestination)
{
    const QFileInfo temporary(exportTemporaryPath(u"/videos/Clip.MOV"_s));
    EXPECT_EQ(temporary.absolutePath(), u"/videos"_s);
    EXPECT_TRUE(temporary.fileName().startsWith(u".Clip-export-"_s)) << temporary.fileName();
    EXPECT_TRUE(temporary.fileName().endsWith(u".MOV"_s)) << temporary.fileName();
    EXPECT_FALSE(QUuid::fromString(temporary.fileName().mid(13, 36)).isNull()) << temporary.fileName();
    EXPECT_NE(exportTemporaryPath(u"/videos/Clip.MOV"_s), exportTemporaryPath(u"/videos/Clip.MOV"_s));

    const QString bare = QFileInfo(exportTemporaryPath(u"/videos/Clip"_s)).fileName();
    EXPECT_TRUE(bare.startsWith(u".Clip-export-"_s)) << bare;
    EXPECT_EQ(bare.size(), 13 + 36) << bare;
}
