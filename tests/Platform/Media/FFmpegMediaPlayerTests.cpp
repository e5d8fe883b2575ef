// The FFmpeg player on clips made with the ffmpeg command: frame n of a clip shows its number as
// a grey level, so the frame on show tells where a seek landed.

#include "Platform/Media/FFmpegMediaPlayer.h"

#include "Platform/PlatformServices.h"
#include "Platform/Audio/PulseAudioCaptureStream.h"

#include "support/MovieBoxes.h"
#include "support/PrivatePulseAudio.h"
#include "support/PulseAudioTones.h"
#include "support/TestVideos.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <numbers>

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

bool runFFmpeg(const QStringList& arguments)
{
    QProcess process;
    process.start(u"ffmpeg"_s, QStringList{u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s} + arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A grey 64 × 48 H.264 video of `seconds` at 10 frames a second with one AAC track (48 kHz) per
// frequency, a sine of amplitude 1/8 each, in that order after the video track.
bool writeToneVideo(const QString& path, double seconds, const std::vector<int>& frequencies)
{
    QStringList arguments{u"-f"_s, u"lavfi"_s, u"-i"_s, u"color=gray:s=64x48:r=10:d=%1"_s.arg(seconds)};
    for (const int frequency : frequencies)
        arguments << u"-f"_s << u"lavfi"_s << u"-i"_s << u"sine=frequency=%1:sample_rate=48000:duration=%2"_s.arg(frequency).arg(seconds);
    for (size_t i = 0; i <= frequencies.size(); ++i)
        arguments << u"-map"_s << QString::number(i);
    arguments << u"-c:v"_s << u"libx264"_s << u"-preset"_s << u"veryfast"_s << u"-c:a"_s << u"aac"_s << path;
    return runFFmpeg(arguments);
}

// The frame-counter clip as an animated GIF (each frame whole, its exact grey in the palette).
bool writeFrameCounterGIF(const QString& path)
{
    return runFFmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s,
                      u"color=black:s=64x48:r=10:d=%1,format=yuv420p,geq=lum='16+10*N':cb=128:cr=128"_s.arg(kClipSeconds),
                      u"-vf"_s, u"split[a][b];[a]palettegen=reserve_transparent=0[p];[b][p]paletteuse=dither=none"_s,
                      u"-gifflags"_s, u"-offsetting-transdiff"_s, path});
}

// 10 ms blocks of `samples` (at 48 kHz) louder than `level`, joined: the part that was heard.
std::vector<float> audible(const std::vector<float>& samples, double level = 0.01)
{
    constexpr size_t kBlock = 480;
    std::vector<float> kept;
    for (size_t at = 0; at + kBlock <= samples.size(); at += kBlock) {
        const std::vector<float> block(samples.begin() + long(at), samples.begin() + long(at + kBlock));
        if (rootMeanSquare(block) > level)
            kept.insert(kept.end(), block.begin(), block.end());
    }
    return kept;
}

double seconds(const std::vector<float>& samples)
{
    return double(samples.size()) / 48000.0;
}

// The power of `frequency` in `samples` at 48 kHz (Goertzel), per sample.
double tonePower(const std::vector<float>& samples, double frequency)
{
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequency / 48000.0);
    double previous = 0, beforePrevious = 0;
    for (const float sample : samples) {
        const double current = sample + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    const double power = previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    return samples.empty() ? 0 : power / double(samples.size()) / double(samples.size());
}

std::vector<float> head(const std::vector<float>& samples, double secondsKept)
{
    return {samples.begin(), samples.begin() + long(std::min(samples.size(), size_t(secondsKept * 48000)))};
}

std::vector<float> tail(const std::vector<float>& samples, double secondsKept)
{
    return {samples.end() - long(std::min(samples.size(), size_t(secondsKept * 48000))), samples.end()};
}

// A private PulseAudio whose default output is a null sink, and what its monitor hears.
class HeardOutput {
public:
    HeardOutput() : m_pulse({u"module-null-sink sink_name=speaker"_s}) {}

