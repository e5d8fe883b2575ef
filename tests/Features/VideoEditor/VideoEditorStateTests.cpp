#include "Features/VideoEditor/VideoEditorState.h"
#include "Features/VideoEditor/Components/VideoEditorVideoDetailsSidebarValues.h"
#include "Shared/Localization/Texts/Common.h"

#include "Services/Recording/RecordingSettingDeclarations.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "support/FakeMediaPlayer.h"
#include "support/TestLogger.h"
#include "support/TestVideos.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

MediaTime at(double s) { return MediaTime::fromSeconds(s, 600); }

struct StateRevealStandIn final : FileManagerReveal {
    void reveal(const QString&, Completion done) override
    {
        if (done)
            done(true);
    }
};

struct StatePlayers final : MediaPlayerFactory {
    std::unique_ptr<MediaPlayer> open(const QString& path) override
    {
        auto player = std::make_unique<FakeMediaPlayer>(path);
        last = player.get();
        return player;
    }
    FakeMediaPlayer* last = nullptr;
};

// One state over a file of the test's own, a fake player and facts the test sets.
struct StateRig {
    explicit StateRig(QString name = u"clip.mp4"_s, qint64 bytes = 10'000'000)
    {
        path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.resize(bytes);
        facts.durationSeconds = 10;
        facts.naturalSize = QSizeF(1920, 1080);
        facts.audioTrackIDs = {1, 2};
    }
    VideoEditorState::Dependencies dependencies()
    {
        return {
            .logger = logger,
            .defaults = defaults,
            .players = players,
            .reveal = reveal,
            .loadRecordingMetadata = [this](const QString& p) {
                lookups << p;
                return store.load(p);
            },
            .moveMetadataAssociation = [this](const QString& from, const QString& to) { return store.moveAssociation(from, to); },
            .filePathMoved = [this](const QString& from, const QString& to) { moves << from + u" > "_s + to; },
            .readFacts = [this](const QString&) -> std::expected<VideoEditorAssetFacts, VideoEditorAssetError> {
                if (factsFail)
                    return std::unexpected(VideoEditorAssetError {u"The file is no video"_s});
                return facts;
            },
            .readFrames = {},
            .loadPreviewImage = [](const QString&, auto done) { done(std::nullopt); },
        };
    }
    VideoEditorState& open(std::optional<QString> original = std::nullopt)
    {
        state = std::make_unique<VideoEditorState>(dependencies(), path, original);
        return *state;
    }
    void load()
    {
        bool done = false;
        state->loadMetadata([&done] { done = true; });
        ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }, 10000));
        QCoreApplication::processEvents();
    }
    int count(const QString& message)
    {
        int n = 0;
        for (const QString& line : logger.lines())
            n += line.contains(message);
        return n;
    }

    QTemporaryDir dir;
    QString path;
    TestLogger logger;
    UserDefaults defaults {dir.filePath(u"defaults.json"_s)};
    RecordingMetadataStore store {{.applicationSupport = dir.filePath(u"support"_s), .searchRoots = {}}};
    StatePlayers players;
    StateRevealStandIn reveal;
    VideoEditorAssetFacts facts;
    bool factsFail = false;
    QStringList lookups;
    QStringList moves;
    std::unique_ptr<VideoEditorState> state;
};

