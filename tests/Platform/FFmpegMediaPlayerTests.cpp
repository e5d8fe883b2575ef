// The FFmpeg player on clips made with the ffmpeg command: frame n of a clip shows its number as
// a grey level, so the frame on show tells where a seek landed.

#include "Platform/FFmpegMediaPlayer.h"

#include "Platform/PlatformServices.h"
#include "Platform/PulseAudioCaptureStream.h"

#include "support/PrivatePulseAudio.h"
#include "support/PulseAudioTones.h"
#include "support/TestVideos.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kClipFrames = 20;
constexpr double kClipSeconds = 2.0;  // 20 frames at 10 per second
constexpr int kWaitMs = 10000;

int shownFrame(const MediaPlayer& player)
{
    const QImage frame = player.currentFrame();
    if (frame.isNull())
        return -1;
    return TestVideos::frameCounterIndex(frame.pixel(frame.width() / 2, frame.height() / 2));
}

bool waitForStatus(MediaPlayer& player)
{
    if (player.status() != MediaPlayer::Status::loading)
        return true;
    QSignalSpy spy(&player, &MediaPlayer::statusChanged);
    return spy.wait(kWaitMs);
}

// Waits until `spy` holds at least `count` signals.
bool waitForCount(QSignalSpy& spy, int count)
{
    while (spy.count() < count)
        if (!spy.wait(kWaitMs))
            return false;
    return true;
}

class FFmpegMediaPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(TestVideos::available()) << "the ffmpeg command is needed (scripts/packages-test.txt)"; }

    QString clip(bool withTone)
    {
        const QString file = m_dir.filePath(withTone ? u"tone.mp4"_s : u"silent.mp4"_s);
        if (!QFile::exists(file))
            EXPECT_TRUE(TestVideos::writeFrameCounterVideo(file, kClipFrames, 10, withTone));
        return file;
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A ready player of `file`, paused on its first frame.
    std::unique_ptr<FFmpegMediaPlayer> readyPlayer(const QString& file)
    {
        auto player = std::make_unique<FFmpegMediaPlayer>(file);
        EXPECT_TRUE(waitForStatus(*player));
        EXPECT_EQ(player->status(), MediaPlayer::Status::ready) << player->errorDescription();
        if (player->currentFrame().isNull()) {
            QSignalSpy frames(player.get(), &MediaPlayer::frameChanged);
            frames.wait(kWaitMs);
        }
        return player;
    }

    // Plays `player` to its end; the times it reported on the way.
    std::vector<double> playToEnd(MediaPlayer& player)
    {
        QSignalSpy times(&player, &MediaPlayer::timeChanged);
        QSignalSpy ends(&player, &MediaPlayer::reachedEnd);
        QSignalSpy playing(&player, &MediaPlayer::playingChanged);
        player.play();
        EXPECT_TRUE(player.isPlaying());
        EXPECT_TRUE(waitForCount(ends, 1)) << "no end";
        EXPECT_FALSE(player.isPlaying());
        EXPECT_TRUE(playing.count() >= 2 && playing.first().at(0).toBool() && !playing.last().at(0).toBool());
        std::vector<double> seen;
        for (const QList<QVariant>& signal : times)
            seen.push_back(signal.at(0).toDouble());
        return seen;
    }

private:
    QTemporaryDir m_dir;
};

void expectPlayedThrough(const std::vector<double>& times, double from)
{
    ASSERT_GE(times.size(), 3u) << "time did not advance in steps";
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    EXPECT_GE(times.front(), from);
    EXPECT_DOUBLE_EQ(times.back(), kClipSeconds);
}

}  // namespace