    bool start()
    {
        if (!m_pulse.isRunning() || !m_pulse.pactl({u"set-default-sink"_s, u"speaker"_s}))
            return false;
        m_monitor = pulseAudioCaptureStreams().open({u"speaker.monitor"_s, false});
        return m_monitor
               && m_monitor->start([this](AudioBlock&& block) { m_heard.add(std::move(block)); }, [this](const MediaDeviceError&) { m_heard.end(); })
                      .has_value();
    }
    // The first channel of what was heard until now; the capture stops once the monitor delivered
    // a little more, so what was played last is not still on its way.
    std::vector<float> stop()
    {
        EXPECT_TRUE(m_heard.waitForFrames(m_heard.frames() + 48000 / 5)) << "the monitor stopped";
        m_monitor->stop();
        return firstChannel(m_heard.blocks());
    }

private:
    PrivatePulseAudio m_pulse;
    std::unique_ptr<AudioCaptureStream> m_monitor;
    AudioBlockCollector m_heard;
};

// Waits until `player` reports a time of at least `seconds` while playing.
bool waitForTime(MediaPlayer& player, double seconds)
{
    QSignalSpy times(&player, &MediaPlayer::timeChanged);
    while (player.currentTime() < seconds)
        if (!times.wait(kWaitMs))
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

// FFmpeg reads the length of a movie header without time scale as seconds; the tracks' stands.
TEST_F(FFmpegMediaPlayerTest, AMovieHeaderWithoutTimeScaleTakesTheTracksLength)
{
    const QString file = path(u"unscaled.mp4"_s);
    ASSERT_TRUE(QFile::copy(clip(false), file));
    ASSERT_TRUE(zeroMovieHeaderTimescale(file));
    const std::unique_ptr<FFmpegMediaPlayer> player = readyPlayer(file);
    EXPECT_NEAR(player->duration(), kClipSeconds, 1e-3);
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

TEST_F(FFmpegMediaPlayerTest, OnlyRegularQuickTimeAndGIFFilesAreOpened)
{
    // A Matroska file and a GIF, both named .mp4; a symlink to a fifo (opening must not block).
    const QString matroska = path(u"matroska.mp4"_s);
    ASSERT_TRUE(runFFmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, u"color=gray:s=64x48:r=10:d=0.5"_s, u"-c:v"_s, u"mpeg4"_s,
                           u"-f"_s, u"matroska"_s, matroska}));
    const QString gifNamedMP4 = path(u"animation.mp4"_s);
    ASSERT_TRUE(writeFrameCounterGIF(path(u"counter.gif"_s)));
    ASSERT_TRUE(QFile::copy(path(u"counter.gif"_s), gifNamedMP4));
    const QString fifo = path(u"fifo"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, path(u"fifo.mp4"_s)));

    for (const QString& file : {matroska, path(u"fifo.mp4"_s)}) {
        SCOPED_TRACE(file.toStdString());
        FFmpegMediaPlayer player(file);
        ASSERT_TRUE(waitForStatus(player));
        EXPECT_EQ(player.status(), MediaPlayer::Status::failed);
        EXPECT_EQ(player.errorDescription(), file == matroska
                                                 ? u"The video file could not be opened (Invalid data found when processing input)."_s
                                                 : u"The video file could not be opened: it is not a regular file."_s);
    }
    const std::unique_ptr<FFmpegMediaPlayer> player = readyPlayer(gifNamedMP4);
    EXPECT_EQ(shownFrame(*player), 0);
}