TEST(VideoEditorStateTest, OpeningAndLoadingMarkNothingAndEachFirstEditDoes)
{
    StateRig rig;
    VideoEditorState& state = rig.open();
    EXPECT_FALSE(state.hasUnsavedChanges());
    rig.load();
    EXPECT_FALSE(state.hasUnsavedChanges());
    EXPECT_DOUBLE_EQ(state.duration().seconds(), 10);
    EXPECT_DOUBLE_EQ(state.timeline().trimEnd().seconds(), 10);
    EXPECT_EQ(state.naturalSize(), QSizeF(1920, 1080));
    EXPECT_EQ(state.audioTrackRoles(),
              (std::vector {VideoEditorAudioTrackRole::systemAudio(), VideoEditorAudioTrackRole::microphone()}));
    EXPECT_EQ(rig.count(u"Video metadata loaded"_s), 1);

    // A trim handle dragged away and back.
    state.setTrimStart(at(2), true);
    EXPECT_TRUE(state.hasUnsavedChanges());
    state.setTrimStart(at(0), true);
    EXPECT_FALSE(state.hasUnsavedChanges());

    state.setMuted(true);
    EXPECT_TRUE(state.hasUnsavedChanges());
    EXPECT_TRUE(state.player().isMuted());
    state.setMuted(false);
    EXPECT_FALSE(state.hasUnsavedChanges());

    // The first background edit counts, and so does the first export option.
    state.background().setBackgroundPadding(40);
    EXPECT_TRUE(state.hasUnsavedChanges());
    state.background().setBackgroundPadding(0);
    state.background().setBackgroundAlignment(ImageAlignment::topLeft);
    EXPECT_FALSE(state.hasUnsavedChanges());
    ExportSettings settings = state.exportSettings();
    settings.quality = ExportQuality::low;
    state.updateExportSettings(settings);
    EXPECT_TRUE(state.hasUnsavedChanges());
    settings.quality = ExportQuality::high;
    state.updateExportSettings(settings);
    EXPECT_FALSE(state.hasUnsavedChanges());

    // A zoom whose only change is its enabled flag.
    const QUuid zoom = state.addZoom(3);
    state.markAsSaved();
    EXPECT_FALSE(state.canUndo());
    state.toggleZoomEnabled(zoom);
    EXPECT_TRUE(state.hasUnsavedChanges());
    state.toggleZoomEnabled(zoom);
    EXPECT_FALSE(state.hasUnsavedChanges());

    // After a save the saved values are the baseline.
    state.setTrimEnd(at(8), true);
    state.markAsSaved();
    EXPECT_FALSE(state.canUndo() || state.canRedo() || state.hasUnsavedChanges());
    state.setTrimEnd(at(10), true);
    EXPECT_TRUE(state.hasUnsavedChanges());
}

TEST(VideoEditorStateTest, EditsCountAlsoWhenThereWasNothingToLoad)
{
    // A failed load assigns no trim: the first edits after it are not swallowed.
    StateRig rig;
    rig.factsFail = true;
    VideoEditorState& state = rig.open();
    rig.load();
    EXPECT_EQ(rig.count(u"Failed to load video metadata: The file is no video"_s), 1);
    EXPECT_EQ(state.estimatedFileSize(), 0);
    state.setMuted(true);
    EXPECT_TRUE(state.hasUnsavedChanges());

    // A GIF counts only its size options, in any letter case.
    StateRig gif(u"loop.GIF"_s);
    VideoEditorState& g = gif.open();
    gif.load();
    ExportSettings settings = g.exportSettings();
    settings.quality = ExportQuality::low;
    g.updateExportSettings(settings);
    g.setTrimStart(at(1), true);
    EXPECT_FALSE(g.hasUnsavedChanges());
    settings.dimensionPreset = ExportDimensionPreset::ratio1x1;
    g.updateExportSettings(settings);
    EXPECT_TRUE(g.hasUnsavedChanges());
    EXPECT_TRUE(gif.lookups.isEmpty());  // a GIF has no recording metadata
    EXPECT_EQ(g.gifFrameCount(), 0);  // not a GIF inside: nothing read
}

TEST(VideoEditorStateTest, AGIFLoadsItsSizeFrameCountAndLength)
{
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    StateRig rig(u"loop.gif"_s, 0);
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(rig.path, 0.4, 20, QSize(64, 32)));
    VideoEditorState& state = rig.open();
    rig.load();
    EXPECT_EQ(state.naturalSize(), QSizeF(64, 32));
    EXPECT_GT(state.gifFrameCount(), 1);
    EXPECT_NEAR(state.gifDuration(), 0.8, 0.05);
    EXPECT_DOUBLE_EQ(state.duration().seconds(), 0);
    EXPECT_EQ(rig.count(u"GIF metadata loaded"_s), 1);
    EXPECT_EQ(state.estimatedFileSize(), 0);  // GIF loading starts no estimate
    state.extractFrames();
    EXPECT_FALSE(state.frameStrip().isExtractingFrames());
    EXPECT_TRUE(state.frameStrip().frameThumbnails().isEmpty());
}

