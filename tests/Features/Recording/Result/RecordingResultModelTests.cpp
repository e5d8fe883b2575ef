#include "Features/Recording/Result/RecordingResultModel.h"

#include "support/FakeResultMediaPlayer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Phase = RecordingResultModel::Phase;

namespace {

struct Result {
    FakeResultMediaPlayerFactory players;
    RecordingResultModel model;
    FakeResultMediaPlayer& player;

    explicit Result(RecordingOutputMode mode = RecordingOutputMode::video)
        : model(u"/tmp/rec.mp4"_s, mode, players), player(*players.last)
    {
    }
};

}  // namespace

TEST(RecordingResultModel, PhaseAndExportFollowTheOutputModeTheResultAndTheDownload)
{
    Result video;
    EXPECT_EQ(video.players.opened, std::vector{u"/tmp/rec.mp4"_s});
    EXPECT_EQ(video.player.interval, 100ms);
    EXPECT_EQ(video.model.phase(), Phase::ready);
    EXPECT_FALSE(video.model.outputURL());
    EXPECT_FALSE(video.model.canExport()) << "no output file yet";
    QSignalSpy order(&video.model, &RecordingResultModel::outputURLChanged);
    QSignalSpy phases(&video.model, &RecordingResultModel::phaseChanged);
    QObject::connect(&video.model, &RecordingResultModel::phaseChanged, [&] { EXPECT_EQ(order.size(), 1) << "the file comes first"; });
    video.model.markReady(u"/tmp/rec.mp4"_s);
    EXPECT_EQ(phases.size(), 1);
    EXPECT_TRUE(video.model.canExport());
    video.model.setIsBusy(true);
    EXPECT_FALSE(video.model.canExport()) << "not while a download runs";
    video.model.setIsBusy(false);
    EXPECT_TRUE(video.model.canExport());

    Result gif(RecordingOutputMode::gif);
    EXPECT_EQ(gif.model.phase(), Phase::converting);
    EXPECT_EQ(gif.model.conversionProgress(), 0);
    gif.model.markFailed();
    EXPECT_EQ(gif.model.phase(), Phase::failed);
    EXPECT_FALSE(gif.model.outputURL());
    EXPECT_FALSE(gif.model.canExport());

    // Every assignment is published, also a repeated value.
    QSignalSpy progress(&gif.model, &RecordingResultModel::conversionProgressChanged);
    gif.model.setConversionProgress(0.5);
    gif.model.setConversionProgress(0.5);
    EXPECT_EQ(progress.size(), 2);
}

TEST(RecordingResultModel, DurationComesFromAReadyPlayerOnly)
{
    Result r;
    r.player.becomeReady(12.5);
    EXPECT_EQ(r.model.duration(), 12.5);

    Result unreadable;
    unreadable.player.fail();
    EXPECT_EQ(unreadable.model.duration(), 0);
    unreadable.model.seek(0.5);
    EXPECT_TRUE(unreadable.player.seeks.empty()) << "no seek without a duration";
    EXPECT_EQ(unreadable.model.currentTime(), 0);

    Result endless;
    endless.player.becomeReady(std::numeric_limits<double>::infinity());
    EXPECT_EQ(endless.model.duration(), 0);
}

TEST(RecordingResultModel, SeekClampsTheFractionAndPublishesTheTimeAtOnce)
{
    const struct {
        double fraction;
        double target;
    } cases[] = {{0.25, 2.5}, {-0.5, 0}, {1.7, 10}, {std::nan(""), 10}, {1, 10}};
    for (const auto& c : cases) {
        Result r;
        r.player.becomeReady(10);
        QSignalSpy times(&r.model, &RecordingResultModel::currentTimeChanged);
        r.model.seek(c.fraction);
        EXPECT_EQ(r.model.currentTime(), c.target) << c.fraction;
        EXPECT_EQ(r.player.seeks, std::vector{c.target}) << c.fraction;
        EXPECT_EQ(times.size(), 1) << c.fraction;
        EXPECT_FALSE(r.model.isPlaying()) << "seeking does not start playback";
    }
}

TEST(RecordingResultModel, TimeUpdatesOnlyForMovesOfAtLeastAFiftiethOfASecond)
{
    Result r;
    r.player.becomeReady(10);
    QSignalSpy times(&r.model, &RecordingResultModel::currentTimeChanged);
    r.player.tick(0.04);
    r.player.tick(std::nan(""));
    EXPECT_EQ(times.size(), 0);
    r.player.tick(0.05);
    r.player.tick(1.0);
    EXPECT_EQ(times.size(), 2);
    EXPECT_EQ(r.model.currentTime(), 1.0);
}

TEST(RecordingResultModel, ToggleAtTheEndPlaysFromTheStartAndTheEndStopsPlaying)
{
    Result r;
    r.player.becomeReady(10);
    r.model.togglePlayback();
    EXPECT_TRUE(r.model.isPlaying());
    EXPECT_EQ(r.player.plays, 1);
    EXPECT_TRUE(r.player.seeks.empty()) << "from where it stood";
    r.player.tick(9.96);
    r.player.end();
    EXPECT_FALSE(r.model.isPlaying());

    r.model.togglePlayback();
    EXPECT_EQ(r.player.seeks, std::vector{0.0});
    EXPECT_EQ(r.model.currentTime(), 0);
    EXPECT_TRUE(r.model.isPlaying());
    r.model.togglePlayback();
    EXPECT_FALSE(r.model.isPlaying());
    EXPECT_EQ(r.player.pauses, 1);
}

TEST(RecordingResultModel, TearDownPausesAndLetsGoOfThePlayer)
{
    Result r;
    r.player.becomeReady(10);
    r.model.togglePlayback();
    QPointer<FakeResultMediaPlayer> player = r.players.last;
    QSignalSpy times(&r.model, &RecordingResultModel::currentTimeChanged);
    r.model.tearDown();
    EXPECT_FALSE(r.model.isPlaying());
    EXPECT_EQ(r.model.player(), nullptr);
    EXPECT_TRUE(player.isNull()) << "the file is released";
    // Nothing reaches a torn-down model any more.
    r.model.togglePlayback();
    r.model.seek(0.5);
    r.model.tearDown();
    EXPECT_FALSE(r.model.isPlaying());
    EXPECT_EQ(times.size(), 0);
}