TEST_F(FFmpegMediaPlayerTest, AGIFPlaysByTheClockAndSeeksExactly)
{
    // A sound server answers, yet a GIF has no sound to keep time by.
    DZ_REQUIRE_PULSEAUDIO();
    HeardOutput output;
    ASSERT_TRUE(output.start());
    const QString gif = path(u"counter.gif"_s);
    ASSERT_TRUE(writeFrameCounterGIF(gif));
    const std::unique_ptr<FFmpegMediaPlayer> player = readyPlayer(gif);
    EXPECT_FALSE(player->keepsTimeBySound());
    EXPECT_NEAR(player->duration(), kClipSeconds, 1e-3);
    EXPECT_EQ(player->currentFrame().size(), QSize(64, 48));
    EXPECT_EQ(shownFrame(*player), 0);

    const struct {
        double seconds;
        int frame;
    } cases[] = {{0.75, 7}, {0.05, 0}, {0.1, 1}, {0.499, 4}, {1.25, 12}, {0.3, 3}, {1.95, 19}, {5.0, 19}, {1.0, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        QSignalSpy times(player.get(), &MediaPlayer::timeChanged);
        player->seek(c.seconds);
        ASSERT_TRUE(waitForCount(times, 1));
        EXPECT_EQ(shownFrame(*player), c.frame);
    }
    player->setTimeInterval(std::chrono::milliseconds(50));
    expectPlayedThrough(playToEnd(*player), 1.0);
    EXPECT_EQ(shownFrame(*player), kClipFrames - 1);
}

TEST_F(FFmpegMediaPlayerTest, TheRateIsClampedAndKept)
{
    const std::unique_ptr<FFmpegMediaPlayer> player = readyPlayer(clip(false));
    EXPECT_EQ(player->rate(), 1);
    EXPECT_FALSE(player->isMuted());
    for (const auto& [asked, kept] : {std::pair{2.0, 2.0}, {16.0, 8.0}, {0.1, 0.25}, {0.5, 0.5}, {std::nan(""), 1.0}}) {
        player->setRate(asked);
        EXPECT_EQ(player->rate(), kept) << asked;
    }
    player->setRate(3);
    player->setMuted(true);
    QSignalSpy times(player.get(), &MediaPlayer::timeChanged);
    player->seek(0.5);
    ASSERT_TRUE(waitForCount(times, 1));
    player->play();
    player->pause();
    EXPECT_EQ(player->rate(), 3);
    EXPECT_TRUE(player->isMuted());
}

TEST_F(FFmpegMediaPlayerTest, ByTheMonotonicClockTheRateScalesHowFastTimeRuns)
{
    // Each time report comes at least an interval after the one before, so at rate r the time
    // between two reports is at least about r intervals, however late they come.
    AbsentPulseAudio noServer;
    for (const double rate : {2.0, 8.0}) {
        SCOPED_TRACE(rate);
        const std::unique_ptr<FFmpegMediaPlayer> player = readyPlayer(clip(true));
        ASSERT_FALSE(player->keepsTimeBySound());
        player->setTimeInterval(std::chrono::milliseconds(50));
        player->setRate(rate);
        const std::vector<double> times = playToEnd(*player);
        ASSERT_GE(times.size(), 3u);
        EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
        EXPECT_DOUBLE_EQ(times.back(), kClipSeconds);
        // The last report is the end, which comes when due, not an interval after the one before.
        const double step = (times[times.size() - 2] - times.front()) / double(times.size() - 2);
        EXPECT_GE(step, 0.8 * rate * 0.05);
        EXPECT_EQ(shownFrame(*player), kClipFrames - 1);
    }
}

TEST_F(FFmpegMediaPlayerTest, AtOtherRatesTheSoundKeepsItsPitchAndTheTime)
{
    // The null sink plays in real time: at rate r a clip of d seconds is heard for d / r seconds.
    DZ_REQUIRE_PULSEAUDIO();
    const struct {
        double rate;
        double clipSeconds;
    } cases[] = {{2, 4}, {8, 4}, {0.5, 1}, {0.25, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        HeardOutput output;
        ASSERT_TRUE(output.start());
        const QString file = path(u"tone-%1.mp4"_s.arg(c.clipSeconds));
        if (!QFile::exists(file))
            ASSERT_TRUE(writeToneVideo(file, c.clipSeconds, {440}));
        const std::unique_ptr<FFmpegMediaPlayer> player = readyPlayer(file);
        ASSERT_TRUE(player->keepsTimeBySound());
        player->setRate(c.rate);
        player->setTimeInterval(std::chrono::milliseconds(50));
        const std::vector<double> times = playToEnd(*player);
        ASSERT_GE(times.size(), 3u);
        EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
        EXPECT_NEAR(times.back(), c.clipSeconds, 1e-3);

        const std::vector<float> heard = audible(output.stop());
        EXPECT_NEAR(seconds(heard), c.clipSeconds / c.rate, 0.1 * c.clipSeconds / c.rate + 0.05);
        EXPECT_NEAR(toneFrequency(heard, 48000), 440.0, 440.0 * 0.03);
    }
}

TEST_F(FFmpegMediaPlayerTest, ARateChangeWhilePlayingTakesEffectWithoutASeek)
{
    DZ_REQUIRE_PULSEAUDIO();
    HeardOutput output;
    ASSERT_TRUE(output.start());
    const QString file = path(u"tone-4.mp4"_s);
    ASSERT_TRUE(writeToneVideo(file, 4, {440}));
    const std::unique_ptr<FFmpegMediaPlayer> player = readyPlayer(file);
    player->setTimeInterval(std::chrono::milliseconds(50));
    QSignalSpy times(player.get(), &MediaPlayer::timeChanged);
    QSignalSpy ends(player.get(), &MediaPlayer::reachedEnd);
    player->setRate(2);
    player->play();
    ASSERT_TRUE(waitForTime(*player, 2.0));
    const double changedAt = player->currentTime();
    player->setRate(1);
    ASSERT_TRUE(waitForCount(ends, 1));

    std::vector<double> seen;
    for (const QList<QVariant>& signal : times)
        seen.push_back(signal.at(0).toDouble());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "time went back at the change";
    EXPECT_DOUBLE_EQ(seen.back(), 4.0);
    // Heard: up to the change at twice the speed, the rest as recorded.
    const std::vector<float> heard = audible(output.stop());
    EXPECT_NEAR(seconds(heard), changedAt / 2 + (4.0 - changedAt), 0.3);
    EXPECT_NEAR(toneFrequency(heard, 48000), 440.0, 440.0 * 0.03);
}

TEST_F(FFmpegMediaPlayerTest, TrackLevelsOutputLevelAndMuteApplyWhilePlaying)
{
    // Two sound tracks, 440 Hz and 880 Hz, mixed into the one output.
    DZ_REQUIRE_PULSEAUDIO();
    HeardOutput output;
    ASSERT_TRUE(output.start());
    const QString file = path(u"two-tracks.mp4"_s);
    ASSERT_TRUE(writeToneVideo(file, 3, {440, 880}));
    ASSERT_EQ(TestVideos::probe(file, u"stream=id"_s), u"0x1\n0x2\n0x3"_s);
    constexpr int low = 2, high = 3;  // the tracks' ids

    const std::unique_ptr<FFmpegMediaPlayer> player = readyPlayer(file);
    ASSERT_TRUE(player->keepsTimeBySound());
    player->setTimeInterval(std::chrono::milliseconds(50));
    QSignalSpy ends(player.get(), &MediaPlayer::reachedEnd);
    player->setTrackVolumes({{high, 0.0f}});
    player->play();
    ASSERT_TRUE(waitForTime(*player, 1.0));
    player->setTrackVolumes({{low, 0.0f}});
    player->setVolume(0.5);
    ASSERT_TRUE(waitForTime(*player, 2.0));
    player->setMuted(true);
    ASSERT_TRUE(waitForCount(ends, 1));
    EXPECT_DOUBLE_EQ(player->currentTime(), 3.0);  // time ran on, muted

    const std::vector<float> heard = audible(output.stop(), 0.005);
    EXPECT_NEAR(seconds(heard), 2.0, 0.3);
    const std::vector<float> first = head(heard, 0.6), last = tail(heard, 0.6);
    EXPECT_LT(tonePower(first, 880), 0.01 * tonePower(first, 440));
    EXPECT_LT(tonePower(last, 440), 0.01 * tonePower(last, 880));
    EXPECT_NEAR(rootMeanSquare(last) / rootMeanSquare(first), 0.5, 0.1);

    // A track not named plays at 1: both together, louder than one.
    HeardOutput again;
    ASSERT_TRUE(again.start());
    const std::unique_ptr<FFmpegMediaPlayer> second = readyPlayer(file);
    second->setTrackVolumes({{99, 0.0f}});
    playToEnd(*second);
    const std::vector<float> both = audible(again.stop());
    EXPECT_GT(tonePower(both, 440), 0.3 * tonePower(both, 880));
    EXPECT_GT(tonePower(both, 880), 0.3 * tonePower(both, 440));
    EXPECT_NEAR(seconds(both), 3.0, 0.3);
}