// A GIF has no timeline: the details panel gives the length of its frames, 2 seconds here.
TEST(VideoEditorStateTest, AGIFsDetailsShowTheLengthOfItsFrames)
{
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    StateRig rig(u"two-seconds.gif"_s, 0);
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(rig.path, 1.0, 50, QSize(64, 32)));
    VideoEditorState& state = rig.open();
    rig.load();
    ASSERT_NEAR(state.gifDuration(), 2.0, 0.05);
    const VideoDetailsFacts facts = videoDetailsFacts(state);
    EXPECT_NEAR(facts.duration.seconds(), state.gifDuration(), 1e-6);
    const QList<VideoDetailsSection> sections = videoDetailsSections(facts, QLocale::c());
    ASSERT_GE(sections.size(), 2);
    const auto duration = std::ranges::find(sections[1].rows, L10n::Common::duration(), &VideoDetailRow::label);
    ASSERT_NE(duration, sections[1].rows.end());
    EXPECT_EQ(duration->value, u"00:02"_s);
}

TEST(VideoEditorStateTest, ThePreviewStaysInTheKeptRangeAndFollowsTheSpeedSegments)
{
    StateRig rig;
    VideoEditorState& state = rig.open();
    FakeMediaPlayer& player = *rig.players.last;
    EXPECT_EQ(player.timeInterval, std::chrono::milliseconds(33));
    // Before loading the kept range is empty: everything lands on 0, and no report loops.
    state.seek(at(4));
    EXPECT_EQ(player.seeks.back(), 0);
    rig.load();
    player.becomeReady(10);

    state.setTrimStart(at(2), true);
    state.setTrimEnd(at(8), true);
    state.seek(at(4));
    state.stepTimeline(-5);
    EXPECT_DOUBLE_EQ(state.playbackState().currentTime().seconds(), 2);

    state.addSpeed(4, 6, 2);
    state.play();
    EXPECT_EQ(player.rate(), 1);
    EXPECT_TRUE(state.playbackState().isPlaying());
    player.advanceTo(4.02);
    EXPECT_EQ(player.rate(), 2);
    player.advanceTo(6.01);
    EXPECT_EQ(player.rate(), 1);

    // While scrubbing the reports neither move the playhead nor stop playing.
    state.playbackState().setScrubbing(true);
    player.advanceTo(9);
    EXPECT_TRUE(state.playbackState().isPlaying());
    EXPECT_DOUBLE_EQ(state.playbackState().currentTime().seconds(), 6.01);
    state.playbackState().setScrubbing(false);

    // Reaching the kept range's end stops and returns to its start.
    player.advanceTo(8);
    EXPECT_FALSE(state.playbackState().isPlaying());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_DOUBLE_EQ(player.seeks.back(), 2);
    EXPECT_DOUBLE_EQ(state.playbackState().currentTime().seconds(), 2);

    // A report while paused does not start playing again.
    player.advanceTo(5);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.rate(), 1);

    // Paused, a step or a trim onto the kept range's end leaves the playhead there.
    state.seek(at(7.5));
    state.stepTimeline(1);
    EXPECT_DOUBLE_EQ(player.seeks.back(), 8);
    EXPECT_DOUBLE_EQ(state.playbackState().currentTime().seconds(), 8);
    state.setTrimEnd(at(7), true);
    EXPECT_DOUBLE_EQ(state.playbackState().currentTime().seconds(), 7);
    // Playing from there stops at the next report and returns to the start.
    state.play();
    player.advanceTo(7.01);
    EXPECT_FALSE(state.playbackState().isPlaying());
    EXPECT_DOUBLE_EQ(state.playbackState().currentTime().seconds(), 2);
}