TEST_F(FFmpegMediaPlayerTest, TheLoadersPlayerOpensAClipPausedOnItsFirstFrame)
{
    const PlatformServices services = PlatformServices::load(PlatformBackend::unavailable);
    ASSERT_TRUE(services.mediaPlayers);
    std::unique_ptr<MediaPlayer> player = services.mediaPlayers->open(clip(false));
    EXPECT_EQ(player->status(), MediaPlayer::Status::loading);
    EXPECT_EQ(player->duration(), 0);
    QSignalSpy frames(player.get(), &MediaPlayer::frameChanged);
    ASSERT_TRUE(waitForStatus(*player));
    ASSERT_EQ(player->status(), MediaPlayer::Status::ready) << player->errorDescription();
    EXPECT_NEAR(player->duration(), kClipSeconds, 1e-3);
    EXPECT_EQ(player->currentTime(), 0);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(frames.count() > 0 || frames.wait(kWaitMs));
    EXPECT_EQ(player->currentFrame().size(), QSize(64, 48));
    EXPECT_EQ(player->currentFrame().format(), QImage::Format_RGB32);
    EXPECT_EQ(shownFrame(*player), 0);
}

TEST_F(FFmpegMediaPlayerTest, FilesThatCannotBePlayedFailWithADescription)
{
    QFile garbage(path(u"garbage.mp4"_s));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    ASSERT_TRUE(QDir(path({})).mkdir(u"folder.mp4"_s));
    FFmpegLibraryNames missing = FFmpegLibraryNames::builtAgainst();
    missing.avformat = "libavformat-missing.so.0";

    const struct {
        QString file;
        std::optional<FFmpegLibraryNames> libraries;
        QString description;
    } cases[] = {
        {path(u"absent.mp4"_s), std::nullopt, u"The video file could not be opened: No such file or directory."_s},
        {path(u"folder.mp4"_s), std::nullopt, u"The video file could not be opened: it is not a regular file."_s},
        {path(u"garbage.mp4"_s), std::nullopt, u"The video file could not be opened (Invalid data found when processing input)."_s},
        {clip(false), missing, u"Video support is not installed: libavformat-missing.so.0"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        FFmpegMediaPlayer player(c.file, c.libraries);
        ASSERT_TRUE(waitForStatus(player));
        EXPECT_EQ(player.status(), MediaPlayer::Status::failed);
        EXPECT_EQ(player.errorDescription(), c.description);
        EXPECT_EQ(player.duration(), 0);
        player.play();
        EXPECT_FALSE(player.isPlaying());
        EXPECT_TRUE(player.currentFrame().isNull());
    }
}

TEST_F(FFmpegMediaPlayerTest, ExactSeeksShowTheFrameWhoseSpanHoldsTheTime)
{
    // One after another on one player, so each starts from where the last one left the decoder:
    // forward within a group of pictures, across keyframes (every 0.5 s), backward, past the end.
    const struct {
        double seconds;
        double time;
        int frame;
    } cases[] = {
        {0.75, 0.75, 7},  {0.05, 0.05, 0},  {0.1, 0.1, 1},    {0.35, 0.35, 3}, {0.45, 0.45, 4},  {0.499, 0.499, 4},
        {0.5, 0.5, 5},    {1.23, 1.23, 12}, {1.25, 1.25, 12}, {1.49, 1.49, 14}, {0.3, 0.3, 3},   {1.95, 1.95, 19},
        {2.0, 2.0, 19},   {0.0, 0.0, 0},    {5.0, 2.0, 19},   {-1.0, 0.0, 0},   {1.0, 1.0, 10},  {0.95, 0.95, 9},
    };
    const std::unique_ptr<FFmpegMediaPlayer> player = readyPlayer(clip(false));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        QSignalSpy times(player.get(), &MediaPlayer::timeChanged);
        player->seek(c.seconds);
        EXPECT_DOUBLE_EQ(player->currentTime(), c.time);  // at once
        ASSERT_TRUE(waitForCount(times, 1));
        EXPECT_DOUBLE_EQ(times.first().at(0).toDouble(), c.time);
        EXPECT_EQ(shownFrame(*player), c.frame);
        EXPECT_FALSE(player->isPlaying());
    }
}