TEST(VideoEditorStateTest, TimeTexts)
{
    const std::pair<double, const char*> cases[] = {
        {59.9, "00:59"}, {61, "01:01"}, {3600, "1:00:00"}, {-2, "00:00"}, {std::nan(""), "00:00"}, {36000 + 61, "10:01:01"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(VideoEditorPlaybackState::formatSeconds(seconds), QString::fromLatin1(text)) << seconds;
}

TEST(VideoEditorStateTest, TheSoundOfThePreviewFollowsTheAudioMode)
{
    StateRig rig;
    VideoEditorState& state = rig.open();
    rig.load();
    FakeMediaPlayer& player = *rig.players.last;
    ExportSettings settings = state.exportSettings();
    settings.audioMode = AudioExportMode::mute;
    state.updateExportSettings(settings);
    EXPECT_TRUE(state.isMuted());
    EXPECT_TRUE(player.isMuted());

    settings.audioMode = AudioExportMode::custom;
    settings.setAudioVolume(0, VideoEditorAudioTrackRole::microphone());
    state.updateExportSettings(settings);
    EXPECT_FALSE(player.isMuted());
    EXPECT_EQ(player.trackVolumes, (std::vector<MediaTrackVolume> {{1, 1.0f}, {2, 0.0f}}));

    settings.audioMode = AudioExportMode::keep;
    state.updateExportSettings(settings);
    EXPECT_TRUE(player.trackVolumes.empty());
    // Muting by hand in keep mode lasts until the next option change.
    state.setMuted(true);
    settings.quality = ExportQuality::medium;
    state.updateExportSettings(settings);
    EXPECT_FALSE(state.isMuted());
}

TEST(VideoEditorStateTest, TheSizeEstimateFollowsTrimQualityAndCanvas)
{
    StateRig rig;
    VideoEditorState& state = rig.open();
    rig.load();
    QTest::qWait(0);
    EXPECT_EQ(state.estimatedFileSize(), 10'000'000);
    state.setTrimEnd(at(5), true);
    ExportSettings settings = state.exportSettings();
    const std::pair<ExportQuality, std::int64_t> cases[] = {
        {ExportQuality::low, 1'500'000}, {ExportQuality::medium, 3'000'000}, {ExportQuality::high, 5'000'000}};
    for (const auto& [quality, bytes] : cases) {
        settings.quality = quality;
        state.updateExportSettings(settings);
        QCoreApplication::processEvents();
        EXPECT_NEAR(double(state.estimatedFileSize()), double(bytes), 2) << int(quality);
    }
    settings.audioMode = AudioExportMode::mute;
    state.updateExportSettings(settings);
    QCoreApplication::processEvents();
    EXPECT_NEAR(double(state.estimatedFileSize()), 4'500'000, 2);

    StateRig tiny(u"tiny.mp4"_s, 1);
    VideoEditorState& t = tiny.open();
    tiny.load();
    QCoreApplication::processEvents();
    EXPECT_EQ(t.estimatedFileSize(), 1024);
}

TEST(VideoEditorStateTest, ARecordingsMetadataPicksItsAudioSourceAndCachesCameraPaths)
{
    StateRig rig;
    const QString audioSource = rig.dir.filePath(u"source.mov"_s);
    QFile(audioSource).open(QIODevice::WriteOnly);
    RecordingMetadata metadata;
    metadata.samplesPerSecond = 60;
    for (int i = 0; i < 600; ++i)
        metadata.mouseSamples.push_back({i / 60.0, 0.2 + 0.6 * i / 600.0, 0.5, true});
    metadata.audioSourceURL = audioSource;
    metadata.audioSourceTracks = {{2, RecordingAudioSourceTrackRole::microphone}, {1, RecordingAudioSourceTrackRole::systemAudio}};
    // Stored for the original only: found through it.
    const QString original = rig.dir.filePath(u"original.mp4"_s);
    QFile(original).open(QIODevice::WriteOnly);
    ASSERT_TRUE(rig.store.save(metadata, original));

    VideoEditorState& state = rig.open(original);
    EXPECT_EQ(state.assetURL(), audioSource);
    EXPECT_EQ(rig.players.last->path, audioSource);
    rig.load();
    EXPECT_EQ(state.audioTrackRoles(),
              (std::vector {VideoEditorAudioTrackRole::systemAudio(), VideoEditorAudioTrackRole::microphone()}));

    const QUuid zoom = state.addZoom(4);
    EXPECT_EQ(state.recordingInfo().autoFocusPaths().size(), 1);
    EXPECT_EQ(rig.count(u"Auto-focus path rebuilt"_s), 1);
    // Moving, re-centring or disabling keeps the path; level, type, speed and margin rebuild it.
    ZoomSegmentUpdate move;
    move.startTime = 6;
    move.zoomCenter = QPointF(0.1, 0.1);
    state.updateZoom(zoom, move);
    state.toggleZoomEnabled(zoom);
    EXPECT_EQ(rig.count(u"Auto-focus path rebuilt"_s), 1);
    ZoomSegmentUpdate level;
    level.zoomLevel = 3;
    state.updateZoom(zoom, level);
    EXPECT_EQ(rig.count(u"Auto-focus path rebuilt"_s), 2);
    state.setZoomMode(zoom, ZoomType::manual);
    EXPECT_TRUE(state.recordingInfo().autoFocusPaths().isEmpty());
    state.setZoomMode(zoom, ZoomType::auto_);
    EXPECT_EQ(rig.count(u"Auto-focus path rebuilt"_s), 3);
    // An equal list is no change.
    state.timeline().assignZoomSegments(state.timeline().zoomSegments());
    EXPECT_EQ(rig.count(u"Auto-focus path rebuilt"_s), 3);
    EXPECT_EQ(state.cameraState(7.5).zoomLevel, 1);  // disabled
    state.toggleZoomEnabled(zoom);
    EXPECT_EQ(state.cameraState(7.5).zoomLevel, 3);
    EXPECT_EQ(rig.count(u"Auto-focus path rebuilt"_s), 3);
}

TEST(VideoEditorStateTest, TheTransitionDurationIsClampedAndStored)
{
    StateRig rig;
    VideoEditorState& state = rig.open();
    EXPECT_EQ(state.recordingInfo().zoomTransitionDuration(), 0.4);
    EXPECT_EQ(rig.defaults.get(RecordingSettingKeys::videoEditorZoomTransitionDuration), 0.4);
    state.recordingInfo().setZoomTransitionDuration(1.0);
    EXPECT_EQ(rig.defaults.get(RecordingSettingKeys::videoEditorZoomTransitionDuration), 0.75);
    state.recordingInfo().setZoomTransitionDuration(0.1);
    EXPECT_EQ(state.recordingInfo().zoomTransitionDuration(), 0.15);
    rig.defaults.set(RecordingSettingKeys::videoEditorZoomTransitionDuration, 2.0);
    StateRig second;
    second.defaults.set(RecordingSettingKeys::videoEditorZoomTransitionDuration, 2.0);
    EXPECT_EQ(second.open().recordingInfo().zoomTransitionDuration(), 0.75);
    EXPECT_EQ(second.defaults.get(RecordingSettingKeys::videoEditorZoomTransitionDuration), 0.75);
}

TEST(VideoEditorStateTest, ARenameRePointsTheStoreAndTheHistory)
{
    StateRig rig(u"Recording 1.mp4"_s);
    RecordingMetadata metadata;
    ASSERT_TRUE(rig.store.save(metadata, rig.path));
    VideoEditorState& state = rig.open();
    ASSERT_TRUE(state.renameFile(u"  holiday clip  "_s));
    const QString renamed = rig.dir.filePath(u"holiday clip.mp4"_s);
    EXPECT_EQ(state.sourceURL(), renamed);
    EXPECT_EQ(state.originalURL(), renamed);
    EXPECT_EQ(rig.moves, QStringList {rig.path + u" > "_s + renamed});
    EXPECT_TRUE(rig.store.load(renamed).has_value());
    EXPECT_FALSE(rig.store.load(rig.path).has_value());
    EXPECT_FALSE(state.renameFile(u"../elsewhere"_s).has_value());
    EXPECT_TRUE(QFile::exists(renamed));
}

} // namespace