TEST_F(FFmpegMediaPlayerTest, ANewerSeekReplacesOneStillRunning)
{
    const std::unique_ptr<FFmpegMediaPlayer> player = readyPlayer(clip(false));
    QSignalSpy times(player.get(), &MediaPlayer::timeChanged);
    player->seek(0.3);
    player->seek(1.8);
    player->seek(0.7);
    ASSERT_TRUE(waitForCount(times, 1));
    EXPECT_DOUBLE_EQ(times.first().at(0).toDouble(), 0.7);
    EXPECT_EQ(shownFrame(*player), 7);
    // The replaced seeks report nothing, now or later.
    player->seek(0.75);
    ASSERT_TRUE(waitForCount(times, 2));
    EXPECT_DOUBLE_EQ(times.at(1).at(0).toDouble(), 0.75);
}

TEST_F(FFmpegMediaPlayerTest, PlaysToTheEndByTheMonotonicClockAndPausesOnTheLastFrame)
{
    // Without a sound track, and with one but no sound server.
    AbsentPulseAudio noServer;
    for (const bool withTone : {false, true}) {
        SCOPED_TRACE(withTone);
        const std::unique_ptr<FFmpegMediaPlayer> player = readyPlayer(clip(withTone));
        EXPECT_FALSE(player->keepsTimeBySound());
        player->setTimeInterval(std::chrono::milliseconds(50));
        const std::vector<double> times = playToEnd(*player);
        expectPlayedThrough(times, 0);
        EXPECT_DOUBLE_EQ(player->currentTime(), kClipSeconds);
        EXPECT_EQ(shownFrame(*player), kClipFrames - 1);

        if (withTone)
            continue;
        // Again from the start, as the preview replays after the end.
        QSignalSpy landed(player.get(), &MediaPlayer::timeChanged);
        player->seek(0);
        ASSERT_TRUE(waitForCount(landed, 1));
        EXPECT_EQ(shownFrame(*player), 0);
        expectPlayedThrough(playToEnd(*player), 0);
    }
}

TEST_F(FFmpegMediaPlayerTest, WithASoundServerTheSoundIsHeardAndKeepsTheTime)
{
    DZ_REQUIRE_PULSEAUDIO();
    PrivatePulseAudio pulse({u"module-null-sink sink_name=speaker"_s});
    ASSERT_TRUE(pulse.isRunning());
    ASSERT_TRUE(pulse.pactl({u"set-default-sink"_s, u"speaker"_s}));

    const std::unique_ptr<FFmpegMediaPlayer> player = readyPlayer(clip(true));
    EXPECT_TRUE(player->keepsTimeBySound());
    std::unique_ptr<AudioCaptureStream> monitor = pulseAudioCaptureStreams().open({u"speaker.monitor"_s, false});
    AudioBlockCollector heard;
    ASSERT_TRUE(monitor->start([&](AudioBlock&& block) { heard.add(std::move(block)); }, [&](const MediaDeviceError&) { heard.end(); }));

    expectPlayedThrough(playToEnd(*player), 0);
    EXPECT_EQ(shownFrame(*player), kClipFrames - 1);

    // A seek while playing goes on playing from there.
    QSignalSpy times(player.get(), &MediaPlayer::timeChanged);
    QSignalSpy ends(player.get(), &MediaPlayer::reachedEnd);
    player->seek(0.2);
    player->play();
    ASSERT_TRUE(waitForCount(times, 3));
    player->seek(1.5);
    ASSERT_TRUE(waitForCount(ends, 1));
    monitor->stop();
    const auto afterSecondSeek = std::find_if(times.begin(), times.end(), [](const QList<QVariant>& s) { return s.at(0).toDouble() == 1.5; });
    ASSERT_NE(afterSecondSeek, times.end());
    EXPECT_TRUE(std::all_of(afterSecondSeek, times.end(), [](const QList<QVariant>& s) { return s.at(0).toDouble() >= 1.5; }));
    EXPECT_DOUBLE_EQ(times.last().at(0).toDouble(), kClipSeconds);

    std::vector<float> samples = firstChannel(heard.blocks());
    ASSERT_GT(samples.size(), 48000u);
    EXPECT_NEAR(toneFrequency(samples, 48000), 440.0, 440.0 * 0.05);
    EXPECT_GT(rootMeanSquare(samples), 0.05);
}
